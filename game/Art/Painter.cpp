// Draws anti-aliased shapes into a texture: the brush behind every procedural picture.
#include "game/Art/Painter.h"

#include <algorithm>
#include <cmath>

namespace sizzle {

using namespace engine;

void Painter::Clear(Color c) {
    t_.Fill(static_cast<uint8_t>(c.r * 255), static_cast<uint8_t>(c.g * 255), static_cast<uint8_t>(c.b * 255),
            static_cast<uint8_t>(c.a * 255));
}

void Painter::Blend(int x, int y, Color c, float coverage) {
    if (x < 0 || y < 0 || x >= t_.Width() || y >= t_.Height() || coverage <= 0) return;
    uint8_t* p = &t_.Pixels()[(static_cast<size_t>(y) * t_.Width() + x) * 4];
    float a = Clamp01(c.a * coverage);
    if (a >= 1.0f) {
        // Opaque paint simply replaces the pixel; most pixels of a solid shape take this path.
        p[0] = static_cast<uint8_t>(std::lround(Clamp01(c.r) * 255));
        p[1] = static_cast<uint8_t>(std::lround(Clamp01(c.g) * 255));
        p[2] = static_cast<uint8_t>(std::lround(Clamp01(c.b) * 255));
        p[3] = 255;
        return;
    }
    float da = p[3] / 255.0f;
    float outA = a + da * (1 - a);
    if (outA <= 0) return;
    auto mix = [&](float src, uint8_t dst) {
        return static_cast<uint8_t>(std::lround(std::clamp((src * a + dst / 255.0f * da * (1 - a)) / outA, 0.0f, 1.0f) * 255));
    };
    p[0] = mix(c.r, p[0]);
    p[1] = mix(c.g, p[1]);
    p[2] = mix(c.b, p[2]);
    p[3] = static_cast<uint8_t>(std::lround(outA * 255));
}

template <typename Coverage>
void Painter::Fill(Rect b, Color c, Coverage coverage) {
    int x0 = std::max(0, static_cast<int>(std::floor(b.x)) - 1), y0 = std::max(0, static_cast<int>(std::floor(b.y)) - 1);
    int x1 = std::min(t_.Width() - 1, static_cast<int>(std::ceil(b.x + b.w)) + 1);
    int y1 = std::min(t_.Height() - 1, static_cast<int>(std::ceil(b.y + b.h)) + 1);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            // Signed distance to the edge in pixels (negative inside) → one pixel of soft edge.
            float d = coverage(Vec2{x + 0.5f, y + 0.5f});
            Blend(x, y, c, Clamp01(0.5f - d));
        }
    t_.MarkDirty();
}

void Painter::Circle(Vec2 center, float r, Color c) {
    Fill({center.x - r, center.y - r, 2 * r, 2 * r}, c, [&](Vec2 p) { return Vec2::Distance(p, center) - r; });
}

void Painter::Ellipse(Vec2 center, Vec2 radii, Color c) {
    float rx = std::max(radii.x, 0.5f), ry = std::max(radii.y, 0.5f);
    Fill({center.x - rx, center.y - ry, 2 * rx, 2 * ry}, c, [&](Vec2 p) {
        float dx = (p.x - center.x) / rx, dy = (p.y - center.y) / ry;
        float k = std::sqrt(dx * dx + dy * dy);
        return (k - 1) * std::min(rx, ry);
    });
}

void Painter::Ring(Vec2 center, float r, float w, Color c) {
    Fill({center.x - r - w, center.y - r - w, 2 * (r + w), 2 * (r + w)}, c,
         [&](Vec2 p) { return std::fabs(Vec2::Distance(p, center) - r) - w * 0.5f; });
}

void Painter::RoundRect(Rect r, float radius, Color c) {
    radius = std::clamp(radius, 0.0f, std::min(r.w, r.h) * 0.5f);
    Vec2 half{r.w * 0.5f, r.h * 0.5f};
    Vec2 mid = r.Center();
    Fill(r, c, [&](Vec2 p) {
        float qx = std::fabs(p.x - mid.x) - (half.x - radius), qy = std::fabs(p.y - mid.y) - (half.y - radius);
        float outside = Vec2{std::max(qx, 0.0f), std::max(qy, 0.0f)}.Length();
        return outside + std::min(std::max(qx, qy), 0.0f) - radius;
    });
}

void Painter::Polygon(const std::vector<Vec2>& pts, Color c) {
    if (pts.size() < 3) return;
    float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
    for (Vec2 p : pts) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    Fill({minX, minY, maxX - minX, maxY - minY}, c, [&](Vec2 p) {
        float best = 1e9f;
        bool inside = false;
        for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
            Vec2 a = pts[j], b = pts[i];
            Vec2 e = b - a, w = p - a;
            float len2 = e.x * e.x + e.y * e.y;
            float t = len2 > 0 ? std::clamp((w.x * e.x + w.y * e.y) / len2, 0.0f, 1.0f) : 0;
            best = std::min(best, (w - e * t).Length());
            if (((a.y > p.y) != (b.y > p.y)) && (p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)) inside = !inside;
        }
        return inside ? -best : best;
    });
}

void Painter::Line(Vec2 a, Vec2 b, float w, Color c) {
    float r = w * 0.5f;
    Fill({std::min(a.x, b.x) - r, std::min(a.y, b.y) - r, std::fabs(b.x - a.x) + w, std::fabs(b.y - a.y) + w}, c,
         [&](Vec2 p) {
             Vec2 e = b - a, q = p - a;
             float len2 = e.x * e.x + e.y * e.y;
             float t = len2 > 0 ? std::clamp((q.x * e.x + q.y * e.y) / len2, 0.0f, 1.0f) : 0;
             return (q - e * t).Length() - r;
         });
}

void Painter::VerticalGradient(Color top, Color bottom) {
    for (int y = 0; y < t_.Height(); ++y) {
        Color c = Color::Lerp(top, bottom, t_.Height() > 1 ? static_cast<float>(y) / (t_.Height() - 1) : 0);
        for (int x = 0; x < t_.Width(); ++x) Blend(x, y, c, 1);
    }
    t_.MarkDirty();
}

void Painter::EraseCircle(Vec2 center, float r) {
    int x0 = std::max(0, static_cast<int>(center.x - r - 1)), x1 = std::min(t_.Width() - 1, static_cast<int>(center.x + r + 1));
    int y0 = std::max(0, static_cast<int>(center.y - r - 1)), y1 = std::min(t_.Height() - 1, static_cast<int>(center.y + r + 1));
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            float keep = Clamp01(Vec2::Distance({x + 0.5f, y + 0.5f}, center) - r + 0.5f);
            uint8_t& a = t_.Pixels()[(static_cast<size_t>(y) * t_.Width() + x) * 4 + 3];
            a = static_cast<uint8_t>(a * keep);
        }
    t_.MarkDirty();
}

}  // namespace sizzle
