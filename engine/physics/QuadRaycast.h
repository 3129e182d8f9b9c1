// Finds where on a rotated, textured rectangle a world point lies, as a texture coordinate (the
// paint canvas aims with it).
#pragma once

#include <optional>

#include "engine/core/Math.h"

namespace engine {

/// The texture coordinate of `point` on a rectangle of `quadSize` centred at `quadCenter`
/// and rotated by `rotationDeg` (counter-clockwise): u runs 0..1 from the left edge to the
/// right, v 0..1 from the bottom edge to the top, as on a mesh whose v = 0 row is at the
/// bottom. Edges count as inside. Returns nullopt outside the rectangle. A negative size
/// component mirrors the texture along that axis; a zero or non-finite size is logged
/// and never hit.
std::optional<Vec2> RaycastQuadUV(Vec2 point, Vec2 quadCenter, Vec2 quadSize, float rotationDeg);

}  // namespace engine
