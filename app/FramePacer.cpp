// Real-time pacing of the frame loop: how long the next frame waits, and the time it covers.
#include "app/FramePacer.h"

#include <algorithm>

#include "engine/routine/RoutineScheduler.h"
#include "engine/tween/TweenManager.h"

namespace sizzle {

namespace {

template <class Seconds>
std::chrono::steady_clock::duration Span(Seconds s) {
    return std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<float>(s));
}

}  // namespace

// As if a frame had just ended: the first one runs at once instead of a frame late.
FramePacer::FramePacer() : last_(Clock::now() - Span(kFrame)) {}

float FramePacer::Wait(engine::Backend& backend, const engine::Backend& screen, engine::Engine& engine) {
    unchangedFrames_ = screen.LastPresentDrew() ? 0 : unchangedFrames_ + 1;
    const bool idle = unchangedFrames_ >= kIdleAfterFrames && engine.tweens().ActiveCount() == 0;
    const double wake = engine.routines().SecondsToNextTimedWake() + 0.001;
    const float tick = static_cast<float>(std::min(wake, idle ? kIdleTick : kFrame));
    const auto target = last_ + Span(tick);
    if (!backend.PacesFrames() || !screen.LastPresentDrew()) {
        const double left = std::chrono::duration<double>(target - Clock::now()).count();
        if (left > 0) backend.WaitForInput(left);
    }
    const auto now = Clock::now();
    const float dt = std::chrono::duration<float>(now - last_).count();
    last_ = now;
    return dt;
}

}  // namespace sizzle
