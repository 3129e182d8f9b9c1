// A trip to another app at set times, for runs without a window to minimise (`--pause-at`, `--resume-after`).
#pragma once

#include <spdlog/spdlog.h>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"

namespace sizzle {

/// Sends the game away once `pauseAt` seconds of real time into the run (as a lost focus
/// would) and brings it back `resumeAfter` seconds later; a negative `pauseAt` never does.
class AwayTrip {
public:
    AwayTrip(double pauseAt, double resumeAfter) : pauseAt_(pauseAt), resumeAfter_(resumeAfter) {}

    /// Called before each frame: injects the focus events whose time has come.
    void BeforeFrame(engine::Engine& engine) {
        const double now = engine.time().realNow;
        if (pauseAt_ >= 0 && !sentAway_ && now >= pauseAt_) {
            sentAway_ = true;
            spdlog::info("The app goes away {:.1f} s into the run", now);
            engine.input().Inject({engine::InputEvent::Kind::FocusLost});
        }
        if (sentAway_ && !broughtBack_ && now >= pauseAt_ + resumeAfter_) {
            broughtBack_ = true;
            spdlog::info("The app comes back {:.1f} s into the run", now);
            engine.input().Inject({engine::InputEvent::Kind::FocusGained});
        }
    }

private:
    double pauseAt_, resumeAfter_;
    bool sentAway_ = false, broughtBack_ = false;
};

}  // namespace sizzle
