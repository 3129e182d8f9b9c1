// Small pictures of the five dishes, for buttons and badges.
#include "game/Art/ShowFoodArt.h"

namespace sizzle {

using namespace engine;

namespace {

Color C(unsigned hex) {
    return Color::Hex(hex);
}

/// Points and boxes of a picture measured in its circle's radius about its centre.
struct IconFrame {
    Painter& p;
    Vec2 c;
    float r;
    // Negative y is up, since y grows downwards: about (50, 50) with radius 40, at(0, -0.3f) gives
    // (50, 38).
    Vec2 at(float x, float y) const { return c + Vec2{x, y} * r; }
    // Takes two opposite corners, while RoundRect wants a corner and a size; the rounding scales
    // with the radius too, so the picture keeps its shape at any size.
    void box(float x0, float y0, float x1, float y1, float round, unsigned hex) const {
        p.RoundRect({c.x + x0 * r, c.y + y0 * r, (x1 - x0) * r, (y1 - y0) * r}, round * r, C(hex));
    }
};

}  // namespace

void PaintBurgerIcon(Painter& p, Vec2 c, float r) {
    const IconFrame f{p, c, r};
    p.Ellipse(f.at(0, -0.3f), Vec2{0.8f, 0.42f} * r, C(0xE9A23B));
    // Painted after the top bun to cover its lower edge; each layer below starts at or above the
    // end of the one before, so no gap shows.
    f.box(-0.85f, -0.15f, 0.85f, 0.08f, 0.1f, 0x6A994E);
    f.box(-0.8f, 0.05f, 0.8f, 0.32f, 0.12f, 0x6F3B1F);
    f.box(-0.78f, 0.32f, 0.78f, 0.58f, 0.2f, 0xE9A23B);
    for (float x : {-0.35f, 0.0f, 0.35f})
        p.Ellipse(f.at(x, -0.45f), Vec2{0.06f, 0.03f} * r, C(0xFFF4D6));
}

void PaintPizzaIcon(Painter& p, Vec2 c, float r) {
    const IconFrame f{p, c, r};
    // A slice.
    p.Polygon({f.at(-0.75f, -0.55f), f.at(0.75f, -0.55f), f.at(0, 0.85f)}, C(0xFFD166));
    f.box(-0.82f, -0.72f, 0.82f, -0.45f, 0.12f, 0xC8813A);
    for (Vec2 d : {Vec2{-0.3f, -0.2f}, Vec2{0.28f, -0.15f}, Vec2{0, 0.3f}})
        p.Circle(f.at(d.x, d.y), 0.14f * r, C(0xD62828));
}

void PaintTanghuluIcon(Painter& p, Vec2 c, float r) {
    const IconFrame f{p, c, r};
    // Glossy red fruit on a stick.
    p.Line(f.at(0, 0.95f), f.at(0, -0.9f), 0.08f * r, C(0xC8A165));
    for (int i = 0; i < 4; ++i) {
        // Centres fall at -0.62, -0.22, 0.18 and 0.58. The 0.4 step is less than the 0.44
        // diameter, so neighbours overlap and the stick, painted first, shows only at its two
        // ends.
        Vec2 fruit = f.at(0, -0.62f + i * 0.4f);
        p.Circle(fruit, 0.22f * r, C(i % 2 ? 0xE63946 : 0xD00000));
        p.Circle(fruit + Vec2{-0.08f, -0.08f} * r, 0.07f * r, {1, 1, 1, 0.7f});
    }
}

void PaintMalatangIcon(Painter& p, Vec2 c, float r) {
    const IconFrame f{p, c, r};
    // A bowl of red broth.
    p.Ellipse(f.at(0, -0.1f), Vec2{0.85f, 0.3f} * r, C(0xC1121F));
    // The rim runs through the middle of the broth's ellipse, so painting the bowl second hides
    // the lower half and leaves the surface showing above it.
    p.Polygon({f.at(-0.9f, -0.1f), f.at(0.9f, -0.1f), f.at(0.55f, 0.65f), f.at(-0.55f, 0.65f)}, C(0xF4F1DE));
    for (Vec2 d : {Vec2{-0.4f, -0.15f}, Vec2{0.1f, -0.2f}, Vec2{0.45f, -0.1f}})
        p.Circle(f.at(d.x, d.y), 0.11f * r, C(0x6A994E));
    p.Line(f.at(0.2f, -0.3f), f.at(0.75f, -0.85f), 0.07f * r, C(0x8D6E63));
}

void PaintJuiceIcon(Painter& p, Vec2 c, float r) {
    const IconFrame f{p, c, r};
    // A glass with a straw.
    p.Line(f.at(0.15f, -0.4f), f.at(0.45f, -0.95f), 0.08f * r, C(0xFF4D6D));
    p.Polygon({f.at(-0.5f, -0.55f), f.at(0.5f, -0.55f), f.at(0.38f, 0.8f), f.at(-0.38f, 0.8f)}, C(0xE0F4FF));
    // Slightly narrower than the glass at both heights, which leaves a thin wall of glass on each
    // side.
    p.Polygon({f.at(-0.45f, -0.25f), f.at(0.45f, -0.25f), f.at(0.36f, 0.72f), f.at(-0.36f, 0.72f)}, C(0xFF9F1C));
    p.Circle(f.at(-0.45f, -0.5f), 0.22f * r, C(0xFFE066));
}

}  // namespace sizzle
