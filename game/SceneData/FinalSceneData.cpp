// The food-ready scene as authored: backdrop, one shining effect per kind of dish, the go-live button and the jingle.
#include "engine/core/Resources.h"
#include "engine/render/ParticleSystem.h"
#include "game/SceneData/SceneKit.h"
#include "game/SceneData/Scenes.h"
#include "game/SceneData/StationKit.h"
#include "game/Scripts/DishCatalogue.h"
#include "game/Scripts/FinalScene/FinalScene.h"

namespace sizzle {

using namespace engine;
using P = AnimTrack::Property;

namespace {

/// A shine: slowly turning rays behind the dish and sparkles around it. Inactive
/// until the scene lights the one of its dish.
GameObject& BuildShine(const std::string& name, Vec3 at, float size) {
    auto& shine = GameObject::Create(name);
    shine.transform().localPosition = at;
    auto& rays = kit::MakeSprite("Rays", Resources::LoadSprite("FinalScene/Shine"), {0, 0, 0}, 5, &shine.transform());
    rays.transform().localScale = {size, size, 1};
    auto& turn = rays.gameObject().AddComponent<Animation>();
    turn.AddClip(kit::Clip("Turn", 12, true, {kit::Track(P::LocalRotation, {{0, {0, 0, 0}}, {12, {360, 0, 0}}})}));
    turn.defaultClip = "Turn";
    auto& sparkles = GameObject::Create("Sparkles", shine).AddComponent<ParticleSystem>();
    sparkles.sprite = Resources::LoadSprite("FinalScene/Sparkle");
    sparkles.emissionRate = 14;
    sparkles.startLifetime = 1.2f;
    sparkles.startSpeed = 1.2f;
    sparkles.startSize = 0.35f;
    sparkles.shapeRadius = 2.2f * size;
    sparkles.startColor = Color::Hex(0xFFF3B0);
    sparkles.sortingOrder = 60;
    shine.SetActive(false);
    return shine;
}

}  // namespace

void BuildFinalScene(Scene&) {
    kit::MakeCamera(9.1f, Color::Hex(0xFF9A5A));
    kit::MakeSceneSounds();
    kit::MakeSprite("Backdrop", Resources::LoadSprite("FinalScene/Backdrop"), {0, 0, 0}, -100);

    auto& controller = GameObject::Create("FinalScene").AddComponent<FinalScene>();
    Ref<FinalScene> scene(&controller);
    // Each dish's shine at the place its row gives it, centred on the dish as shown.
    std::vector<const Dish*> byShine;
    for (const Dish& dish : Dishes()) {
        const int at = dish.ready.shine;
        if (at < 0) continue;
        if (at >= static_cast<int>(byShine.size())) byShine.resize(at + 1, nullptr);
        byShine[at] = &dish;
    }
    for (const Dish* dish : byShine)
        controller.ShiningPartilces.push_back(
            dish ? &BuildShine(dish->ready.shineName, dish->ready.shineAt, dish->ready.shineSize) : nullptr);

    auto& canvas = kit::MakeCanvas("FinalCanvas");
    kit::MakeText(canvas, "Title", "Your food is ready!", {0, 700}, {1000, 140}, 84, Color::Hex(0x5A1E0E)).bold = true;
    auto& goLive = kit::MakeButton(canvas, "GoLiveBtn", Resources::LoadSprite("UI/GoLiveBtn"), {0, -640}, {520, 200},
                                   "Go Live", Color::White(), 72);
    goLive.AddListener(kit::Calls(scene, &FinalScene::GoLiveScene));
    controller.GoLiveBtn = &goLive.gameObject();
}

}  // namespace sizzle
