// A message in a window of its own, for what the player must read before the game can start.
#pragma once

#include <string>

namespace engine {

/// Shows `text` in a small window titled `title` with one OK button and waits for it.
/// False when there is no display to show it on.
bool ShowSdlMessageBox(const std::string& title, const std::string& text);

}  // namespace engine
