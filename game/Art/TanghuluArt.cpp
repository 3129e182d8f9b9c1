// Pictures of the tanghulu station: sticks, six fruits raw and glazed, the pot on the stove, the knob, fire, sugar, jug, syrup, bubbles and steam.
#include <array>
#include <cmath>
#include <string>

#include "game/Art/ArtCatalogue.h"

namespace sizzle {

using namespace engine;

namespace {

// Registers the station's pictures by name, each with a pixel size, a scale and a function that
// paints it from plain shapes. Fruits and sticks have painters of their own, which take the
// picture's width and height; the other pictures are painted in place with fixed pixel
// coordinates. Shapes are laid from back to front, so the order of calls decides what covers what,
// and y grows downwards. Nothing is random: uneven flames and scattered grains come from the loop
// index, so a picture comes out the same each time it is painted.
constexpr float kPi = 3.14159265f;

// Scales the colour only and keeps alpha, so a shaded edge is as opaque as the shape it belongs
// to.
Color Darker(Color c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

/// Fruit variant n (1..6, wrapping): strawberry, grapes, kiwi, orange, blueberries, pineapple.
int FruitKind(int variant) { return variant <= 0 ? 0 : (variant - 1) % 6; }

/// Picture sizes per fruit (pixels at 100 per unit): the fruits differ, so they stack unevenly.
constexpr std::array<Vec2, 6> kFruitSize = {Vec2{140, 150}, Vec2{124, 124}, Vec2{140, 132},
                                            Vec2{144, 144}, Vec2{112, 112}, Vec2{134, 128}};

// The polygon gives the taper to the tip and the ellipse rounds the shoulders in the same red, so
// the two read as one body.
void Strawberry(Painter& p, float w, float h) {
    const Color red = Color::Hex(0xE3263A);
    p.Polygon({{w * 0.5f, h * 0.97f}, {w * 0.08f, h * 0.42f}, {w * 0.2f, h * 0.22f}, {w * 0.8f, h * 0.22f},
               {w * 0.92f, h * 0.42f}},
              red);
    p.Ellipse({w * 0.5f, h * 0.36f}, {w * 0.44f, h * 0.2f}, red);
    p.Ellipse({w * 0.36f, h * 0.42f}, {w * 0.1f, h * 0.12f}, {1, 1, 1, 0.18f});
    // Three rows of four seeds, each row narrower to follow the taper. Row 0 starts at 0.5 - 0.375
    // * 2 * 0.36 = 0.23 of the width, row 2 at 0.38.
    for (int i = 0; i < 12; ++i) {
        float t = (i % 4 + 0.5f) / 4, row = static_cast<float>(i / 4);
        float y = h * (0.38f + row * 0.17f), spread = 0.36f - row * 0.1f;
        p.Ellipse({w * (0.5f + (t - 0.5f) * 2 * spread), y}, {3.5f, 5}, Color::Hex(0xFFE27A));
    }
    // Five leaves fan out from the stalk's foot, from 27 to 153 degrees in steps of 31.5. The
    // minus on the cosine makes the first point left, and the sine makes the middle one hang
    // lowest.
    for (int i = 0; i < 5; ++i) {
        float a = kPi * (0.15f + 0.175f * i);
        p.Line({w * 0.5f, h * 0.18f}, {w * 0.5f - std::cos(a) * w * 0.3f, h * 0.18f + std::sin(a) * h * 0.1f}, 9,
               Color::Hex(0x3E9B35));
    }
    p.Line({w * 0.5f, h * 0.18f}, {w * 0.5f, h * 0.04f}, 7, Color::Hex(0x2E7A28));
}

void Grapes(Painter& p, float w, float h) {
    const Color grape = Color::Hex(0x7B3FA0);
    const Vec2 spots[] = {{0.3f, 0.3f}, {0.7f, 0.3f}, {0.5f, 0.5f}, {0.28f, 0.66f}, {0.72f, 0.66f}, {0.5f, 0.8f}};
    // The lighter disc sits 2 px up and left of the darker one, so the rim left showing is thin at
    // the top left and thick at the bottom right: about 0.9 and 6.5 px at a width of 124.
    for (Vec2 s : spots) {
        p.Circle({w * s.x, h * s.y}, w * 0.21f, Darker(grape, 0.8f));
        p.Circle({w * s.x - 2, h * s.y - 2}, w * 0.18f, grape);
        p.Circle({w * s.x - w * 0.07f, h * s.y - h * 0.07f}, w * 0.05f, {1, 1, 1, 0.35f});
    }
    p.Line({w * 0.5f, h * 0.15f}, {w * 0.56f, h * 0.02f}, 6, Color::Hex(0x6B4A2A));
}

void Kiwi(Painter& p, float w, float h) {
    p.Ellipse({w * 0.5f, h * 0.5f}, {w * 0.48f, h * 0.47f}, Color::Hex(0x8A6A3A));
    p.Ellipse({w * 0.5f, h * 0.5f}, {w * 0.42f, h * 0.41f}, Color::Hex(0x8CC63F));
    p.Ellipse({w * 0.5f, h * 0.5f}, {w * 0.16f, h * 0.14f}, Color::Hex(0xF1F5C8));
    for (int i = 0; i < 14; ++i) {
        float a = 2 * kPi * i / 14;
        p.Ellipse({w * 0.5f + std::cos(a) * w * 0.24f, h * 0.5f + std::sin(a) * h * 0.23f}, {3.5f, 5.5f},
                  Color::Hex(0x1E1A12));
    }
}

void Orange(Painter& p, float w, float h) {
    p.Circle({w * 0.5f, h * 0.5f}, w * 0.48f, Color::Hex(0xF08A14));
    p.Circle({w * 0.5f, h * 0.5f}, w * 0.42f, Color::Hex(0xFFD28A));
    for (int i = 0; i < 8; ++i) {
        // Each segment gives up 0.08 radians on both sides of its 45 degrees, so the pale disc
        // beneath shows through as the walls between segments. The outer middle point at 1.03 r
        // makes the edge bulge a little.
        float a0 = 2 * kPi * i / 8 + 0.08f, a1 = 2 * kPi * (i + 1) / 8 - 0.08f;
        Vec2 c{w * 0.5f, h * 0.5f};
        float r = w * 0.38f;
        p.Polygon({{c.x + std::cos(a0) * 5, c.y + std::sin(a0) * 5},
                   {c.x + std::cos(a0) * r, c.y + std::sin(a0) * r},
                   {c.x + std::cos((a0 + a1) / 2) * r * 1.03f, c.y + std::sin((a0 + a1) / 2) * r * 1.03f},
                   {c.x + std::cos(a1) * r, c.y + std::sin(a1) * r}},
                  Color::Hex(0xFF9F1C));
    }
}

void Blueberries(Painter& p, float w, float h) {
    const Vec2 spots[] = {{0.32f, 0.35f}, {0.68f, 0.35f}, {0.5f, 0.68f}};
    // Radii come from the width alone, which keeps the berries round; only their positions use the
    // height.
    for (Vec2 s : spots) {
        p.Circle({w * s.x, h * s.y}, w * 0.26f, Color::Hex(0x27306B));
        p.Circle({w * s.x - 2, h * s.y - 2}, w * 0.23f, Color::Hex(0x3E4FA8));
        p.Circle({w * s.x, h * s.y - h * 0.12f}, w * 0.06f, Color::Hex(0x1B2050));
        p.Circle({w * s.x - w * 0.09f, h * s.y}, w * 0.05f, {1, 1, 1, 0.3f});
    }
}

void Pineapple(Painter& p, float w, float h) {
    p.RoundRect({w * 0.06f, h * 0.08f, w * 0.88f, h * 0.84f}, 18, Color::Hex(0xE9B21E));
    p.RoundRect({w * 0.12f, h * 0.12f, w * 0.76f, h * 0.76f}, 14, Color::Hex(0xFFDC4A));
    // The inner panel runs from 0.12 to 0.88, so lines at 0.31, 0.50 and 0.69 cut it into four
    // equal parts each way.
    for (int i = 1; i < 4; ++i) {
        p.Line({w * 0.12f, h * (0.12f + 0.19f * i)}, {w * 0.88f, h * (0.12f + 0.19f * i)}, 3, Color::Hex(0xE0A81A));
        p.Line({w * (0.12f + 0.19f * i), h * 0.12f}, {w * (0.12f + 0.19f * i), h * 0.88f}, 3, Color::Hex(0xE0A81A));
    }
}

void Fruit(Painter& p, int variant) {
    Vec2 s = kFruitSize[static_cast<size_t>(FruitKind(variant))];
    // FruitKind gives 0 to 5, so default means the pineapple. Another fruit needs a size, a case
    // here, a larger modulus in FruitKind and a higher bound in the registering loop, all
    // together.
    switch (FruitKind(variant)) {
        case 0: Strawberry(p, s.x, s.y); break;
        case 1: Grapes(p, s.x, s.y); break;
        case 2: Kiwi(p, s.x, s.y); break;
        case 3: Orange(p, s.x, s.y); break;
        case 4: Blueberries(p, s.x, s.y); break;
        default: Pineapple(p, s.x, s.y); break;
    }
}

/// The fruit under a clear candy shell: a warm glossy glaze, bright highlights and a drip.
void GlazedFruit(Painter& p, int variant) {
    // The fruit goes first because the glaze is translucent and tints what lies under it.
    Fruit(p, variant);
    Vec2 s = kFruitSize[static_cast<size_t>(FruitKind(variant))];
    p.Ellipse({s.x * 0.5f, s.y * 0.52f}, {s.x * 0.47f, s.y * 0.45f}, {1.0f, 0.72f, 0.25f, 0.28f});
    p.Ring({s.x * 0.5f, s.y * 0.52f}, s.x * 0.44f, 5, {1, 0.9f, 0.6f, 0.55f});
    p.Ellipse({s.x * 0.33f, s.y * 0.3f}, {s.x * 0.12f, s.y * 0.06f}, {1, 1, 1, 0.85f});
    p.Circle({s.x * 0.66f, s.y * 0.26f}, s.x * 0.04f, {1, 1, 1, 0.9f});
    p.Ellipse({s.x * 0.72f, s.y * 0.62f}, {s.x * 0.05f, s.y * 0.12f}, {1, 1, 1, 0.45f});
    p.Ellipse({s.x * 0.5f, s.y * 0.94f}, {s.x * 0.06f, s.y * 0.05f}, {1.0f, 0.8f, 0.35f, 0.8f});
}

constexpr std::array<Color, 4> kStickColours = {Color::Hex(0xD9B27C), Color::Hex(0x9C7A3C), Color::Hex(0xD8443A),
                                                Color::Hex(0xE9D9B6)};

void StickPicture(Painter& p, int v, float w, float h) {
    // Variants count from 1 and wrap, so 5 takes the first colour again; 0 or less also takes the
    // first. The button icon uses the same rule, so it matches its stick.
    Color c = kStickColours[static_cast<size_t>(v <= 0 ? 0 : (v - 1) % 4)];
    float x = w / 2;
    p.Polygon({{x - 7, h * 0.04f}, {x, 0}, {x + 7, h * 0.04f}}, Darker(c, 0.85f));
    // The shaft starts at 0.035 h, just above the tip's base at 0.04 h, so the overlap leaves no
    // gap between them.
    p.RoundRect({x - 7, h * 0.035f, 14, h * 0.96f}, 6, c);
    p.Line({x - 3, h * 0.05f}, {x - 3, h * 0.98f}, 2, {1, 1, 1, 0.25f});
    // Twelve slanted bands, 0.075 h apart, each dropping 0.03 h from left to right: about 57 and
    // 23 px on the 765 px stick.
    if (v == 4)
        for (int i = 0; i < 12; ++i) p.Line({x - 7, h * (0.1f + 0.075f * i)}, {x + 7, h * (0.13f + 0.075f * i)}, 4, Color::Hex(0xD8443A));
    if (v == 2)
        for (int i = 1; i < 5; ++i) p.Line({x - 7, h * 0.2f * i}, {x + 7, h * 0.2f * i}, 3, Darker(c, 0.7f));
}

}  // namespace

// The int passed to a drawing is its variant. Only the two stick pictures use it; the fruits have
// one name per kind instead.
void RegisterTanghuluArt() {
    // Fruits: each variant drawn at its own size.
    for (bool glazed : {false, true}) {
        const char* prefix = glazed ? "TanghuluCandy/Fruits/CookedCandy" : "TanghuluCandy/Fruits/CandyUnCooked";
        for (int kind = 0; kind < 6; ++kind) {
            Vec2 s = kFruitSize[static_cast<size_t>(kind)];
            // Names end in 1 to 6 while kind runs from 0 to 5, hence the + 1 here and in the
            // calls. glazed and kind are captured by value, so each drawing keeps its own pair
            // after the loop moves on.
            RegisterDrawing(prefix + std::to_string(kind + 1),
                            {static_cast<int>(s.x), static_cast<int>(s.y), 100,
                             [glazed, kind](Painter& p, int) { glazed ? GlazedFruit(p, kind + 1) : Fruit(p, kind + 1); }});
        }
    }
    // Sticks: a long skewer as the dish wears it, and a square button icon.
    RegisterDrawing("TanghuluCandy/Sticks/Stick", {30, 765, 100, [](Painter& p, int v) { StickPicture(p, v, 30, 765); }});
    RegisterDrawing("TanghuluCandy/Sticks/StickIcon", {160, 160, 100, [](Painter& p, int v) {
        Color c = kStickColours[static_cast<size_t>(v <= 0 ? 0 : (v - 1) % 4)];
        // The darker line is 5 px wider than the one over it, which leaves a 2.5 px outline on
        // each side.
        p.Line({30, 140}, {130, 20}, 14, Darker(c, 0.8f));
        p.Line({30, 140}, {130, 20}, 9, c);
        p.Circle({95, 62}, 22, Color::Hex(0xE3263A));
        p.Circle({66, 96}, 20, Color::Hex(0x7B3FA0));
        p.Circle({88, 54}, 6, {1, 1, 1, 0.8f});
    }});
    RegisterDrawing("TanghuluCandy/Stove", {620, 170, 100, [](Painter& p, int) {
        p.RoundRect({0, 30, 620, 140}, 22, Color::Hex(0x3A3F47));
        p.RoundRect({8, 36, 604, 24}, 10, Color::Hex(0x59606B));
        p.RoundRect({140, 0, 340, 40}, 12, Color::Hex(0x24272C));
        for (int i = 0; i < 5; ++i) p.Line({170.0f + i * 70, 6}, {170.0f + i * 70, 34}, 6, Color::Hex(0x555B63));
        p.RoundRect({40, 80, 150, 60}, 10, Color::Hex(0x2A2E34));
    }});
    RegisterDrawing("TanghuluCandy/Fire", {300, 130, 100, [](Painter& p, int) {
        for (int i = 0; i < 7; ++i) {
            // The sine varies the height between 40 and 100. Flame 0 has tall = 70, so its outer
            // tip is at y = 28 and its inner one at 58. Outer bases are 40 px wide and 40 apart,
            // so they meet in an unbroken row.
            float x = 30.0f + i * 40, tall = 70.0f + 30 * std::sin(i * 1.7f);
            p.Polygon({{x - 20, 128}, {x, 128 - tall - 30}, {x + 20, 128}}, Color::Hex(0x2F7BFF));
            p.Polygon({{x - 11, 128}, {x, 128 - tall}, {x + 11, 128}}, Color::Hex(0x9CD3FF));
        }
    }});
    RegisterDrawing("TanghuluCandy/Pot", {520, 300, 100, [](Painter& p, int) {
        // The handles come before the body, which hides their inner ends; the rim comes last, over
        // the top of both the body and the dark band.
        p.Line({6, 40}, {60, 40}, 20, Color::Hex(0x2B2B2B));
        p.Line({460, 40}, {514, 40}, 20, Color::Hex(0x2B2B2B));
        p.RoundRect({40, 30, 440, 260}, 60, Color::Hex(0x8E98A3));
        p.RoundRect({52, 30, 416, 40}, 18, Color::Hex(0x4F5862));
        p.RoundRect({60, 90, 30, 170}, 14, {1, 1, 1, 0.25f});
        p.RoundRect({30, 18, 460, 26}, 12, Color::Hex(0xB9C2CC));
    }});
    RegisterDrawing("TanghuluCandy/WaterLayer", {420, 180, 100, [](Painter& p, int) {
        p.RoundRect({0, 0, 420, 180}, 50, {1, 1, 1, 0.9f});
        p.Ellipse({210, 20}, {200, 18}, {1, 1, 1, 1});
        p.Ellipse({120, 60}, {60, 8}, {1, 1, 1, 0.6f});
        p.Ellipse({300, 100}, {40, 6}, {1, 1, 1, 0.5f});
    }});
    RegisterDrawing("TanghuluCandy/SugarLayer", {380, 110, 100, [](Painter& p, int) {
        p.Ellipse({190, 80}, {185, 30}, Color::Hex(0xF4F1EA));
        p.Ellipse({190, 60}, {120, 45}, Color::Hex(0xFFFFFF));
        // Stepping by 37 and 13 with wrap-around scatters the grains over x 20 to 359 and y 40 to
        // 94. Grain 10 lands at 20 + 370 % 340 = 50 and 40 + 130 % 55 = 60.
        for (int i = 0; i < 40; ++i)
            p.RoundRect({20.0f + (i * 37) % 340, 40.0f + (i * 13) % 55, 7, 7}, 1, {0.85f, 0.88f, 0.95f, 1});
    }});
    RegisterDrawing("TanghuluCandy/Bubble", {40, 40, 100, [](Painter& p, int) {
        p.Ring({20, 20}, 16, 4, {1, 1, 1, 1});
        p.Circle({14, 14}, 4, {1, 1, 1, 0.9f});
    }});
    RegisterDrawing("TanghuluCandy/Steam", {96, 96, 100, [](Painter& p, int) {
        // Discs shrinking from radius 46 to 11 pile up towards the middle, so the puff has a soft
        // edge: 0.12 opacity at the rim and about 0.54 at the centre with normal alpha blending.
        for (int i = 0; i < 6; ++i) p.Circle({48, 48}, 46.0f - i * 7, {1, 1, 1, 0.12f});
    }});
    RegisterDrawing("TanghuluCandy/StoveKnob", {110, 110, 100, [](Painter& p, int) {
        p.Circle({55, 55}, 52, Color::Hex(0x111316));
        p.Circle({55, 55}, 44, Color::Hex(0xD7DCE2));
        p.Line({55, 55}, {55, 16}, 12, Color::Hex(0xE53935));
        // The hub is painted after the pointer to cover its inner end.
        p.Circle({55, 55}, 10, Color::Hex(0x9AA1A9));
    }});
    RegisterDrawing("TanghuluCandy/SugarPack", {160, 220, 100, [](Painter& p, int) {
        p.Polygon({{20, 20}, {140, 20}, {150, 215}, {10, 215}}, Color::Hex(0xF7F7F2));
        p.Polygon({{20, 20}, {60, 0}, {100, 0}, {140, 20}}, Color::Hex(0xDADAD2));
        p.RoundRect({14, 90, 132, 70}, 8, Color::Hex(0x2F74C9));
        for (int i = 0; i < 3; ++i) p.RoundRect({38.0f + i * 30, 108, 22, 22}, 4, {1, 1, 1, 1});
        // The lower two squares start 15 px further in, half the 30 px step, so they sit centred
        // under the gaps of the upper three.
        p.RoundRect({53, 134, 22, 22}, 4, {1, 1, 1, 1});
        p.RoundRect({83, 134, 22, 22}, 4, {1, 1, 1, 1});
    }});
    RegisterDrawing("TanghuluCandy/Jug", {210, 230, 100, [](Painter& p, int) {
        // The handle is a full ring centred on the body's right edge; the body painted over it
        // leaves the outer half standing clear.
        p.Ring({170, 110}, 40, 16, Color::Hex(0xA9D8F2));
        p.Polygon({{0, 20}, {40, 30}, {40, 60}}, {0.78f, 0.9f, 1, 0.9f});
        p.RoundRect({30, 20, 140, 205}, 26, {0.82f, 0.93f, 1, 0.75f});
        p.RoundRect({36, 80, 128, 140}, 22, Color::Hex(0x4FA6E8));
        p.Ellipse({100, 82}, {62, 8}, Color::Hex(0x8ACBF5));
        p.RoundRect({48, 40, 14, 160}, 7, {1, 1, 1, 0.5f});
    }});
    RegisterDrawing("TanghuluCandy/DropTarget", {150, 150, 100, [](Painter& p, int) {
        for (int i = 0; i < 16; ++i) {
            // Each dash covers pi / 16, half of its 2 * pi / 16 share of the circle, so dashes and
            // gaps are equally long.
            float a0 = 2 * kPi * i / 16, a1 = a0 + kPi / 16;
            p.Line({75 + std::cos(a0) * 66, 75 + std::sin(a0) * 66}, {75 + std::cos(a1) * 66, 75 + std::sin(a1) * 66}, 7,
                   {1, 1, 1, 0.9f});
        }
        p.Circle({75, 75}, 8, {1, 1, 1, 0.6f});
    }});
}

}  // namespace sizzle
