// Ends the game with its progress saved when the X server it draws on goes away.
#pragma once

#include <functional>

namespace engine {

/// When the connection to the X server breaks for good (the server killed, the display
/// closed), Xlib's own handler calls exit(1) from inside whatever call noticed it, past the
/// game's quit and its last save. While a watch is set, the break instead runs `onLost`
/// (the game saves there; it must not draw, poll or otherwise call into the window
/// system), logs one error line naming the display and ends the process with `exitStatus`,
/// never returning into Xlib. A break while `onLost` runs ends the process at once with
/// `exitStatus`. An empty `onLost` still ends the process that way, saving nothing. A later
/// call replaces the watch. Desktop builds only; in the browser it does nothing.
void WatchX11DisplayLoss(std::function<void()> onLost, int exitStatus);

/// Puts back the handler that was there before the first watch (Xlib's own).
void StopWatchingX11DisplayLoss();

}  // namespace engine
