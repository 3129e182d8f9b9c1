// The frame clock: scaled and real time, their deltas, the frame count and the time scale.
#pragma once

#include <cstdint>

namespace engine {

/// Read-only views of the current engine's clock, the same for every caller during a
/// frame (the clock is read once per frame). Scaled time stops at time scale 0; real
/// (unscaled) time always runs.
class Time {
public:
    static float deltaTime();
    static float unscaledDeltaTime();
    static double time();           // scaled seconds since start
    static double unscaledTime();   // real seconds since start
    static float timeScale();
    static void SetTimeScale(float scale);
    static uint64_t frameCount();
    static float fixedDeltaTime();  // 0.02 s
};

/// The numbers behind Time, owned by the engine.
struct TimeState {
    double scaledNow = 0, realNow = 0;
    float scaledDelta = 0, realDelta = 0;
    float timeScale = 1;
    uint64_t frame = 0;
    double fixedAccumulator = 0;
    static constexpr float kFixedStep = 0.02f;
    /// A frame longer than this (the app was in the background, a debugger paused it) is
    /// counted as this long, so nothing jumps.
    static constexpr float kMaxDelta = 0.25f;
    /// At most this many fixed steps per frame, so a slow frame cannot snowball.
    static constexpr int kMaxFixedSteps = 8;
};

}  // namespace engine
