// Small helpers shared by the SDL backend tests: textures, quads and pixel reads.
#pragma once

#include <cstdint>
#include <memory>
#include <ostream>
#include <vector>

#include "engine/backend_sdl/SdlBackend.h"

namespace engine::test {

struct Rgba {
    int r = 0, g = 0, b = 0, a = 0;
};

/// Same colour give or take filtering and rounding (alpha is not compared).
inline bool Near(Rgba p, Rgba want) {
    constexpr int kTolerance = 6;
    auto close = [](int x, int y) { return x - y <= kTolerance && y - x <= kTolerance; };
    return close(p.r, want.r) && close(p.g, want.g) && close(p.b, want.b);
}

inline std::ostream& operator<<(std::ostream& os, Rgba p) {
    return os << "(" << p.r << "," << p.g << "," << p.b << "," << p.a << ")";
}

/// One pixel of RGBA rows `width` pixels wide.
inline Rgba PixelAt(const std::vector<uint8_t>& rgba, int width, int x, int y) {
    const size_t i = (static_cast<size_t>(y) * width + x) * 4;
    if (i + 3 >= rgba.size()) return {-1, -1, -1, -1};
    return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
}

inline TexturePtr SolidTexture(int w, int h, uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) {
    auto t = std::make_shared<Texture>(w, h, "solid");
    t->Fill(r, g, b, a);
    return t;
}

/// Left half one colour, right half another: shows which way a sprite was turned.
inline TexturePtr SplitTexture(Rgba left, Rgba right) {
    auto t = std::make_shared<Texture>(2, 1, "split");
    const uint8_t px[8] = {static_cast<uint8_t>(left.r),  static_cast<uint8_t>(left.g),
                           static_cast<uint8_t>(left.b),  static_cast<uint8_t>(left.a),
                           static_cast<uint8_t>(right.r), static_cast<uint8_t>(right.g),
                           static_cast<uint8_t>(right.b), static_cast<uint8_t>(right.a)};
    t->Upload(px);
    return t;
}

inline DrawCommand Quad(Vec2 center, Vec2 size, Color color, TexturePtr texture = nullptr) {
    DrawCommand c;
    c.center = center;
    c.size = size;
    c.color = color;
    c.texture = std::move(texture);
    return c;
}

inline DrawList BlackList(Vec2 screen = {540, 960}) {
    DrawList list;
    list.clearColor = Color::Black();
    list.screenSize = screen;
    return list;
}

/// Tests never open a real window or sound card; a driver chosen by the caller's
/// environment still wins.
inline void UseDummyDrivers() {
    SDL_setenv("SDL_VIDEODRIVER", "dummy", 0);
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 0);
}

inline SdlBackendOptions Offscreen(int w = 540, int h = 960) {
    return SdlBackendOptions{.offscreen = true, .width = w, .height = h, .audio = false};
}

}  // namespace engine::test
