// Makes the streamer's eyes blink: the object squashes its height to zero and back at random pauses.
#include "game/Scripts/Utils/BlinkEffect.h"

#include <spdlog/spdlog.h>

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "game/Scripts/Utils/RandomRange.h"

namespace sizzle {

using namespace engine;

// Start records the open scale before a blink can change it, then runs BlinkRoutine, which loops
// without end: a random pause, then one Blink. Each Blink is awaited, so two never overlap.
void BlinkEffect::Start() {
    if (maxBlinkInterval < minBlinkInterval)
        spdlog::warn("BlinkEffect on '{}': maxBlinkInterval {} is below minBlinkInterval {}; using them swapped",
                     gameObject().name, maxBlinkInterval, minBlinkInterval);
    originalScale = transform().localScale;
    StartRoutine(BlinkRoutine());
}

Routine BlinkEffect::BlinkRoutine() {
    while (true) {
        // RandomRange swaps reversed bounds itself, so Start only needs to warn about them.
        co_await WaitSeconds{RandomRange(rng, minBlinkInterval, maxBlinkInterval)};
        co_await Blink();
    }
}

Routine BlinkEffect::Blink() {
    Tween::Scale(transform(), closedScale, blinkDuration);
    // Waits out the closing tween, so the opening one doesn't start against it.
    co_await WaitSeconds{blinkDuration};
    Tween::Scale(transform(), originalScale, blinkDuration);
    co_await WaitSeconds{blinkDuration};
}

}  // namespace sizzle
