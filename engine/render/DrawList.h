// The frame's sorted list of things to draw, in screen pixels, handed to a backend.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace engine {

/// One coloured run of text; runs of a line follow each other left to right.
struct TextRun {
    std::string text;  // UTF-8, no markup left
    Color color;
};

/// A line of text made of runs (the rich-text parser splits on <br> into lines).
struct TextLine {
    std::vector<TextRun> runs;
};

enum class TextAlign { Left, Center, Right };

/// Sprites drawn while a mask is active are visible only where the mask texture's
/// alpha is above zero (or only where it is zero when `inside` is false).
struct DrawMask {
    TexturePtr texture;       // alpha source
    Rect src{0, 0, 1, 1};     // normalised texture rect (u, v, du, dv), v down
    Vec2 center;              // screen pixels
    Vec2 size;                // screen pixels
    float rotation = 0;       // degrees, clockwise on screen
    bool inside = true;
};

struct DrawCommand {
    enum class Kind { Quad, Text };
    Kind kind = Kind::Quad;

    // Quad: a textured (or, without texture, solid) rectangle centred at `center`.
    TexturePtr texture;       // null draws a solid rectangle of `color`
    Rect src{0, 0, 1, 1};     // normalised texture rect (u, v, du, dv), v down
    Vec2 center;              // screen pixels, y down
    Vec2 size;                // screen pixels, before rotation
    float rotation = 0;       // degrees, clockwise on screen
    bool flipX = false, flipY = false;
    Color color;              // tint (multiplies the texture)

    // Text: lines laid out inside the rectangle centred at `center` of `size`. Each run
    // carries the colour it is drawn in; `color` still tints the whole block, so the
    // renderer leaves it white and puts only a fading panel's alpha in it.
    std::vector<TextLine> lines;
    float fontSize = 32;      // pixel height of one line
    TextAlign align = TextAlign::Center;
    bool bold = false;

    std::optional<Rect> clip;       // screen-pixel clip rectangle (scroll views)
    std::optional<DrawMask> mask;   // sprite mask
};

/// The frame's draw list, already in back-to-front order.
struct DrawList {
    Color clearColor{0.1f, 0.1f, 0.12f, 1};
    Vec2 screenSize{1080, 1920};
    std::vector<DrawCommand> commands;
};

}  // namespace engine
