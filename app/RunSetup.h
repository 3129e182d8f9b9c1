// What a run is made of, read from the command line: the backend, the session's options and the bot.
#pragma once

#include <memory>

#include "app/AppOptions.h"
#include "engine/core/Backend.h"
#include "game/GameSession.h"

namespace sizzle {

class BotPlayer;
class DesktopAdScreen;

/// The backend the options ask for: no drawing at all for a headless run without
/// screenshots, else SDL (offscreen when headless, a window that needs a screen otherwise).
std::unique_ptr<engine::Backend> MakeBackend(const AppOptions& o);

/// The game session's options from the command line: the data folder, the seed and whether
/// the game's own random choices repeat, the ad simulator's overrides (the consent answer,
/// the fill rate) and what a desktop lacks. Also sets the lucky wheel's kind, which the
/// wheel panels read when they are built.
SessionOptions SessionOptionsFor(const AppOptions& o);

/// The bot for `--autoplay` on `session`: its errands and choices from the options, its
/// finger on the device's screen (so it closes an ad that waits for its close button).
std::unique_ptr<BotPlayer> MakeBot(const AppOptions& o, GameSession& session, DesktopAdScreen& screen);

}  // namespace sizzle
