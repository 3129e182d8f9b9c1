// The orthographic camera: which world rectangle the screen shows.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

/// Looks down -z at its transform's x, y. The visible height is 2 × orthographicSize
/// world units; the width follows the screen's aspect. On a screen taller than the design's
/// 9:16 (the browser page on a phone) the width stays what 9:16 would show and the height
/// grows instead, so nothing at the sides is cut off.
class Camera : public Component {
public:
    float orthographicSize = 5;
    Color backgroundColor{0.1f, 0.1f, 0.12f, 1};
    int depth = 0;

    /// The camera tagged "MainCamera", else the first active camera; null when none.
    static Camera* main();

    /// Screen pixels (y down, origin top-left of the viewport) ↔ world units.
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    Vec3 WorldToScreenPoint(Vec3 world) const;
    /// World units per screen pixel.
    float UnitsPerPixel() const;
    /// The world y of the top and bottom of the view.
    float ViewTop() const;
    float ViewBottom() const;
    Vec2 ScreenSize() const;
};

}  // namespace engine
