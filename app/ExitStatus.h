// The process exit statuses of a run, beside 0 (done).
#pragma once

namespace sizzle::exit_status {

/// The bot stuck: a step it could not do, or a run far past a round's length.
inline constexpr int kBotStuck = 2;
/// A second copy of the game on one data folder.
inline constexpr int kSecondCopy = 3;
/// A windowed start with no screen to show the window on.
inline constexpr int kNoScreen = 4;
/// The display went away under a running game.
inline constexpr int kDisplayLost = 5;
/// The window check found the window showing another picture than was drawn.
inline constexpr int kWindowCheckFailed = 6;

}  // namespace sizzle::exit_status
