// The SDL backend's frame: skipped when nothing changed, else drawn whole or in part and presented, the caches swept, and vsync measured.
#include "engine/backend_sdl/SdlBackend.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <utility>

#include "engine/backend_sdl/SdlDrawMath.h"
#include "engine/backend_sdl/SdlMaskCompositor.h"
#include "engine/backend_sdl/SdlTextureCache.h"

namespace engine {

namespace {

// Textures and text blocks unused for this many frames are released (3 s at 60 fps);
// the sweep itself runs once a second.
constexpr uint64_t kCacheMaxAge = 180;
constexpr uint64_t kCacheSweepEvery = 60;
// Presents timed to tell real vsync from a driver that ignores it: with vsync the median
// frame lasts about one refresh period; a frame much shorter than that was not held back.
constexpr size_t kPacingSamples = 40;
constexpr double kVsyncShare = 0.75;

}  // namespace

using sdl_draw::Intersect;
using sdl_draw::ToSdl;

bool SdlBackend::EnsureFrameTexture() {
    // A GPU renderer draws straight into the window: making a texture the target costs it a
    // wait for the GPU to finish what it was given (SDL checks the target each time), which
    // in a browser is most of the frame. A screenshot there draws the picture again.
    if (!window_ || !software_) return false;
    int w = 0, h = 0;
    if (frame_) SDL_QueryTexture(frame_, nullptr, nullptr, &w, &h);
    if (frame_ && w == drawableW_ && h == drawableH_) return false;
    if (frame_) SDL_DestroyTexture(frame_);
    frame_ = nullptr;
    if (!SDL_RenderTargetSupported(renderer_) || drawableW_ <= 0 || drawableH_ <= 0) return true;
    // The software renderer blends and copies its own pixel order fastest (an opaque copy
    // is a plain memory copy), the order an offscreen frame has too.
    frame_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                               drawableW_, drawableH_);
    if (!frame_) {
        spdlog::warn("SdlBackend: no frame texture ({}); screenshots may come out blank",
                     SDL_GetError());
        return true;
    }
    SDL_SetTextureBlendMode(frame_, SDL_BLENDMODE_NONE);
    return true;
}

void SdlBackend::Present(const DrawList& list) {
    lastDrew_ = true;
    if (!renderer_) {
        ++frameCount_;
        return;
    }
    UpdateGeometry();
    const DrawListMemo::Change change = memo_.Compare(list, changed_);
    // What the target shows is the last picture, whole, on this very viewport.
    const bool onTarget = presented_ && viewport_ == presentedViewport_ && !exposed_;
    if (change == DrawListMemo::Change::None && onTarget) {
        // The same picture is on the target already: nothing to draw, nothing to present,
        // and the texture caches do not age.
        SkipFrame(list);
        return;
    }
    exposed_ = false;
    ++frameCount_;
    if (viewport_.w <= 0 || viewport_.h <= 0) return;
    const bool freshFrame = EnsureFrameTexture();

    const SDL_Rect vp{viewport_.x, viewport_.y, viewport_.w, viewport_.h};
    if (!(list.screenSize.x > 0 && list.screenSize.y > 0) && !warnedScreenSize_) {
        warnedScreenSize_ = true;
        spdlog::warn("SdlBackend: draw list screen size {}x{} is not usable; drawing unscaled",
                     list.screenSize.x, list.screenSize.y);
    }
    const auto [origin, scale] = Framing(list, viewport_);
    const bool masked = PlaceAll(list, origin, scale, vp);

    // On the software path a frame where little changed redraws only the rectangle the
    // changed commands covered before and cover now; everything else on the target stays.
    SDL_Rect area = vp;
    bool partial = software_ && options_.partialRedraw && onTarget && !freshFrame &&
                   change == DrawListMemo::Change::Some && !masked && lastBounds_.size() == placed_.size();
    if (partial) {
        const SDL_Rect dirty = DirtyArea(vp);
        if (dirty.w <= 0 || dirty.h <= 0) {
            // Only what cannot be seen changed (a sprite off the screen, one at no alpha):
            // the picture on the target is this one already.
            lastDrew_ = false;
            ++skippedFrames_;
            SavePlacedBounds();
            return;
        }
        // Past about half the picture a whole redraw costs no more.
        partial = static_cast<int64_t>(dirty.w) * dirty.h * 2 < static_cast<int64_t>(vp.w) * vp.h;
        if (partial) area = dirty;
    }
    if (partial) ++partialFrames_;

    DrawPicture(list, frame_, origin, scale, vp, partial ? &area : nullptr);
    SavePlacedBounds();

    if (frame_) {
        SDL_SetRenderTarget(renderer_, nullptr);
        SDL_RenderSetClipRect(renderer_, nullptr);
        if (partial) SDL_RenderCopy(renderer_, frame_, &area, &area);
        else SDL_RenderCopy(renderer_, frame_, nullptr, nullptr);
    }
    if (partial && window_) {
        // The software renderer draws into the window's own surface: only the rectangle
        // that changed goes to the screen.
        SDL_RenderFlush(renderer_);
        SDL_UpdateWindowSurfaceRects(window_, &area, 1);
    } else {
        SDL_RenderPresent(renderer_);
    }
    presented_ = true;
    presentedViewport_ = viewport_;

    if (frameCount_ % kCacheSweepEvery == 0) {
        textures_->Evict(frameCount_, kCacheMaxAge);
        if (text_) text_->Evict(frameCount_, kCacheMaxAge);
    }
    MeasurePacing();
}

void SdlBackend::DrawPicture(const DrawList& list, SDL_Texture* target, Vec2 origin, Vec2 scale, const SDL_Rect& vp,
                             const SDL_Rect* partial) {
    target_ = target;
    const SDL_Rect area = partial ? *partial : vp;
    SDL_SetRenderTarget(renderer_, target);
    SDL_RenderSetClipRect(renderer_, partial);
    const SDL_Color clear = ToSdl(list.clearColor);
    int targetW = drawableW_, targetH = drawableH_;
    if (target) SDL_QueryTexture(target, nullptr, nullptr, &targetW, &targetH);
    const bool bars = vp.w != targetW || vp.h != targetH;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    if (bars || clear.a < 255) {
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        // The bars are on the target from the last whole frame.
        if (partial) SDL_RenderFillRect(renderer_, &area);
        else SDL_RenderClear(renderer_);
    }
    // Opaque art over the whole picture (a backdrop) hides the clear: it is not drawn.
    if (list.commands.empty() || !HidesViewport(list.commands.front(), origin, scale, vp)) {
        // An opaque clear colour is a plain fill; the software renderer blends many times slower.
        SDL_SetRenderDrawBlendMode(renderer_, clear.a < 255 ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, clear.a);
        SDL_RenderFillRect(renderer_, &area);
    }
    for (size_t i = 0; i < list.commands.size(); ++i) {
        const Placed& p = placed_[i];
        if (!p.drawn) continue;
        if (partial && !SDL_HasIntersection(&p.bounds, &area)) continue;
        DrawOne(list.commands[i], p, partial ? Intersect(p.clip, area) : p.clip, origin, scale);
    }
}

std::pair<Vec2, Vec2> SdlBackend::Framing(const DrawList& list, const PixelRect& viewport) {
    Vec2 scale{1, 1};
    if (list.screenSize.x > 0 && list.screenSize.y > 0)
        scale = {viewport.w / list.screenSize.x, viewport.h / list.screenSize.y};
    return {{static_cast<float>(viewport.x), static_cast<float>(viewport.y)}, scale};
}

void SdlBackend::SkipFrame(const DrawList& list) {
    lastDrew_ = false;
    ++skippedFrames_;
    // Time still passes for the texture cache: what the picture shows stays, what the game
    // dropped goes. Text keeps its entries until the next real frame.
    if (++frameCount_ % kCacheSweepEvery == 0) {
        for (const auto& c : list.commands)
            if (c.texture) textures_->Get(*c.texture, frameCount_);
        textures_->Evict(frameCount_, kCacheMaxAge);
    }
}

void SdlBackend::MeasurePacing() {
    if (!pacesFrames_ || presentTicks_.size() > kPacingSamples) return;
    presentTicks_.push_back(SDL_GetPerformanceCounter());
    if (presentTicks_.size() <= kPacingSamples) return;
    std::vector<double> intervals;
    const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
    for (size_t i = 1; i < presentTicks_.size(); ++i) {
        intervals.push_back((presentTicks_[i] - presentTicks_[i - 1]) / freq);
    }
    std::nth_element(intervals.begin(), intervals.begin() + intervals.size() / 2, intervals.end());
    const double median = intervals[intervals.size() / 2];
    SDL_DisplayMode mode{};
    const int display = window_ ? SDL_GetWindowDisplayIndex(window_) : 0;
    const int refresh =
        SDL_GetCurrentDisplayMode(display < 0 ? 0 : display, &mode) == 0 && mode.refresh_rate > 0
            ? mode.refresh_rate
            : 60;
    if (median < kVsyncShare / refresh) {
        pacesFrames_ = false;
        spdlog::info(
            "SdlBackend: vsync is on but frames last {:.2f} ms at {} Hz; the loop paces frames "
            "itself",
            median * 1000, refresh);
    }
}

}  // namespace engine
