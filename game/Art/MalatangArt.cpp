// Pictures of the malatang station: the stove and pot, the red broth, the jug, sauce jar and chilli shaker, the vegetables, the spoon and the bowls.
#include <array>
#include <cmath>
#include <vector>

#include "game/Art/ArtCatalogue.h"

namespace sizzle {

using namespace engine;

namespace {

// Builds the station's sprites from Painter shapes and registers each under a MalatangScene path
// at 100 pixels per unit. RegisterMalatangArt runs three groups of registrations, whose lambdas
// paint in local pixels with y pointing down. The pot and the bowl are split into a back and a
// front picture so that contents can be shown between them, and their matching curves must be
// changed together. Vegetable painters, the broth and the bowl colours are shared by several
// sprites, which keeps icons and scene pieces alike. Darker scales the colour channels and keeps
// alpha; a factor above 1 lightens.
Color Darker(Color c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

/// Points along the lower half of an ellipse from its left end to its right end.
std::vector<Vec2> LowerArc(Vec2 c, Vec2 r, int steps = 24) {
    std::vector<Vec2> pts;
    for (int i = 0; i <= steps; ++i) {
        // The angle falls from pi to 0, and as y grows downwards a positive sine gives the lower
        // half. With centre (270, 0) and radii (225, 50) the points run from (45, 0) through (270,
        // 50) to (495, 0). The end point is included, so 24 steps yield 25 points.
        float a = kPi - kPi * i / steps;
        pts.push_back({c.x + std::cos(a) * r.x, c.y + std::sin(a) * r.y});
    }
    return pts;
}

// ---- Vegetables, drawn around (cx, cy) at scale s (1: the size floating in the pot) ----

void BokChoy(Painter& p, float cx, float cy, float s) {
    // Offsets, radii and line widths are all multiplied by s, so the vegetable keeps its
    // proportions at any scale; a new shape that skips s would drift out of place in the icons.
    // Leaves go first, and the pale stem lies over them.
    p.Ellipse({cx - 10 * s, cy - 8 * s}, {30 * s, 24 * s}, Color::Hex(0x3E9B3A));
    p.Ellipse({cx + 12 * s, cy - 10 * s}, {26 * s, 22 * s}, Color::Hex(0x4DB045));
    p.RoundRect({cx - 10 * s, cy + 2 * s, 22 * s, 34 * s}, 10 * s, Color::Hex(0xEAF5D8));
    p.Line({cx + 1 * s, cy + 30 * s}, {cx, cy - 24 * s}, 3 * s, Color::Hex(0xC5E3A8));
}

void Mushroom(Painter& p, float cx, float cy, float s) {
    p.RoundRect({cx - 9 * s, cy, 18 * s, 28 * s}, 8 * s, Color::Hex(0xF1E2C6));
    // The cap follows the stem to cover its top, and the two crossed lines then score the cap.
    p.Ellipse({cx, cy - 4 * s}, {36 * s, 22 * s}, Color::Hex(0x7A4A26));
    p.Line({cx - 16 * s, cy - 14 * s}, {cx + 16 * s, cy + 4 * s}, 3 * s, Color::Hex(0xE8D2AE));
    p.Line({cx + 16 * s, cy - 14 * s}, {cx - 16 * s, cy + 4 * s}, 3 * s, Color::Hex(0xE8D2AE));
}

void Tofu(Painter& p, float cx, float cy, float s) {
    // The darker block shows past the lighter one by 4 px on the left and 10 px at the bottom at
    // scale 1, which reads as the sides of a cube.
    p.RoundRect({cx - 26 * s, cy - 20 * s, 52 * s, 44 * s}, 6 * s, Color::Hex(0xE2C58C));
    p.RoundRect({cx - 22 * s, cy - 26 * s, 48 * s, 40 * s}, 6 * s, Color::Hex(0xFFF3D4));
    p.Circle({cx - 8 * s, cy - 10 * s}, 3 * s, Color::Hex(0xEADBB4));
    p.Circle({cx + 10 * s, cy - 2 * s}, 2.5f * s, Color::Hex(0xEADBB4));
}

void LotusRoot(Painter& p, float cx, float cy, float s) {
    p.Circle({cx, cy}, 32 * s, Color::Hex(0xD9C3A0));
    p.Circle({cx, cy}, 28 * s, Color::Hex(0xF4E7CF));
    p.Circle({cx, cy}, 6 * s, Color::Hex(0xA58D6A));
    for (int i = 0; i < 7; ++i) {
        // Seven holes spread evenly around the full turn, about 51 degrees apart. At scale 1 they
        // reach 17 + 6 = 23 px from the centre, inside the 28 px flesh.
        float a = i * 2 * kPi / 7;
        p.Circle({cx + std::cos(a) * 17 * s, cy + std::sin(a) * 17 * s}, 6 * s, Color::Hex(0xA58D6A));
    }
}

void FishBall(Painter& p, float cx, float cy, float s) {
    p.Circle({cx - 14 * s, cy + 4 * s}, 19 * s, Color::Hex(0xE9E4DA));
    p.Circle({cx + 14 * s, cy}, 20 * s, Color::Hex(0xF7F4EE));
    p.Circle({cx + 8 * s, cy - 7 * s}, 6 * s, {1, 1, 1, 0.9f});
    p.Circle({cx - 19 * s, cy - 3 * s}, 5 * s, {1, 1, 1, 0.8f});
}

void Noodles(Painter& p, float cx, float cy, float s) {
    for (int i = 0; i < 5; ++i) {
        float y = cy - 18 * s + i * 9 * s;
        std::vector<Vec2> pts;
        // Nine points make a zigzag 72 px wide at scale 1. Adding the row number to the parity
        // flips neighbouring rows: at the left end row 0 goes up by 5 and row 1 goes down by 5.
        for (int k = 0; k <= 8; ++k) pts.push_back({cx - 36 * s + k * 9 * s, y + ((k + i) % 2 ? 5 : -5) * s});
        // Starts at 1 because each segment joins a point to the one before it, so nine points give
        // eight lines.
        for (size_t k = 1; k < pts.size(); ++k) p.Line(pts[k - 1], pts[k], 4 * s, Color::Hex(0xF4D06F));
    }
}

void Broccoli(Painter& p, float cx, float cy, float s) {
    p.RoundRect({cx - 7 * s, cy, 14 * s, 30 * s}, 6 * s, Color::Hex(0x8CC46B));
    p.Circle({cx - 16 * s, cy - 6 * s}, 15 * s, Color::Hex(0x2E7D32));
    p.Circle({cx + 16 * s, cy - 6 * s}, 15 * s, Color::Hex(0x2E7D32));
    p.Circle({cx, cy - 18 * s}, 17 * s, Color::Hex(0x388E3C));
}

using VegePaint = void (*)(Painter&, float, float, float);
/// In the order of the vegetable buttons: bok choy, mushroom, tofu, lotus root, fish
/// balls, noodles, broccoli.
constexpr std::array<VegePaint, 7> kVeges = {BokChoy, Mushroom, Tofu, LotusRoot, FishBall, Noodles, Broccoli};

// Vegetables count from 0 and wrap, so 7 is bok choy again and 9 is tofu. Negative numbers are
// caught before the cast, which would otherwise turn a negative remainder into a huge index.
VegePaint Vege(int variant) { return kVeges[static_cast<size_t>(variant < 0 ? 0 : variant % 7)]; }

/// Red broth with an oily sheen and chilli flakes, filling an ellipse.
void Broth(Painter& p, Vec2 c, Vec2 r) {
    p.Ellipse(c, r, Color::Hex(0x8E1A10));
    // The bright surface is smaller and set slightly low, so the dark rim is wider at the back.
    // With a vertical radius of 48 it shows 11.5 px at the top and 3.8 px at the bottom.
    p.Ellipse({c.x, c.y + r.y * 0.08f}, {r.x * 0.94f, r.y * 0.84f}, Color::Hex(0xC8261A));
    p.Ellipse({c.x - r.x * 0.3f, c.y - r.y * 0.3f}, {r.x * 0.28f, r.y * 0.18f}, {1, 0.55f, 0.2f, 0.45f});
    for (int i = 0; i < 14; ++i) {
        // Flakes are scattered by arithmetic instead of a random generator, so the picture is the
        // same on every run. The angle advances 2.4 radians per flake, and the distance stays
        // between 0.25 and 0.85 of the radius, keeping the flake centres inside the broth. Flake 3
        // takes the fraction 0.11 of 1.11 and lands at about 0.32.
        float a = i * 2.4f, d = 0.25f + 0.6f * std::fmod(i * 0.37f, 1.0f);
        p.Circle({c.x + std::cos(a) * r.x * d, c.y + std::sin(a) * r.y * d}, 3, Color::Hex(0xFF5A1F));
    }
}

// ---- Bowls in six colours ----

const std::array<Color, 6> kBowlColours = {Color::Hex(0xF4F1EA), Color::Hex(0x2F5DA8), Color::Hex(0xD8402F),
                                           Color::Hex(0x2E2B2B), Color::Hex(0x4E9E6E), Color::Hex(0xE7B43A)};
// Bowls count from 1, unlike vegetables: 1 picks the first colour, 6 the last, and 7 starts over.
// Zero and negative numbers fall back to the first.
Color BowlColour(int v) { return kBowlColours[static_cast<size_t>(v <= 0 ? 0 : (v - 1) % 6)]; }

/// A bowl body: wide at the rim, rounded to a foot.
std::vector<Vec2> BowlBody(float w, float top, float bottom) {
    std::vector<Vec2> pts;
    float cx = w / 2;
    for (int i = 0; i <= 24; ++i) {
        float a = kPi * i / 24;  // 0..pi along the bottom
        // The negated cosine runs the points from left to right, and the 10 px taken off the half
        // width leaves a margin on both sides. For w 520, top 50 and bottom 290 they go from (10,
        // 50) through (260, 290) to (510, 50).
        pts.push_back({cx - std::cos(a) * (w / 2 - 10), top + std::sin(a) * (bottom - top)});
    }
    return pts;
}

void RegisterPotAndStove() {
    RegisterDrawing("MalatangScene/Stove/Stove", {640, 260, 100, [](Painter& p, int) {
        p.RoundRect({10, 40, 620, 210}, 26, Color::Hex(0x3A3F47));
        p.RoundRect({20, 46, 600, 40}, 16, Color::Hex(0x59616C));
        p.RoundRect({150, 10, 340, 40}, 12, Color::Hex(0x24272C));
        for (int i = 0; i < 5; ++i) p.Line({170.0f + i * 75, 14}, {200.0f + i * 75, 46}, 8, Color::Hex(0x15171A));
        p.RoundRect({60, 120, 150, 80}, 12, Color::Hex(0x2B2F35));
        p.Circle({135, 160}, 22, Color::Hex(0xFF9F1C));
    }});
    RegisterDrawing("MalatangScene/Stove/Fire", {360, 110, 100, [](Painter& p, int) {
        for (int i = 0; i < 7; ++i) {
            float x = 40.0f + i * 47;
            // Flame tips alternate between y 18 and 36 for an uneven fire. The yellow core and
            // then the blue base are painted over the orange, so the nesting depends on this
            // order.
            p.Polygon({{x - 20, 108}, {x, 18.0f + (i % 2) * 18}, {x + 20, 108}}, Color::Hex(0xFF7A1A));
            p.Polygon({{x - 11, 108}, {x, 50.0f + (i % 2) * 12}, {x + 11, 108}}, Color::Hex(0xFFD23F));
            p.Ellipse({x, 100}, {12, 8}, Color::Hex(0x3D7BFF));
        }
    }});
    RegisterDrawing("MalatangScene/Stove/Knob", {110, 110, 100, [](Painter& p, int) {
        p.Circle({55, 55}, 52, Color::Hex(0x1C1E22));
        p.Circle({55, 55}, 42, Color::Hex(0x4A5058));
        // The pointer runs from the picture's exact centre straight up, so turning the sprite
        // about its middle swings the pointer without shifting the round knob.
        p.Line({55, 55}, {55, 18}, 10, Color::Hex(0xF5F5F5));
    }});
    // The pot: its rim and dark inside behind the soup, and its front in front of it.
    RegisterDrawing("MalatangScene/Pot/PotBack", {540, 380, 100, [](Painter& p, int) {
        Color steel = Color::Hex(0x9AA4AE);
        // Handles come before the body, which hides their inner 25 px and makes them look
        // attached.
        p.RoundRect({0, 95, 60, 30}, 14, Darker(steel, 0.6f));
        p.RoundRect({480, 95, 60, 30}, 14, Darker(steel, 0.6f));
        p.RoundRect({35, 55, 470, 315}, 60, steel);
        // The factor of 1.15 makes the rim lighter than the body. This steel has headroom for it:
        // its largest channel goes from 174 to about 200, below the limit of 255.
        p.Ellipse({270, 55}, {238, 58}, Darker(steel, 1.15f));
        p.Ellipse({270, 57}, {225, 50}, Color::Hex(0x2A2D31));
    }});
    RegisterDrawing("MalatangScene/Pot/PotFront", {540, 290, 100, [](Painter& p, int) {
        Color steel = Color::Hex(0x9AA4AE);
        // The top edge dips along the near side of the opening, with the same radii, 225 and 50,
        // as the dark ellipse in PotBack. If one changes without the other, the front no longer
        // meets the rim.
        std::vector<Vec2> body = LowerArc({270, 0}, {225, 50});
        // The arc ends at its right, so the outline continues down the right side, along the
        // bottom and up the left. Points added out of this order would make the polygon cross
        // itself.
        body.push_back({505, 0});
        body.push_back({505, 230});
        body.push_back({470, 285});
        body.push_back({70, 285});
        body.push_back({35, 230});
        body.push_back({35, 0});
        p.Polygon(body, steel);
        p.RoundRect({60, 90, 30, 160}, 14, {1, 1, 1, 0.28f});
        p.RoundRect({35, 240, 470, 16}, 8, Darker(steel, 0.75f));
    }});
    RegisterDrawing("MalatangScene/Pot/Water", {440, 100, 100, [](Painter& p, int) {
        // The water is translucent so the pot's dark inside shows through. The ellipse is slightly
        // smaller than the pot's opening and equals the one in the Sauce picture, so either fits
        // the same place.
        p.Ellipse({220, 50}, {218, 48}, {0.7f, 0.86f, 0.98f, 0.62f});
        p.Ellipse({150, 36}, {70, 10}, {1, 1, 1, 0.45f});
        p.Ellipse({300, 62}, {40, 6}, {1, 1, 1, 0.35f});
    }});
    RegisterDrawing("MalatangScene/Pot/Sauce", {440, 100, 100, [](Painter& p, int) { Broth(p, {220, 50}, {218, 48}); }});
}

void RegisterTools() {
    // A ladle: its scoop rests in the soup behind the pot's front, its handle stands out.
    RegisterDrawing("MalatangScene/Tools/Spoon", {90, 400, 100, [](Painter& p, int) {
        p.RoundRect({36, 0, 18, 300}, 9, Color::Hex(0xB07A45));
        p.RoundRect({40, 0, 6, 290}, 3, Color::Hex(0xD39B61));
        // The scoop starts at y 284 and covers the handle's end at 300, so the joint doesn't show.
        p.Ellipse({45, 340}, {42, 56}, Color::Hex(0xC9D1D8));
        p.Ellipse({45, 344}, {32, 44}, Color::Hex(0x9FA8B1));
    }});
    // A glass jug of water, spout to the left, handle to the right.
    RegisterDrawing("MalatangScene/Tools/Jug", {260, 300, 100, [](Painter& p, int) {
        Color glass{0.85f, 0.93f, 1, 0.75f};
        // The handle is a full ring painted first; the body then lies over its left part, and only
        // the right side stands clear of the glass.
        p.Ring({215, 150}, 46, 14, Color::Hex(0x8FB6D8));
        p.Polygon({{10, 28}, {60, 18}, {60, 70}}, glass);
        p.RoundRect({40, 18, 160, 270}, 26, glass);
        // The water is inset from the glass and begins at y 110, well below the jug's top at 18,
        // so the jug looks part full.
        p.RoundRect({48, 110, 144, 170}, 20, {0.42f, 0.68f, 0.95f, 0.9f});
        p.RoundRect({60, 40, 14, 220}, 7, {1, 1, 1, 0.6f});
    }});
    RegisterDrawing("MalatangScene/Tools/Jar", {190, 240, 100, [](Painter& p, int) {
        p.RoundRect({10, 40, 170, 195}, 30, {0.85f, 0.9f, 0.95f, 0.8f});
        p.RoundRect({20, 70, 150, 158}, 24, Color::Hex(0xB51D12));
        p.RoundRect({30, 78, 20, 120}, 10, {1, 0.6f, 0.5f, 0.5f});
    }});
    // Only its lower half is sauce: the upper half is where it reaches beyond the jar's mouth.
    RegisterDrawing("MalatangScene/Tools/SauceStream", {40, 396, 100, [](Painter& p, int) {
        // The sauce begins at 198, half of the 396 px height, which puts its top at the picture's
        // centre. Both numbers have to change together to keep it there.
        p.RoundRect({8, 198, 24, 198}, 12, Color::Hex(0xC8261A));
    }});
    RegisterDrawing("MalatangScene/Tools/JarLabel", {150, 80, 100, [](Painter& p, int) {
        p.RoundRect({0, 0, 150, 80}, 14, Color::Hex(0xFFE08A));
        p.Polygon({{50, 58}, {100, 20}, {110, 28}, {62, 64}}, Color::Hex(0xD62A12));
        p.Line({100, 22}, {112, 10}, 6, Color::Hex(0x3E8E2E));
    }});
    RegisterDrawing("MalatangScene/Tools/JarLid", {200, 60, 100, [](Painter& p, int) {
        p.RoundRect({0, 8, 200, 48}, 14, Color::Hex(0xD8352A));
        for (int i = 0; i < 9; ++i) p.RoundRect({12.0f + i * 20, 14, 8, 36}, 4, Color::Hex(0xA82418));
    }});
    // The chilli shaker: a red pot of flakes under a perforated cap.
    RegisterDrawing("MalatangScene/Tools/Chili", {130, 240, 100, [](Painter& p, int) {
        p.RoundRect({15, 60, 100, 175}, 22, {0.9f, 0.92f, 0.95f, 0.85f});
        p.RoundRect({24, 90, 82, 138}, 16, Color::Hex(0xD93A14));
        // Multiplying by 37 and taking the remainder by 62 scatters the flakes sideways in a fixed
        // pattern: x is 34, 71, then 46. The result stays from 34 to 95, within the red contents,
        // while y steps down evenly.
        for (int i = 0; i < 12; ++i) p.Circle({34.0f + (i * 37) % 62, 100.0f + i * 10}, 4, Color::Hex(0xFFB23A));
        // The cap is painted after the glass and overlaps its top edge, from y 60 to 68.
        p.RoundRect({10, 20, 110, 48}, 16, Color::Hex(0xF3F3F3));
        for (int i = 0; i < 4; ++i) p.Circle({32.0f + i * 22, 34}, 4, Color::Hex(0x555555));
    }});
}

void RegisterVegesAndBowls() {
    RegisterDrawing("MalatangScene/Veges/Vege", {90, 80, 100, [](Painter& p, int v) { Vege(v)(p, 45, 40, 1); }});
    // The icon reuses the scene's painter at 1.9 times the size, so a change to a vegetable shows
    // in both. The centre sits 4 px below the middle of the picture.
    RegisterDrawing("MalatangScene/VegesIcons/Vege", {160, 160, 100, [](Painter& p, int v) { Vege(v)(p, 80, 84, 1.9f); }});
    RegisterDrawing("MalatangScene/Bowl/BowlBack", {520, 300, 100, [](Painter& p, int v) {
        Color c = BowlColour(v);
        p.Polygon(BowlBody(520, 50, 290), Darker(c, 0.85f));
        // The rim and the dark inside are two ellipses, and the inside is 2 px lower. That leaves
        // 10 px of rim at the back, 6 px at the front and 14 px at the sides.
        p.Ellipse({260, 50}, {252, 48}, c);
        p.Ellipse({260, 52}, {238, 40}, Darker(c, 0.6f));
    }});
    RegisterDrawing("MalatangScene/Bowl/BowlFront", {520, 250, 100, [](Painter& p, int v) {
        Color c = BowlColour(v);
        std::vector<Vec2> body = LowerArc({260, 0}, {238, 45});
        // The depth of 240 equals that of BowlBack, 290 - 50, so both pictures have the same outer
        // curve when the front is placed 50 px lower.
        std::vector<Vec2> lower = BowlBody(520, 0, 240);
        // Both curves run from left to right, so the second is appended backwards. The outline
        // then goes right along the rim, down around the foot and back to the left; without the
        // reversal it would cross itself.
        for (auto it = lower.rbegin(); it != lower.rend(); ++it) body.push_back(*it);
        p.Polygon(body, c);
        p.RoundRect({150, 232, 220, 16}, 8, Darker(c, 0.7f));
        // The first bowl is nearly white, where translucent white dots would hardly show, so it
        // gets blue ones.
        Color band = v == 1 ? Color::Hex(0x2F5DA8) : Color{1, 1, 1, 0.5f};
        for (int i = 0; i < 6; ++i) p.Circle({130.0f + i * 52, 120.0f + (i % 2) * 8}, 10, band);
    }});
    RegisterDrawing("MalatangScene/Bowl/BowlIcon", {160, 160, 100, [](Painter& p, int v) {
        Color c = BowlColour(v);
        p.Polygon(BowlBody(160, 60, 140), c);
        p.Ellipse({80, 60}, {72, 18}, Darker(c, 0.6f));
        p.Ellipse({80, 62}, {62, 13}, Color::Hex(0xC8261A));
    }});
    // What is in the bowl: the broth with a little of every vegetable.
    RegisterDrawing("MalatangScene/Bowl/Soup", {460, 130, 100, [](Painter& p, int) {
        // The broth must be first, as it would cover the vegetables otherwise. Where vegetables
        // overlap, the later call lies on top.
        Broth(p, {230, 70}, {226, 52});
        Noodles(p, 120, 62, 0.9f);
        BokChoy(p, 300, 58, 0.8f);
        LotusRoot(p, 200, 76, 0.6f);
        Mushroom(p, 360, 80, 0.6f);
        Tofu(p, 80, 84, 0.5f);
        FishBall(p, 250, 50, 0.55f);
    }});
    RegisterDrawing("MalatangScene/Bowl/Portion", {150, 130, 100, [](Painter& p, int) {
        // The chopsticks go down first so the noodles and leaves lie over them.
        p.Line({20, 10}, {120, 90}, 7, Color::Hex(0xB07A45));
        p.Line({40, 4}, {130, 84}, 7, Color::Hex(0xB07A45));
        Noodles(p, 80, 92, 0.8f);
        BokChoy(p, 100, 100, 0.55f);
        p.Circle({60, 108}, 9, Color::Hex(0xC8261A));
    }});
    RegisterDrawing("MalatangScene/Particles/Bubble", {32, 32, 100, [](Painter& p, int) {
        // Pure white takes on a multiplied tint unchanged, which a coloured sprite would not.
        p.Ring({16, 16}, 12, 3, Color::White());
        p.Circle({12, 12}, 3, Color::White());
    }});
    RegisterDrawing("MalatangScene/Particles/Steam", {64, 64, 100, [](Painter& p, int) {
        // Six faint discs shrink from radius 30 to 5 and their opacity builds up towards the
        // middle: 14 percent at the rim, and about 60 percent at the centre, where 0.86 to the
        // sixth power leaves 40 percent uncovered. This gives a soft edge without a gradient.
        for (int i = 6; i >= 1; --i) p.Circle({32, 32}, 5.0f * i, {1, 1, 1, 0.14f});
    }});
    RegisterDrawing("MalatangScene/Particles/Drop", {24, 24, 100, [](Painter& p, int) { p.Circle({12, 12}, 10, Color::White()); }});
    RegisterDrawing("MalatangScene/Particles/Flake", {20, 20, 100, [](Painter& p, int) {
        p.Polygon({{2, 8}, {14, 2}, {18, 12}, {6, 18}}, Color::White());
    }});
}

}  // namespace

// The three groups use separate paths and share no changing state, so their order doesn't matter.
void RegisterMalatangArt() {
    RegisterPotAndStove();
    RegisterTools();
    RegisterVegesAndBowls();
}

}  // namespace sizzle
