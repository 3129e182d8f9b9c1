// Real-time pacing of the frame loop: how long the next frame waits, and the time it covers.
#pragma once

#include <chrono>

#include "engine/core/Backend.h"
#include "engine/core/Engine.h"

namespace sizzle {

/// Sleeps out the rest of each frame unless the display does, and gives the frame's time.
/// A frame that drew nothing new did not wait for the display either. After a tenth of a
/// second of unchanged pictures with no tween running (an idle menu between its streamer's
/// blinks and breaths) the loop ticks at 20 Hz until something changes; input ends the wait
/// at once, and so does a routine's timer falling due (the splash's wait, a blink's pause),
/// so what it starts is not a frame or an idle tick late.
class FramePacer {
public:
    static constexpr float kFrame = 1.0f / 60;

    FramePacer();
    /// Waits on `backend` until the next frame is due, judging by what `screen` (the layer
    /// the game draws through) last presented; returns the seconds since the last frame.
    float Wait(engine::Backend& backend, const engine::Backend& screen, engine::Engine& engine);

private:
    using Clock = std::chrono::steady_clock;
    static constexpr double kIdleTick = 1.0 / 20;
    static constexpr int kIdleAfterFrames = 6;

    Clock::time_point last_;
    int unchangedFrames_ = 0;
};

}  // namespace sizzle
