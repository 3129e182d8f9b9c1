// The menu's UI pictures: round icon buttons, pills, panels, tabs, list slots, the wheel and reward
// boxes.
#include <cmath>
#include <string>

#include "game/Art/ArtCatalogue.h"
#include "game/Art/Glyphs.h"
#include "game/Art/MainSceneArt.h"

namespace sizzle {

using namespace engine;

namespace {

// Registers the menu's pictures under names starting with UI/, each with a pixel size and a
// callback that paints it through Painter. The callbacks work from back to front, rim or frame
// first and glyph or highlight last, because later paint covers earlier paint. Raised and Card
// hold the two looks that several pictures share, while the tables supply colours and glyph names.
// The integer passed to a callback is a variant: the pills and tabs pick a table row with it, and
// the other pictures ignore it.
constexpr Color kCream = Color::Hex(0xFFF4E0);
constexpr Color kBrown = Color::Hex(0x6B2F1A);

/// A raised rounded shape: a darker rim below, the face, and a soft highlight on top.
void Raised(Painter& p, Rect r, float radius, Color face, Color rim) {
    // The rim starts 6 lower than the face and the face stops 10 short of the bottom, which leaves
    // a lip of rim below. On the 256 by 96 pill the rim spans y 6 to 96 and the face 0 to 86.
    p.RoundRect({r.x, r.y + 6, r.w, r.h - 6}, radius, rim);
    p.RoundRect({r.x, r.y, r.w, r.h - 10}, radius, face);
    // RoundRect limits a radius to half the shorter side, so a large one is fine here: the pill
    // asks for 26.4 on a strip 26.88 high and gets 13.44.
    p.RoundRect({r.x + r.w * 0.08f, r.y + 6, r.w * 0.84f, r.h * 0.28f}, radius * 0.6f,
                {1, 1, 1, 0.22f});
}

/// A card or sheet: cream face with a brown frame.
void Card(Painter& p, int w, int h, float radius) {
    // The frame is the part of the brown shape that the cream one, inset by 5 on each side, leaves
    // uncovered.
    p.RoundRect({0, 0, float(w), float(h)}, radius, kBrown);
    p.RoundRect({5, 5, w - 10.0f, h - 10.0f}, radius - 4, kCream);
}

struct Icon {
    const char* name;
    // Colours as 0xRRGGBB. A face of 0 means "no disc", so pure black cannot be used as a face
    // colour.
    unsigned face, rim;
};

// Round buttons: the face colour says what kind of button it is.
constexpr Icon kIcons[] = {
    {"Gear", 0x7A6FF0, 0x4B3FB8},
    {"Close", 0xE84A5F, 0xA8283B},
    {"Home", 0x3FA7D6, 0x1F6F99},
    {"MusicOn", 0xFF9F1C, 0xC26D00},
    {"MusicOff", 0xB8A99A, 0x7D6F62},
    {"SoundOn", 0xFF9F1C, 0xC26D00},
    {"SoundOff", 0xB8A99A, 0x7D6F62},
    {"VibrationOn", 0xFF9F1C, 0xC26D00},
    {"VibrationOff", 0xB8A99A, 0x7D6F62},
    {"Star", 0xFFC83D, 0xC98A0B},
    {"Shield", 0x2EC4B6, 0x16857A},
    {"Cookbook", 0xE07A2E, 0x9E4B12},
    {"Badge", 0xFFC83D, 0xC98A0B},
    {"Wheel", 0xF25F5C, 0xB23A37},
    {"Gift", 0x9B5DE5, 0x6A32AD},
    {"Decor", 0x43AA8B, 0x26735C},
    {"Dressup", 0xF15BB5, 0xB02C7E},
    {"ArrowLeft", 0xFF8A3D, 0xC25A14},
    {"ArrowRight", 0xFF8A3D, 0xC25A14},
    {"ArrowDown", 0xFF8A3D, 0xC25A14},
    {"Coin", 0, 0},
    {"None", 0xEFE6DA, 0xB8A99A},
};

// Pills by number: red, green, grey, blue, orange; deep enough that a white label on
// the face keeps a contrast above 4.5 : 1.
constexpr unsigned kPills[][2] = {{0xD42A3E, 0x8F1526},
                                  {0x2E7D00, 0x1C4F00},
                                  {0x6F6459, 0x4A4239},
                                  {0x1F5FD1, 0x143F8F},
                                  {0xB84A08, 0x7F3205}};

// Tab symbols: 0 backgrounds, 1 tables, 2 body colours, 3 dresses, 4 head items.
const char* const kTabGlyphs[] = {"Decor", "Table", "Palette", "Dressup", "Hat"};

}  // namespace

void RegisterMenuUiArt() {
    // The name is both the end of the catalogue key and the glyph to paint, so renaming a row
    // changes both. The callback holds its own copies of the row and the name.
    for (const Icon& icon : kIcons) {
        std::string name = icon.name;
        RegisterDrawing("UI/Menu/Icon/" + name,
                        {128, 128, 100, [icon, name](Painter& p, int) {
                             // Coin has no disc, so its glyph is painted at 60 instead of 32 to
                             // fill the picture by itself.
                             if (icon.face) {
                                 p.Circle({64, 68}, 58, Color::Hex(icon.rim));
                                 p.Circle({64, 62}, 56, Color::Hex(icon.face));
                                 p.Ellipse({64, 34}, {36, 16}, {1, 1, 1, 0.22f});
                             }
                             // None sits on a pale face where a white glyph would hardly show,
                             // hence the brown-grey.
                             PaintGlyph(p, name, {64, 63}, icon.face ? 32 : 60,
                                        name == "None" ? Color::Hex(0x9A8C7E) : Color::White());
                         }});
    }
    RegisterDrawing("UI/Menu/Pill",
                    {256, 96, 100, [](Painter& p, int n) {
                         // A variant outside 0 to 4 falls back to the red pill; it does not wrap
                         // round, so 5 gives red and so does -1.
                         const unsigned* c = kPills[n >= 0 && n < 5 ? n : 0];
                         Raised(p, {0, 0, 256, 96}, 44, Color::Hex(c[0]), Color::Hex(c[1]));
                     }});
    RegisterDrawing("UI/Menu/Sheet",
                    {265, 130, 100, [](Painter& p, int) { Card(p, 265, 130, 22); }});
    RegisterDrawing("UI/Menu/Card", {210, 240, 100, [](Painter& p, int) {
                                         Card(p, 210, 240, 26);
                                         p.RoundRect({20, 14, 170, 34}, 16, Color::Hex(0xFFD9A8));
                                     }});
    // The chosen item's ring: an orange band round the slot and a tick in its top left.
    RegisterDrawing("UI/Menu/ChosenRing", {112, 112, 100, [](Painter& p, int) {
                                              const Color band = Color::Hex(0xFF6A13);
                                              // Four opaque strips leave the middle unpainted so
                                              // the slot can show through. The far ones start at
                                              // 103 because 103 + 9 = 112, the picture's size.
                                              p.RoundRect({0, 0, 112, 9}, 4, band);
                                              p.RoundRect({0, 103, 112, 9}, 4, band);
                                              p.RoundRect({0, 0, 9, 112}, 4, band);
                                              p.RoundRect({103, 0, 9, 112}, 4, band);
                                              p.Circle({18, 18}, 16, band);
                                              p.Line({10, 18}, {16, 25}, 4, Color::White());
                                              // Both strokes of the tick meet at (16, 25), where
                                              // their round ends form the joint.
                                              p.Line({16, 25}, {27, 11}, 4, Color::White());
                                          }});
    RegisterDrawing("UI/Plate", {128, 48, 100, [](Painter& p, int) {
                                    p.RoundRect({0, 0, 128, 48}, 20, Color::White());
                                }});
    RegisterDrawing("UI/Menu/Slot", {96, 96, 100, [](Painter& p, int) {
                                         p.RoundRect({0, 0, 96, 96}, 18, Color::Hex(0xE8C9A0));
                                         // The white face leaves 4 pixels of border at the top and
                                         // sides but 6 at the bottom, for a slight raised look.
                                         p.RoundRect({4, 4, 88, 86}, 15, Color::White());
                                     }});
    RegisterDrawing("UI/Menu/DayBox",
                    {96, 96, 100, [](Painter& p, int) {
                         Raised(p, {0, 0, 96, 96}, 18, Color::Hex(0xFFE3B3), Color::Hex(0xD9A25E));
                     }});
    for (bool on : {true, false})
        RegisterDrawing(on ? "UI/Menu/TabOn" : "UI/Menu/TabOff",
                        {168, 88, 100, [on](Painter& p, int n) {
                             Raised(p, {0, 0, 168, 88}, 26,
                                    on ? Color::Hex(0xFF8A3D) : Color::Hex(0xEADBC8),
                                    on ? Color::Hex(0xC25A14) : Color::Hex(0xB8A99A));
                             // The glyph is centred at y 40, not 44, because the face covers only
                             // the upper 78 of the 88 pixels.
                             PaintGlyph(p, kTabGlyphs[n >= 0 && n < 5 ? n : 0], {84, 40}, 28,
                                        on ? Color::White() : Color::Hex(0x8C7B6B));
                         }});
    RegisterDrawing("UI/Menu/Wheel",
                    {256, 256, 100, [](Painter& p, int) {
                         // One colour for each slice; the loop below reads exactly eight.
                         const unsigned colours[] = {0xF25F5C, 0xFFE066, 0x247BA0, 0x70C1B3,
                                                     0x9B5DE5, 0xFF9F1C, 0x43AA8B, 0xF15BB5};
                         p.Circle({128, 128}, 126, kBrown);
                         for (int i = 0; i < 8; ++i) {
                             // Each slice spans 45 degrees. With y pointing down they run
                             // clockwise, starting at the right-hand side.
                             float a0 = i * kPi / 4, a1 = (i + 1) * kPi / 4;
                             // The extra point halfway along the arc makes the edge rounder: two
                             // short chords stray about 2 pixels from the circle of radius 118,
                             // where a single one would stray about 9.
                             p.Polygon({{128, 128},
                                        {128 + 118 * std::cos(a0), 128 + 118 * std::sin(a0)},
                                        {128 + 118 * std::cos((a0 + a1) / 2),
                                         128 + 118 * std::sin((a0 + a1) / 2)},
                                        {128 + 118 * std::cos(a1), 128 + 118 * std::sin(a1)}},
                                       Color::Hex(colours[i]));
                         }
                         // The hub comes last to cover the point where the slice tips meet.
                         p.Circle({128, 128}, 24, kCream);
                         p.Circle({128, 128}, 12, kBrown);
                     }});
}

}  // namespace sizzle
