// The SDL backend's partial redraw: every command placed once per frame, and the area a frame where little changed must draw again.
#include "engine/backend_sdl/SdlBackend.h"

#include <algorithm>
#include <cmath>

#include "engine/backend_sdl/SdlDrawMath.h"

namespace engine {

using sdl_draw::Covering;
using sdl_draw::Intersect;

bool SdlBackend::PlaceAll(const DrawList& list, Vec2 origin, Vec2 scale, const SDL_Rect& vp) {
    bool masked = false;
    placed_.resize(list.commands.size());
    for (size_t i = 0; i < list.commands.size(); ++i) {
        const DrawCommand& c = list.commands[i];
        Placed& p = placed_[i];
        p = Placed{};
        masked = masked || c.mask.has_value();
        p.clip = vp;
        if (c.clip) {
            p.clip = Intersect(p.clip, Covering(origin.x + c.clip->x * scale.x, origin.y + c.clip->y * scale.y,
                                                c.clip->w * scale.x, c.clip->h * scale.y));
        }
        if (p.clip.w <= 0 || p.clip.h <= 0) continue;
        if (!Place(c, origin, scale, p.at)) continue;
        p.bounds = Intersect(p.clip, Reach(p.at));
        p.drawn = p.bounds.w > 0 && p.bounds.h > 0;
        p.sameWhenCut = SameWhenCut(p.at);
    }
    return masked;
}

void SdlBackend::SavePlacedBounds() {
    lastBounds_.resize(placed_.size());
    for (size_t i = 0; i < placed_.size(); ++i)
        lastBounds_[i] = {placed_[i].drawn ? placed_[i].bounds : SDL_Rect{}, placed_[i].at.sized != nullptr};
}

SDL_Rect SdlBackend::DirtyArea(const SDL_Rect& vp) const {
    SDL_Rect dirty{};
    auto add = [&dirty](const SDL_Rect& r) {
        if (r.w <= 0 || r.h <= 0) return;
        if (dirty.w <= 0 || dirty.h <= 0) dirty = r;
        else SDL_UnionRect(&dirty, &r, &dirty);
    };
    for (size_t i : changed_) {
        add(lastBounds_[i].bounds);
        if (placed_[i].drawn) add(placed_[i].bounds);
    }
    // A picture that has just got its copy at its on-screen size is drawn from it from now
    // on, which a clip through it samples otherwise than the stretch before.
    for (size_t i = 0; i < placed_.size(); ++i)
        if (placed_[i].drawn && (placed_[i].at.sized != nullptr) != lastBounds_[i].sized) add(placed_[i].bounds);
    // A stretched or turned picture that the area only cuts would come out sampled
    // otherwise than when drawn whole: the area grows to hold every such picture it
    // touches, until none is left cut.
    for (bool grew = true; grew && dirty.w > 0;) {
        grew = false;
        for (const Placed& p : placed_) {
            if (!p.drawn || p.sameWhenCut || !SDL_HasIntersection(&p.bounds, &dirty)) continue;
            SDL_Rect both{};
            SDL_UnionRect(&dirty, &p.bounds, &both);
            if (both.x != dirty.x || both.y != dirty.y || both.w != dirty.w || both.h != dirty.h) {
                dirty = both;
                grew = true;
            }
        }
    }
    return Intersect(dirty, vp);
}

SDL_Rect SdlBackend::Reach(const Placement& p) {
    // Its rotated corners' bounds, a pixel wider all round for the renderer's rounding.
    const float a = static_cast<float>(p.angle) * kDegToRad;
    const float cs = std::cos(a), sn = std::sin(a);
    const float px = p.dst.x + p.pivot.x, py = p.dst.y + p.pivot.y;
    float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
    for (int corner = 0; corner < 4; ++corner) {
        const float cx = p.dst.x + (corner & 1 ? p.dst.w : 0) - px;
        const float cy = p.dst.y + (corner & 2 ? p.dst.h : 0) - py;
        const float x = px + cx * cs - cy * sn, y = py + cx * sn + cy * cs;
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        minY = std::min(minY, y);
        maxY = std::max(maxY, y);
    }
    constexpr float kMargin = 2;
    return Covering(minX - kMargin, minY - kMargin, maxX - minX + 2 * kMargin, maxY - minY + 2 * kMargin);
}

bool SdlBackend::SameWhenCut(const Placement& p) const {
    if (std::fmod(p.angle, 360.0) != 0 || p.flip != SDL_FLIP_NONE) return false;
    if (!p.texture || p.sized) return true;  // a plain fill, or a copy pixel for pixel
    int tw = 0, th = 0;
    SDL_QueryTexture(p.texture, nullptr, nullptr, &tw, &th);
    const int sw = p.wholeTexture ? tw : p.src.w, sh = p.wholeTexture ? th : p.src.h;
    return static_cast<int>(p.dst.w) == sw && static_cast<int>(p.dst.h) == sh;
}

}  // namespace engine
