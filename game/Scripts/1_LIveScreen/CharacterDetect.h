// Tapping the streamer plays one of several reaction clips; taps during a reaction are ignored.
#pragma once

#include <random>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/core/Component.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/routine/Routine.h"
#include "game/Services.h"

namespace sizzle {

/// Sits on a sprite of the streamer; a pointer that goes down inside that sprite's world
/// bounds (through `mainCam`) starts a random clip of `animationClipNames` on
/// `animationComponent`, unless a reaction is already playing.
class CharacterDetect : public engine::Behaviour {
public:
    engine::Ref<engine::Animation> animationComponent;
    std::vector<std::string> animationClipNames;
    /// The scene's main camera, taken when the scene starts.
    engine::Ref<engine::Camera> mainCam;
    /// The tap area; the sprite on this object unless scene data sets another.
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    /// A reaction is playing.
    bool isPlaying = false;
    /// Picks the clip; tests seed it.
    std::mt19937 rng{Services::Get().RandomSeed()};

    void Start() override;
    void Update() override;
    void OnDisable() override;
    void PlayRandomClip();
    engine::Routine WaitForAnimationToEnd();
};

}  // namespace sizzle
