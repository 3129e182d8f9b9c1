// Small symbols drawn on buttons and tabs: gear, note, speaker, house, shirt, hat and the like.
#include "game/Art/Glyphs.h"

#include <cmath>
#include <functional>
#include <map>

namespace sizzle {

using namespace engine;

namespace {

/// Glyphs are drawn in unit space: (-1, -1) top-left to (1, 1) bottom-right of the square.
struct Pen {
    // A reference, so a Pen must not outlive the painter it was built on; PaintGlyph makes one for
    // a single call.
    Painter& p;
    Vec2 c;
    // Half the side of the square in pixels. Radii and line widths must be multiplied by it too,
    // or they would not grow with the glyph.
    float s;
    // The colour used by Stroke, Shape and the overloads that take no colour of their own.
    Color ink;
    // Maps unit space to picture pixels: with c = (50, 50) and s = 20, the point (0.5, -1) becomes
    // (60, 30).
    Vec2 At(float x, float y) const { return c + Vec2{x, y} * s; }
    void Dot(float x, float y, float r, Color col) const { p.Circle(At(x, y), r * s, col); }
    void Dot(float x, float y, float r) const { Dot(x, y, r, ink); }
    void Stroke(float x0, float y0, float x1, float y1, float w) const {
        p.Line(At(x0, y0), At(x1, y1), w * s, ink);
    }
    // Takes two opposite corners, while RoundRect wants a corner and a size, so (x0, y0) must be
    // the top-left one. With c = (100, 100) and s = 100, the phone's body becomes x 65, y 25,
    // width 70, height 150.
    void Box(float x0, float y0, float x1, float y1, float r, Color col) const {
        p.RoundRect({c.x + x0 * s, c.y + y0 * s, (x1 - x0) * s, (y1 - y0) * s}, r * s, col);
    }
    void Box(float x0, float y0, float x1, float y1, float r) const { Box(x0, y0, x1, y1, r, ink); }
    /// An arc of radius `r` about (x, y) from angle a0 to a1 (radians, y down).
    void Arc(float x, float y, float r, float a0, float a1, float w) const {
        constexpr int kSegments = 8;
        // The curve is approximated by eight straight strokes. Each ends at the angle where the
        // next begins, so no gap opens; a sweep from -0.8 to 0.8 advances 0.2 radians a stroke.
        for (int i = 0; i < kSegments; ++i) {
            float t0 = a0 + (a1 - a0) * i / kSegments, t1 = a0 + (a1 - a0) * (i + 1) / kSegments;
            Stroke(x + r * std::cos(t0), y + r * std::sin(t0), x + r * std::cos(t1),
                   y + r * std::sin(t1), w);
        }
    }
    // Points must follow the outline in order, since they go to Polygon as listed, always in ink.
    // Glyphs that compute their points in a loop call Polygon directly, as an initializer list
    // can't be filled at run time.
    void Shape(std::initializer_list<Vec2> pts) const {
        std::vector<Vec2> out;
        for (Vec2 q : pts) out.push_back(At(q.x, q.y));
        p.Polygon(out, ink);
    }
};

void Note(const Pen& g) {
    g.Dot(-0.35f, 0.45f, 0.28f);
    g.Dot(0.45f, 0.3f, 0.28f);
    // The stems rise from near the right edge of each head: the left head ends at -0.35 + 0.28 =
    // -0.07, and its stem stands at -0.1.
    g.Stroke(-0.1f, 0.45f, -0.1f, -0.6f, 0.14f);
    g.Stroke(0.7f, 0.3f, 0.7f, -0.75f, 0.14f);
    g.Stroke(-0.1f, -0.6f, 0.7f, -0.75f, 0.22f);
}

// Stops at x = 0.15, which leaves the right side free for the sound waves of SoundOn.
void Speaker(const Pen& g) {
    g.Shape({{-0.8f, -0.3f},
             {-0.35f, -0.3f},
             {0.15f, -0.75f},
             {0.15f, 0.75f},
             {-0.35f, 0.3f},
             {-0.8f, 0.3f}});
}

void Phone(const Pen& g) {
    g.Box(-0.35f, -0.75f, 0.35f, 0.75f, 0.15f);
    // A see-through white screen over the ink; the border is 0.2 at the top and 0.3 at the bottom.
    g.Box(-0.22f, -0.55f, 0.22f, 0.45f, 0.05f, {1, 1, 1, 0.55f});
}

// Uses a fixed red rather than the ink so that it stands out from the symbol. It has to be painted
// last, or the symbol would cover it.
void Slash(const Pen& g) {
    g.p.Line(g.At(-0.8f, -0.8f), g.At(0.8f, 0.8f), 0.2f * g.s, Color::Hex(0xD7263D));
}

// The table is built on the first call and kept for the rest of the run, so the returned reference
// stays valid. Keys must match the requested name exactly, including case.
const std::map<std::string, std::function<void(const Pen&)>>& Glyphs() {
    static const std::map<std::string, std::function<void(const Pen&)>> glyphs = {
        {"Gear",
         [](const Pen& g) {
             // Eight thick spokes reach 0.8, and the hub painted over them has radius 0.58, so the
             // outer 0.22 of each spoke shows as a tooth.
             for (int i = 0; i < 8; ++i) {
                 float a = i * kPi / 4;
                 g.Stroke(0, 0, 0.8f * std::cos(a), 0.8f * std::sin(a), 0.32f);
             }
             g.Dot(0, 0, 0.58f);
             // The hole is a nearly opaque white dot, not a real opening, so it stays white on a
             // coloured button.
             g.Dot(0, 0, 0.24f, {1, 1, 1, 0.9f});
         }},
        {"Close",
         [](const Pen& g) {
             g.Stroke(-0.55f, -0.55f, 0.55f, 0.55f, 0.26f);
             g.Stroke(0.55f, -0.55f, -0.55f, 0.55f, 0.26f);
         }},
        {"Home",
         [](const Pen& g) {
             g.Shape({{0, -0.8f}, {0.85f, 0}, {-0.85f, 0}});
             // The walls start at -0.05, slightly above the roof's base at 0, so no seam shows
             // between them.
             g.Box(-0.55f, -0.05f, 0.55f, 0.75f, 0.05f);
             g.Box(-0.16f, 0.3f, 0.16f, 0.75f, 0.05f, {1, 1, 1, 0.8f});
         }},
        {"MusicOn", Note},
        {"MusicOff",
         [](const Pen& g) {
             Note(g);
             Slash(g);
         }},
        {"SoundOn",
         [](const Pen& g) {
             Speaker(g);
             // Both waves share a centre just right of the speaker and open about 46 degrees up
             // and down from the horizontal. The outer one reaches x = 0.82, still inside the
             // square.
             g.Arc(0.2f, 0, 0.35f, -0.8f, 0.8f, 0.12f);
             g.Arc(0.2f, 0, 0.62f, -0.8f, 0.8f, 0.12f);
         }},
        {"SoundOff",
         [](const Pen& g) {
             Speaker(g);
             Slash(g);
         }},
        {"VibrationOn",
         [](const Pen& g) {
             Phone(g);
             // The inner pair of lines is longer (0.7) than the outer pair (0.4), so the shaking
             // seems to fade outwards.
             for (float x : {-0.65f, 0.65f}) g.Stroke(x, -0.35f, x, 0.35f, 0.1f);
             for (float x : {-0.85f, 0.85f}) g.Stroke(x, -0.2f, x, 0.2f, 0.1f);
         }},
        {"VibrationOff",
         [](const Pen& g) {
             Phone(g);
             Slash(g);
         }},
        {"Star",
         [](const Pen& g) {
             std::vector<Vec2> pts;
             for (int i = 0; i < 10; ++i) {
                 // With y pointing down, -kPi / 2 is straight up, so corner 0 is the top tip at
                 // (0, -0.85). Corners come every 36 degrees, even ones as tips and odd ones as
                 // the notches between them.
                 float a = -kPi / 2 + i * kPi / 5, r = i % 2 ? 0.38f : 0.85f;
                 pts.push_back(g.At(r * std::cos(a), r * std::sin(a)));
             }
             g.p.Polygon(pts, g.ink);
         }},
        {"Cookbook",
         [](const Pen& g) {  // an open book: two pages and a spine, lines of a recipe
             g.Shape({{-0.9f, -0.55f}, {-0.05f, -0.4f}, {-0.05f, 0.7f}, {-0.9f, 0.55f}});
             g.Shape({{0.9f, -0.55f}, {0.05f, -0.4f}, {0.05f, 0.7f}, {0.9f, 0.55f}});
             const Color line = {0.45f, 0.2f, 0.1f, 0.55f};
             for (float y : {-0.15f, 0.1f, 0.35f}) {
                 // The outer end of each line is 0.1 higher than the inner one, following the
                 // slant of the pages.
                 g.p.Line(g.At(-0.72f, y - 0.1f), g.At(-0.22f, y), 0.07f * g.s, line);
                 g.p.Line(g.At(0.22f, y), g.At(0.72f, y - 0.1f), 0.07f * g.s, line);
             }
         }},
        {"Badge",
         [](const Pen& g) {  // a medal on two ribbons
             g.Shape({{-0.45f, -0.9f}, {-0.15f, -0.9f}, {0.1f, -0.2f}, {-0.2f, -0.2f}});
             g.Shape({{0.45f, -0.9f}, {0.15f, -0.9f}, {-0.1f, -0.2f}, {0.2f, -0.2f}});
             // The disc's top is at 0.3 - 0.58 = -0.28, so it covers the ribbon ends at -0.2; the
             // ribbons must come first.
             g.Dot(0, 0.3f, 0.58f);
             std::vector<Vec2> pts;
             for (int i = 0; i < 10; ++i) {
                 float a = -kPi / 2 + i * kPi / 5, r = i % 2 ? 0.17f : 0.38f;
                 // The added 0.3 puts the star on the disc's centre rather than the glyph's.
                 pts.push_back(g.At(r * std::cos(a), 0.3f + r * std::sin(a)));
             }
             g.p.Polygon(pts, Color::Hex(0xE0A21A));
         }},
        {"Shield",
         [](const Pen& g) {
             g.Shape({{0, -0.85f},
                      {0.7f, -0.55f},
                      {0.6f, 0.25f},
                      {0, 0.85f},
                      {-0.6f, 0.25f},
                      {-0.7f, -0.55f}});
             // The two strokes of the tick share the point (-0.05, 0.28); move it in both lines
             // together.
             g.p.Line(g.At(-0.3f, 0.0f), g.At(-0.05f, 0.28f), 0.14f * g.s, {1, 1, 1, 0.9f});
             g.p.Line(g.At(-0.05f, 0.28f), g.At(0.35f, -0.25f), 0.14f * g.s, {1, 1, 1, 0.9f});
         }},
        {"Wheel",
         [](const Pen& g) {
             g.p.Ring(g.c, 0.7f * g.s, 0.16f * g.s, g.ink);
             // Each stroke runs right through the centre, so four of them, 45 degrees apart, make
             // eight spokes.
             for (int i = 0; i < 4; ++i) {
                 float a = i * kPi / 4;
                 g.Stroke(-0.7f * std::cos(a), -0.7f * std::sin(a), 0.7f * std::cos(a),
                          0.7f * std::sin(a), 0.1f);
             }
             g.Dot(0, 0, 0.2f);
         }},
        {"Gift",
         [](const Pen& g) {
             g.Box(-0.75f, -0.2f, 0.75f, 0.8f, 0.08f);
             g.Box(-0.85f, -0.45f, 0.85f, -0.15f, 0.06f);
             // The ribbon runs from the lid's top to the box's bottom and is painted after both,
             // so it crosses them unbroken.
             g.Box(-0.12f, -0.45f, 0.12f, 0.8f, 0, {1, 1, 1, 0.85f});
             g.p.Ellipse(g.At(-0.3f, -0.6f), Vec2{0.3f, 0.16f} * g.s, g.ink);
             g.p.Ellipse(g.At(0.3f, -0.6f), Vec2{0.3f, 0.16f} * g.s, g.ink);
         }},
        {"Decor",
         [](const Pen& g) {  // a framed picture with a hill and the sun
             g.Box(-0.85f, -0.65f, 0.85f, 0.65f, 0.08f);
             // A sky behind the hill, so the picture reads in white ink as in grey.
             g.Box(-0.68f, -0.48f, 0.68f, 0.48f, 0.04f, Color::Hex(0x8ECAE6));
             // The hill's lowest points lie on the sky's bottom edge at 0.48, and its ends on the
             // sky's sides at 0.68, so it stays within the frame.
             g.Shape(
                 {{-0.68f, 0.48f}, {-0.2f, -0.1f}, {0.2f, 0.25f}, {0.4f, 0.05f}, {0.68f, 0.48f}});
             g.Dot(0.38f, -0.22f, 0.14f);
         }},
        {"Table",
         [](const Pen& g) {
             g.Box(-0.9f, -0.35f, 0.9f, -0.1f, 0.06f);
             g.Stroke(-0.65f, -0.1f, -0.65f, 0.75f, 0.16f);
             g.Stroke(0.65f, -0.1f, 0.65f, 0.75f, 0.16f);
         }},
        {"Palette",
         [](const Pen& g) {
             g.Dot(0, 0, 0.82f);
             const unsigned colours[] = {0xFF6B6B, 0xFFD93D, 0x6BCB77, 0x4D96FF};
             for (int i = 0; i < 4; ++i) {
                 // The paint blobs sit at about -144, -68, 7 and 83 degrees, leaving the lower
                 // left of the palette bare.
                 float a = -kPi * 0.8f + i * kPi * 0.42f;
                 g.Dot(0.48f * std::cos(a), 0.48f * std::sin(a), 0.17f, Color::Hex(colours[i]));
             }
             g.Dot(0.35f, 0.4f, 0.16f, {1, 1, 1, 0.9f});
         }},
        {"Dressup",
         [](const Pen& g) {  // a T-shirt
             g.Shape({{-0.35f, -0.7f},
                      {-0.9f, -0.35f},
                      {-0.65f, 0.05f},
                      {-0.45f, -0.05f},
                      {-0.45f, 0.8f},
                      {0.45f, 0.8f},
                      {0.45f, -0.05f},
                      {0.65f, 0.05f},
                      {0.9f, -0.35f},
                      {0.35f, -0.7f},
                      {0.15f, -0.5f},
                      {-0.15f, -0.5f}});
         }},
        {"Hat",
         [](const Pen& g) {
             g.Box(-0.9f, 0.35f, 0.9f, 0.6f, 0.12f);
             // The crown reaches down to 0.45, into the brim that starts at 0.35, so the two join
             // as one shape.
             g.Box(-0.5f, -0.6f, 0.5f, 0.45f, 0.2f);
             g.Box(-0.5f, 0.1f, 0.5f, 0.28f, 0, {1, 1, 1, 0.7f});
         }},
        {"ArrowLeft",
         [](const Pen& g) {
             g.Shape({{0.45f, -0.7f}, {0.45f, 0.7f}, {-0.6f, 0}});
         }},
        {"ArrowRight",
         [](const Pen& g) {
             g.Shape({{-0.45f, -0.7f}, {-0.45f, 0.7f}, {0.6f, 0}});
         }},
        {"ArrowDown",
         [](const Pen& g) {
             g.Shape({{-0.7f, -0.45f}, {0.7f, -0.45f}, {0, 0.6f}});
         }},
        {"Coin",
         [](const Pen& g) {
             // Coin uses its own golds throughout, so the ink passed to PaintGlyph has no effect
             // on it.
             g.Dot(0, 0, 0.85f, Color::Hex(0xC98A0B));
             g.Dot(0, -0.05f, 0.78f, Color::Hex(0xFFC83D));
             g.p.Ring(g.At(0, -0.05f), 0.55f * g.s, 0.08f * g.s, Color::Hex(0xE0A020));
             g.Box(-0.1f, -0.45f, 0.1f, 0.35f, 0.08f, Color::Hex(0xE0A020));
         }},
        {"None",
         [](const Pen& g) {
             g.p.Ring(g.c, 0.6f * g.s, 0.16f * g.s, g.ink);
             // The bar's ends are about 0.42 × 1.41 = 0.59 from the centre, so they meet the ring
             // of radius 0.6.
             g.Stroke(-0.42f, -0.42f, 0.42f, 0.42f, 0.16f);
         }},
    };
    return glyphs;
}

}  // namespace

void PaintGlyph(Painter& p, const std::string& name, Vec2 centre, float half, Color ink) {
    auto it = Glyphs().find(name);
    // The braces fill Pen's fields in the order they are declared, so reordering the fields means
    // changing this line too. The Pen is a temporary that lasts until the glyph's function
    // returns.
    if (it != Glyphs().end()) it->second(Pen{p, centre, half, ink});
}

}  // namespace sizzle
