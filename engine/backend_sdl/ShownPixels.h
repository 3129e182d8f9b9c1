// Reads back what the window system shows in a game window: the picture a player sees.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

#include "engine/backend_sdl/Letterbox.h"

namespace engine {

/// RGBA rows (top first) of `rect` of `window`'s drawable as the display shows it now, once
/// every drawing request sent so far has been carried out. Empty when the window is not on a
/// display that can be read back (only X11 can), or the read fails (logged once).
std::vector<uint8_t> ReadShownPixels(SDL_Window* window, const PixelRect& rect);

}  // namespace engine
