// The brush behind the procedural pictures: every shape paints exactly what a per-pixel test paints.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "game/Art/ArtCatalogue.h"
#include "game/Art/Painter.h"

using namespace sizzle;
using namespace engine;

namespace {

// The plain way to paint a shape: ask its signed distance at every pixel of its box and
// blend that pixel's coverage in floats. The pictures were made this way, so the fast
// painter (which skips the pixels surely inside or outside and remembers a blend over equal
// pixels) must give the very same bytes. The blend written here is the painter's own; what
// it must give is pinned by the bytes worked out by hand below, so an error in it fails there.
void ReferenceBlend(Texture& t, int x, int y, Color c, float coverage) {
    if (x < 0 || y < 0 || x >= t.Width() || y >= t.Height() || coverage <= 0) return;
    uint8_t* p = &t.Pixels()[(static_cast<size_t>(y) * t.Width() + x) * 4];
    float a = Clamp01(c.a * coverage);
    if (a >= 1.0f) {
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

void ReferenceFill(Texture& t, Rect b, Color c, const std::function<float(Vec2)>& distance) {
    int x0 = std::max(0, static_cast<int>(std::floor(b.x)) - 1), y0 = std::max(0, static_cast<int>(std::floor(b.y)) - 1);
    int x1 = std::min(t.Width() - 1, static_cast<int>(std::ceil(b.x + b.w)) + 1);
    int y1 = std::min(t.Height() - 1, static_cast<int>(std::ceil(b.y + b.h)) + 1);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) ReferenceBlend(t, x, y, c, Clamp01(0.5f - distance({x + 0.5f, y + 0.5f})));
}

struct Shape {
    const char* name;
    std::function<void(Painter&, Color)> fast;
    std::function<void(Texture&, Color)> reference;
};

std::vector<Shape> Shapes() {
    const Vec2 c{61.3f, 47.8f};
    const std::vector<Vec2> star = {{20, 90}, {60, 8}, {100, 90}, {10, 35}, {110, 35}};
    return {
        {"circle", [=](Painter& p, Color k) { p.Circle(c, 33.4f, k); },
         [=](Texture& t, Color k) {
             ReferenceFill(t, {c.x - 33.4f, c.y - 33.4f, 66.8f, 66.8f}, k, [=](Vec2 q) { return Vec2::Distance(q, c) - 33.4f; });
         }},
        {"ellipse", [=](Painter& p, Color k) { p.Ellipse(c, {50, 21}, k); },
         [=](Texture& t, Color k) {
             ReferenceFill(t, {c.x - 50, c.y - 21, 100, 42}, k, [=](Vec2 q) {
                 float dx = (q.x - c.x) / 50, dy = (q.y - c.y) / 21;
                 return (std::sqrt(dx * dx + dy * dy) - 1) * 21;
             });
         }},
        {"ring", [=](Painter& p, Color k) { p.Ring(c, 30, 7, k); },
         [=](Texture& t, Color k) {
             ReferenceFill(t, {c.x - 37, c.y - 37, 74, 74}, k, [=](Vec2 q) { return std::fabs(Vec2::Distance(q, c) - 30) - 3.5f; });
         }},
        {"rounded rectangle", [](Painter& p, Color k) { p.RoundRect({7.5f, 12.2f, 97, 61}, 14, k); },
         [](Texture& t, Color k) {
             Rect r{7.5f, 12.2f, 97, 61};
             Vec2 half{r.w * 0.5f, r.h * 0.5f}, mid = r.Center();
             ReferenceFill(t, r, k, [=](Vec2 q) {
                 float qx = std::fabs(q.x - mid.x) - (half.x - 14), qy = std::fabs(q.y - mid.y) - (half.y - 14);
                 float outside = Vec2{std::max(qx, 0.0f), std::max(qy, 0.0f)}.Length();
                 return outside + std::min(std::max(qx, qy), 0.0f) - 14;
             });
         }},
        {"self-crossing polygon", [=](Painter& p, Color k) { p.Polygon(star, k); },
         [=](Texture& t, Color k) {
             ReferenceFill(t, {10, 8, 100, 82}, k, [=](Vec2 q) {
                 float best = 1e9f;
                 bool inside = false;
                 for (size_t i = 0, j = star.size() - 1; i < star.size(); j = i++) {
                     Vec2 a = star[j], b = star[i], e = b - a, w = q - a;
                     float len2 = e.x * e.x + e.y * e.y;
                     float s = len2 > 0 ? std::clamp((w.x * e.x + w.y * e.y) / len2, 0.0f, 1.0f) : 0;
                     best = std::min(best, (w - e * s).Length());
                     if (((a.y > q.y) != (b.y > q.y)) && (q.x < (b.x - a.x) * (q.y - a.y) / (b.y - a.y) + a.x)) inside = !inside;
                 }
                 return inside ? -best : best;
             });
         }},
        {"thick line", [](Painter& p, Color k) { p.Line({5, 80}, {115, 15}, 11, k); },
         [](Texture& t, Color k) {
             Vec2 a{5, 80}, b{115, 15};
             ReferenceFill(t, {0, 10, 121, 76}, k, [=](Vec2 q) {
                 Vec2 e = b - a, w = q - a;
                 float len2 = e.x * e.x + e.y * e.y;
                 float s = std::clamp((w.x * e.x + w.y * e.y) / len2, 0.0f, 1.0f);
                 return (w - e * s).Length() - 5.5f;
             });
         }},
    };
}

// A background with a gradient and holes, so blends meet every kind of pixel.
void Background(Texture& t) {
    auto& px = t.Pixels();
    for (int y = 0; y < t.Height(); ++y)
        for (int x = 0; x < t.Width(); ++x) {
            uint8_t* p = &px[(static_cast<size_t>(y) * t.Width() + x) * 4];
            p[0] = static_cast<uint8_t>(x * 2);
            p[1] = static_cast<uint8_t>(y * 2);
            p[2] = 90;
            p[3] = static_cast<uint8_t>((x / 9 + y / 7) % 3 == 0 ? 0 : (x < 60 ? 255 : 140));
        }
}

using Rgba = std::array<uint8_t, 4>;

Rgba PixelAt(const Texture& t, int x, int y) {
    const uint8_t* p = &t.Pixels()[(static_cast<size_t>(y) * t.Width() + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

// Paint of alpha a over a pixel of alpha da: out alpha = a + da (1 - a), and each channel
// (src a + dst da (1 - a)) / out alpha, in 0..1, times 255 and rounded. Worked by hand here.
TEST(Painter, PaintOverAPixelGivesTheBytesWorkedOutByHand) {
    struct Case {
        const char* what;
        Rgba under;
        Color paint;
        Rgba expected;
    };
    const Case cases[] = {
        // Opaque paint replaces the pixel: 0.5 * 255 = 127.5 rounds to 128, 0.25 * 255 = 63.75 to 64.
        {"opaque paint", {10, 20, 30, 40}, {0.5f, 0.25f, 1, 1}, {128, 64, 255, 255}},
        // a = 0.5 over opaque blue: out alpha 0.5 + 1 * 0.5 = 1; red (1 * 0.5 + 0) / 1 = 0.5 -> 128,
        // blue (0 + 1 * 1 * 0.5) / 1 = 0.5 -> 128.
        {"half red over opaque blue", {0, 0, 255, 255}, {1, 0, 0, 0.5f}, {128, 0, 128, 255}},
        // a = 0.5 over nothing: out alpha 0.5 -> 127.5 -> 128; each channel (1 * 0.5) / 0.5 = 1 -> 255.
        {"half white over a hole", {0, 0, 0, 0}, {1, 1, 1, 0.5f}, {255, 255, 255, 128}},
        // a = 0.25 black over (200, 100, 50) at alpha 102 (da = 0.4): out alpha 0.25 + 0.4 * 0.75
        // = 0.55 -> 140.25 -> 140; red 200/255 * 0.4 * 0.75 / 0.55 = 0.42781 -> 109.09 -> 109,
        // green 100/255 * 0.3 / 0.55 = 0.21390 -> 54.55 -> 55, blue 50/255 * 0.3 / 0.55 = 0.10695
        // -> 27.27 -> 27.
        {"quarter black over a translucent pixel", {200, 100, 50, 102}, {0, 0, 0, 0.25f}, {109, 55, 27, 140}},
    };
    for (const Case& c : cases) {
        Texture t(4, 4);
        t.Fill(c.under[0], c.under[1], c.under[2], c.under[3]);
        Painter(t).Circle({2, 2}, 10, c.paint);  // covers every pixel fully
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x) EXPECT_EQ(PixelAt(t, x, y), c.expected) << c.what << " at " << x << "," << y;
    }
}

// A circle about (0.5, 0.5) of radius 1 on a row of three pixels: the first pixel's centre is
// 1 inside the edge (covered fully), the second's on it (covered half), the third's 1 outside.
TEST(Painter, AnEdgePixelIsPaintedByItsCoverageAndErasedByWhatIsLeft) {
    Texture painted(3, 1);
    painted.Fill(0, 0, 255, 255);
    Painter(painted).Circle({0.5f, 0.5f}, 1, {1, 0, 0, 1});
    EXPECT_EQ(PixelAt(painted, 0, 0), (Rgba{255, 0, 0, 255}));
    // Opaque red at coverage 0.5 is a = 0.5 over opaque blue: 0.5 -> 128 in red and blue.
    EXPECT_EQ(PixelAt(painted, 1, 0), (Rgba{128, 0, 128, 255}));
    EXPECT_EQ(PixelAt(painted, 2, 0), (Rgba{0, 0, 255, 255})) << "a pixel outside is left alone";

    // Erasing keeps alpha times the uncovered part, cut to a whole byte: 200 * 0 = 0,
    // 200 * 0.5 = 100, 200 * 1 = 200; the colour bytes stay.
    Texture erased(3, 1);
    erased.Fill(40, 80, 120, 200);
    Painter(erased).EraseCircle({0.5f, 0.5f}, 1);
    EXPECT_EQ(PixelAt(erased, 0, 0), (Rgba{40, 80, 120, 0}));
    EXPECT_EQ(PixelAt(erased, 1, 0), (Rgba{40, 80, 120, 100}));
    EXPECT_EQ(PixelAt(erased, 2, 0), (Rgba{40, 80, 120, 200}));
}

// Three rows from opaque red to opaque blue: the middle row is the even mix, 0.5 -> 128.
TEST(Painter, AGradientRowIsTheMixOfItsEndsAtItsHeight) {
    Texture t(2, 3);
    t.Fill(0, 0, 0, 0);
    Painter(t).VerticalGradient({1, 0, 0, 1}, {0, 0, 1, 1});
    for (int x = 0; x < 2; ++x) {
        EXPECT_EQ(PixelAt(t, x, 0), (Rgba{255, 0, 0, 255}));
        EXPECT_EQ(PixelAt(t, x, 1), (Rgba{128, 0, 128, 255}));
        EXPECT_EQ(PixelAt(t, x, 2), (Rgba{0, 0, 255, 255}));
    }
}

TEST(Painter, EveryShapePaintsTheBytesOfThePerPixelTest) {
    const std::vector<Color> colours = {Color::Hex(0xE85D3A), {0.2f, 0.6f, 0.9f, 0.55f}, {1, 1, 1, 0.12f}};
    for (const Shape& shape : Shapes())
        for (Color colour : colours) {
            Texture fast(123, 95), reference(123, 95);
            Background(fast);
            Background(reference);
            Painter painter(fast);
            shape.fast(painter, colour);
            shape.reference(reference, colour);
            EXPECT_EQ(fast.Pixels(), reference.Pixels()) << shape.name << " in alpha " << colour.a;
        }
}

TEST(Painter, GradientAndErasingPaintTheBytesOfThePerPixelTest) {
    Texture fast(64, 80), reference(64, 80);
    Background(fast);
    Background(reference);
    Painter painter(fast);
    painter.VerticalGradient({1, 0.5f, 0, 0.6f}, {0, 0.2f, 1, 0.3f});
    painter.EraseCircle({30.4f, 41.7f}, 17.2f);
    for (int y = 0; y < 80; ++y) {
        Color c = Color::Lerp({1, 0.5f, 0, 0.6f}, {0, 0.2f, 1, 0.3f}, static_cast<float>(y) / 79);
        for (int x = 0; x < 64; ++x) ReferenceBlend(reference, x, y, c, 1);
    }
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 64; ++x) {
            if (x < static_cast<int>(30.4f - 17.2f - 1) || x > static_cast<int>(30.4f + 17.2f + 1) ||
                y < static_cast<int>(41.7f - 17.2f - 1) || y > static_cast<int>(41.7f + 17.2f + 1))
                continue;
            float keep = Clamp01(Vec2::Distance({x + 0.5f, y + 0.5f}, {30.4f, 41.7f}) - 17.2f + 0.5f);
            uint8_t& a = reference.Pixels()[(static_cast<size_t>(y) * 64 + x) * 4 + 3];
            a = static_cast<uint8_t>(a * keep);
        }
    EXPECT_EQ(fast.Pixels(), reference.Pixels());
}

TEST(ArtCatalogue, APictureIsPaintedWhenFirstReadAndReadsTheSameEveryTime) {
    SpritePtr logo = DrawSprite("UI/Logo");
    ASSERT_TRUE(logo && logo->texture);
    EXPECT_FALSE(logo->texture->Painted()) << "nothing has read it yet";
    EXPECT_EQ(logo->texture->Width(), 256) << "its size is known before it is painted";
    const std::vector<uint8_t> pixels = logo->texture->Pixels();
    EXPECT_TRUE(logo->texture->Painted());
    long opaque = 0;
    for (size_t i = 3; i < pixels.size(); i += 4) opaque += pixels[i] == 255;
    EXPECT_GT(opaque, 10000) << "the pan is there";
    // Another copy read through its alpha first (a hit test) paints the same picture.
    SpritePtr again = DrawSprite("UI/Logo");
    EXPECT_EQ(again->texture->AlphaAt(128, 150), pixels[(150 * 256 + 128) * 4 + 3]);
    EXPECT_EQ(again->texture->Pixels(), pixels);
}

}  // namespace
