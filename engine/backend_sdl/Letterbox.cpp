// Fits the game's 9:16 portrait picture into whatever drawable area the window has.
#include "engine/backend_sdl/Letterbox.h"

namespace engine {

PixelRect LetterboxViewport(int width, int height, bool fillTall) {
    if (width <= 0 || height <= 0) return {};
    // Integer maths keeps the viewport stable across frames: float rounding would make
    // it wobble by a pixel when the window is dragged to sizes near an exact 9:16.
    const long long w = width, h = height;
    if (w * 16 > h * 9) {
        const int vw = static_cast<int>(h * 9 / 16);
        return {(width - vw) / 2, 0, vw, height};
    }
    if (fillTall) return {0, 0, width, height};
    const int vh = static_cast<int>(w * 16 / 9);
    return {0, (height - vh) / 2, width, vh};
}

}  // namespace engine
