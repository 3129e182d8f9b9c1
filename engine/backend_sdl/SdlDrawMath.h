// Small conversions the SDL backend's drawing files share: colours to SDL's bytes, and whole-pixel rectangles.
#pragma once

#include <SDL.h>

#include <cmath>

#include "engine/core/Math.h"

namespace engine::sdl_draw {

/// A colour channel 0..1 as SDL's byte, rounded.
inline Uint8 Byte(float v) {
    return static_cast<Uint8>(std::lround(Clamp01(v) * 255.0f));
}

inline SDL_Color ToSdl(Color c) {
    return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)};
}

inline bool Finite(float v) {
    return std::isfinite(v);
}

inline SDL_Rect Intersect(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect r{};
    if (!SDL_IntersectRect(&a, &b, &r)) return SDL_Rect{0, 0, 0, 0};
    return r;
}

/// Whole pixels covered by a float rectangle (any partly covered pixel counts).
inline SDL_Rect Covering(float x, float y, float w, float h) {
    const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
    const int x1 = static_cast<int>(std::ceil(x + w)), y1 = static_cast<int>(std::ceil(y + h));
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace engine::sdl_draw
