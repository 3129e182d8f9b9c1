// The live show's pictures: the six rooms, seven tables, the streamer's parts and the make buttons.
#include "game/Art/MainSceneArt.h"

#include <cmath>
#include <string>

#include "game/Art/ArtCatalogue.h"
#include "game/Scripts/DishCatalogue.h"
#include "game/Scripts/Utils/RoomVariants.h"

namespace sizzle {

using namespace engine;

namespace {

// Draws everything in vector shapes through Painter; RegisterMainSceneArt binds each paint routine
// to an asset path with its pixel width, height and pixels per world unit. A routine gets a
// variant number, wraps it onto a constant look table and paints from back to front, so later
// shapes cover earlier ones and the order of calls is part of the picture. Rooms, tables and
// bodies count variants from 0, dresses and headwear from 1. The trunk pieces look up the same
// colours as the body and dress they continue. Colours here are 0xRRGGBB; Color::Hex with true as
// its second argument also reads a trailing alpha byte.
Color C(unsigned hex) {
    return Color::Hex(hex);
}

// ---------------------------------------------------------------- rooms (270 × 480 px)

/// What makes one room different from the others.
struct RoomLook {
    // The four surface colours are 0xRRGGBB and are passed through C, so they carry no alpha byte.
    unsigned wallTop, wallBottom, floor, trim;
    int pattern;          // 0 plain, 1 stripes, 2 tiles, 3 dots
    // 0xRRGGBBAA, unlike the other colours: 0xFFFFFF40 is white at 64/255, about a quarter opaque.
    unsigned patternInk;  // with alpha
    int window;           // 0 none, 1 day sky, 2 night sky
    // The centre of the window, not its left edge; the frame reaches 42 px to each side.
    float windowX;
    int shelf;        // 0 none, 1 plants on the right, 2 books on the left
    // Zero doubles as the switch for no poster, so a pure black poster can't be asked for. The
    // same holds for neon.
    unsigned poster;  // 0 none
    float posterX;
    unsigned neon;  // 0 none
    bool lights;
};

// Rows are picked by position, so reordering them changes which room a variant shows. PaintRoom
// wraps with a literal 6, which has to follow the number of rows.
constexpr RoomLook kRooms[] = {
    // cosy peach, mint studio, neon night
    {0xFFD8B8, 0xF7B58C, 0xB0774A, 0x7A4A2A, 0, 0, 1, 85, 1, 0, 0, 0, false},
    {0xC9F2E3, 0x98DCC6, 0x9AA5B1, 0x5E6B78, 1, 0xFFFFFF40, 0, 0, 2, 0xFF6B6B, 135, 0, true},
    {0x3B2A5C, 0x24173D, 0x2E2438, 0x150E21, 0, 0, 2, 180, 0, 0, 0, 0xFF4FD8, true},
    // pink kitchen, blue gamer room, sunny yellow
    {0xFFD1DC, 0xF6A8BC, 0xE9E2D0, 0xB58A94, 2, 0xFFFFFF55, 1, 185, 1, 0, 0, 0, false},
    {0x1F3B73, 0x142850, 0x222A38, 0x0B1220, 3, 0x6FD3FF30, 0, 0, 2, 0x3FE0C5, 170, 0x3FA7FF,
     false},
    {0xFFE9A3, 0xFFCF5C, 0xC98F52, 0x8A5A2B, 1, 0xFFFFFF50, 1, 95, 1, 0xF25F5C, 175, 0, true},
};

// Centred on x, with the frame running from y 70 to 174. Kinds other than 1 give the night sky;
// PaintRoom leaves out kind 0 before calling.
void Window(Painter& p, int kind, float x) {
    p.RoundRect({x - 42, 70, 84, 104}, 10, C(0xFFFFFF));
    p.RoundRect({x - 36, 76, 72, 92}, 6, kind == 1 ? C(0x8ED6FF) : C(0x1B1F4A));
    if (kind == 1) {
        p.Circle({x + 14, 98}, 12, C(0xFFE066));
        p.Ellipse({x - 10, 140}, {22, 9}, C(0xFFFFFF));
    } else {
        p.Circle({x + 12, 96}, 11, C(0xFFF6C8));
        // A disc in the night pane's own colour bites into the moon and leaves a crescent at the
        // lower left. It must stay the same colour as the pane, or it shows as a second disc.
        p.Circle({x + 17, 92}, 10, C(0x1B1F4A));
        for (int i = 0; i < 5; ++i)
            p.Circle({x - 26 + i * 12.0f, 112 + (i % 2) * 24.0f}, 1.8f, C(0xFFFFFF));
    }
    // The glazing bars come last so they pass in front of the sky, and they cross at the pane's
    // middle, y 76 + 92 / 2 = 122.
    p.Line({x, 76}, {x, 168}, 5, C(0xFFFFFF));
    p.Line({x - 36, 122}, {x + 36, 122}, 5, C(0xFFFFFF));
}

void Shelf(Painter& p, int kind) {
    float x = kind == 1 ? 165 : 25;
    p.RoundRect({x, 196, 80, 8}, 3, C(0x8A5A2B));
    if (kind == 1) {
        for (int i = 0; i < 3; ++i) {
            // Pot centres are 26 px apart, at x 179, 205 and 231. Each pot ends at 178 + 18 = 196,
            // exactly on the board.
            float cx = x + 14 + i * 26;
            p.RoundRect({cx - 8, 178, 16, 18}, 4, C(i == 1 ? 0xE76F51 : 0xF4A261));
            p.Ellipse({cx, 172}, {11, 9}, C(0x2A9D8F));
        }
    } else {
        // Books alternate between two heights but share a foot: an even one spans 166 + 30 = 196,
        // an odd one 172 + 24 = 196. Lowering the top and shortening by the same 6 px keeps both
        // standing on the board.
        const unsigned books[] = {0xE63946, 0x457B9D, 0xF1C453, 0x2A9D8F, 0x9B5DE5};
        for (int i = 0; i < 5; ++i)
            p.RoundRect({x + 6 + i * 13.0f, 166.0f + (i % 2) * 6, 11, 30.0f - (i % 2) * 6}, 2,
                        C(books[i]));
    }
}

void PaintRoom(Painter& p, int variant) {
    // The remainder keeps the sign of a negative number, so 6 is added and the remainder taken
    // again: -1 gives -1, then 5, the last room, and 6 gives 0.
    const RoomLook& r = kRooms[(variant % 6 + 6) % 6];
    p.VerticalGradient(C(r.wallTop), C(r.wallBottom));
    Color ink = Color::Hex(r.patternInk, true);
    // Cells are 20 px, so 14 columns cover 280 of the 270 px width and 18 rows reach 360, past the
    // wall's end at 330. The floor, painted later, hides the excess. A plain room fails the inner
    // condition at once and draws nothing.
    for (int i = 0; i < 14; ++i)
        for (int j = 0; j < 18 && r.pattern; ++j) {
            // A stripe is already the full wall height, so it is drawn for the first row only.
            // Drawing it for all 18 rows would pile up the translucent ink until it looked solid.
            if (r.pattern == 1 && j == 0) p.RoundRect({i * 20.0f, 0, 9, 330}, 0, ink);
            if (r.pattern == 2) p.RoundRect({i * 20.0f + 1, j * 20.0f + 1, 18, 18}, 3, ink);
            // An even sum of column and row selects every other cell, which staggers the dots like
            // one colour of a chessboard.
            if (r.pattern == 3 && (i + j) % 2 == 0)
                p.Circle({i * 20.0f + 10, j * 20.0f + 10}, 2.5f, ink);
        }
    if (r.window) Window(p, r.window, r.windowX);
    if (r.poster) {
        p.RoundRect({r.posterX - 28, 78, 56, 74}, 4, C(0xFFFFFF));
        p.RoundRect({r.posterX - 23, 83, 46, 64}, 3, C(r.poster));
        p.Circle({r.posterX, 110}, 12, {1, 1, 1, 0.7f});
    }
    if (r.neon) {
        // The glow is a wide ring in the neon colour at alpha 0x55, a third opaque. Shifting by 8
        // makes room for that alpha byte, so neon must be a 24-bit colour. The thin solid ring
        // follows to sit on top of it.
        p.Ring({95, 112}, 30, 7, Color::Hex((r.neon << 8) | 0x55, true));
        p.Ring({95, 112}, 30, 3, C(r.neon));
    }
    if (r.shelf) Shelf(p, r.shelf);
    if (r.lights)
        for (int i = 0; i < 12; ++i) {
            const unsigned bulbs[] = {0xFFE066, 0xFF6B6B, 0x6BCB77, 0x4D96FF};
            // Twelve bulbs run from x 10 to 263, and the sine makes the string sag and rise
            // between y 16 and 36.
            float x = 10 + i * 23.0f, y = 26 + 10 * std::sin(i * 0.9f);
            p.Circle({x, y}, 4.5f, C(bulbs[i % 4]));
        }
    // The floor has to follow the wall pattern, since tiles and dots spill below y 330.
    p.RoundRect({0, 330, 270, 150}, 0, C(r.floor));
    for (int i = 1; i < 6; ++i)
        p.Line({0, 330 + i * 26.0f}, {270, 330 + i * 26.0f}, 1.5f, {0, 0, 0, 0.12f});
    // The skirting straddles the joint, from y 322 to 334, and so hides where wall and floor meet.
    p.RoundRect({0, 322, 270, 12}, 0, C(r.trim));
}

// ---------------------------------------------------------------- tables (250 px wide, 25 px per unit)

/// Pixels per world unit of the tables, and the texture height of table `variant`: a lower
/// table is a taller picture, so every table's top edge meets the same line (TablePictureHeight).
constexpr float kTablePixelsPerUnit = 25;
// Rounds to the nearest whole pixel: a height of 4.5 units is 112.5 px and becomes 113.
// Registration and PaintTable both use this result, so the painted front ends exactly at the
// texture's edge.
int TablePixelHeight(int variant) {
    return static_cast<int>(std::lround(TablePictureHeight(variant) * kTablePixelsPerUnit));
}

struct TableLook {
    unsigned top, front, edge;
    int style;  // 0 wood planks, 1 drawers, 2 rounded cloth, 3 marble, 4 light strip, 5 legs, 6
                // gold trim
};

// Position in the array is the table's variant, and the wrap in PaintTable uses a literal 7 to
// match.
constexpr TableLook kTables[] = {
    {0xC68B59, 0xA0683C, 0x7A4A2A, 0}, {0xF4F4F4, 0xDADDE2, 0xA9AFB8, 1},
    {0xFFB5C8, 0xF48FB1, 0xC2185B, 2}, {0xECEFF1, 0xCFD8DC, 0x90A4AE, 3},
    {0x2B2D42, 0x1E1F30, 0x8D99AE, 4}, {0x5FA8D3, 0x3D7EAA, 0x1B4965, 5},
    {0x6D2E46, 0x4A1F30, 0xFFC83D, 6},
};

void PaintTable(Painter& p, int variant) {
    const TableLook& t = kTables[(variant % 7 + 7) % 7];
    // The top and its trim are drawn at the same pixels on every table; the front reaches
    // down to the picture's bottom, however tall the table is.
    const float bottom = static_cast<float>(TablePixelHeight(variant));
    // The front starts at y 22, underneath the top that ends at y 28, so no gap opens between
    // them.
    p.RoundRect({6, 22, 238, bottom - 22}, 6, C(t.front));
    p.RoundRect({0, 8, 250, 20}, 8, C(t.top));
    p.RoundRect({0, 24, 250, 5}, 2, C(t.edge));
    switch (t.style) {
        case 0:
            for (int i = 1; i < 5; ++i) p.Line({i * 50.0f, 30}, {i * 50.0f, bottom}, 2, C(t.edge));
            break;
        case 1:
            for (int i = 0; i < 3; ++i) {
                // Drawers start at x 20, 95 and 170. Each handle is 12 px wide and begins 24 px
                // in, which centres it on the 60 px drawer.
                p.RoundRect({20 + i * 75.0f, 40, 60, 28}, 4, C(t.edge));
                p.RoundRect({44 + i * 75.0f, 52, 12, 4}, 2, C(t.top));
            }
            break;
        case 2:
            // The scallops share the front's colour and largely vanish against it; what shows is
            // the row of arcs cutting up into the edge and the top, so they must come after both.
            for (int i = 0; i < 9; ++i) p.Circle({14 + i * 28.0f, 30}, 14, C(t.front));
            p.Line({10, 60}, {240, 60}, 4, {1, 1, 1, 0.6f});
            break;
        case 3:
            // Veins start 40 px apart but end 38 px apart, so their lean shrinks from 30 px to 20
            // px and they don't look ruled.
            for (int i = 0; i < 6; ++i)
                p.Line({20 + i * 40.0f, 34}, {50 + i * 38.0f, bottom - 4}, 2, {0.5f, 0.55f, 0.6f, 0.35f});
            break;
        case 4:
            p.RoundRect({10, 34, 230, 6}, 3, C(0xFF4FD8));
            p.RoundRect({10, 42, 230, 4}, 2, C(0x3FE0C5));
            break;
        case 5:
            p.RoundRect({6, 22, 238, 30}, 6, C(t.front));
            break;
        case 6:
            p.RoundRect({0, 24, 250, 7}, 3, C(t.edge));
            // A disc in the trim colour with a smaller one in the front's colour over it leaves a
            // 6 px ring.
            p.Circle({125, 62}, 16, C(t.edge));
            p.Circle({125, 62}, 10, C(t.front));
            break;
    }
}

// ---------------------------------------------------------------- the streamer (50 px per unit)

constexpr unsigned kBodyColours[][2] = {
    {0xFFD3B0, 0xF2B58E}, {0xFFB3C6, 0xF28AA5}, {0xC8B6FF, 0xA48CF0}, {0xA8E6CF, 0x7FCFB0}};

void PaintBody(Painter& p, int variant) {
    const unsigned* c = kBodyColours[(variant % 4 + 4) % 4];
    Color skin = C(c[0]), shade = C(c[1]);
    // Arms are painted first so that the torso covers their upper ends at the shoulders.
    p.Line({44, 200}, {22, 292}, 30, shade);
    p.Line({156, 200}, {178, 292}, 30, shade);
    p.RoundRect({40, 178, 120, 150}, 46, skin);
    // The shaded disc is 2 px larger and 3 px lower than the skin disc over it. Its bottom is at
    // 194 against 189, leaving a 5 px shadow under the chin, while at the top the skin hides it.
    p.Circle({100, 130}, 64, shade);
    p.Circle({100, 127}, 62, skin);
    p.Circle({48, 96}, 16, shade);  // ears
    p.Circle({152, 96}, 16, shade);
    p.Circle({62, 150}, 11, {1, 0.45f, 0.5f, 0.35f});  // cheeks
    p.Circle({138, 150}, 11, {1, 0.45f, 0.5f, 0.35f});
    p.Ellipse({100, 84}, {30, 12}, {1, 1, 1, 0.25f});
}

/// The torso below the body picture, reaching down behind the table at any seat height.
void PaintTrunk(Painter& p, int variant) {
    // The same wrap as in PaintBody, so one variant number gives both pieces the same skin. The
    // rectangle is also as wide as the torso, 120 px, and has square corners to continue it
    // without a notch.
    const unsigned* c = kBodyColours[(variant % 4 + 4) % 4];
    p.RoundRect({0, 0, 120, 115}, 0, C(c[0]));
}

struct DressLook {
    unsigned main, accent;
    int style;  // 1 T-shirt with a star, 2 stripes, 3 chef jacket, 4 hoodie
};
constexpr DressLook kDresses[] = {{0xE63946, 0xFFE066, 1},
                                  {0x457B9D, 0xF1FAEE, 2},
                                  {0xFFFFFF, 0x264653, 3},
                                  {0x7B2CBF, 0xFFB3C6, 4}};

/// The dress below its picture, in its main colour, down behind the table.
void PaintDressTrunk(Painter& p, int variant) {
    // Dress numbers start at 1, so 1 picks row 0, 5 comes round to row 0, and 0 picks the last
    // row. PaintDress uses the same expression; the two must agree or the dress changes colour at
    // the seam.
    const DressLook& d = kDresses[((variant - 1) % 4 + 4) % 4];
    p.RoundRect({0, 0, 124, 137}, 0, C(d.main));
}

void PaintDress(Painter& p, int variant) {
    const DressLook& d = kDresses[((variant - 1) % 4 + 4) % 4];
    p.RoundRect({18, 28, 124, 124}, 42, C(d.main));
    p.Ellipse({80, 30}, {26, 10}, C(d.accent));
    switch (d.style) {
        case 1:
            p.Circle({80, 84}, 16, C(d.accent));
            break;
        case 2:
            for (int i = 0; i < 4; ++i) p.RoundRect({22, 56 + i * 24.0f, 116, 10}, 4, C(d.accent));
            break;
        case 3:
            for (int i = 0; i < 3; ++i) {
                p.Circle({66, 62 + i * 24.0f}, 4, C(d.accent));
                p.Circle({94, 62 + i * 24.0f}, 4, C(d.accent));
            }
            break;
        case 4:
            p.Line({70, 36}, {66, 74}, 3, C(d.accent));
            p.Line({90, 36}, {94, 74}, 3, C(d.accent));
            // Translucent black darkens whatever main colour lies below, so the pocket needs no
            // colour of its own.
            p.RoundRect({48, 96, 64, 30}, 10, {0, 0, 0, 0.18f});
            break;
    }
}

void PaintHead(Painter& p, int variant) {
    // Variant 1 is the chef hat, and the default branch is reached by remainder 3, for instance by
    // variants 4 and 0.
    switch (((variant - 1) % 4 + 4) % 4) {
        case 0:  // chef hat
            p.RoundRect({44, 42, 92, 30}, 7, C(0xC9C9C9));
            // Each grey puff is 2 px larger in radius than the white one painted later, which
            // leaves an outline. All the grey comes before the white so that no outline cuts
            // across a neighbouring puff.
            for (float x : {58.0f, 90.0f, 122.0f}) p.Circle({x, 34}, 26, C(0xC9C9C9));
            p.RoundRect({46, 44, 88, 26}, 6, C(0xF1F1F1));
            for (float x : {58.0f, 90.0f, 122.0f}) p.Circle({x, 34}, 24, C(0xFFFFFF));
            break;
        case 1:  // crown
            p.Polygon({{44, 70}, {44, 26}, {66, 48}, {90, 16}, {114, 48}, {136, 26}, {136, 70}},
                      C(0xFFC83D));
            for (float x : {66.0f, 90.0f, 114.0f}) p.Circle({x, 58}, 6, C(0xE63946));
            break;
        case 2:  // cat-ear headband
            p.Line({36, 72}, {144, 72}, 8, C(0x2B2D42));
            // The second ear mirrors the first about x 90, the picture's middle: 42 and 138, 52
            // and 128, 82 and 98. Move a point on one side and its partner must move too.
            p.Polygon({{42, 70}, {52, 22}, {82, 60}}, C(0x2B2D42));
            p.Polygon({{138, 70}, {128, 22}, {98, 60}}, C(0x2B2D42));
            p.Polygon({{52, 62}, {56, 36}, {72, 58}}, C(0xFFB3C6));
            p.Polygon({{128, 62}, {124, 36}, {108, 58}}, C(0xFFB3C6));
            break;
        default:  // bow
            p.Polygon({{90, 56}, {52, 30}, {52, 82}}, C(0xF15BB5));
            p.Polygon({{90, 56}, {128, 30}, {128, 82}}, C(0xF15BB5));
            // The knot covers the point where both loops meet.
            p.Circle({90, 56}, 11, C(0xB02C7E));
            break;
    }
}

void PaintEyes(Painter& p, int) {
    for (float x : {28.0f, 72.0f}) {
        p.Ellipse({x, 20}, {13, 16}, C(0x2B2D42));
        // The glint is shifted the same way in both eyes, not mirrored, so they seem lit from one
        // side.
        p.Circle({x + 4, 14}, 5, C(0xFFFFFF));
    }
}

void PaintLips(Painter& p, int) {
    p.Ellipse({25, 10}, {16, 10}, C(0x7A2430));
    p.Ellipse({25, 16}, {9, 5}, C(0xFF8FA3));
}

// ---------------------------------------------------------------- make buttons (240 × 100 px,
// drawn at 2 × on the canvas)

/// A dish's make button: its picture on a face of its colours.
void PaintMakeButton(Painter& p, const ShowPicture& picture) {
    // The shade is the same shape as the face but 7 px lower, so it shows as a lip along the
    // bottom edge.
    p.RoundRect({0, 7, 240, 93}, 45, C(picture.shade));
    p.RoundRect({0, 0, 240, 93}, 45, C(picture.face));
    p.RoundRect({20, 5, 200, 25}, 12, {1, 1, 1, 0.2f});
    p.Circle({48, 47}, 39, C(0xFFF4E0));
    // A dish may come without a paint function; calling an empty one would fail, so its button
    // keeps the bare plate.
    if (picture.paint) picture.paint(p, {48, 47}, 31);
}

}  // namespace

void RegisterMainSceneArt() {
    RegisterDrawing("MainScene/BgsDeco/Bg", {270, 480, 25, PaintRoom});
    // The unnumbered table name gets table 0's height, because one registration holds one size.
    // The loop after it registers each table under its own path with its own height.
    RegisterDrawing("MainScene/TablesDeco/Table", {250, TablePixelHeight(0), kTablePixelsPerUnit, PaintTable});
    for (int i = 0; i < kTableCount; ++i)
        RegisterDrawing(TableSpritePath(i), {250, TablePixelHeight(i), kTablePixelsPerUnit, PaintTable});
    RegisterDrawing("MainScene/Character/Body", {200, 320, 50, PaintBody});
    RegisterDrawing("MainScene/Character/Dress", {160, 150, 50, PaintDress});
    RegisterDrawing("MainScene/Character/Trunk", {120, 115, 50, PaintTrunk});
    RegisterDrawing("MainScene/Character/DressTrunk", {124, 137, 50, PaintDressTrunk});
    RegisterDrawing("MainScene/Character/Head", {180, 120, 50, PaintHead});
    RegisterDrawing("MainScene/Character/Eyes", {100, 40, 50, PaintEyes});
    RegisterDrawing("MainScene/Character/Lips", {50, 24, 50, PaintLips});
    for (const Dish& dish : Dishes()) {
        // The lambda captures this copy by value, so the painter can run after the loop without
        // referring back to the dish.
        const ShowPicture picture = dish.picture;
        RegisterDrawing(dish.makeButtonPicture,
                        {240, 100, 50, [picture](Painter& p, int) { PaintMakeButton(p, picture); }});
    }
}

}  // namespace sizzle
