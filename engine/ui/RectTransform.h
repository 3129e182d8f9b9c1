// Where a UI element sits on its canvas: anchors in the parent, pivot, position and size.
#pragma once

#include <array>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Canvas;

/// Canvas units are reference pixels (1080 × 1920 portrait), y up. The element's pivot
/// sits at lerp(anchorMin, anchorMax, pivot) of the parent rect plus anchoredPosition;
/// its size is (anchorMax − anchorMin) × parent size + sizeDelta. The object's Transform
/// adds scale and z rotation about the pivot.
class RectTransform : public Component {
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition;
    Vec2 sizeDelta{100, 100};

    /// Size in canvas units, before scale.
    Vec2 Size() const;
    /// The four corners (bottom-left, top-left, top-right, bottom-right) in canvas units,
    /// with every scale and rotation from here up to the canvas applied.
    std::array<Vec2, 4> CanvasCorners() const;
    /// Centre in canvas units, with scales and rotations applied.
    Vec2 CanvasCenter() const;
    /// Accumulated scale and rotation (degrees) from the canvas down to here.
    Vec2 CanvasScale() const;
    float CanvasRotation() const;
    /// True when the canvas point lies inside this element's (rotated) rectangle.
    bool Contains(Vec2 canvasPoint) const;
    /// The canvas this element is drawn on (the nearest ancestor with one), or null.
    Canvas* canvas() const;

    /// Fills the parent: anchors 0..1, no size difference.
    void Stretch();

    /// Where an element sits on its canvas: what the accessors above derive from. A pass
    /// over a whole tree makes each child's from its parent's (PlaceIn) instead of walking
    /// up the parents again for every element.
    struct Place {
        Vec2 origin;        // canvas position of this element's pivot
        Vec2 axisX, axisY;  // canvas vectors of one local unit along x and y
        Vec2 size;          // canvas units, before scale
    };
    /// This element's place, computed through its parents.
    Place Placed() const;
    /// This element's place given its parent element and that parent's place; with a null
    /// parent it is placed as a root (the pivot at the centre of the canvas).
    Place PlaceIn(const RectTransform* parent, const Place* parentPlace) const;
    /// The accessors above, from a place already known.
    std::array<Vec2, 4> CanvasCorners(const Place& place) const;
    static Vec2 CanvasScale(const Place& place) { return {place.axisX.Length(), place.axisY.Length()}; }
    static float CanvasRotation(const Place& place);

private:
    RectTransform* ParentRect() const;
    /// The size rule: the anchors' share of the parent's size plus sizeDelta.
    Vec2 SizeIn(const Vec2* parentSize) const;
};

}  // namespace engine
