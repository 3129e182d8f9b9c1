// Draws a material's texture on a world-space rectangle, and finds where a point hits it.
#include "engine/render/QuadRenderer.h"

#include "engine/core/GameObject.h"

namespace engine {

std::optional<Vec2> QuadRenderer::RaycastUV(Vec3 world) const {
    Vec3 local = transform().InverseTransformPoint(world);
    if (size.x <= 0 || size.y <= 0) return std::nullopt;
    float u = local.x / size.x + 0.5f;
    float v = local.y / size.y + 0.5f;
    if (u < 0 || u > 1 || v < 0 || v > 1) return std::nullopt;
    return Vec2{u, v};
}

}  // namespace engine
