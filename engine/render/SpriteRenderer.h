// Draws a sprite at its object's transform, tinted, in sorting order, optionally masked.
#pragma once

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"

namespace engine {

enum class MaskInteraction { None, VisibleInsideMask, VisibleOutsideMask };

class SpriteRenderer : public Component {
public:
    SpritePtr sprite;
    Color color;
    bool flipX = false, flipY = false;
    int sortingLayer = 0;   // drawn in layer order first
    int sortingOrder = 0;   // then by order inside the layer
    /// When set, the sprite is stretched to this world size instead of its own size.
    bool useCustomSize = false;
    Vec2 size{1, 1};
    MaskInteraction maskInteraction = MaskInteraction::None;
    bool visible = true;

    /// World size of the drawn picture before the transform's scale.
    Vec2 DrawSize() const;
    /// World-space axis-aligned bounds (centre and size) of the drawn picture.
    Rect Bounds() const;
};

/// Marks where masked sprites may (or may not) show: the alpha of its sprite.
class SpriteMask : public Component {
public:
    SpritePtr sprite;
};

}  // namespace engine
