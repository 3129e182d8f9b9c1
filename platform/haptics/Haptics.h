// The phone's touch feedback: the light-impact preset and the plain device vibration.
#pragma once

#include <cstdint>

namespace platform {

/// Desktop stand-in for the haptics engine. Nothing moves on a desktop, so each call is
/// counted and written to the debug log; tests read the counters.
class Haptics {
public:
    /// Plays the light-impact preset once.
    void PlayLightImpact();
    /// Plays one plain device vibration.
    void Vibrate();

    uint32_t LightImpactCount() const { return lightImpacts_; }
    uint32_t VibrateCount() const { return vibrations_; }

private:
    uint32_t lightImpacts_ = 0;
    uint32_t vibrations_ = 0;
};

}  // namespace platform
