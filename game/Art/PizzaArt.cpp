// Pictures of the pizza station: tray, dough, sauces and their bowls, spoon, cheese, toppings, oven and the catch game.
#include <algorithm>
#include <array>
#include <cmath>

#include "game/Art/ArtCatalogue.h"
#include "game/Scripts/3_PizzaScene/PizzaSteps.h"

namespace sizzle {

using namespace engine;

namespace {

// Registers the pizza station's pictures as named callbacks that paint with Painter, from the tray
// and dough to the oven and the catch game. Many callbacks take a variant number and use Of to
// turn it into a sauce colour, a bowl glaze or a function that paints one piece of food. Scatter
// places specks, shreds and pieces by a fixed formula, not at random, so a picture comes out the
// same each time it is painted. Within a callback the order of calls is the stacking order, and
// RegisterPizzaArt runs the two registering halves.
Color Shade(Color c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

/// Four of everything; variant n picks entry n mod 4.
template <typename T>
const T& Of(const std::array<T, 4>& options, int variant) {
    // The remainder of a negative number is negative in C++, so 4 is added before the second
    // remainder: -1 gives 3, and 5 gives 1. Sauce 4 gives 0, which is why barbecue stands first in
    // kSauce.
    return options[static_cast<size_t>(((variant % 4) + 4) % 4)];
}

// Sauces 1..4: tomato, white cream, pesto, barbecue.
const std::array<Color, 4> kSauce = {Color::Hex(0x6E3A1E), Color::Hex(0xD7261E), Color::Hex(0xF3ECD8), Color::Hex(0x4E8A2A)};

/// Points scattered evenly over a disc (a sunflower spiral), `count` of them.
template <typename F>
void Scatter(int count, float cx, float cy, float radius, F&& each) {
    // With a count of 0 the loop does not run, so the division by count is never reached.
    for (int i = 0; i < count; ++i) {
        // The square root gives each point the same share of the area; without it they would crowd
        // the centre. The half keeps the points off the exact centre and inside the edge: for 40
        // points in radius 170 they run from about 19 to 169.
        float r = radius * std::sqrt((i + 0.5f) / count);
        // The golden angle in radians, about 137.5 degrees, which keeps successive points from
        // lining up in spokes.
        float a = i * 2.39996f;
        each(cx + r * std::cos(a), cy + r * std::sin(a), i);
    }
}

void Tomato(Painter& p, float x, float y, float r) {
    p.Circle({x, y}, r, Color::Hex(0xD8322A));
    p.Circle({x, y}, r * 0.8f, Color::Hex(0xF05A45));
    // Six seeds a sixth of a turn apart (1.047 is about pi / 3). They are placed round the centre
    // but not rotated, so they all lie flat.
    for (int k = 0; k < 6; ++k) {
        float a = k * 1.047f;
        p.Ellipse({x + std::cos(a) * r * 0.45f, y + std::sin(a) * r * 0.45f}, {r * 0.16f, r * 0.11f}, Color::Hex(0xFCE3A0));
    }
}
// Ring centres its band on the radius, so the shape reaches 1.14 r. At the icon's r of 36 that is
// about 41, still inside the 48 available.
void PepperRing(Painter& p, float x, float y, float r) { p.Ring({x, y}, r, r * 0.28f, Color::Hex(0x2F9A37)); }
void Mushroom(Painter& p, float x, float y, float r) {
    p.Ellipse({x, y - r * 0.25f}, {r, r * 0.65f}, Color::Hex(0xC9A27A));
    // The stem starts at y while the cap reaches down to y + 0.4 r, and this overlap leaves no gap
    // between them.
    p.RoundRect({x - r * 0.3f, y, r * 0.6f, r * 0.8f}, r * 0.2f, Color::Hex(0xE8D3B5));
}
void OnionRing(Painter& p, float x, float y, float r) {
    p.Ring({x, y}, r, r * 0.18f, Color::Hex(0xC586C8));
    p.Ring({x, y}, r * 0.6f, r * 0.14f, Color::Hex(0xE2B8E0));
}
// The band is wide enough to leave a hole of 0.775 r, so the picture below shows through the
// olive's middle.
void Olive(Painter& p, float x, float y, float r) { p.Ring({x, y}, r, r * 0.45f, Color::Hex(0x1E1B1C)); }
void Pepperoni(Painter& p, float x, float y, float r) {
    p.Circle({x, y}, r, Color::Hex(0xA8261B));
    // Steps of 1.9 radians do not divide the circle evenly, so the specks look irregular: three
    // gaps of about 109 degrees and one of about 33.
    for (int k = 0; k < 4; ++k) p.Circle({x + std::cos(k * 1.9f) * r * 0.5f, y + std::sin(k * 1.9f) * r * 0.5f}, r * 0.13f, Color::Hex(0xE3A38A));
}
void Basil(Painter& p, float x, float y, float r) {
    p.Ellipse({x, y}, {r, r * 0.5f}, Color::Hex(0x2C7A2B));
    // The vein is 3 pixels wide whatever r is, so it looks relatively finer on the icon than on
    // the pizza.
    p.Line({x - r * 0.8f, y}, {x + r * 0.8f, y}, 3, Color::Hex(0x6BBF59));
}
void Jalapeno(Painter& p, float x, float y, float r) {
    p.Ring({x, y}, r, r * 0.3f, Color::Hex(0x3F8F2F));
    p.Circle({x, y}, r * 0.25f, Color::Hex(0xE9E7B5));
}

using Item = void (*)(Painter&, float, float, float);
// The position in the array is the variant that Of picks: 1 is PepperRing and 4 wraps to Tomato.
// Keep all four entries filled, since a missing one would be a null function pointer that the
// callbacks call unchecked.
const std::array<Item, 4> kVeges = {Tomato, PepperRing, Mushroom, OnionRing};
const std::array<Item, 4> kToppings = {Olive, Pepperoni, Basil, Jalapeno};

void RegisterPizzaParts() {
    RegisterDrawing("3_Pizza/Tray", {520, 420, 100, [](Painter& p, int) {
        // A wooden peel: board with grain and a handle notch.
        p.RoundRect({6, 10, 508, 404}, 60, Color::Hex(0x8A5A2E));
        p.RoundRect({14, 16, 492, 388}, 54, Color::Hex(0xC88B4E));
        // The grain lines drop 10 pixels from left to right; the last starts at y 360, well inside
        // the board.
        for (int i = 0; i < 7; ++i) p.Line({40, 60.0f + i * 50}, {480, 70.0f + i * 50}, 3, Color::Hex(0xB07640));
        p.Circle({260, 30}, 10, Color::Hex(0x6B4222));
    }});
    RegisterDrawing("3_Pizza/Dough", {420, 420, 100, [](Painter& p, int) {
        p.Circle({210, 210}, 206, Color::Hex(0xD9A85F));  // the crust
        // The smaller disc leaves a crust 20 pixels wide.
        p.Circle({210, 210}, 186, Color::Hex(0xF4DDAA));
        Scatter(40, 210, 210, 170, [&](float x, float y, int i) { p.Circle({x, y}, 3 + i % 3, Color::Hex(0xE9CC90)); });
    }});
    // The same dough out of the oven: a puffed, golden-brown crust with darker blisters
    // and a toasted rim; the middle (under sauce and cheese) turns a warmer tan.
    RegisterDrawing("3_Pizza/DoughBaked", {420, 420, 100, [](Painter& p, int) {
        p.Circle({210, 210}, 207, Color::Hex(0x8A4E1C));  // the toasted outer edge
        p.Circle({210, 210}, 199, Color::Hex(0xB8702E));
        // The band covers radius 189 to 197, leaving thin lines of the darker brown on both sides
        // of it.
        p.Ring({210, 210}, 193, 8, Color::Hex(0xD08A3C));  // the puffed ridge catches the heat
        for (int i = 0; i < 28; ++i) {
            // 28 steps of 0.2244 make one full turn, and the small extra shift, which repeats
            // every three blisters, breaks up the even spacing.
            const float a = i * 0.2244f + (i % 3) * 0.05f;
            const float r = 196 + (i % 4) * 2.0f;
            p.Ellipse({210 + std::cos(a) * r, 210 + std::sin(a) * r}, {7.0f + i % 3 * 2, 4.5f}, Color::Hex(0x5E3212));
        }
        p.Circle({210, 210}, 184, Color::Hex(0xE3B577));
        // The same count, centre and radius as on the raw dough, so the specks stay in place when
        // the pictures are swapped and only their colour changes.
        Scatter(40, 210, 210, 170, [&](float x, float y, int i) { p.Circle({x, y}, 3 + i % 3, Color::Hex(0xC98F4E)); });
    }});
    RegisterDrawing("3_Pizza/Roller", {480, 80, 100, [](Painter& p, int) {
        p.RoundRect({0, 28, 80, 24}, 12, Color::Hex(0x8A5A2E));    // handles
        p.RoundRect({400, 28, 80, 24}, 12, Color::Hex(0x8A5A2E));
        // Painted after the handles, whose inner ends run 10 pixels under the pin and are hidden
        // by it.
        p.RoundRect({70, 6, 340, 68}, 30, Color::Hex(0xD9A566));   // the pin
        p.Line({90, 22}, {390, 22}, 6, {1, 1, 1, 0.3f});
    }});
    RegisterDrawing("3_Pizza/Flour", {440, 440, 100, [](Painter& p, int) {
        // The farthest dot reaches about 217 pixels from the centre, so the flour is not cut off
        // at the picture's edge of 220.
        Scatter(70, 220, 220, 210, [&](float x, float y, int i) { p.Circle({x, y}, 4 + i % 5, {1, 1, 1, 0.75f}); });
    }});
    // The sauce spread on the dough: also the painting canvas's source picture.
    RegisterDrawing("3_Pizza/Sauces/SauceDoughLayer", {160, 160, 160 / 3.8f, [](Painter& p, int v) {
        Color c = Of(kSauce, v);
        p.Circle({80, 80}, 79, c);
        Scatter(36, 80, 80, 70, [&](float x, float y, int i) {
            // Specks alternate between darker and lighter sauce. A factor of 1.25 may push a
            // channel past 1, which Painter limits to full brightness. White cream would become
            // plain white that way, so it gets a fixed beige instead.
            p.Circle({x, y}, 2.5f + i % 3, v % 4 == 2 ? Color::Hex(0xE2D6B8) : Shade(c, i % 2 ? 0.75f : 1.25f));
        });
    }});
    RegisterDrawing("3_Pizza/Sauces/BowlInnerLayer", {200, 70, 100, [](Painter& p, int v) {
        Color c = Of(kSauce, v);
        p.Ellipse({100, 35}, {96, 30}, c);
        p.Ellipse({80, 28}, {40, 10}, {1, 1, 1, 0.25f});
    }});
    RegisterDrawing("3_Pizza/Sauces/BowlFront", {220, 110, 100, [](Painter& p, int v) {
        static const std::array<Color, 4> glaze = {Color::Hex(0x3E7CB1), Color::Hex(0xF2F2F2), Color::Hex(0xE9C46A), Color::Hex(0xE76F51)};
        Color c = Of(glaze, v);
        // The darker shape shows only at the sides and bottom, because both shapes share the top
        // edge at y 10.
        p.Polygon({{4, 10}, {216, 10}, {180, 100}, {40, 100}}, Shade(c, 0.8f));
        p.Polygon({{10, 10}, {210, 10}, {176, 92}, {44, 92}}, c);
        p.Line({30, 40}, {190, 40}, 6, {1, 1, 1, 0.35f});
    }});
    RegisterDrawing("3_Pizza/Sauces/Bowl", {220, 120, 100, [](Painter& p, int) {
        p.Ellipse({110, 60}, {106, 44}, Color::Hex(0x2E2A33));
    }});
    RegisterDrawing("3_Pizza/Sauces/Spoon", {100, 160, 100, [](Painter& p, int) {
        p.Line({50, 6}, {50, 100}, 16, Color::Hex(0x9A6B3F));
        p.Ellipse({50, 122}, {34, 30}, Color::Hex(0xB98552));
        p.Ellipse({50, 122}, {26, 22}, Color::Hex(0xCF9C68));
    }});
    RegisterDrawing("3_Pizza/Sauces/SauceIcon", {96, 96, 100, [](Painter& p, int v) {
        Color c = Of(kSauce, v);
        p.Ellipse({48, 44}, {40, 16}, c);
        // The white bowl covers the lower half of the sauce ellipse, leaving the upper half
        // visible above its rim.
        p.Polygon({{8, 44}, {88, 44}, {72, 84}, {24, 84}}, Color::Hex(0xF4F1EA));
        p.Circle({48, 26}, 14, c);
    }});

    RegisterDrawing("3_Pizza/Cheese/Bowl", {240, 130, 100, [](Painter& p, int) {
        p.Ellipse({120, 60}, {114, 48}, Color::Hex(0x35506B));
    }});
    RegisterDrawing("3_Pizza/Cheese/InBowl", {210, 90, 100, [](Painter& p, int) {
        Scatter(60, 105, 45, 44, [&](float x, float y, int i) {
            // Stretches the round scatter into a wide heap: x from about 61 to 149 becomes about
            // 21 to 188, with the centre staying near 105.
            p.Line({x * 1.9f - 95, y}, {x * 1.9f - 85, y + 8}, 7, i % 2 ? Color::Hex(0xFFD34D) : Color::Hex(0xFFE680));
        });
    }});
    RegisterDrawing("3_Pizza/Cheese/BowlFront", {240, 110, 100, [](Painter& p, int) {
        p.Polygon({{4, 8}, {236, 8}, {196, 104}, {44, 104}}, Color::Hex(0x4D7399));
        p.Line({26, 34}, {214, 34}, 6, {1, 1, 1, 0.3f});
    }});
    // Fresh grated cheese, before the oven: pale shreds lying every which way, the sauce
    // showing between them.
    RegisterDrawing("3_Pizza/Cheese/Layer", {400, 400, 100, [](Painter& p, int) {
        Scatter(150, 200, 200, 165, [&](float x, float y, int i) {
            const float a = i * 1.37f;
            // Half lengths of 9, 11, 13 or 15. The shred extends equally both ways from its point,
            // so turning it does not move its centre.
            const float half = 9.0f + i % 4 * 2;
            p.Line({x - std::cos(a) * half, y - std::sin(a) * half}, {x + std::cos(a) * half, y + std::sin(a) * half}, 6,
                   i % 3 ? Color::Hex(0xFFF1B8) : Color::Hex(0xFFE27A));
        });
    }});
    // The cheese melted in the oven: the shreds run together into one glossy sheet that
    // stops short of the crust, with toasted brown bubbles and a shine.
    RegisterDrawing("3_Pizza/Cheese/Melted", {400, 400, 100, [](Painter& p, int) {
        // The points lie roughly 34 pixels apart and the discs have radii of 26 to 35, so they
        // overlap into one sheet. It ends about 184 from the centre, short of the crust.
        Scatter(60, 200, 200, 150, [&](float x, float y, int i) { p.Circle({x, y}, 26 + (i * 7) % 10, {1, 0.86f, 0.42f, 0.95f}); });
        // A separate pass after the sheet is finished; in a shared loop, later cheese discs would
        // cover earlier bubbles.
        Scatter(26, 200, 200, 150, [&](float x, float y, int i) {
            p.Circle({x + 6, y - 4}, 6.0f + i % 4 * 2, {0.78f, 0.47f, 0.14f, 0.85f});
            p.Circle({x + 4, y - 6}, 2.5f, {0.55f, 0.3f, 0.08f, 0.8f});
        });
        Scatter(10, 200, 200, 120, [&](float x, float y, int) { p.Ellipse({x - 8, y + 6}, {10, 4}, {1, 1, 0.9f, 0.55f}); });
    }});
    // How much of the sauce is spread: a ring around the dough that fills clockwise from
    // the top, variant n showing n / kSauceRingSteps of it.
    RegisterDrawing("3_Pizza/SauceRing", {480, 480, 100, [](Painter& p, int v) {
        const float cx = 240, cy = 240, r = 226;
        p.Ring({cx, cy}, r, 18, {0, 0, 0, 0.2f});
        const int filled = std::clamp(v, 0, kSauceRingSteps);
        // Multiplies before dividing, since whole-number division of filled by the step count
        // would give 0 until the ring is full.
        const int dots = 180 * filled / kSauceRingSteps;
        // The test on filled keeps an empty ring empty; without it the dot for i = 0 would still
        // appear at the top.
        for (int i = 0; i <= dots && filled > 0; ++i) {
            // Dots sit 2 degrees apart, about 8 pixels along the ring, so with a radius of 8 they
            // merge into a solid band.
            const float a = 2 * kPi * static_cast<float>(i) / 180;
            // Sine for x and minus cosine for y start at the top and go clockwise with y down: i =
            // 45 is a quarter turn, at the far right.
            p.Circle({cx + r * std::sin(a), cy - r * std::cos(a)}, 8, Color::Hex(0x43C463));
        }
    }});
    RegisterDrawing("3_Pizza/Cheese/Flake", {24, 24, 100, [](Painter& p, int) {
        p.Line({4, 18}, {20, 6}, 7, Color::Hex(0xFFE27A));
    }});

    RegisterDrawing("3_Pizza/VegeToppings/Vege", {400, 400, 100, [](Painter& p, int v) {
        Item item = Of(kVeges, v);
        Scatter(11, 200, 200, 150, [&](float x, float y, int) { item(p, x, y, 30); });
    }});
    // Uses the same painting functions as the pieces on the pizza, so a change to one of them
    // shows in both places.
    RegisterDrawing("3_Pizza/VegeToppings/VegeIcon", {96, 96, 100, [](Painter& p, int v) { Of(kVeges, v)(p, 48, 48, 36); }});
    RegisterDrawing("3_Pizza/Toppings/Topping", {400, 400, 100, [](Painter& p, int v) {
        Item item = Of(kToppings, v);
        // The shift keeps toppings from landing on the vegetables, as both spirals start at angle
        // 0. The first vegetable is near (232, 200); the first topping would be near (230, 200)
        // but moves to about (242, 191).
        Scatter(14, 200, 200, 160, [&](float x, float y, int) { item(p, x + 12, y - 9, 20); });
    }});
    RegisterDrawing("3_Pizza/Toppings/ToppingIcon", {96, 96, 100, [](Painter& p, int v) { Of(kToppings, v)(p, 48, 48, 34); }});
}

/// The oven: a steel box with a window at the top (where the pizza bakes), dials and a drawer.
void PaintOven(Painter& p, bool open) {
    p.RoundRect({4, 4, 632, 812}, 40, Color::Hex(0x3A3D44));
    p.RoundRect({14, 14, 612, 792}, 34, Color::Hex(0x8D949E));
    // Only the part above the dials depends on the door. The body before it and the controls after
    // it are shared, so the two pictures line up when one replaces the other.
    if (open) {
        p.RoundRect({60, 22, 520, 262}, 20, Color::Hex(0x2A1A12));          // the hot inside
        p.RoundRect({80, 40, 480, 226}, 16, Color::Hex(0x7A3A16));
        p.Line({90, 230}, {550, 230}, 6, Color::Hex(0xB0B0B0));              // the rack
        // The folded door ends at y 336, clear of the dials, which begin at 372.
        p.RoundRect({50, 296, 540, 40}, 12, Color::Hex(0x5B616B));           // the door, folded down
    } else {
        p.RoundRect({50, 22, 540, 270}, 24, Color::Hex(0x23262C));           // the door
        p.RoundRect({90, 52, 460, 200}, 16, Color::Hex(0x3B2A22));           // its window
        p.Line({120, 70}, {200, 150}, 10, {1, 1, 1, 0.15f});
        p.RoundRect({180, 300, 280, 24}, 12, Color::Hex(0xD9DDE2));          // the handle
    }
    for (int i = 0; i < 3; ++i) {
        p.Circle({170.0f + i * 150, 410}, 38, Color::Hex(0x2B2E34));
        p.Line({170.0f + i * 150, 410}, {170.0f + i * 150 + 20, 385}, 8, Color::Hex(0xE0E0E0));
    }
    p.Circle({560, 410}, 12, Color::Hex(0xFF5533));
    p.RoundRect({50, 500, 540, 280}, 24, Color::Hex(0x6E757F));
    p.RoundRect({220, 530, 200, 22}, 11, Color::Hex(0xD9DDE2));
}

void RegisterOvenAndGame() {
    RegisterDrawing("3_Pizza/Oven/Open", {640, 820, 100, [](Painter& p, int) { PaintOven(p, true); }});
    RegisterDrawing("3_Pizza/Oven/Close", {640, 820, 100, [](Painter& p, int) { PaintOven(p, false); }});
    RegisterDrawing("3_Pizza/Oven/Glow", {460, 200, 100, [](Painter& p, int) {
        p.Ellipse({230, 100}, {226, 96}, {1, 0.45f, 0.1f, 0.55f});
        // The smaller, brighter ellipse over the wide faint one makes the glow fade outwards in
        // two steps.
        p.Ellipse({230, 110}, {170, 60}, {1, 0.75f, 0.25f, 0.8f});
    }});
    RegisterDrawing("3_Pizza/MiniGame/Bg", {216, 384, 21, [](Painter& p, int) {
        // Must come first, because the gradient paints over the whole texture.
        p.VerticalGradient(Color::Hex(0x8FD3FF), Color::Hex(0xDDF3C9));
        // A market awning along the top, above the row of icons.
        for (int i = 0; i < 9; ++i) p.Polygon({{i * 24.0f, 20}, {i * 24.0f + 24, 20}, {i * 24.0f + 12, 34}}, i % 2 ? Color::Hex(0xE63946) : Color::Hex(0xFFFFFF));
        // Overlaps the top 2 pixels of the awning's triangles, so no sky shows between them and
        // the strip.
        p.RoundRect({0, 0, 216, 22}, 0, Color::Hex(0xE63946));
        p.RoundRect({0, 330, 216, 54}, 0, Color::Hex(0x6BAA3D));
    }});
    RegisterDrawing("3_Pizza/MiniGame/Basket", {200, 130, 100, [](Painter& p, int) {
        p.Ring({100, 40}, 70, 10, Color::Hex(0x7A4B22));
        // The body hides the lower half of the ring, whose upper half serves as the handle.
        p.Polygon({{10, 40}, {190, 40}, {165, 126}, {35, 126}}, Color::Hex(0xB9793A));
        // Each band is 5 pixels shorter at both ends than the one above, following the basket's
        // taper.
        for (int i = 0; i < 4; ++i) p.Line({20.0f + i * 5, 60.0f + i * 20}, {180.0f - i * 5, 60.0f + i * 20}, 5, Color::Hex(0x8C5526));
    }});
    // The kinds to catch: tomato, onion, bell pepper, mushroom, broccoli.
    RegisterDrawing("3_Pizza/MiniGame/Vegetable", {96, 96, 100, [](Painter& p, int v) {
        // Wraps like Of but over five kinds, negative numbers included, so the default case is
        // reached only for 4, the broccoli.
        switch (((v % 5) + 5) % 5) {
            case 0:
                p.Circle({48, 52}, 38, Color::Hex(0xE0302A));
                p.Polygon({{36, 14}, {48, 24}, {60, 14}, {54, 28}, {42, 28}}, Color::Hex(0x2E8B3A));
                break;
            case 1:
                p.Circle({48, 54}, 36, Color::Hex(0xB86BB5));
                p.Polygon({{42, 20}, {54, 20}, {48, 4}}, Color::Hex(0x7BB661));
                p.Line({30, 40}, {38, 80}, 3, Color::Hex(0xE3B7E0));
                break;
            case 2:
                p.RoundRect({16, 22, 64, 68}, 26, Color::Hex(0xF4B400));
                p.Line({48, 22}, {48, 6}, 8, Color::Hex(0x2E7D32));
                break;
            case 3:
                p.Ellipse({48, 40}, {40, 24}, Color::Hex(0xB5835A));
                p.RoundRect({34, 46, 28, 42}, 10, Color::Hex(0xEADBC8));
                break;
            default:
                // The stalk goes first so that the florets overlap its top.
                p.RoundRect({40, 50, 16, 40}, 6, Color::Hex(0x6E9E3A));
                p.Circle({30, 40}, 20, Color::Hex(0x2F7D32));
                p.Circle({66, 40}, 20, Color::Hex(0x2F7D32));
                p.Circle({48, 26}, 22, Color::Hex(0x3C9A3E));
                break;
        }
    }});
    RegisterDrawing("3_Pizza/Popup", {430, 380, 100, [](Painter& p, int) {
        p.RoundRect({0, 0, 430, 380}, 40, Color::Hex(0xE07A3F));
        p.RoundRect({10, 10, 410, 360}, 34, Color::Hex(0xFFF3DC));
    }});
}

}  // namespace

// The two halves register different names and neither relies on the other's pictures.
void RegisterPizzaArt() {
    RegisterPizzaParts();
    RegisterOvenAndGame();
}

}  // namespace sizzle
