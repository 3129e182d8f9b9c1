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

/// The unit vector `degrees` clockwise from the top, in texture pixels (y down).
Vec2 Clockwise(float degrees) {
    return {std::sin(degrees * kDeg), -std::cos(degrees * kDeg)};
}

/// A wheel of eight segments: segment k spans 45 degrees clockwise from the top around
/// WheelSegmentMiddle(eased, k). Under the fixed pointer at the top, a wheel turned by a
/// stop angle a shows the segment at a degrees clockwise from the top.
void PaintWheel(Painter& p, bool eased) {
    auto from = [eased](int k) { return WheelSegmentMiddle(eased, k) - 22.5f; };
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
    // The prizes are labels the wheel carries (LuckyWheelData), in the game's font.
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
                        PaintWheel(p, true);
                    }});
    // The curve wheel's segments begin at multiples of 45°.
    RegisterDrawing("UI/Wheel/Curve", {512, 512, 100, [](Painter& p, int) {
                        PaintWheel(p, false);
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
