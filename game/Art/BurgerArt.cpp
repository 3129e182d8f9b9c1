// Pictures of the burger station: every layer in six variants, the sauce bottles, and the station frame's panel, arrows, hint hand and Next button.
#include <array>
#include <cmath>

#include "game/Art/ArtCatalogue.h"
#include "game/Art/HandArt.h"

namespace sizzle {

using namespace engine;

namespace {

/// Six variants per family; variant n picks entry (n - 1) mod 6, so any number draws.
template <typename T>
const T& Pick(const std::array<T, 6>& options, int variant) {
    // Zero and -1 (a path without a number) take the first entry. Variant 6 gives index 5, and
    // variant 7 wraps round to index 0.
    int i = variant <= 0 ? 0 : (variant - 1) % 6;
    return options[static_cast<size_t>(i)];
}

// Scales the three colour channels and leaves alpha alone, so a see-through colour stays as
// see-through. Factors below 1 darken.
Color Darker(Color c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

// Spreads the seeds evenly over `w`, each in the middle of its share, and lets a sine move them up
// or down by at most a quarter of `h`. With cx 200, w 300 and 9 seeds, the first sits at x = 50 +
// 300 * 0.5 / 9, about 67, and the last at about 333. The result is the same on every run.
void Sesame(Painter& p, float cx, float cy, float w, float h, int count, Color c) {
    for (int i = 0; i < count; ++i) {
        float t = (i + 0.5f) / count;
        float x = cx - w / 2 + w * t;
        float y = cy + std::sin(t * 9.0f + count) * h * 0.25f;
        p.Ellipse({x, y}, {7, 4}, c);
    }
}

void RegisterLayers() {
    // Bottom buns: plain, brioche, wholemeal, charcoal, sesame, pretzel.
    static const std::array<Color, 6> bunColours = {Color::Hex(0xE3A04F), Color::Hex(0xF0B45E), Color::Hex(0xA8723C),
                                                    Color::Hex(0x3B3436), Color::Hex(0xE8A955), Color::Hex(0x8C4F22)};
    // The drawing is only stored here and painted later, when its texture is first read. The
    // colour table is static so that the lambda can use it without a capture after this function
    // has returned. At 100 pixels per unit the bun is 4 units wide.
    RegisterDrawing("2_Burger/BurgerBottom/BottomBun", {400, 130, 100, [](Painter& p, int v) {
        Color c = Pick(bunColours, v);
        // The darker shape goes down first and reaches y = 120, while the body ends at y = 94, so
        // a shaded rim stays visible underneath.
        p.RoundRect({10, 20, 380, 100}, 40, Darker(c, 0.8f));
        p.RoundRect({14, 14, 372, 80}, 36, c);
        p.RoundRect({30, 22, 340, 14}, 7, {1, 1, 1, 0.18f});
        // Variant 5 is the sesame bun, entry 4 of the table.
        if (v == 5) Sesame(p, 200, 60, 300, 30, 9, Color::Hex(0xFFF4D6));
    }});
    // Patties: beef, chicken, fish, veggie, double-grilled, spicy.
    static const std::array<Color, 6> pattyColours = {Color::Hex(0x6B3A22), Color::Hex(0xC98A4B), Color::Hex(0xE0B46A),
                                                      Color::Hex(0x5F7A3A), Color::Hex(0x4A2616), Color::Hex(0x8E2E1C)};
    RegisterDrawing("2_Burger/Patties/Patty", {420, 90, 100, [](Painter& p, int v) {
        Color c = Pick(pattyColours, v);
        p.RoundRect({6, 8, 408, 74}, 34, Darker(c, 0.75f));
        p.RoundRect({10, 6, 400, 66}, 32, c);
        // Six slanted grill marks, 60 pixels apart. The last runs from x = 360 to 390 and so stays
        // inside the body, which ends at 410.
        for (int i = 0; i < 6; ++i) p.Line({60.0f + i * 60, 22}, {90.0f + i * 60, 50}, 8, Darker(c, 0.55f));
    }});
    // Vegetables: lettuce, tomato, onion rings, pickles, red cabbage, spinach.
    RegisterDrawing("2_Burger/burgerVeges/Vegetable", {430, 70, 100, [](Painter& p, int v) {
        // The same mapping as in Pick, so the case numbers are one less than the variants: tomato
        // is variant 2, onion 3 and pickles 4. Lettuce, red cabbage and spinach share the default
        // branch.
        switch (v <= 0 ? 0 : (v - 1) % 6) {
            case 1:
                // Centres are 96 apart with a half-width of 54, so neighbouring slices overlap by
                // 12 pixels and form one unbroken layer.
                for (int i = 0; i < 4; ++i) p.Ellipse({70.0f + i * 96, 35}, {54, 26}, Color::Hex(0xE53B2C));
                for (int i = 0; i < 4; ++i) p.Ellipse({70.0f + i * 96, 35}, {30, 12}, Color::Hex(0xFF8A6E));
                break;
            case 2:
                for (int i = 0; i < 5; ++i) p.Ring({55.0f + i * 80, 35}, 30, 9, Color::Hex(0xF4EBDD));
                break;
            case 3:
                for (int i = 0; i < 6; ++i) p.Ellipse({45.0f + i * 68, 35}, {32, 18}, Color::Hex(0x6E8B2F));
                break;
            default: {
                // Indexed by variant like the other tables. Entries 1 to 3 are fillers that are
                // never picked, because the cases above handle those variants.
                static const std::array<Color, 6> leaf = {Color::Hex(0x5DBB4A), Color(), Color(), Color(),
                                                          Color::Hex(0x8E3A8C), Color::Hex(0x2F7D3A)};
                Color c = Pick(leaf, v);
                std::vector<Vec2> wave;
                // Builds the ruffled edge from 21 points, with y switching between 18 and 34 while
                // x runs from 5 to 425. The two points after the loop close the leaf along the
                // bottom.
                for (int i = 0; i <= 20; ++i) wave.push_back({5.0f + i * 21, 18.0f + (i % 2) * 16});
                wave.push_back({425, 58});
                wave.push_back({5, 58});
                p.Polygon(wave, c);
                p.RoundRect({10, 36, 410, 22}, 10, Darker(c, 0.8f));
            }
        }
    }});
    // Cheese: cheddar, swiss, mozzarella, blue, pepper jack, smoked.
    static const std::array<Color, 6> cheeseColours = {Color::Hex(0xF7B731), Color::Hex(0xF6E27A), Color::Hex(0xFFF8E6),
                                                       Color::Hex(0xD8E3E8), Color::Hex(0xF3D27B), Color::Hex(0xC98B3A)};
    RegisterDrawing("2_Burger/Cheese/Cheese", {420, 80, 100, [](Painter& p, int v) {
        Color c = Pick(cheeseColours, v);
        // The slab's lower edge lies at y = 40, and the points at (270, 72) and (110, 66) pull it
        // down into two melted corners.
        p.Polygon({{10, 10}, {410, 10}, {380, 40}, {300, 40}, {270, 72}, {240, 40}, {140, 40}, {110, 66}, {80, 40}, {10, 40}}, c);
        // Variant 2 is swiss, with darker discs standing for its holes; variant 4 is blue cheese,
        // with its spots.
        if (v == 2)
            for (int i = 0; i < 4; ++i) p.Circle({80.0f + i * 90, 24}, 8, Darker(c, 0.85f));
        if (v == 4)
            for (int i = 0; i < 7; ++i) p.Circle({50.0f + i * 55, 26}, 5, Color::Hex(0x5F8FA8));
    }});
    // Sauces on the burger and their bottles: ketchup, mustard, mayo, bbq, chilli, green.
    static const std::array<Color, 6> sauceColours = {Color::Hex(0xD7261E), Color::Hex(0xF2C200), Color::Hex(0xFBF3DC),
                                                      Color::Hex(0x6B2A14), Color::Hex(0xFF5A1F), Color::Hex(0x5BA83B)};
    RegisterDrawing("2_Burger/Sauce/Sauce", {380, 50, 100, [](Painter& p, int v) {
        Color c = Pick(sauceColours, v);
        // Nine short strokes make the zigzag, the last ending at x = 360. The straight line
        // painted next covers the same span and joins them into one piece.
        for (int i = 0; i < 9; ++i) p.Line({20.0f + i * 40, 18}, {40.0f + i * 40, 30}, 12, c);
        p.Line({20, 22}, {360, 22}, 10, c);
    }});
    // This path also begins with the sauce's own prefix. The longer prefix wins the lookup, so
    // "SauceBottle3" draws a bottle and "Sauce3" the sauce.
    RegisterDrawing("2_Burger/Sauce/SauceBottle", {90, 220, 100, [](Painter& p, int v) {
        Color c = Pick(sauceColours, v);
        p.RoundRect({10, 60, 70, 150}, 22, c);
        p.RoundRect({22, 80, 14, 100}, 7, {1, 1, 1, 0.3f});
        // The parts overlap a little so that no gap shows: the nozzle's base at y = 62 dips into
        // the body, which starts at 60, and the tip reaches y = 26, past the nozzle's top at 22.
        p.Polygon({{25, 62}, {65, 62}, {52, 22}, {38, 22}}, Color::Hex(0xEEEEEE));
        p.RoundRect({40, 4, 10, 22}, 4, Color::Hex(0xDDDDDD));
    }});
    // Top buns: the bottom buns' colours, domed, seeded.
    RegisterDrawing("2_Burger/BurgerTopBun/BurgerTopBun", {410, 170, 100, [](Painter& p, int v) {
        Color c = Pick(bunColours, v);
        // A dome whose lower half falls outside the picture: a flat cut underneath.
        p.Ellipse({205, 168}, {202, 164}, Darker(c, 0.8f));
        // The centre is 4 pixels higher than the darker dome's and the radii are smaller, which
        // leaves a thin shaded edge around the crust.
        p.Ellipse({205, 164}, {198, 158}, c);
        p.Ellipse({150, 50}, {70, 20}, {1, 1, 1, 0.2f});
        // Each top bun gets seeds except variant 4, the charcoal one.
        if (v != 4) Sesame(p, 205, 80, 280, 40, 11, Color::Hex(0xFFF4D6));
    }});
    // Toppers: a pin with a flag, an olive, a cherry tomato, a pickle, a star, a heart.
    RegisterDrawing("2_Burger/Toppers/Topper", {80, 160, 100, [](Painter& p, int v) {
        // The pin is painted first so that the topper covers its upper end.
        p.Line({40, 40}, {40, 158}, 6, Color::Hex(0xC7A06A));
        switch (v <= 0 ? 0 : (v - 1) % 6) {
            case 0: p.Polygon({{42, 10}, {78, 26}, {42, 42}}, Color::Hex(0xE63946)); break;
            case 1: p.Ellipse({40, 36}, {22, 18}, Color::Hex(0x556B2F)); p.Circle({40, 36}, 7, Color::Hex(0xD7261E)); break;
            case 2: p.Circle({40, 34}, 24, Color::Hex(0xE53B2C)); break;
            case 3: p.Ellipse({40, 36}, {14, 30}, Color::Hex(0x6E8B2F)); break;
            case 4:
                // Ten points that alternate between outer tips and inner corners; their order
                // around the star must be kept, or the outline crosses itself.
                p.Polygon({{40, 4}, {49, 28}, {76, 28}, {54, 44}, {62, 70}, {40, 54}, {18, 70}, {26, 44}, {4, 28}, {31, 28}},
                          Color::Hex(0xFFD23F));
                break;
            default:
                // The heart is two overlapping circles plus a triangle. The triangle's upper edge
                // runs from x = 13 to 67, nearly the full span of the circles, 12 to 68.
                p.Circle({28, 30}, 16, Color::Hex(0xFF4D8D));
                p.Circle({52, 30}, 16, Color::Hex(0xFF4D8D));
                p.Polygon({{13, 36}, {67, 36}, {40, 68}}, Color::Hex(0xFF4D8D));
        }
    }});
}

void RegisterFrameUi() {
    RegisterDrawing("UI/Station/Panel", {216, 60, 100, [](Painter& p, int) {
        p.RoundRect({0, 0, 216, 60}, 14, Color::Hex(0x3A2340));
        p.RoundRect({4, 4, 208, 52}, 12, Color::Hex(0xFFE8C2));
    }});
    RegisterDrawing("UI/Station/VariantBack", {96, 96, 100, [](Painter& p, int) {
        p.RoundRect({2, 4, 92, 90}, 20, Color::Hex(0xC9885A));
        // The white face ends at y = 88 and the brown shape behind it at 94, so a 6-pixel lip
        // shows below.
        p.RoundRect({2, 0, 92, 88}, 20, Color::Hex(0xFFFFFF));
    }});
    // Builds both arrows from one painter. `left` is captured by value because the painter runs
    // long after this call.
    auto arrow = [](bool left) {
        return Drawing{70, 100, 100, [left](Painter& p, int) {
            p.RoundRect({2, 2, 66, 96}, 18, Color::Hex(0xFF8A3D));
            // `a` is the x of the arrow's flat side and `b` that of its tip: 48 and 22 point left,
            // 22 and 48 point right.
            float a = left ? 48 : 22, b = left ? 22 : 48;
            p.Polygon({{a, 25}, {b, 50}, {a, 75}}, Color::White());
        }};
    };
    RegisterDrawing("UI/Station/ArrowLeft", arrow(true));
    RegisterDrawing("UI/Station/ArrowRight", arrow(false));
    RegisterDrawing("UI/Station/NextBtn", {150, 66, 100, [](Painter& p, int) {
        // Deep green: the white "Next" reads at more than 4.5 : 1.
        p.RoundRect({0, 6, 150, 60}, 28, Color::Hex(0x1B5E20));
        p.RoundRect({0, 0, 150, 58}, 28, Color::Hex(0x2E7D32));
    }});
    RegisterDrawing("UI/Station/Hand", {kHandSide, kHandSide, kHandPixelsPerUnit, [](Painter& p, int) {
        p.RoundRect({30, 4, 22, 60}, 11, Color::Hex(0xFFD7B5));
        p.RoundRect({22, 40, 60, 50}, 20, Color::Hex(0xFFD7B5));
        // The ring marks the fingertip through the shared constants, while the finger and palm
        // above use fixed numbers. Changing the constants therefore means moving those shapes by
        // hand.
        p.Ring({kHandFingertipPixel.x, kHandFingertipPixel.y}, 10, 3, Color::Hex(0xC98F6B));
    }});
}

}  // namespace

// Must run before a burger picture is looked up, as DrawSprite returns null for a path without a
// matching drawing. Running it again only replaces the same entries.
void RegisterBurgerArt() {
    RegisterLayers();
    RegisterFrameUi();
}

}  // namespace sizzle
