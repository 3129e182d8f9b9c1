// Draws a sprite through a sprite mask: visible only where the mask's alpha allows.
#include "engine/backend_sdl/SdlMaskCompositor.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

/// Answers "does the mask let the sprite through at this target pixel centre?" with the
/// mask's rotation worked out once rather than per pixel.
class MaskSampler {
  public:
    // Keeps a reference to the mask, so the shape must outlive the sampler. A width or height that
    // is zero, negative or NaN leaves usable_ false, which keeps Passes from dividing by it.
    explicit MaskSampler(const MaskShape& m) : m_(m) {
        const float a = m.rotation * kDegToRad;
        cos_ = std::cos(a);
        sin_ = std::sin(a);
        usable_ = m.size.x > 0 && m.size.y > 0;
    }

    bool Passes(float x, float y) const {
        // A mask without area covers nothing: an inside mask then hides the whole sprite and an
        // outside mask hides none of it.
        if (!usable_) return !m_.inside;
        const float dx = x - m_.center.x, dy = y - m_.center.y;
        // Undo the mask's clockwise (y-down) rotation to reach its own axes.
        const float u = (dx * cos_ + dy * sin_) / m_.size.x + 0.5f;
        const float v = (-dx * sin_ + dy * cos_) / m_.size.y + 0.5f;
        // The +0.5 above moves the mask's centre to 0.5, so its rectangle spans 0 to 1. With an
        // unrotated mask 100 wide centred at x 200, pixel centre 150.5 gives u 0.005 and is
        // covered, while 250.5 gives 1.005 and is not.
        bool covered = u >= 0 && u < 1 && v >= 0 && v < 1;
        if (covered && m_.texture) {
            // Maps the position into the src part of the texture, then to a texel: with src.x 0.5,
            // src.w 0.5, u 0.5 and a texture 64 wide, tu is 0.75 and tx is 48. The cut is hard: an
            // alpha of 1 covers as fully as 255.
            const float tu = m_.src.x + u * m_.src.w, tv = m_.src.y + v * m_.src.h;
            const int tx = static_cast<int>(std::floor(tu * m_.texture->Width()));
            const int ty = static_cast<int>(std::floor(tv * m_.texture->Height()));
            covered = m_.texture->AlphaAt(tx, ty) > 0;
        }
        return covered == m_.inside;
    }

  private:
    const MaskShape& m_;
    float cos_ = 1, sin_ = 0;
    bool usable_ = false;
};

}  // namespace

SdlMaskCompositor::~SdlMaskCompositor() {
    if (scratch_) SDL_DestroyTexture(scratch_);
    if (result_) SDL_DestroyTexture(result_);
}

// Both textures share one size that covers the largest width and height asked for so far; smaller
// regions use just the top-left corner. After a failure both pointers are null and the size is
// zero, so the next call tries again.
bool SdlMaskCompositor::EnsureScratch(int w, int h) {
    if (scratch_ && w <= scratchW_ && h <= scratchH_) return true;
    if (scratch_) SDL_DestroyTexture(scratch_);
    if (result_) SDL_DestroyTexture(result_);
    // Grow in steps so a sprite that scales up a little each frame does not reallocate.
    scratchW_ = std::max({w, scratchW_, 64});
    scratchH_ = std::max({h, scratchH_, 64});
    // Rounds up to a multiple of 64: 130 becomes 193 / 64 = 3 steps, so 192.
    scratchW_ = (scratchW_ + 63) / 64 * 64;
    scratchH_ = (scratchH_ + 63) / 64 * 64;
    scratch_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET,
                                 scratchW_, scratchH_);
    result_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING,
                                scratchW_, scratchH_);
    if (!scratch_ || !result_) {
        // Draw sets the same flag when a read-back fails, so one error is logged per compositor
        // however many masked draws fail.
        if (!failed_) {
            spdlog::error(
                "SdlMaskCompositor: no {}x{} scratch textures ({}); masks are not applied",
                scratchW_, scratchH_, SDL_GetError());
        }
        failed_ = true;
        if (scratch_) SDL_DestroyTexture(scratch_);
        if (result_) SDL_DestroyTexture(result_);
        scratch_ = result_ = nullptr;
        scratchW_ = scratchH_ = 0;
        return false;
    }
    // The blend mode belongs to the texture, so it has to be set again after each reallocation.
    SDL_SetTextureBlendMode(result_, SDL_BLENDMODE_BLEND);
    return true;
}

bool SdlMaskCompositor::Draw(SDL_Texture* target, PixelRect region, const MaskShape& mask,
                             const std::function<void(float dx, float dy)>& draw) {
    // Nothing to draw counts as success, so the caller does not fall back to another way of
    // drawing.
    if (region.w <= 0 || region.h <= 0) return true;
    if (!EnsureScratch(region.w, region.h)) return false;

    SDL_SetRenderTarget(renderer_, scratch_);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    const SDL_Rect area{0, 0, region.w, region.h};
    SDL_RenderSetClipRect(renderer_, &area);
    // The shift puts the region's corner at the scratch's origin: with a region at (120, 40),
    // target pixel (125, 43) lands on (5, 3). The clip keeps the callback's drawing within the
    // area that is read back.
    draw(static_cast<float>(-region.x), static_cast<float>(-region.y));
    pixels_.resize(static_cast<size_t>(region.w) * region.h * 4);
    // Must run while the scratch is still the render target, since SDL reads from the current one.
    // The target is put back before the result is checked, so a failed read leaves it bound too.
    const bool read = SDL_RenderReadPixels(renderer_, &area, SDL_PIXELFORMAT_RGBA32, pixels_.data(),
                                           region.w * 4) == 0;
    SDL_SetRenderTarget(renderer_, target);
    if (!read) {
        if (!failed_)
            spdlog::error("SdlMaskCompositor: read-back failed ({}); masks are not applied",
                          SDL_GetError());
        failed_ = true;
        return false;
    }

    const MaskSampler sampler(mask);
    for (int y = 0; y < region.h; ++y) {
        uint8_t* row = pixels_.data() + static_cast<size_t>(y) * region.w * 4;
        for (int x = 0; x < region.w; ++x) {
            uint8_t* p = row + x * 4;
            const uint8_t alpha = p[3];
            if (alpha == 0) continue;
            // The mask is placed in target pixels, so the region's corner is added back; the half
            // samples at the pixel's centre.
            if (!sampler.Passes(region.x + x + 0.5f, region.y + y + 0.5f)) {
                p[0] = p[1] = p[2] = p[3] = 0;
                continue;
            }
            // Blending onto the clear scratch left the colour multiplied by alpha; undo
            // that so the final blend does not darken soft edges twice.
            if (alpha < 255) {
                // Red 200 at alpha 128 was stored as about 100, and 100 * 255 / 128 gives 199
                // back. The cap matters when rounding leaves a channel just above its alpha: 101
                // at alpha 100 gives 257, which would wrap to 1 as a byte.
                for (int ch = 0; ch < 3; ++ch)
                    p[ch] = static_cast<uint8_t>(std::min(255, p[ch] * 255 / alpha));
            }
        }
    }
    const SDL_Rect src{0, 0, region.w, region.h};
    // Just the region's corner is updated; the rest of the texture may hold pixels of earlier
    // draws, so the copy below must use the same src rectangle.
    SDL_UpdateTexture(result_, &src, pixels_.data(), region.w * 4);
    const SDL_Rect dst{region.x, region.y, region.w, region.h};
    SDL_RenderCopy(renderer_, result_, &src, &dst);
    return true;
}

}  // namespace engine
