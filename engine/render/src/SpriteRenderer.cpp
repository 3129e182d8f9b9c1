// Draws a sprite at its object's transform, tinted, in sorting order, optionally masked.
#include "engine/render/SpriteRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"

namespace engine {

// Gives the sprite's unrotated size and the upright world box around it; Bounds builds four
// corners from DrawSize and the pivot, transforms each and keeps the extremes, so a rotated sprite
// gets a larger box.
Vec2 SpriteRenderer::DrawSize() const {
    if (useCustomSize) return size;
    return sprite ? sprite->WorldSize() : Vec2{0, 0};
}

Rect SpriteRenderer::Bounds() const {
    Vec2 s = DrawSize();
    Vec2 pivot = sprite && !useCustomSize ? sprite->pivot : Vec2{0.5f, 0.5f};
    const Transform& t = transform();
    Vec3 corners[4] = {{-pivot.x * s.x, -pivot.y * s.y}, {(1 - pivot.x) * s.x, -pivot.y * s.y},
                       {(1 - pivot.x) * s.x, (1 - pivot.y) * s.y}, {-pivot.x * s.x, (1 - pivot.y) * s.y}};
    // Starts inside out, so the first corner replaces all four limits.
    float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
    for (auto& c : corners) {
        Vec3 w = t.TransformPoint(c);
        minX = std::min(minX, w.x);
        maxX = std::max(maxX, w.x);
        minY = std::min(minY, w.y);
        maxY = std::max(maxY, w.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

}  // namespace engine
