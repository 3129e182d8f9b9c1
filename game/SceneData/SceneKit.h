// Small builders that scene data uses to lay out cameras, canvases, images, labels and buttons.
#pragma once

#include <string>
#include <type_traits>

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace sizzle::kit {

/// The main camera at (0, 0, -10), tagged "MainCamera".
engine::Camera& MakeCamera(float orthographicSize = 9.1f, engine::Color background = {0.12f, 0.1f, 0.14f, 1});

/// A screen-space canvas root (1080 × 1920 reference) drawn in `sortingOrder`.
engine::GameObject& MakeCanvas(const std::string& name, int sortingOrder = 0, engine::Transform* parent = nullptr);

/// A UI element under `parent` centred at `pos` (canvas units from the parent's centre).
engine::RectTransform& MakeRect(engine::GameObject& parent, const std::string& name, engine::Vec2 pos,
                                engine::Vec2 size);
/// A UI image; a null sprite draws a solid `color` rectangle.
engine::Image& MakeImage(engine::GameObject& parent, const std::string& name, engine::SpritePtr sprite,
                         engine::Vec2 pos, engine::Vec2 size, engine::Color color = engine::Color::White());
engine::Text& MakeText(engine::GameObject& parent, const std::string& name, const std::string& text,
                       engine::Vec2 pos, engine::Vec2 size, float fontSize = 48,
                       engine::Color color = engine::Color::White());
/// How a UI coin burst flies: how many coins, how fast and how big (canvas units), how long.
struct CoinBurstLook {
    int count = 30;
    float speed = 700;
    float size = 70;
    float lifetime = 1.2f;
    float gravity = 900;
};
/// A one-shot burst of `sprite` coins named `name` under `parent` at `pos`, thrown up and
/// falling back; it waits for Play().
engine::ParticleSystem& MakeCoinBurst(engine::GameObject& parent, const std::string& name, engine::Vec2 pos,
                                      engine::SpritePtr sprite, CoinBurstLook look = {});
/// How a world particle effect looks and moves: world units, degrees counter-clockwise
/// from +x, seconds; what is left out keeps the particle system's own default.
struct ParticleLook {
    /// The particle's picture (a sprite resource path); empty keeps the default square.
    const char* sprite = "";
    float rate = 10;
    float direction = 90;
    float spread = 360;
    float speed = 1;
    float gravity = 0;
    float lifetime = 1;
    float size = 0.2f;
    float radius = 0.2f;
    engine::Color start = engine::Color::White();
    engine::Color end = engine::Color::White();
    int order = 0;
};
/// A particle effect `name` at `at` under `parent` (at the scene's root when null), which
/// waits until the scene plays it.
engine::ParticleSystem& MakeParticles(const std::string& name, engine::Transform* parent, engine::Vec3 at,
                                      const ParticleLook& look);
/// A button with an image (and a label when `label` is not empty).
engine::Button& MakeButton(engine::GameObject& parent, const std::string& name, engine::SpritePtr sprite,
                           engine::Vec2 pos, engine::Vec2 size, const std::string& label = "",
                           engine::Color color = engine::Color::White(), float fontSize = 44);
/// A world sprite at `pos` drawn in `order`.
engine::SpriteRenderer& MakeSprite(const std::string& name, engine::SpritePtr sprite, engine::Vec3 pos, int order = 0,
                                   engine::Transform* parent = nullptr);

/// A clip of `length` seconds, optionally with one track.
engine::AnimationClipPtr Clip(const std::string& name, float length, bool loop = false,
                              std::vector<engine::AnimTrack> tracks = {});
engine::AnimTrack Track(engine::AnimTrack::Property property, std::vector<engine::AnimTrack::Key> keys,
                        const std::string& path = "");

/// What a button (or a pointer hook) calls on a controller: `method`, with the press's own
/// arguments, and nothing once the controller is gone with its scene.
template <class T, class... Params>
auto Calls(engine::Ref<T> controller, void (T::*method)(Params...)) {
    return [controller, method](Params... args) {
        if (T* c = controller.Get()) (c->*method)(args...);
    };
}
/// The same with the argument fixed when the button is built (a variant's number).
template <class T, class Param>
auto Calls(engine::Ref<T> controller, void (T::*method)(Param), std::type_identity_t<Param> bound) {
    return [controller, method, bound] {
        if (T* c = controller.Get()) (c->*method)(bound);
    };
}

}  // namespace sizzle::kit
