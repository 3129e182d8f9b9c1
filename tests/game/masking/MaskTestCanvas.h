// Small builders shared by the paint canvas tests: source textures and ready canvases.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/render/Texture.h"
#include "game/Masking/Scripts/MaskCanvas.h"

namespace game::testing {

/// A w × h texture whose canvas pixel (x, y) (row 0 at the bottom) is colourAt(x, y);
/// the texture itself stores rows from the top, as every engine texture does.
inline engine::TexturePtr SourceTexture(int w, int h, const std::function<Rgba8(int, int)>& colourAt) {
    auto tex = std::make_shared<engine::Texture>(w, h, "TestSource");
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const Rgba8 c = colourAt(x, y);
            uint8_t* p = &tex->Pixels()[(static_cast<std::size_t>(h - 1 - y) * w + x) * 4];
            p[0] = c.r;
            p[1] = c.g;
            p[2] = c.b;
            p[3] = c.a;
        }
    }
    return tex;
}

/// An opaque source whose colours vary per pixel, so lost colour bytes show.
inline engine::TexturePtr SauceTexture(int w, int h) {
    return SourceTexture(w, h, [](int x, int y) {
        return Rgba8{static_cast<uint8_t>(x * 7), static_cast<uint8_t>(y * 13),
                     static_cast<uint8_t>(x + y), 255};
    });
}

/// The sauce layer as the pizza station uses it: built from `source`, starting transparent,
/// painting with an opaque colour, strokes joined.
inline void InitSauceLayer(MaskCanvas& canvas, const engine::TexturePtr& source, int brush = 24) {
    canvas.isInitialAlphaZero = true;
    canvas.paintColor = {0, 0, 0, 255};
    canvas.brushSize = brush;
    canvas.brushSizeDiv4 = brush / 4;
    canvas.InitializeEverything({1080, 1920}, source.get());
}

/// Pixels with non-zero alpha inside [x0, x1] × [y0, y1] (inclusive, clipped).
inline int PaintedIn(const MaskCanvas& canvas, int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) n += canvas.AlphaAt(x, y) != 0;
    return n;
}

}  // namespace game::testing
