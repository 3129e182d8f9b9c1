// Small pictures of the five dishes, for buttons and badges.
#include "game/Art/ShowFoodArt.h"

namespace sizzle {

using namespace engine;

namespace {

Color C(unsigned hex) {
    return Color::Hex(hex);
}

}  // namespace

void PaintFood(Painter& p, int food, Vec2 c, float r) {
    auto at = [&](float x, float y) { return c + Vec2{x, y} * r; };
    auto box = [&](float x0, float y0, float x1, float y1, float round, unsigned hex) {
        p.RoundRect({c.x + x0 * r, c.y + y0 * r, (x1 - x0) * r, (y1 - y0) * r}, round * r, C(hex));
    };
    switch (food) {
        case 1:  // a pizza slice
            p.Polygon({at(-0.75f, -0.55f), at(0.75f, -0.55f), at(0, 0.85f)}, C(0xFFD166));
            box(-0.82f, -0.72f, 0.82f, -0.45f, 0.12f, 0xC8813A);
            for (Vec2 d : {Vec2{-0.3f, -0.2f}, Vec2{0.28f, -0.15f}, Vec2{0, 0.3f}})
                p.Circle(at(d.x, d.y), 0.14f * r, C(0xD62828));
            break;
        case 2:  // tanghulu: glossy red fruit on a stick
            p.Line(at(0, 0.95f), at(0, -0.9f), 0.08f * r, C(0xC8A165));
            for (int i = 0; i < 4; ++i) {
                Vec2 f = at(0, -0.62f + i * 0.4f);
                p.Circle(f, 0.22f * r, C(i % 2 ? 0xE63946 : 0xD00000));
                p.Circle(f + Vec2{-0.08f, -0.08f} * r, 0.07f * r, {1, 1, 1, 0.7f});
            }
            break;
        case 3:  // malatang: a bowl of red broth
            p.Ellipse(at(0, -0.1f), Vec2{0.85f, 0.3f} * r, C(0xC1121F));
            p.Polygon({at(-0.9f, -0.1f), at(0.9f, -0.1f), at(0.55f, 0.65f), at(-0.55f, 0.65f)},
                      C(0xF4F1DE));
            for (Vec2 d : {Vec2{-0.4f, -0.15f}, Vec2{0.1f, -0.2f}, Vec2{0.45f, -0.1f}})
                p.Circle(at(d.x, d.y), 0.11f * r, C(0x6A994E));
            p.Line(at(0.2f, -0.3f), at(0.75f, -0.85f), 0.07f * r, C(0x8D6E63));
            break;
        case 4:  // juice: a glass with a straw
            p.Line(at(0.15f, -0.4f), at(0.45f, -0.95f), 0.08f * r, C(0xFF4D6D));
            p.Polygon({at(-0.5f, -0.55f), at(0.5f, -0.55f), at(0.38f, 0.8f), at(-0.38f, 0.8f)},
                      C(0xE0F4FF));
            p.Polygon({at(-0.45f, -0.25f), at(0.45f, -0.25f), at(0.36f, 0.72f), at(-0.36f, 0.72f)},
                      C(0xFF9F1C));
            p.Circle(at(-0.45f, -0.5f), 0.22f * r, C(0xFFE066));
            break;
        default:  // burger
            p.Ellipse(at(0, -0.3f), Vec2{0.8f, 0.42f} * r, C(0xE9A23B));
            box(-0.85f, -0.15f, 0.85f, 0.08f, 0.1f, 0x6A994E);
            box(-0.8f, 0.05f, 0.8f, 0.32f, 0.12f, 0x6F3B1F);
            box(-0.78f, 0.32f, 0.78f, 0.58f, 0.2f, 0xE9A23B);
            for (float x : {-0.35f, 0.0f, 0.35f})
                p.Ellipse(at(x, -0.45f), Vec2{0.06f, 0.03f} * r, C(0xFFF4D6));
            break;
    }
}

}  // namespace sizzle
