// Makes the streamer's eyes blink: the object squashes its height to zero and back at random pauses.
#pragma once

#include <random>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/routine/Routine.h"
#include "game/Services.h"

namespace sizzle {

/// Sits on the eye object and blinks from its scene's start until the scene is left.
/// A blink closes over `blinkDuration` and opens over `blinkDuration`; the pause before
/// each blink is uniform in [`minBlinkInterval`, `maxBlinkInterval`] seconds.
class BlinkEffect : public engine::Behaviour {
public:
    float blinkDuration = 0.1f;
    float minBlinkInterval = 1;
    float maxBlinkInterval = 4;
    /// The absolute local scale while closed (x and z become these values too).
    engine::Vec3 closedScale{1, 0, 1};
    /// The local scale while open; taken from the object when the scene starts.
    engine::Vec3 originalScale{1, 1, 1};
    /// Draws the pauses; tests seed it.
    std::mt19937 rng{Services::Get().RandomSeed()};

    void Start() override;
    engine::Routine BlinkRoutine();
    engine::Routine Blink();
};

}  // namespace sizzle
