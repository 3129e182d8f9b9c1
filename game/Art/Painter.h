// Draws anti-aliased shapes into a texture: the brush behind every procedural picture.
#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace sizzle {

/// Coordinates are texture pixels with y down; shapes blend over what is there.
class Painter {
public:
    explicit Painter(engine::Texture& target) : t_(target) {}

    void Clear(engine::Color c = engine::Color::Clear());
    void Circle(engine::Vec2 center, float radius, engine::Color c);
    void Ellipse(engine::Vec2 center, engine::Vec2 radii, engine::Color c);
    void Ring(engine::Vec2 center, float radius, float width, engine::Color c);
    void RoundRect(engine::Rect r, float cornerRadius, engine::Color c);
    void Polygon(const std::vector<engine::Vec2>& points, engine::Color c);
    /// A thick line with round ends.
    void Line(engine::Vec2 a, engine::Vec2 b, float width, engine::Color c);
    /// Vertical gradient over the whole texture.
    void VerticalGradient(engine::Color top, engine::Color bottom);

    /// Makes pixels transparent (erases) inside a circle, softly at the edge.
    void EraseCircle(engine::Vec2 center, float radius);

private:
    template <typename Coverage>
    void Fill(engine::Rect bounds, engine::Color c, Coverage coverage);
    engine::Texture& t_;
};

}  // namespace sizzle
