// UI pictures and labels: images (simple or filled) and text with a small rich-text subset.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"

namespace engine {

/// Something visible on a canvas that the pointer can hit.
class Graphic : public Component {
public:
    Color color;
    bool raycastTarget = true;
    bool visible = true;
};

class Image : public Graphic {
public:
    enum class Type { Simple, Filled };
    enum class FillMethod { Horizontal, Vertical };
    SpritePtr sprite;  // null draws a solid rectangle of `color`
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    float fillAmount = 1;      // 0..1 of a filled image, from the left or the bottom
    bool preserveAspect = false;
};

/// A text label. With richText, "<br>" breaks the line and "<color=#RRGGBB>…</color>" (or
/// a colour name) colours a run; other tags are dropped.
class Text : public Graphic {
public:
    std::string text;
    float fontSize = 48;   // canvas units
    TextAlign alignment = TextAlign::Center;
    bool richText = true;
    bool bold = false;
    Text() { raycastTarget = false; }
};

}  // namespace engine
