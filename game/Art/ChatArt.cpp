// The live show's pictures: chat bubbles, viewer avatars, the camera flash glow and its sparkle.
#include <array>
#include <cmath>

#include "game/Art/ArtCatalogue.h"

namespace sizzle {

using namespace engine;

namespace {

// Bubbles are drawn white so the feed's bubble colours tint them.
void PaintBubble(Painter& p, int) {
    p.RoundRect({6, 4, 468, 84}, 36, {0, 0, 0, 0.18f});
    p.RoundRect({4, 0, 468, 84}, 36, Color::White());
    p.Polygon({{10, 52}, {0, 92}, {44, 70}}, Color::White());
}

void PaintAvatar(Painter& p, int variant) {
    static constexpr std::array<unsigned, 6> backs = {0x7FC8F8, 0xFF9F9F, 0xB8E986, 0xFFD166, 0xC3A6FF, 0x8FE3D1};
    static constexpr std::array<unsigned, 6> skins = {0xF5D0B5, 0xE0A98A, 0xC58C6B, 0xF7DCC6, 0x9C6B4E, 0xEFC4A4};
    static constexpr std::array<unsigned, 6> hairs = {0x3B2A20, 0xD9A441, 0x1E1E24, 0xB5482E, 0x6B4B3A, 0x4A3B6B};
    size_t v = static_cast<size_t>(variant < 0 ? 0 : variant) % backs.size();
    p.Circle({48, 48}, 46, Color::Hex(backs[v]));
    p.Ellipse({48, 92}, {30, 22}, Color::Hex(hairs[(v + 2) % hairs.size()]));  // shoulders
    p.Circle({48, 46}, 24, Color::Hex(skins[v]));
    if (v % 3 == 0) p.Ellipse({48, 28}, {26, 12}, Color::Hex(hairs[v]));                 // fringe
    if (v % 3 == 1) p.Polygon({{22, 40}, {48, 14}, {74, 40}, {48, 30}}, Color::Hex(hairs[v]));  // quiff
    if (v % 3 == 2) p.Ring({48, 46}, 27, 7, Color::Hex(hairs[v]));                       // curls
    p.Circle({40, 46}, 3.5f, Color::Hex(0x2B2233));
    p.Circle({56, 46}, 3.5f, Color::Hex(0x2B2233));
    p.Line({42, 56}, {54, 56}, 3, Color::Hex(0xB04A5A));
    p.Ring({48, 48}, 46, 3, {1, 1, 1, 0.9f});
}

void PaintSparkle(Painter& p, int) {
    const Vec2 c{64, 64};
    for (int i = 0; i < 6; ++i) p.Circle(c, 40.0f - i * 6, {1, 0.97f, 0.85f, 0.08f});
    std::vector<Vec2> star;
    for (int i = 0; i < 8; ++i) {
        float a = i * kPi / 4, r = i % 2 ? 14.0f : 60.0f;
        star.push_back({c.x + std::cos(a) * r, c.y + std::sin(a) * r});
    }
    p.Polygon(star, {1, 1, 1, 0.95f});
    p.Circle(c, 12, Color::White());
}

// A soft glow, brightest in the middle, so the flash reads as light rather than a white card.
void PaintFlash(Painter& p, int) {
    p.Clear({1, 1, 1, 0.35f});
    for (int i = 0; i < 16; ++i) p.Ellipse({54, 96}, {90.0f - i * 4.5f, 150.0f - i * 7.5f}, {1, 1, 1, 0.05f});
}

}  // namespace

void RegisterChatArt() {
    RegisterDrawing("1_LiveScreen/Chat/Bubble", {480, 96, 100, PaintBubble});
    RegisterDrawing("1_LiveScreen/Chat/Avatar", {96, 96, 100, PaintAvatar});
    RegisterDrawing("1_LiveScreen/Effects/Sparkle", {128, 128, 100, PaintSparkle});
    RegisterDrawing("1_LiveScreen/Effects/Flash", {108, 192, 100, PaintFlash});
}

}  // namespace sizzle
