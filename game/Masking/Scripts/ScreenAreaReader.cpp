// Reads a rectangle of a frame back as pixels by drawing the frame's quads in software.
#include "game/Masking/Scripts/ScreenAreaReader.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace sizzle {

using namespace engine;

namespace {

struct Rgbaf {
    float r = 0, g = 0, b = 0, a = 0;
};

// Where a screen point falls on a rotated rectangle, as (u, v) in 0..1 with v down, or
// false outside. Rotation is clockwise on screen, which in y-down pixels is the usual
// counter-clockwise matrix.
bool Local(Vec2 p, Vec2 center, Vec2 size, float rotationDeg, Vec2& uv) {
    if (!(std::abs(size.x) > 0) || !(std::abs(size.y) > 0)) return false;
    const float a = -rotationDeg * kDegToRad;
    const Vec2 d = p - center;
    const Vec2 l{d.x * std::cos(a) - d.y * std::sin(a), d.x * std::sin(a) + d.y * std::cos(a)};
    uv = {l.x / std::abs(size.x) + 0.5f, l.y / std::abs(size.y) + 0.5f};
    return uv.x >= 0 && uv.x < 1 && uv.y >= 0 && uv.y < 1;
}

Rgbaf Sample(const Texture& tex, Rect src, Vec2 uv) {
    const int x =
        std::clamp(static_cast<int>((src.x + uv.x * src.w) * tex.Width()), 0, tex.Width() - 1);
    const int y =
        std::clamp(static_cast<int>((src.y + uv.y * src.h) * tex.Height()), 0, tex.Height() - 1);
    const uint8_t* p = &tex.Pixels()[(static_cast<std::size_t>(y) * tex.Width() + x) * 4];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

bool MaskAllows(const DrawMask& m, Vec2 p) {
    Vec2 uv;
    const bool inside = Local(p, m.center, m.size, m.rotation, uv) && m.texture &&
                        Sample(*m.texture, m.src, uv).a > 0;
    return inside == m.inside;
}

// The command's colour at a screen point, or alpha 0 where it does not cover the point.
Rgbaf Shade(const DrawCommand& c, Vec2 p) {
    if (c.kind != DrawCommand::Kind::Quad) return {};
    if (c.clip && !c.clip->Contains(p)) return {};
    Vec2 uv;
    if (!Local(p, c.center, c.size, c.rotation, uv)) return {};
    if (c.mask && !MaskAllows(*c.mask, p)) return {};
    if (c.flipX) uv.x = 1 - uv.x;
    if (c.flipY) uv.y = 1 - uv.y;
    Rgbaf t{1, 1, 1, 1};
    if (c.texture) t = Sample(*c.texture, c.src, uv);
    return {t.r * c.color.r, t.g * c.color.g, t.b * c.color.b, t.a * c.color.a};
}

uint8_t Byte(float v) {
    return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

TexturePtr ReadScreenArea(const DrawList& list, Rect area) {
    const int w = std::max(1, static_cast<int>(std::lround(area.w)));
    const int h = std::max(1, static_cast<int>(std::lround(area.h)));
    auto out = std::make_shared<Texture>(w, h, "Screenshot");
    uint8_t* dst = out->Pixels().data();
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const Vec2 p{area.x + x + 0.5f, area.y + y + 0.5f};
            Rgbaf c{list.clearColor.r, list.clearColor.g, list.clearColor.b, 1};
            for (const DrawCommand& cmd : list.commands) {
                const Rgbaf s = Shade(cmd, p);
                if (s.a <= 0) continue;
                c = {s.r * s.a + c.r * (1 - s.a), s.g * s.a + c.g * (1 - s.a),
                     s.b * s.a + c.b * (1 - s.a), 1};
            }
            uint8_t* px = dst + (static_cast<std::size_t>(y) * w + x) * 4;
            px[0] = Byte(c.r);
            px[1] = Byte(c.g);
            px[2] = Byte(c.b);
            px[3] = 255;
        }
    }
    out->MarkDirty();
    return out;
}

}  // namespace sizzle
