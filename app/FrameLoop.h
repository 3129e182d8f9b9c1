// The frame loop of a run: paced frames with the bot's moves, pictures and the window check, until the run is over.
#pragma once

#include "app/AppOptions.h"
#include "app/AwayTrip.h"
#include "app/FramePacer.h"
#include "app/FrameWork.h"
#include "engine/core/Backend.h"
#include "game/GameSession.h"

namespace engine {
class SdlBackend;
}

namespace sizzle {

class BotPlayer;
class SceneCamera;
class WindowCheck;

/// Runs frames until `--frames` are done, the game quits, the bot has played its rounds
/// (then the last scene still gets its picture) or the bot is stuck. Real-time pacing unless
/// `--fast`; the bot (when there is one) steps before each frame; after each the scene camera
/// and the window check (when there is one) look at what was drawn.
class FrameLoop {
public:
    struct Parts {
        engine::Backend& backend;
        engine::Backend& screen;  // the layer the game draws through
        GameSession& session;
        SceneCamera& camera;
        BotPlayer* bot = nullptr;
        WindowCheck* check = nullptr;
        engine::SdlBackend* sdl = nullptr;
    };
    FrameLoop(const AppOptions& options, Parts parts);

    /// Plays the run; returns its exit status (0, or the bot stuck).
    int Run();
    const FrameWork& Work() const { return work_; }

private:
    /// After a frame: the status when the bot's run is over, -1 while it goes on.
    int BotOutcome();
    bool AdCovers() const;

    const AppOptions& o_;
    Parts parts_;
    FramePacer pacer_;
    AwayTrip trip_;
    FrameWork work_;
    // A round takes under two minutes of game time; a bot that needs far longer is stuck.
    double autoplayLimit_;
};

}  // namespace sizzle
