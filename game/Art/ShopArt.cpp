// The pictures of the lucky wheels and the locked items: wheels with their prizes, pointer, lock, price plate.
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "game/Art/ArtCatalogue.h"
#include "game/Scripts/1_LIveScreen/WheelPrizes.h"

namespace sizzle {

using namespace engine;

namespace {

constexpr float kDeg = std::numbers::pi_v<float> / 180;
constexpr Color kBrown = Color::Hex(0x6B2F1A);
constexpr Color kInk = Color::Hex(0x2B140A);

/// The unit vector `degrees` clockwise from the top, in texture pixels (y down).
Vec2 Clockwise(float degrees) {
    return {std::sin(degrees * kDeg), -std::cos(degrees * kDeg)};
}

// Seven-segment digits: which of the strokes a..g each digit lights.
constexpr const char* kDigitStrokes[] = {"abcdef", "bc", "abged", "abgcd", "fgbc",
                                         "afgcd",  "afgedc", "abc", "abcdefg", "abcdfg"};

/// Paints `number` centred at `centre`, upright along the direction `degrees` clockwise
/// from the top, each digit `h` pixels high, with a light outline so it reads on any segment.
void PaintNumber(Painter& p, int number, Vec2 centre, float degrees, float h) {
    std::string digits = std::to_string(number);
    float w = h * 0.5f, gap = h * 0.22f;
    float total = digits.size() * w + (digits.size() - 1) * gap;
    Vec2 up = Clockwise(degrees), right = Clockwise(degrees + 90);
    auto at = [&](float x, float y) {  // x right, y down from the number's top-left corner
        return Vec2{centre.x + right.x * (x - total / 2) - up.x * (y - h / 2),
                    centre.y + right.y * (x - total / 2) - up.y * (y - h / 2)};
    };
    auto stroke = [&](char s, float x0) -> std::pair<Vec2, Vec2> {
        switch (s) {
            case 'a': return {at(x0, 0), at(x0 + w, 0)};
            case 'b': return {at(x0 + w, 0), at(x0 + w, h / 2)};
            case 'c': return {at(x0 + w, h / 2), at(x0 + w, h)};
            case 'd': return {at(x0, h), at(x0 + w, h)};
            case 'e': return {at(x0, h / 2), at(x0, h)};
            case 'f': return {at(x0, 0), at(x0, h / 2)};
            default: return {at(x0, h / 2), at(x0 + w, h / 2)};
        }
    };
    for (int pass = 0; pass < 2; ++pass)
        for (size_t i = 0; i < digits.size(); ++i) {
            float x0 = i * (w + gap);
            for (const char* s = kDigitStrokes[digits[i] - '0']; *s; ++s) {
                auto [a, b] = stroke(*s, x0);
                if (pass == 0) p.Line(a, b, h * 0.26f, Color::White());
                else p.Line(a, b, h * 0.13f, kInk);
            }
        }
}

/// A wheel of eight segments: segment k spans [from(k), from(k) + 45) degrees clockwise
/// from the top and is labelled with `prize(k)`. Under the fixed pointer at the top, a
/// wheel turned by a stop angle a shows the segment at a degrees clockwise from the top.
template <typename From, typename Prize>
void PaintWheel(Painter& p, From from, Prize prize) {
    const unsigned colours[] = {0xF25F5C, 0xFFE066, 0x5DA9E9, 0x70C1B3, 0xC39BD3, 0xFF9F1C, 0x7BD389, 0xF7A1C4};
    const Vec2 c{256, 256};
    p.Circle(c, 254, kBrown);
    for (int k = 0; k < 8; ++k) {
        std::vector<Vec2> wedge{c};
        for (int s = 0; s <= 12; ++s) {
            Vec2 d = Clockwise(from(k) + 45.0f * s / 12);
            wedge.push_back({c.x + 236 * d.x, c.y + 236 * d.y});
        }
        p.Polygon(wedge, Color::Hex(colours[k]));
        Vec2 edge = Clockwise(from(k));
        p.Line(c, {c.x + 236 * edge.x, c.y + 236 * edge.y}, 4, kBrown);
    }
    for (int k = 0; k < 8; ++k) {
        float middle = from(k) + 22.5f;
        Vec2 d = Clockwise(middle);
        PaintNumber(p, prize(k), {c.x + 160 * d.x, c.y + 160 * d.y}, middle, 44);
    }
    for (int i = 0; i < 16; ++i) {
        Vec2 d = Clockwise(i * 22.5f);
        p.Circle({c.x + 245 * d.x, c.y + 245 * d.y}, 5, Color::Hex(0xFFF4E0));
    }
    p.Circle(c, 34, Color::Hex(0xFFF4E0));
    p.Circle(c, 18, kBrown);
}

}  // namespace

void RegisterShopArt() {
    // The eased wheel's segments are centred on multiples of 45°.
    RegisterDrawing("UI/Wheel/Eased", {512, 512, 100, [](Painter& p, int) {
                        PaintWheel(p, [](int k) { return k * 45.0f - 22.5f; },
                                   [](int k) { return EasedWheelPrize(StopAngle(k * 45.0f)); });
                    }});
    // The curve wheel's segments begin at multiples of 45°.
    RegisterDrawing("UI/Wheel/Curve", {512, 512, 100, [](Painter& p, int) {
                        PaintWheel(p, [](int k) { return k * 45.0f; },
                                   [](int k) { return CurveWheelPrize(k * 45.0f + 22.5f, 8); });
                    }});
    RegisterDrawing("UI/Wheel/Pointer", {90, 110, 100, [](Painter& p, int) {
                        p.Polygon({{4, 4}, {86, 4}, {45, 106}}, Color::White());
                        p.Polygon({{14, 12}, {76, 12}, {45, 90}}, Color::Hex(0xE63946));
                        p.Circle({45, 26}, 9, Color::White());
                    }});
    // A dark veil over a locked item with a golden padlock above the price.
    RegisterDrawing("UI/Shop/Lock", {96, 96, 100, [](Painter& p, int) {
                        p.RoundRect({0, 0, 96, 96}, 18, {0.1f, 0.05f, 0.02f, 0.55f});
                        p.Ring({48, 30}, 13, 6, Color::Hex(0xFFD166));
                        p.RoundRect({30, 32, 36, 28}, 6, Color::Hex(0xFFD166));
                        p.Circle({48, 44}, 4, Color::Hex(0x6B4A00));
                    }});
    RegisterDrawing("UI/Shop/PricePlate", {160, 50, 100, [](Painter& p, int) {
                        p.RoundRect({0, 0, 160, 50}, 24, Color::Hex(0xFFD166));
                        p.RoundRect({3, 3, 154, 44}, 21, Color::Hex(0x4A2412));
                    }});
}

}  // namespace sizzle
