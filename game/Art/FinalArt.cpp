// Pictures of the food-ready scene and the final live screen: backdrop, shine, buttons, the reward popup, coins and crumbs.
#include <cmath>

#include "game/Art/ArtCatalogue.h"

namespace sizzle {

using namespace engine;

// Ties picture names to painter lambdas, each given beside the size of its canvas and working in
// pixels from the top-left corner. The lambdas capture nothing and ignore the variant number, so a
// name has a single look. Within a lambda later shapes cover earlier ones, which is how rims,
// faces and highlights are layered; reordering the calls changes the picture.
void RegisterFinalArt() {
    RegisterDrawing("FinalScene/Backdrop", {108, 192, 10, [](Painter& p, int) {
        p.VerticalGradient(Color::Hex(0xFFD36E), Color::Hex(0xFF7B54));
        // Multiplying and wrapping scatters the dots without random numbers, so the backdrop comes
        // out the same each time. Dot 3 lands at (123 % 108, 201 % 192) = (15, 9).
        for (int i = 0; i < 14; ++i)
            p.Circle({static_cast<float>((i * 41) % 108), static_cast<float>((i * 67) % 192)}, 2.0f + i % 3,
                     {1, 1, 1, 0.25f});
    }});
    // Rays behind the dish: twelve soft wedges around a bright centre.
    RegisterDrawing("FinalScene/Shine", {400, 400, 50, [](Painter& p, int) {
        for (int i = 0; i < 12; ++i) {
            // Wedges start every 30 degrees but span about 13, which leaves the gaps between rays.
            float a0 = i * kPi / 6, a1 = a0 + kPi / 14;
            p.Polygon({{200, 200}, {200 + 200 * std::cos(a0), 200 + 200 * std::sin(a0)},
                       {200 + 200 * std::cos(a1), 200 + 200 * std::sin(a1)}},
                      {1, 1, 0.85f, 0.35f});
        }
        p.Circle({200, 200}, 90, {1, 1, 0.9f, 0.35f});
    }});
    RegisterDrawing("FinalScene/Sparkle", {32, 32, 100, [](Painter& p, int) {
        p.Polygon({{16, 0}, {20, 12}, {32, 16}, {20, 20}, {16, 32}, {12, 20}, {0, 16}, {12, 12}}, Color::White());
    }});
    RegisterDrawing("UI/GoLiveBtn", {200, 80, 100, [](Painter& p, int) {
        p.RoundRect({0, 6, 200, 74}, 36, Color::Hex(0xB0122B));
        // The face ends at y 72 and the dark shape at 80, leaving an 8 pixel lip.
        p.RoundRect({0, 0, 200, 72}, 36, Color::Hex(0xFF2E4C));
        p.Circle({20, 36}, 8, Color::White());
    }});
    RegisterDrawing("UI/PopupCard", {180, 200, 100, [](Painter& p, int) {
        p.RoundRect({0, 0, 180, 200}, 24, Color::Hex(0xFFF6E5));
        p.RoundRect({0, 0, 180, 40}, 20, Color::Hex(0xB84A08));
    }});
    RegisterDrawing("UI/OkBtn", {120, 60, 100, [](Painter& p, int) {
        p.RoundRect({0, 4, 120, 56}, 26, Color::Hex(0x1B5E20));
        p.RoundRect({0, 0, 120, 54}, 26, Color::Hex(0x2E7D32));
    }});
    RegisterDrawing("UI/Coin", {64, 64, 100, [](Painter& p, int) {
        p.Circle({32, 32}, 30, Color::Hex(0xC98A00));
        p.Circle({32, 30}, 26, Color::Hex(0xFFC83D));
        p.RoundRect({27, 16, 10, 28}, 4, Color::Hex(0xC98A00));
    }});
    RegisterDrawing("FinalScene/Crumb", {16, 16, 100, [](Painter& p, int) { p.Circle({8, 8}, 7, Color::Hex(0xD9A05B)); }});
}

}  // namespace sizzle
