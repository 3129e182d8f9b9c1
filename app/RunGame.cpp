// The frame loop of a run: the backend, pacing, the bot, screenshots, and saving at the end.
#include <algorithm>
#include <chrono>

#include <spdlog/spdlog.h>

#include "app/AppOptions.h"
#include "app/DesktopAdScreen.h"
#include "app/WindowCheck.h"
#include "engine/backend_sdl/SdlBackend.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/tween/TweenManager.h"
#include "game/Ads Resources/Scripts/MobAdsNetwork.h"
#include "game/Bot/BotPlayer.h"
#include "game/SceneData/LuckyWheelData.h"
#include "platform/ads/AdsServices.h"
#include "game/GameSession.h"
#include "game/SceneCamera.h"

namespace sizzle {

namespace {

// Exit statuses beside 0 (done), 2 (the bot stuck) and 3 (a second copy): a windowed start
// with no screen to show the window on, the display going away under a running game, and a
// window check that found the window showing another picture than was drawn.
constexpr int kNoScreenStatus = 4;
constexpr int kDisplayLostStatus = 5;
constexpr int kWindowCheckFailedStatus = 6;

std::unique_ptr<engine::Backend> MakeBackend(const AppOptions& o) {
    if (o.headless && o.screenshotDir.empty()) return std::make_unique<engine::NullBackend>(engine::Vec2{1080, 1920});
    engine::SdlBackendOptions so;
    so.offscreen = o.headless;
    so.screenRequired = !o.headless;
    so.width = 540;
    so.height = 960;
    so.audio = !o.headless;
    so.renderer = o.renderer == "accelerated" ? engine::WindowRenderer::Accelerated
                  : o.renderer == "software"  ? engine::WindowRenderer::Software
                                              : engine::WindowRenderer::Automatic;
    so.screenshotDir = o.screenshotDir.empty() ? o.dataDir : o.screenshotDir;
    return std::make_unique<engine::SdlBackend>(so);
}

bool AdCovers(GameSession& session) {
    auto* ads = MobAdsNetwork::instance.Get();
    return session.ads().screen.IsBusy() || (ads && ads->AdPanal && ads->AdPanal->activeSelf());
}

}  // namespace

int RunGame(const AppOptions& o) {
    auto backend = MakeBackend(o);
    auto* sdl = dynamic_cast<engine::SdlBackend*>(backend.get());
    if (sdl && !sdl->NoScreen().empty()) {
        // Only --headless plays without a window; a game nobody sees would hold the data folder.
        spdlog::error("{}; the game needs a window (--headless plays without one)", sdl->NoScreen());
        return kNoScreenStatus;
    }
    DesktopAdScreen screen(*backend);
    SessionOptions so;
    so.dataDir = o.dataDir;
    so.offline = o.offline;
    so.seed = o.seed;
    // A person's game draws its catch-game drops and wheel spins afresh; the bot's runs
    // (screenshots among them) and a run given a seed repeat them.
    so.repeatableGame = o.autoplay || o.seedGiven;
    so.remoteConfigFile = o.remoteConfig;
    so.openedFromNotification = o.openedFromNotification;
    // A desktop has no runtime permissions and no power service to ask.
    so.desktopSystem = true;
    // A number is the status on record; a word is what a simulated player does with the
    // form. Without one, a form that shows waits for a real answer when someone can give it:
    // a person at the window or the bot.
    bool answer = o.consent == "accept" || o.consent == "refuse" || o.consent == "error";
    if (!o.consent.empty()) so.adsOverrides[answer ? "consentForm" : "consentStatus"] = o.consent;
    if (!answer && (!o.headless || o.autoplay)) so.adsOverrides["consentForm"] = "ask";
    if (!o.fillRate.empty()) so.adsOverrides["fillRate"] = o.fillRate;

    LuckyWheelKind() = o.wheel == "curve" ? WheelKind::Curve : WheelKind::Eased;
    GameSession session(screen, so);
    ApplyStoreSettings(session.store(), o.storeSettings);
    screen.SetAds(&session.ads());
    // The display gone, the game ends as on a quit, its progress saved.
    if (sdl) sdl->OnDisplayLost([&session] { session.Shutdown(); }, kDisplayLostStatus);
    SceneCamera camera(session.engine(), o.screenshotDir);
    session.Start();
    std::unique_ptr<BotPlayer> bot;
    if (o.autoplay) {
        // The bot's finger touches the device's screen, as the mouse does, so an ad that waits
        // for its close button is closed by it.
        BotPlayer::Options bo{.seed = o.seed,
                              .menuErrands = {.spinWheel = o.botSpinWheel, .buyItems = o.botBuy},
                              .claimDailyReward = o.claimDailyReward,
                              .changesOfMind = o.botChangesOfMind,
                              .guided = o.guided};
        bo.touch = [&screen](const engine::InputEvent& e) { screen.Touch(e); };
        bo.adCloseButton = [&screen] { return screen.CloseButton().Center(); };
        bot = std::make_unique<BotPlayer>(session.engine(), bo);
    }
    std::unique_ptr<WindowCheck> check;
    if (o.checkWindow) check = std::make_unique<WindowCheck>(o.checkWindowDir);
    bool sentAway = false, broughtBack = false;
    // A round takes under two minutes of game time; a bot that needs far longer is stuck.
    const double autoplayLimit = 300.0 * std::max(1, o.rounds);
    int status = 0;
    double workTotal = 0, workMax = 0;  // milliseconds spent in frames, drawing included
    int frames = 0;

    constexpr float kFrame = 1.0f / 60;
    constexpr double kIdleTick = 1.0 / 20;
    constexpr int kIdleAfterFrames = 6;
    int unchangedFrames = 0;
    using Clock = std::chrono::steady_clock;
    // As if a frame had just ended: the first one runs at once instead of a frame late.
    auto last = Clock::now() - std::chrono::duration_cast<Clock::duration>(std::chrono::duration<float>(kFrame));
    for (int frame = 0; o.frames <= 0 || frame < o.frames; ++frame) {
        float dt = kFrame;
        if (!o.fast) {
            // Real-time pacing: sleep out the rest of the frame unless the display does.
            // A frame that drew nothing new did not wait for the display either. After a
            // tenth of a second of unchanged pictures with no tween running (an idle menu
            // between its streamer's blinks and breaths) the loop ticks at 20 Hz until
            // something changes; the wait ends early when input arrives, so a tap is handled
            // at once.
            unchangedFrames = screen.LastPresentDrew() ? 0 : unchangedFrames + 1;
            const bool idle = unchangedFrames >= kIdleAfterFrames && session.engine().tweens().ActiveCount() == 0;
            // A routine's timer (the splash's wait, a blink's pause) ends the wait when it is
            // due, so what it starts is not a frame or an idle tick late.
            const double wake = session.engine().routines().SecondsToNextTimedWake() + 0.001;
            const float tick = static_cast<float>(std::min(wake, idle ? kIdleTick : kFrame));
            auto target = last + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<float>(tick));
            if (!backend->PacesFrames() || !screen.LastPresentDrew()) {
                double left = std::chrono::duration<double>(target - Clock::now()).count();
                if (left > 0) backend->WaitForInput(left);
            }
            auto now = Clock::now();
            dt = std::chrono::duration<float>(now - last).count();
            last = now;
        }
        // A trip to another app, for runs without a window to minimise.
        const double now = session.engine().time().realNow;
        if (o.pauseAt >= 0 && !sentAway && now >= o.pauseAt) {
            sentAway = true;
            spdlog::info("The app goes away {:.1f} s into the run", now);
            session.engine().input().Inject({engine::InputEvent::Kind::FocusLost});
        }
        if (sentAway && !broughtBack && now >= o.pauseAt + o.resumeAfter) {
            broughtBack = true;
            spdlog::info("The app comes back {:.1f} s into the run", now);
            session.engine().input().Inject({engine::InputEvent::Kind::FocusGained});
        }
        if (bot) bot->Step();
        auto workStart = Clock::now();
        session.Frame(dt);
        double work = std::chrono::duration<double, std::milli>(Clock::now() - workStart).count();
        workTotal += work;
        workMax = std::max(workMax, work);
        ++frames;
        camera.AfterFrame(screen, AdCovers(session));
        if (check && sdl) check->AfterFrame(*sdl, session.engine().ActiveSceneName());
        if (session.engine().QuitRequested()) break;
        if (bot && bot->RoundsPlayed() >= o.rounds) {
            spdlog::info("Autoplay finished {} round(s)", bot->RoundsPlayed());
            // The scene the round ended on still gets its picture.
            for (int i = 0; i < 600 && camera.Pending(); ++i) {
                session.Frame(kFrame);
                camera.AfterFrame(screen, AdCovers(session));
            }
            break;
        }
        if (bot && bot->Stuck()) {
            status = 2;
            break;
        }
        if (bot && session.engine().time().realNow > autoplayLimit) {
            spdlog::error("Autoplay is stuck in {} ({}) after {} round(s)", session.engine().ActiveSceneName(),
                          bot->Doing(), bot->RoundsPlayed());
            status = 2;
            break;
        }
    }
    session.Shutdown();
    // Saved: a display lost from here on only ends the process.
    if (sdl) sdl->OnDisplayLost(nullptr, kDisplayLostStatus);
    if (check && !check->Report(sdl) && status == 0) status = kWindowCheckFailedStatus;
    if (sdl)
        spdlog::info("Drawing: {} frames left as they were, {} redrawn in part", sdl->SkippedFrames(), sdl->PartialFrames());
    spdlog::info("Sizzle stopped after {:.1f} s of play; frame work {:.2f} ms on average, {:.2f} ms at most, over {} frames",
                 session.engine().time().realNow, frames ? workTotal / frames : 0.0, workMax, frames);
    return status;
}

}  // namespace sizzle
