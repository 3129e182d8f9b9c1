// Draws a sprite through a sprite mask: visible only where the mask's alpha allows.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/backend_sdl/Letterbox.h"
#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace engine {

/// A mask placed on the render target: the DrawMask of the draw list in target pixels.
struct MaskShape {
    const Texture* texture = nullptr;  // null: the whole rectangle lets the sprite through
    Rect src{0, 0, 1, 1};              // normalised texture rect, v down
    Vec2 center;                       // target pixels
    Vec2 size;                         // target pixels
    float rotation = 0;                // degrees, clockwise
    bool inside = true;
};

/// SDL2's renderers cannot multiply by another texture's alpha with the standard blend
/// modes (and the software renderer takes no custom ones), so a masked draw goes through
/// the CPU: the sprite is drawn alone into a scratch target, read back, cut by the mask
/// per pixel and blended onto the frame. Exact on every renderer; slower than a plain
/// draw, so only masked commands take this path. The renderer must outlive it.
class SdlMaskCompositor {
  public:
    explicit SdlMaskCompositor(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~SdlMaskCompositor();
    SdlMaskCompositor(const SdlMaskCompositor&) = delete;
    SdlMaskCompositor& operator=(const SdlMaskCompositor&) = delete;

    /// Calls `draw(dx, dy)`, which must draw the sprite shifted by (dx, dy) target pixels
    /// to the current render target, then puts the masked result into `region` of
    /// `target` (null: the default target). False, with a log line, when the renderer
    /// lacks what it takes; the caller then decides what to draw.
    bool Draw(SDL_Texture* target, PixelRect region, const MaskShape& mask,
              const std::function<void(float dx, float dy)>& draw);

  private:
    bool EnsureScratch(int w, int h);

    SDL_Renderer* renderer_;
    SDL_Texture* scratch_ = nullptr;  // render target the sprite is drawn into
    SDL_Texture* result_ = nullptr;   // streaming copy of the masked pixels
    int scratchW_ = 0, scratchH_ = 0;
    std::vector<uint8_t> pixels_;
    bool failed_ = false;
};

}  // namespace engine
