// Pictures of the juice station: glasses, ice, fruit, the juice, lids, stickers, bendy straws, the juicer and the shake hint.
#include <array>
#include <cmath>

#include "game/Art/ArtCatalogue.h"

namespace sizzle {

using namespace engine;

namespace {

// Registers the juice station's pictures in four groups, each tying names to painter lambdas that
// run on a canvas of the given size. Where a picture comes in several looks, the variant number is
// wrapped by Pick and then selects a colour from a table or a case in a switch. The glass's back,
// front and button icon all take their shape from GlassOutline and GlassSize, so the layers line
// up when placed over each other. Later shapes cover earlier ones, so the order of painter calls
// is part of each picture.
Color Alpha(Color c, float a) { return {c.r, c.g, c.b, a}; }
// Scales the three colour channels and leaves alpha alone, so a see-through colour stays equally
// see-through. Nothing is clamped here; the callers pass factors from 0.5 to 0.85.
Color Darker(Color c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

/// Variant n of a family of `count` (any number draws).
int Pick(int variant, int count) { return variant <= 0 ? 0 : variant % count; }

/// The outline of each glass as a polygon in a 220 × 300 box (the tall one 200 × 420):
/// tumbler, jar, tapered, round cup, tall glass.
std::vector<Vec2> GlassOutline(int v, float w, float h) {
    // Variants wrap, so 7 draws the same shape as 2. Variants 0 and 4 share the default outline;
    // the tall glass differs only through the w and h passed in.
    switch (Pick(v, 5)) {
        case 1: return {{14, 10}, {w - 14, 10}, {w - 8, 30}, {w - 8, h - 18}, {w - 24, h - 6}, {24, h - 6}, {8, h - 18}, {8, 30}};
        case 2: return {{6, 8}, {w - 6, 8}, {w - 34, h - 6}, {34, h - 6}};
        case 3: return {{10, 8}, {w - 10, 8}, {w - 6, h * 0.55f}, {w - 30, h - 6}, {30, h - 6}, {6, h * 0.55f}};
        default: return {{8, 8}, {w - 8, 8}, {w - 20, h - 6}, {20, h - 6}};
    }
}

// These sizes are repeated by hand where the glasses are registered. Change both together, or the
// outline will no longer fit its canvas.
Vec2 GlassSize(int v) { return Pick(v, 5) == 4 ? Vec2{200, 420} : Vec2{220, 300}; }

// A faint fill without edges. It is a drawing apart from GlassFront, so that juice can go between
// the two, as the icon below does.
void GlassBack(Painter& p, int v) {
    Vec2 s = GlassSize(v);
    p.Polygon(GlassOutline(v, s.x, s.y), {0.85f, 0.95f, 1.0f, 0.22f});
}

// The default edge is a pale, slightly see-through blue; the button icons pass a darker one.
void GlassFront(Painter& p, int v, Color edge = {0.92f, 0.98f, 1.0f, 0.85f}) {
    Vec2 s = GlassSize(v);
    auto outline = GlassOutline(v, s.x, s.y);
    // The modulo closes the outline: with four corners, the last pass joins corner 3 back to
    // corner 0.
    for (size_t i = 0; i < outline.size(); ++i) p.Line(outline[i], outline[(i + 1) % outline.size()], 6, edge);
    // A shine down the left side and a rim.
    p.Line({s.x * 0.2f, s.y * 0.15f}, {s.x * 0.24f, s.y * 0.75f}, 10, {1, 1, 1, 0.45f});
    // On a glass 220 wide the rim spans x 8 to 212, the same as the top corners of the default
    // outline.
    p.Ellipse({s.x / 2, 10}, {s.x / 2 - 8, 6}, {1, 1, 1, 0.35f});
}

// Indexed by variant, so the order decides which juice gets which icon. The count must agree with
// the 5 given to Pick in the icon's lambda, or the index could run past the end.
const std::array<Color, 5> kIconJuices = {Color::Hex(0xFF9A1F), Color::Hex(0xE8323F), Color::Hex(0x8CCB2E),
                                          Color::Hex(0x7B3FA8), Color::Hex(0xFFC93C)};

void RegisterGlasses() {
    // A drawing is registered with one size, so the tall glass needs its own entry in each family
    // although the painter is the same.
    RegisterDrawing("Juice/GlassBody/Glass", {220, 300, 100, [](Painter& p, int v) { GlassBack(p, v); }});
    RegisterDrawing("Juice/GlassBody/Glass4", {200, 420, 100, [](Painter& p, int v) { GlassBack(p, v); }});
    RegisterDrawing("Juice/GlassFront/Glass", {220, 300, 100, [](Painter& p, int v) { GlassFront(p, v); }});
    RegisterDrawing("Juice/GlassFront/Glass4", {200, 420, 100, [](Painter& p, int v) { GlassFront(p, v); }});
    // The button icons: the glass with a little orange juice in it.
    auto icon = [](Painter& p, int v) {
        Vec2 s = GlassSize(v);
        p.Clear({0, 0, 0, 0});
        GlassBack(p, v);
        // Set as shares of the glass so that it fits both sizes. At 220 × 300 it covers x 44 to
        // 176 and y 135 to 279, which stays inside even the tapered glass, whose base runs from 34
        // to 186.
        p.RoundRect({s.x * 0.2f, s.y * 0.45f, s.x * 0.6f, s.y * 0.48f}, 14, Alpha(Color::Hex(0xFFB347), 0.8f));
        // On a white button the rim needs a darker line to show the glass's shape.
        GlassFront(p, v, Color::Hex(0x5B8DB8));
    };
    RegisterDrawing("Juice/Glasses/Glass", {220, 300, 100, icon});
    RegisterDrawing("Juice/Glasses/Glass4", {200, 420, 100, icon});
    // The juice itself: white, tinted by the chosen juice; a lighter surface line.
    RegisterDrawing("Juice/JuiceFill", {64, 64, 100, [](Painter& p, int) {
        p.RoundRect({0, 0, 64, 64}, 10, {1, 1, 1, 1});
        p.RoundRect({2, 1, 60, 6}, 3, {1, 1, 1, 1});
        p.Circle({16, 30}, 4, {1, 1, 1, 0.6f});
        p.Circle({40, 44}, 3, {1, 1, 1, 0.6f});
    }});
    RegisterDrawing("Juice/JuiceIcons/Juice", {160, 160, 100, [](Painter& p, int v) {
        Color c = kIconJuices[static_cast<size_t>(Pick(v, 5))];
        p.Circle({80, 96}, 56, Darker(c, 0.85f));
        // The triangle's base is hidden in the circle below it, and together they form a drop. The
        // brighter circle of radius 48 then leaves an 8 pixel dark rim around the lower part.
        p.Polygon({{80, 8}, {128, 82}, {32, 82}}, Darker(c, 0.85f));
        p.Circle({80, 96}, 48, c);
        p.Circle({62, 80}, 12, {1, 1, 1, 0.55f});
    }});
}

void RegisterPieces() {
    // Ice: clear cube, blue cube, crushed ice, a round sphere.
    RegisterDrawing("Juice/IceCubes/Ice", {100, 100, 100, [](Painter& p, int v) {
        const Color rim{0.9f, 0.97f, 1, 0.95f};
        // Variant 0 and its multiples of 4 take the default, the clear cube, which is the one case
        // that uses the rim colour.
        switch (Pick(v, 4)) {
            case 1:
                p.RoundRect({6, 6, 88, 88}, 16, {0.65f, 0.85f, 1, 0.9f});
                p.RoundRect({16, 14, 30, 18}, 8, {1, 1, 1, 0.8f});
                break;
            case 2:
                p.Polygon({{10, 40}, {40, 8}, {88, 22}, {92, 70}, {56, 94}, {12, 80}}, {0.85f, 0.95f, 1, 0.9f});
                p.Line({30, 40}, {70, 60}, 5, {1, 1, 1, 0.9f});
                break;
            case 3:
                p.Circle({50, 50}, 44, {0.8f, 0.93f, 1, 0.9f});
                p.Circle({36, 34}, 12, {1, 1, 1, 0.85f});
                break;
            default:
                p.RoundRect({6, 6, 88, 88}, 14, rim);
                // Inset by 8 pixels on every side, so the rim shows as a frame.
                p.RoundRect({14, 14, 72, 72}, 10, {0.78f, 0.92f, 1, 0.9f});
                p.RoundRect({20, 18, 26, 16}, 6, {1, 1, 1, 0.95f});
        }
    }});
    // Fruit: lemon slice, orange slice, strawberry, kiwi slice.
    RegisterDrawing("Juice/Fruits/Fruit", {120, 120, 100, [](Painter& p, int v) {
        // Shared by lemon and orange, which differ in colour alone. The discs shrink from 56 to 48
        // to 44, leaving 8 pixels of peel and 4 of pith. Capturing p by reference is fine because
        // slice is called before the painter's lambda returns.
        auto slice = [&p](Color peel, Color flesh, Color seg) {
            p.Circle({60, 60}, 56, peel);
            p.Circle({60, 60}, 48, Color::Hex(0xFFF8E1));
            p.Circle({60, 60}, 44, flesh);
            for (int i = 0; i < 8; ++i) {
                float a = i * kPi / 4;
                // The lines are 42 long, so they stop 2 pixels short of the flesh's edge and don't
                // run into the pith.
                p.Line({60, 60}, {60 + std::cos(a) * 42, 60 + std::sin(a) * 42}, 4, seg);
            }
        };
        switch (Pick(v, 4)) {
            case 1: slice(Color::Hex(0xF57C00), Color::Hex(0xFFA726), Color::Hex(0xFFE0B2)); break;
            case 2:
                // The body is a triangle pointing down with two circles as its shoulders; the
                // leaves come last to lie on top.
                p.Polygon({{20, 40}, {100, 40}, {60, 114}}, Color::Hex(0xE53935));
                p.Circle({40, 44}, 22, Color::Hex(0xE53935));
                p.Circle({80, 44}, 22, Color::Hex(0xE53935));
                // The remainder picks the column and the whole-number division the row, giving
                // four seeds above and three below. Seed 5 lands at (34 + 17, 52 + 22) = (51, 74).
                for (int i = 0; i < 7; ++i) p.Circle({34.0f + (i % 4) * 17, 52.0f + (i / 4) * 22}, 3, Color::Hex(0xFFF176));
                p.Polygon({{40, 26}, {60, 8}, {80, 26}, {60, 34}}, Color::Hex(0x43A047));
                break;
            case 3:
                p.Circle({60, 60}, 56, Color::Hex(0x8D6E63));
                p.Circle({60, 60}, 50, Color::Hex(0x7CB342));
                p.Circle({60, 60}, 18, Color::Hex(0xF1F8E9));
                for (int i = 0; i < 12; ++i) {
                    float a = i * kPi / 6;
                    // The seeds ring the pale core at radius 28, between its edge at 18 and the
                    // flesh's edge at 50.
                    p.Circle({60 + std::cos(a) * 28, 60 + std::sin(a) * 28}, 3, Color::Hex(0x212121));
                }
                break;
            default: slice(Color::Hex(0xFBC02D), Color::Hex(0xFFEB3B), Color::Hex(0xFFF9C4));
        }
    }});
}

void RegisterDecorations() {
    // Static, so the lambda can use the table without capturing it and after this function has
    // returned. The same holds for the straw colours below.
    static const std::array<Color, 5> lids = {Color::Hex(0xFF7043), Color::Hex(0x42A5F5), Color::Hex(0x66BB6A),
                                              Color::Hex(0xAB47BC), Color::Hex(0xFFCA28)};
    // Lids: a domed cap with a rim and a hole for the straw.
    RegisterDrawing("Juice/GlassCover/GlassCover", {260, 70, 100, [](Painter& p, int v) {
        Color c = lids[static_cast<size_t>(Pick(v, 5))];
        p.Ellipse({130, 40}, {116, 30}, Darker(c, 0.8f));
        p.RoundRect({4, 38, 252, 26}, 12, c);
        p.Ellipse({130, 36}, {104, 22}, Alpha(c, 0.9f));
        // The straw's hole lies 40 pixels right of the lid's centre and is painted after the dome,
        // which would otherwise hide it.
        p.Ellipse({170, 30}, {12, 6}, Darker(c, 0.5f));
        p.Line({40, 44}, {90, 44}, 5, {1, 1, 1, 0.5f});
    }});
    // Stickers: a star, a heart, a smiling sun, a cat face, a flower.
    RegisterDrawing("Juice/Sticker/Sticker", {120, 120, 100, [](Painter& p, int v) {
        // The white disc comes first and shows around every design as the sticker's border.
        p.Circle({60, 60}, 56, {1, 1, 1, 1});
        // The flower is case 0, so variants 0 and 5 both draw it. After wrapping, the default is
        // reached by 1 alone, the star.
        switch (Pick(v, 5)) {
            case 2:
                // The two lobes span x 24 to 96 and the triangle 26 to 94, so the sides run on
                // into the point almost without a step.
                p.Circle({44, 48}, 20, Color::Hex(0xE91E63));
                p.Circle({76, 48}, 20, Color::Hex(0xE91E63));
                p.Polygon({{26, 56}, {94, 56}, {60, 96}}, Color::Hex(0xE91E63));
                break;
            case 3:
                p.Circle({60, 60}, 34, Color::Hex(0xFFC107));
                p.Circle({48, 54}, 4, Color::Hex(0x5D4037));
                p.Circle({72, 54}, 4, Color::Hex(0x5D4037));
                p.Line({48, 72}, {72, 72}, 4, Color::Hex(0x5D4037));
                break;
            case 4:
                p.Circle({60, 64}, 34, Color::Hex(0xFF9800));
                p.Polygon({{30, 50}, {38, 18}, {56, 38}}, Color::Hex(0xFF9800));
                p.Polygon({{90, 50}, {82, 18}, {64, 38}}, Color::Hex(0xFF9800));
                p.Circle({48, 60}, 5, Color::Hex(0x212121));
                p.Circle({72, 60}, 5, Color::Hex(0x212121));
                break;
            case 0:
                for (int i = 0; i < 5; ++i) {
                    float a = i * 2 * kPi / 5;
                    // Petals stand 72 degrees apart, with centres about 26 pixels from each other.
                    // At radius 16 they overlap, and the yellow middle covers where they meet.
                    p.Circle({60 + std::cos(a) * 22, 60 + std::sin(a) * 22}, 16, Color::Hex(0xBA68C8));
                }
                p.Circle({60, 60}, 12, Color::Hex(0xFFEB3B));
                break;
            default: {
                std::vector<Vec2> star;
                for (int i = 0; i < 10; ++i) {
                    float a = -kPi / 2 + i * kPi / 5, r = i % 2 ? 18.0f : 44.0f;
                    // The centre is at y 62 rather than 60 because a five-pointed star reaches 44
                    // up but only about 36 down; the shift makes it look centred.
                    star.push_back({60 + std::cos(a) * r, 62 + std::sin(a) * r});
                }
                p.Polygon(star, Color::Hex(0xFFD600));
            }
        }
    }});
    // Bendy straws: striped, with a bend near the top.
    static const std::array<Color, 5> straws = {Color::Hex(0xE53935), Color::Hex(0x1E88E5), Color::Hex(0x43A047),
                                                Color::Hex(0x8E24AA), Color::Hex(0xFB8C00)};
    RegisterDrawing("Juice/Straws/Straw", {110, 600, 100, [](Painter& p, int v) {
        Color c = straws[static_cast<size_t>(Pick(v, 5))];
        const Color pale{0.97f, 0.95f, 0.9f, 1};
        // Outline first, so the pale stripes stand out on a light wall too.
        p.Line({34, 150}, {34, 592}, 40, Darker(c, 0.6f));
        p.Line({34, 150}, {56, 96}, 40, Darker(c, 0.6f));
        p.Line({56, 96}, {96, 66}, 40, Darker(c, 0.6f));
        // The pale body retraces the outline's path at width 32 instead of 40, leaving 4 pixels of
        // dark edge on each side. Any change to the bend has to be made in both sets of lines.
        p.Line({34, 150}, {34, 590}, 32, pale);
        p.Line({34, 150}, {56, 96}, 32, pale);
        p.Line({56, 96}, {96, 66}, 32, pale);
        // Stripes are 22 long and start every 48 pixels. The last starts at 544 and ends at 566,
        // before the straw's end at 590.
        for (int y = 160; y < 580; y += 48) p.Line({34, static_cast<float>(y)}, {34, static_cast<float>(y) + 22}, 32, c);
        // Four dark bands mark the folds of the bend. Each is 5 pixels right of and 13 above the
        // one before, which keeps them along the slanted neck from (34, 150) to (56, 96).
        for (int i = 0; i < 4; ++i) p.Line({36 + i * 5.0f, 140 - i * 13.0f}, {44 + i * 5.0f, 134 - i * 13.0f}, 30, Darker(c, 0.8f));
        p.Line({74, 82}, {96, 66}, 32, c);
    }});
}

void RegisterMachine() {
    RegisterDrawing("Juice/Juicer", {360, 460, 100, [](Painter& p, int) {
        p.RoundRect({20, 0, 320, 300}, 40, Color::Hex(0xECEFF1));
        p.RoundRect({40, 30, 280, 150}, 30, Alpha(Color::Hex(0xFFB74D), 0.9f));
        // The fruit is painted over the orange window, not behind it, so its colours stay full.
        p.Circle({110, 100}, 34, Color::Hex(0xFF9800));
        p.Circle({200, 90}, 30, Color::Hex(0xFFEB3B));
        p.Circle({260, 120}, 26, Color::Hex(0x8BC34A));
        p.RoundRect({60, 300, 240, 90}, 24, Color::Hex(0x90A4AE));
        // The spout starts at y 380, 10 pixels inside the base that ends at 390, so the parts join
        // without a gap.
        p.RoundRect({140, 380, 80, 80}, 16, Color::Hex(0x78909C));
        p.Circle({290, 250}, 18, Color::Hex(0xE53935));
    }});
    RegisterDrawing("Juice/JuicerTap", {70, 90, 100, [](Painter& p, int) {
        p.RoundRect({20, 0, 30, 70}, 10, Color::Hex(0x607D8B));
        p.Circle({35, 74}, 14, Color::Hex(0x455A64));
    }});
    RegisterDrawing("Juice/StreamDrop", {32, 32, 100, [](Painter& p, int) { p.Circle({16, 16}, 14, {1, 1, 1, 1}); }});
    RegisterDrawing("Juice/TargetCircle", {130, 130, 100, [](Painter& p, int) {
        for (int i = 0; i < 12; ++i) {
            float a = i * kPi / 6;
            // Twelve dots stand 30 degrees apart. Their outer edge is at 56 + 6 = 62 from the
            // centre, which leaves 3 pixels to the border of the picture.
            p.Circle({65 + std::cos(a) * 56, 65 + std::sin(a) * 56}, 6, {1, 1, 1, 1});
        }
        p.Circle({65, 65}, 6, {1, 1, 1, 1});
    }});
    RegisterDrawing("Juice/ShakeArrows", {600, 140, 100, [](Painter& p, int) {
        const Color c{1, 1, 1, 0.9f};
        // The shaft runs 10 pixels into each arrowhead, whose bases are at x 90 and 510, so the
        // joins stay closed.
        p.Line({80, 70}, {520, 70}, 16, c);
        p.Polygon({{10, 70}, {90, 20}, {90, 120}}, c);
        p.Polygon({{590, 70}, {510, 20}, {510, 120}}, c);
    }});
}

}  // namespace

// The one function here visible outside the file, as the rest sits in an unnamed namespace. A new
// group of drawings has to be called from here to be registered. The four groups use different
// names and don't rely on each other's results.
void RegisterJuiceArt() {
    RegisterGlasses();
    RegisterPieces();
    RegisterDecorations();
    RegisterMachine();
}

}  // namespace sizzle
