// Draws anti-aliased shapes into a texture: the brush behind every procedural picture.
#include "game/Art/Painter.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace sizzle {

using namespace engine;

void Painter::Clear(Color c) {
    t_.Fill(static_cast<uint8_t>(c.r * 255), static_cast<uint8_t>(c.g * 255), static_cast<uint8_t>(c.b * 255),
            static_cast<uint8_t>(c.a * 255));
}

namespace {

/// The bytes paint of colour `c` leaves on a pixel it covers fully, worked out once per shape.
struct SolidPaint {
    explicit SolidPaint(Color c) : colour(c), alpha(Clamp01(c.a)) {
        // alpha is what a fully covered pixel gets.
        bytes[0] = static_cast<uint8_t>(std::lround(Clamp01(c.r) * 255));
        bytes[1] = static_cast<uint8_t>(std::lround(Clamp01(c.g) * 255));
        bytes[2] = static_cast<uint8_t>(std::lround(Clamp01(c.b) * 255));
        bytes[3] = 255;
    }
    Color colour;
    float alpha;
    uint8_t bytes[4];
    // Translucent paint over a run of equal pixels (a flat background) gives equal results:
    // the last one is kept instead of blending each pixel again.
    uint32_t lastIn = 0, lastOut = 0;
    bool hasLast = false;
};

// Paint over one pixel with `a` = the paint's alpha times its coverage (0 < a).
inline void BlendPixel(uint8_t* p, const SolidPaint& paint, float a) {
    if (a >= 1.0f) {
        // Opaque paint simply replaces the pixel; most pixels of a solid shape take this path.
        std::memcpy(p, paint.bytes, 4);
        return;
    }
    float da = p[3] / 255.0f;
    float outA = a + da * (1 - a);
    if (outA <= 0) return;
    auto mix = [&](float src, uint8_t dst) {
        return static_cast<uint8_t>(std::lround(std::clamp((src * a + dst / 255.0f * da * (1 - a)) / outA, 0.0f, 1.0f) * 255));
    };
    p[0] = mix(paint.colour.r, p[0]);
    p[1] = mix(paint.colour.g, p[1]);
    p[2] = mix(paint.colour.b, p[2]);
    p[3] = static_cast<uint8_t>(std::lround(outA * 255));
}

// A pixel fully covered: the opaque bytes, or the translucent blend remembered for its value.
inline void CoverPixel(uint8_t* p, SolidPaint& paint) {
    if (paint.alpha >= 1.0f) {
        std::memcpy(p, paint.bytes, 4);
        return;
    }
    uint32_t in;
    std::memcpy(&in, p, 4);
    if (paint.hasLast && in == paint.lastIn) {
        std::memcpy(p, &paint.lastOut, 4);
        return;
    }
    BlendPixel(p, paint, paint.alpha);
    paint.lastIn = in;
    std::memcpy(&paint.lastOut, p, 4);
    paint.hasLast = true;
}

/// Walks one row of a shape given by its signed distance `d` (pixels, negative inside),
/// which changes by at most one per pixel of travel: from a pixel with d >= 0.5 + n the
/// next n pixels are surely outside, and from one with d <= -0.5 - n surely inside, so
/// only the pixels near the edge ask the shape. The margin keeps float error on the safe
/// side: a pixel skipped as inside or outside is one the distance test put there too.
template <typename Distance, typename Inside, typename Edge>
void ScanRow(int x0, int x1, float py, Distance&& distance, Inside&& inside, Edge&& edge) {
    constexpr float kMargin = 0.01f;
    for (int x = x0; x <= x1;) {
        float d = distance(Vec2{x + 0.5f, py});
        edge(x, d);
        if (d > 0.5f + kMargin + 1) {
            x += 1 + static_cast<int>(d - 0.5f - kMargin);
        } else if (d < -0.5f - kMargin - 1) {
            int n = std::min(x1 - x, static_cast<int>(-0.5f - kMargin - d));
            inside(x + 1, x + n);
            x += 1 + n;
        } else {
            ++x;
        }
    }
}

}  // namespace

template <typename Coverage>
void Painter::Fill(Rect b, Color c, Coverage coverage) {
    int x0 = std::max(0, static_cast<int>(std::floor(b.x)) - 1), y0 = std::max(0, static_cast<int>(std::floor(b.y)) - 1);
    int x1 = std::min(t_.Width() - 1, static_cast<int>(std::ceil(b.x + b.w)) + 1);
    int y1 = std::min(t_.Height() - 1, static_cast<int>(std::ceil(b.y + b.h)) + 1);
    SolidPaint paint(c);
    uint8_t* pixels = t_.Pixels().data();
    const size_t w = static_cast<size_t>(t_.Width());
    for (int y = y0; y <= y1; ++y) {
        uint8_t* row = pixels + static_cast<size_t>(y) * w * 4;
        // Signed distance to the edge in pixels (negative inside) → one pixel of soft edge.
        ScanRow(
            x0, x1, y + 0.5f, coverage,
            [&](int from, int to) {
                for (int x = from; x <= to; ++x) CoverPixel(row + static_cast<size_t>(x) * 4, paint);
            },
            [&](int x, float d) {
                float cover = Clamp01(0.5f - d);
                if (cover <= 0) return;
                if (cover >= 1.0f)
                    CoverPixel(row + static_cast<size_t>(x) * 4, paint);
                else
                    BlendPixel(row + static_cast<size_t>(x) * 4, paint, Clamp01(c.a * cover));
            });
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
    uint8_t* pixels = t_.Pixels().data();
    for (int y = 0; y < t_.Height(); ++y) {
        SolidPaint paint(Color::Lerp(top, bottom, t_.Height() > 1 ? static_cast<float>(y) / (t_.Height() - 1) : 0));
        if (paint.alpha <= 0) continue;
        uint8_t* row = pixels + static_cast<size_t>(y) * t_.Width() * 4;
        for (int x = 0; x < t_.Width(); ++x) CoverPixel(row + static_cast<size_t>(x) * 4, paint);
    }
    t_.MarkDirty();
}

void Painter::EraseCircle(Vec2 center, float r) {
    int x0 = std::max(0, static_cast<int>(center.x - r - 1)), x1 = std::min(t_.Width() - 1, static_cast<int>(center.x + r + 1));
    int y0 = std::max(0, static_cast<int>(center.y - r - 1)), y1 = std::min(t_.Height() - 1, static_cast<int>(center.y + r + 1));
    uint8_t* pixels = t_.Pixels().data();
    for (int y = y0; y <= y1; ++y) {
        uint8_t* row = pixels + static_cast<size_t>(y) * t_.Width() * 4;
        auto keepOf = [&](float d) { return Clamp01(d + 0.5f); };
        ScanRow(
            x0, x1, y + 0.5f, [&](Vec2 p) { return Vec2::Distance(p, center) - r; },
            [&](int from, int to) {
                for (int x = from; x <= to; ++x) row[static_cast<size_t>(x) * 4 + 3] = 0;
            },
            [&](int x, float d) {
                uint8_t& a = row[static_cast<size_t>(x) * 4 + 3];
                a = static_cast<uint8_t>(a * keepOf(d));
            });
    }
    t_.MarkDirty();
}

}  // namespace sizzle
