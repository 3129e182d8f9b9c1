// The frame loop of a run: the backend, pacing, the bot, screenshots, and saving at the end.
#include <chrono>
#include <thread>

#include <spdlog/spdlog.h>

#include "app/AppOptions.h"
#include "engine/core/Engine.h"
#include "game/GameSession.h"

namespace sizzle {

namespace {

std::unique_ptr<engine::Backend> MakeBackend(const AppOptions& o) {
    if (!o.headless) spdlog::warn("This build has no window backend yet; running headless");
    return std::make_unique<engine::NullBackend>(engine::Vec2{1080, 1920});
}

}  // namespace

int RunGame(const AppOptions& o) {
    auto backend = MakeBackend(o);
    SessionOptions so;
    so.dataDir = o.dataDir;
    so.offline = o.offline;
    so.seed = o.seed;
    so.remoteConfigFile = o.remoteConfig;
    if (!o.consent.empty()) so.adsOverrides["consentStatus"] = o.consent;
    if (!o.fillRate.empty()) so.adsOverrides["fillRate"] = o.fillRate;

    GameSession session(*backend, so);
    session.Start();

    constexpr float kFrame = 1.0f / 60;
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    for (int frame = 0; o.frames <= 0 || frame < o.frames; ++frame) {
        float dt = kFrame;
        if (!o.fast) {
            // Real-time pacing: sleep out the rest of the frame unless the backend waits
            // for the display itself.
            auto target = last + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<float>(kFrame));
            if (!backend->PacesFrames()) std::this_thread::sleep_until(target);
            auto now = Clock::now();
            dt = std::chrono::duration<float>(now - last).count();
            last = now;
        }
        session.Frame(dt);
        if (session.engine().QuitRequested()) break;
    }
    session.Shutdown();
    spdlog::info("Sizzle stopped after {:.1f} s of play", session.engine().time().realNow);
    return 0;
}

}  // namespace sizzle
