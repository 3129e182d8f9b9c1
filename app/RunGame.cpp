// A run of the game from the command line: its parts made, the frame loop played, the game saved and its figures logged.
#include <memory>

#include <spdlog/spdlog.h>

#include "app/AppOptions.h"
#include "app/DesktopAdScreen.h"
#include "app/ExitStatus.h"
#include "app/FrameLoop.h"
#include "app/RunSetup.h"
#include "app/WindowCheck.h"
#include "engine/backend_sdl/SdlBackend.h"
#include "game/Bot/BotPlayer.h"
#include "game/GameSession.h"
#include "game/SceneCamera.h"
#include "platform/ads/AdsServices.h"

namespace sizzle {

int RunGame(const AppOptions& o) {
    std::unique_ptr<engine::Backend> backend = MakeBackend(o);
    auto* sdl = dynamic_cast<engine::SdlBackend*>(backend.get());
    if (sdl && !sdl->NoScreen().empty()) {
        // Only --headless plays without a window; a game nobody sees would hold the data folder.
        spdlog::error("{}; the game needs a window (--headless plays without one)", sdl->NoScreen());
        return exit_status::kNoScreen;
    }
    DesktopAdScreen screen(*backend);
    GameSession session(screen, SessionOptionsFor(o));
    ApplyStoreSettings(session.store(), o.storeSettings);
    screen.SetAds(&session.ads());
    // The display gone, the game ends as on a quit, its progress saved.
    if (sdl) sdl->OnDisplayLost([&session] { session.Shutdown(); }, exit_status::kDisplayLost);
    SceneCamera camera(session.engine(), o.screenshotDir);
    session.Start();
    std::unique_ptr<BotPlayer> bot = o.autoplay ? MakeBot(o, session, screen) : nullptr;
    std::unique_ptr<WindowCheck> check = o.checkWindow ? std::make_unique<WindowCheck>(o.checkWindowDir) : nullptr;

    FrameLoop loop(o, {.backend = *backend,
                       .screen = screen,
                       .session = session,
                       .camera = camera,
                       .bot = bot.get(),
                       .check = check.get(),
                       .sdl = sdl});
    int status = loop.Run();

    session.Shutdown();
    // Saved: a display lost from here on only ends the process.
    if (sdl) sdl->OnDisplayLost(nullptr, exit_status::kDisplayLost);
    if (check && !check->Report(sdl) && status == 0) status = exit_status::kWindowCheckFailed;
    if (sdl)
        spdlog::info("Drawing: {} frames left as they were, {} redrawn in part", sdl->SkippedFrames(), sdl->PartialFrames());
    spdlog::info("Sizzle stopped after {:.1f} s of play; frame work {:.2f} ms on average, {:.2f} ms at most, over {} frames",
                 session.engine().time().realNow, loop.Work().AverageMs(), loop.Work().MaxMs(), loop.Work().Frames());
    return status;
}

}  // namespace sizzle
