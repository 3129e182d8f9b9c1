// Draws a material's texture on a world-space rectangle, and finds where a point hits it.
#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Material.h"

namespace engine {

/// The paint canvas's surface: a textured rectangle of `size` world units centred on
/// its transform (rotated and scaled with it).
class QuadRenderer : public Component {
public:
    MaterialPtr material;
    Vec2 size{1, 1};
    Color color;
    int sortingLayer = 0;
    int sortingOrder = 0;

    /// Texture coordinate (u right, v up, both 0..1) of the world point on this quad, or
    /// nothing when the point is outside it.
    std::optional<Vec2> RaycastUV(Vec3 world) const;
};

}  // namespace engine
