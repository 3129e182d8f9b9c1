// Finds where on a rotated, textured rectangle a world point lies, as a texture coordinate (the
// paint canvas aims with it).
#include "engine/physics/QuadRaycast.h"

#include <spdlog/spdlog.h>

#include <cmath>

namespace engine {

std::optional<Vec2> RaycastQuadUV(Vec2 point, Vec2 quadCenter, Vec2 quadSize, float rotationDeg) {
    if (!std::isfinite(quadSize.x) || !std::isfinite(quadSize.y) || quadSize.x == 0 ||
        quadSize.y == 0 || !std::isfinite(rotationDeg)) {
        spdlog::warn("RaycastQuadUV: quad size ({}, {}) or rotation {} cannot be hit", quadSize.x,
                     quadSize.y, rotationDeg);
        return std::nullopt;
    }
    // The camera looks straight down the z axis, so the ray meets the quad's plane at the
    // point itself; only the quad's own frame is left to undo.
    const float a = -rotationDeg * kDegToRad;
    const float c = std::cos(a);
    const float s = std::sin(a);
    const Vec2 d = point - quadCenter;
    const Vec2 local{d.x * c - d.y * s, d.x * s + d.y * c};
    const Vec2 uv{local.x / quadSize.x + 0.5f, local.y / quadSize.y + 0.5f};
    // Rotation rounding can put an edge point a hair outside; accept that hair.
    constexpr float kEdge = 1e-5f;
    if (!(uv.x >= -kEdge && uv.x <= 1 + kEdge && uv.y >= -kEdge && uv.y <= 1 + kEdge)) {
        return std::nullopt;
    }
    return Vec2{Clamp01(uv.x), Clamp01(uv.y)};
}

}  // namespace engine
