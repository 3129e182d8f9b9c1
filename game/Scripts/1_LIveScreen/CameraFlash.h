// Now and then a viewer seems to take a photo: a white flash, a sparkle and a camera sound.
#pragma once

#include <random>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/routine/Routine.h"
#include "game/Services.h"

namespace sizzle {

/// Flashes from its scene's start until the scene is left. The pause before each flash
/// is uniform in [`minInterval`, `maxInterval`] and starts as the previous flash starts,
/// so flash starts are never closer than `minInterval`.
class CameraFlash : public engine::Behaviour {
public:
    /// Full-screen white UI panel, optional; its FadeGroup alpha is 1 during a flash and 0
    /// otherwise (a FadeGroup is added when it has none).
    engine::Ref<engine::GameObject> flashObject;
    float flashDuration = 0.1f;
    /// A world object with a SpriteRenderer shown with each flash, optional.
    engine::Ref<engine::GameObject> sparkleFlashObject;
    float sparkleDuration = 0.5f;
    /// Lower (x) and upper (y) bound of the sparkle's random scale.
    engine::Vec2 sparkleScaleRange{0.6f, 1.2f};
    float minInterval = 3;
    float maxInterval = 8;
    /// Draws the pauses and sparkle sizes; tests seed it.
    std::mt19937 rng{Services::Get().RandomSeed()};

    void Start() override;
    /// The next pause between flashes.
    float NextInterval();
    engine::Routine RandomFlash();
    engine::Routine FlashWhite();
    /// Plays `CameraSound` and fades the sparkle out over `sparkleDuration`, then hides it.
    engine::Routine FlashSparkle();
};

}  // namespace sizzle
