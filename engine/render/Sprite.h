// A picture to draw: part of a texture, its pivot and how many pixels make one world unit.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace engine {

struct Sprite {
    std::string name;
    TexturePtr texture;
    Rect rect;                 // pixels inside the texture (x, y from the top-left)
    Vec2 pivot{0.5f, 0.5f};    // 0..1 from the bottom-left
    float pixelsPerUnit = 100;

    /// Size in world units.
    Vec2 WorldSize() const { return {rect.w / pixelsPerUnit, rect.h / pixelsPerUnit}; }
    /// A sprite covering the whole texture.
    static std::shared_ptr<Sprite> FromTexture(TexturePtr texture, float pixelsPerUnit = 100, std::string name = {});
};

using SpritePtr = std::shared_ptr<const Sprite>;

}  // namespace engine
