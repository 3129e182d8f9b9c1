// The SDL backend's drawing of one command: where it lands after scaling, its sized copy, masks, and turned pictures.
#include "engine/backend_sdl/SdlBackend.h"

#include <algorithm>
#include <cmath>

#include "engine/backend_sdl/SdlDrawMath.h"
#include "engine/backend_sdl/SdlMaskCompositor.h"
#include "engine/backend_sdl/SdlTextureCache.h"

namespace engine {

using sdl_draw::Finite;
using sdl_draw::Intersect;
using sdl_draw::ToSdl;

bool SdlBackend::HidesViewport(const DrawCommand& c, Vec2 origin, Vec2 scale, const SDL_Rect& vp) const {
    if (!software_ || !c.texture || c.mask || c.clip || c.kind == DrawCommand::Kind::Text || c.flipX || c.flipY ||
        ToSdl(c.color).a != 255 || std::fmod(c.rotation, 360.0f) != 0 || c.src.x != 0 || c.src.y != 0 ||
        c.src.w != 1 || c.src.h != 1)
        return false;
    const float w = c.size.x * scale.x, h = c.size.y * scale.y;
    if (!(w >= 1 && h >= 1)) return false;
    const float x = origin.x + c.center.x * scale.x - w * 0.5f, y = origin.y + c.center.y * scale.y - h * 0.5f;
    // The software renderer lands a copy on whole pixels: its corner's and its size's
    // integer parts.
    const long sw = static_cast<long>(w), sh = static_cast<long>(h);
    const int x0 = static_cast<int>(x), y0 = static_cast<int>(y);
    return x0 <= vp.x && y0 <= vp.y && x0 + sw >= vp.x + vp.w && y0 + sh >= vp.y + vp.h &&
           textures_->HasOpaqueSized(*c.texture, static_cast<int>(sw), static_cast<int>(sh));
}

bool SdlBackend::Place(const DrawCommand& c, Vec2 origin, Vec2 scale, Placement& out) {
    const Vec2 center{origin.x + c.center.x * scale.x, origin.y + c.center.y * scale.y};
    float w = c.size.x * scale.x, h = c.size.y * scale.y;
    if (!Finite(center.x) || !Finite(center.y) || !Finite(w) || !Finite(h) || !Finite(c.rotation))
        return false;
    out.angle = c.rotation;
    out.color = ToSdl(c.color);
    if (out.color.a == 0) return false;

    if (c.kind == DrawCommand::Kind::Text) {
        if (!text_) return false;
        const TextBlock* block =
            text_->Get(c.lines, c.fontSize * scale.y, c.align, c.bold, std::abs(w), frameCount_);
        if (!block) return false;
        const float left = center.x - std::abs(w) * 0.5f;
        float x = c.align == TextAlign::Left    ? left
                  : c.align == TextAlign::Right ? left + std::abs(w) - block->width
                                                : center.x - block->width * 0.5f;
        float y = center.y - block->height * 0.5f;
        // Whole pixels keep unrotated text as sharp as the glyph renderer made it.
        x = std::round(x);
        y = std::round(y);
        out.texture = block->texture;
        out.dst = {x, y, static_cast<float>(block->width), static_cast<float>(block->height)};
        out.pivot = {center.x - x, center.y - y};
        return true;
    }

    // A negative size is a mirrored sprite (a parent scaled by -1).
    bool flipX = c.flipX, flipY = c.flipY;
    if (w < 0) {
        w = -w;
        flipX = !flipX;
    }
    if (h < 0) {
        h = -h;
        flipY = !flipY;
    }
    if (w <= 0 || h <= 0) return false;
    out.dst = {center.x - w * 0.5f, center.y - h * 0.5f, w, h};
    out.pivot = {w * 0.5f, h * 0.5f};

    if (c.texture) {
        out.texture = textures_->Get(*c.texture, frameCount_);
        if (!out.texture) return false;
        const int tw = c.texture->Width(), th = c.texture->Height();
        Rect s = c.src;
        if (s.w < 0) {
            s.x += s.w;
            s.w = -s.w;
            flipX = !flipX;
        }
        if (s.h < 0) {
            s.y += s.h;
            s.h = -s.h;
            flipY = !flipY;
        }
        const int x0 = std::clamp(static_cast<int>(std::lround(s.x * tw)), 0, tw - 1);
        const int y0 = std::clamp(static_cast<int>(std::lround(s.y * th)), 0, th - 1);
        const int x1 = std::clamp(static_cast<int>(std::lround((s.x + s.w) * tw)), x0 + 1, tw);
        const int y1 = std::clamp(static_cast<int>(std::lround((s.y + s.h) * th)), y0 + 1, th);
        out.wholeTexture = x0 == 0 && y0 == 0 && x1 == tw && y1 == th;
        out.src = {x0, y0, x1 - x0, y1 - y0};
        // The software renderer stretches a picture again on every frame it is drawn at
        // another size (through a scratch copy of its own when it sticks out of the
        // target): a picture kept on screen at one size is scaled once and copied. It
        // draws the integer part of a size, so the copy made at that size is the very
        // picture a direct draw gives.
        const long sw = static_cast<long>(w), sh = static_cast<long>(h);
        if (software_ && options_.scaledCopies && out.wholeTexture && !flipX && !flipY && std::fmod(c.rotation, 360.0f) == 0 &&
            (sw != tw || sh != th) && sw >= 1 && sh >= 1) {
            out.sized = textures_->GetSized(*c.texture, static_cast<int>(sw), static_cast<int>(sh), frameCount_);
            out.opaque = out.sized && textures_->SizedOpaque(*c.texture);
            if (out.sized) out.dst.w = static_cast<float>(sw), out.dst.h = static_cast<float>(sh);
        }
    }
    out.flip = static_cast<SDL_RendererFlip>((flipX ? SDL_FLIP_HORIZONTAL : 0) |
                                             (flipY ? SDL_FLIP_VERTICAL : 0));
    return true;
}

void SdlBackend::DrawOne(const DrawCommand& c, const Placed& placed, const SDL_Rect& clip, Vec2 origin, Vec2 scale) {
    if (clip.w <= 0 || clip.h <= 0) return;
    const Placement& p = placed.at;
    if (c.mask) {
        // The region the sprite can touch, inside the clip.
        const SDL_Rect r = Intersect(clip, placed.bounds);
        if (r.w <= 0 || r.h <= 0) return;
        const DrawMask& m = *c.mask;
        const MaskShape shape{
            .texture = m.texture.get(),
            .src = m.src,
            .center = {origin.x + m.center.x * scale.x, origin.y + m.center.y * scale.y},
            .size = {m.size.x * scale.x, m.size.y * scale.y},
            .rotation = m.rotation,
            .inside = m.inside};
        const bool done = masks_->Draw(target_, {r.x, r.y, r.w, r.h}, shape,
                                       [&](float dx, float dy) { Draw(p, dx, dy); });
        if (done) return;
        // The renderer cannot mask: showing the sprite beats losing it.
    }
    SDL_RenderSetClipRect(renderer_, &clip);
    Draw(p, 0, 0);
}

void SdlBackend::Draw(const Placement& p, float dx, float dy) {
    SDL_FRect dst{p.dst.x + dx, p.dst.y + dy, p.dst.w, p.dst.h};
    const bool turned = std::fmod(p.angle, 360.0) != 0;
    SDL_Texture* tex = p.texture;
    if (!tex) {
        if (!turned) {
            SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
            SDL_SetRenderDrawColor(renderer_, p.color.r, p.color.g, p.color.b, p.color.a);
            SDL_RenderFillRectF(renderer_, &dst);
            return;
        }
        tex = white_;
        if (!tex) return;
    }
    if (p.sized) {
        // Opaque art at full alpha covers what is beneath: a plain copy, no blending.
        SDL_SetTextureBlendMode(p.sized, p.opaque && p.color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetTextureColorMod(p.sized, p.color.r, p.color.g, p.color.b);
        SDL_SetTextureAlphaMod(p.sized, p.color.a);
        SDL_RenderCopyF(renderer_, p.sized, nullptr, &dst);
        return;
    }
    if (turned && software_ && TurnsAsTriangles(p, tex, dst)) {
        DrawTurned(p, tex, dst);
        return;
    }
    SDL_SetTextureColorMod(tex, p.color.r, p.color.g, p.color.b);
    SDL_SetTextureAlphaMod(tex, p.color.a);
    const SDL_Rect* src = p.texture && !p.wholeTexture ? &p.src : nullptr;
    SDL_RenderCopyExF(renderer_, tex, src, &dst, p.angle, &p.pivot, p.flip);
}

bool SdlBackend::TurnsAsTriangles(const Placement& p, SDL_Texture* tex, const SDL_FRect& dst) const {
    // The software renderer turns a sprite by stretching and rotating a whole copy of it
    // before blending it in; two triangles draw the turned quad in one pass. Quarter turns
    // stay copies: SDL draws triangles that line up with the axes as an unturned
    // rectangle, and turns those quickly anyway.
    const double quarter = std::fmod(std::fabs(p.angle), 90.0);
    if (quarter < 0.01 || quarter > 89.99) return false;
    if (tex == white_) return true;  // a solid quad: drawn untextured
    // Its triangles sample the picture up to a texel short of its far edges, which only a
    // large picture hides; a small one is cheap to turn the slow way anyway.
    constexpr int kLargeTexture = 64;
    constexpr float kLargeOnScreen = 128;
    int tw = 0, th = 0;
    SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th);
    const int sw = p.wholeTexture ? tw : p.src.w, sh = p.wholeTexture ? th : p.src.h;
    return sw >= kLargeTexture && sh >= kLargeTexture && dst.w >= kLargeOnScreen && dst.h >= kLargeOnScreen;
}

void SdlBackend::DrawTurned(const Placement& p, SDL_Texture* tex, const SDL_FRect& dst) {
    int tw = 1, th = 1;
    SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th);
    const bool textured = tex != white_;
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
    if (textured && !p.wholeTexture) {
        u0 = static_cast<float>(p.src.x) / tw;
        v0 = static_cast<float>(p.src.y) / th;
        u1 = static_cast<float>(p.src.x + p.src.w) / tw;
        v1 = static_cast<float>(p.src.y + p.src.h) / th;
    }
    if (p.flip & SDL_FLIP_HORIZONTAL) std::swap(u0, u1);
    if (p.flip & SDL_FLIP_VERTICAL) std::swap(v0, v1);
    const float a = static_cast<float>(p.angle) * kDegToRad;
    const float cs = std::cos(a), sn = std::sin(a);
    const float px = dst.x + p.pivot.x, py = dst.y + p.pivot.y;
    SDL_Vertex quad[4];
    for (int corner = 0; corner < 4; ++corner) {
        const bool right = corner & 1, bottom = corner & 2;
        const float cx = dst.x + (right ? dst.w : 0) - px, cy = dst.y + (bottom ? dst.h : 0) - py;
        quad[corner] = {{px + cx * cs - cy * sn, py + cx * sn + cy * cs}, p.color, {right ? u1 : u0, bottom ? v1 : v0}};
    }
    static const int kIndices[6] = {0, 1, 2, 1, 3, 2};
    if (textured) {
        SDL_SetTextureColorMod(tex, 255, 255, 255);
        SDL_SetTextureAlphaMod(tex, 255);
    } else {
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    }
    SDL_RenderGeometry(renderer_, textured ? tex : nullptr, quad, 4, kIndices, 6);
}

}  // namespace engine
