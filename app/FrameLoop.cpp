// The frame loop of a run: paced frames with the bot's moves, pictures and the window check, until the run is over.
#include "app/FrameLoop.h"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "app/ExitStatus.h"
#include "app/WindowCheck.h"
#include "game/Ads Resources/Scripts/MobAdsNetwork.h"
#include "game/Bot/BotPlayer.h"
#include "game/SceneCamera.h"
#include "platform/ads/AdsServices.h"

namespace sizzle {

// Keeps a reference to the options, so they must outlive the loop. The bot's limit is 300 s per
// round, counting at least one: 3 rounds give 900, 0 gives 300.
FrameLoop::FrameLoop(const AppOptions& options, Parts parts)
    : o_(options), parts_(parts), trip_(options.pauseAt, options.resumeAfter),
      autoplayLimit_(300.0 * std::max(1, options.rounds)) {}

// Counts both the simulated ad screen and the game's own ad panel; either the panel or the object
// holding it may be absent.
bool FrameLoop::AdCovers() const {
    auto* ads = MobAdsNetwork::instance.Get();
    return parts_.session.ads().screen.IsBusy() || (ads && ads->AdPanal && ads->AdPanal->activeSelf());
}

int FrameLoop::Run() {
    GameSession& session = parts_.session;
    for (int frame = 0; o_.frames <= 0 || frame < o_.frames; ++frame) {
        const float dt = o_.fast ? FramePacer::kFrame : pacer_.Wait(parts_.backend, parts_.screen, session.engine());
        trip_.BeforeFrame(session.engine());
        if (parts_.bot) parts_.bot->Step();
        // Only the session's frame is timed; the pacing wait, the bot and the pictures stay out of
        // the figures.
        work_.Time([&] { session.Frame(dt); });
        parts_.camera.AfterFrame(parts_.screen, AdCovers());
        if (parts_.check && parts_.sdl) parts_.check->AfterFrame(*parts_.sdl, session.engine().ActiveSceneName());
        if (session.engine().QuitRequested()) break;
        // Zero also ends the run, so only a negative status means go on.
        if (const int status = BotOutcome(); status >= 0) return status;
    }
    return 0;
}

int FrameLoop::BotOutcome() {
    BotPlayer* bot = parts_.bot;
    if (!bot) return -1;
    GameSession& session = parts_.session;
    // Tested before the stuck and time checks, so a bot that has played its rounds succeeds even
    // past the limit.
    if (bot->RoundsPlayed() >= o_.rounds) {
        spdlog::info("Autoplay finished {} round(s)", bot->RoundsPlayed());
        // The scene the round ended on still gets its picture.
        for (int i = 0; i < 600 && parts_.camera.Pending(); ++i) {
            // The bot no longer steps here. The cap of 600 frames at 1/60 s, 10 s of game time,
            // ends the wait if the picture stays pending.
            session.Frame(FramePacer::kFrame);
            parts_.camera.AfterFrame(parts_.screen, AdCovers());
        }
        return 0;
    }
    if (bot->Stuck()) return exit_status::kBotStuck;
    if (session.engine().time().realNow > autoplayLimit_) {
        spdlog::error("Autoplay is stuck in {} ({}) after {} round(s)", session.engine().ActiveSceneName(), bot->Doing(),
                      bot->RoundsPlayed());
        return exit_status::kBotStuck;
    }
    return -1;
}

}  // namespace sizzle
