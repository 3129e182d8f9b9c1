// A message in a window of its own, for what the player must read before the game can start.
#include "engine/backend_sdl/SdlMessageBox.h"

#include <SDL.h>

namespace engine {

bool ShowSdlMessageBox(const std::string& title, const std::string& text) {
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), text.c_str(), nullptr) == 0;
}

}  // namespace engine
