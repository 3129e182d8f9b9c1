// Where a UI element sits on its canvas: anchors in the parent, pivot, position and size.
#include "engine/ui/RectTransform.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"

namespace engine {

// Layout is worked out on demand: size and placement recurse up to the first element whose parent
// has no RectTransform, then each level applies its anchors, pivot, offset, rotation and scale to
// the parent's result. A Place holds the pivot point in canvas coordinates, the two local axes and
// the size, and corners, rotation and hit tests are read from it. The canvas functions choose one
// scale factor from the screen size and convert between screen pixels, with y down, and canvas
// units, with y up.
RectTransform* RectTransform::ParentRect() const {
    GameObject* p = gameObject().parent();
    return p ? p->GetComponent<RectTransform>() : nullptr;
}

Canvas* RectTransform::canvas() const { return gameObject().GetComponentInParent<Canvas>(); }

Vec2 RectTransform::SizeIn(const Vec2* parentSize) const {
    // Stands in for the parent's size when the element has neither a parent rect nor a canvas of
    // its own.
    Vec2 ps{1080, 1920};
    if (parentSize) {
        ps = *parentSize;
    } else if (auto* c = gameObject().GetComponent<Canvas>()) {
        // A canvas root always covers the whole screen.
        return c->CanvasSize();
    }
    // Anchors give a share of the parent and sizeDelta adds to it: anchors 0 and 1 in a parent
    // 1080 wide with sizeDelta -80 give 1000. Equal anchors leave just sizeDelta.
    return {(anchorMax.x - anchorMin.x) * ps.x + sizeDelta.x, (anchorMax.y - anchorMin.y) * ps.y + sizeDelta.y};
}

Vec2 RectTransform::Size() const {
    if (RectTransform* p = ParentRect()) {
        Vec2 ps = p->Size();
        return SizeIn(&ps);
    }
    return SizeIn(nullptr);
}

RectTransform::Place RectTransform::Placed() const {
    RectTransform* parent = ParentRect();
    if (!parent) return PlaceIn(nullptr, nullptr);
    Place pp = parent->Placed();
    return PlaceIn(parent, &pp);
}

RectTransform::Place RectTransform::PlaceIn(const RectTransform* parent, const Place* pp) const {
    if (!parent || !pp) {
        // The canvas root: its pivot at the centre of the canvas.
        Vec2 size = SizeIn(nullptr);
        // The root's own anchors, rotation and scale play no part in its placement; its axes are
        // the canvas axes.
        return {{size.x * 0.5f, size.y * 0.5f}, {1, 0}, {0, 1}, size};
    }
    const Transform& t = transform();
    float r = t.localRotation * kDegToRad;
    // The element's axes in its parent's frame, rotated and scaled: a 90 degree turn with scale 2
    // makes ax (0, 2) and ay (-2, 0).
    Vec2 ax{std::cos(r) * t.localScale.x, std::sin(r) * t.localScale.x};
    Vec2 ay{-std::sin(r) * t.localScale.y, std::cos(r) * t.localScale.y};
    Vec2 ps = pp->size;
    // Parent-local coordinates have their origin at the parent's pivot.
    Vec2 parentMin{-parent->pivot.x * ps.x, -parent->pivot.y * ps.y};
    // Between stretched anchors the reference point is chosen by the pivot: anchors 0.2 and 0.6
    // with pivot 0.5 give 0.4.
    Vec2 anchor{Lerp(anchorMin.x, anchorMax.x, pivot.x), Lerp(anchorMin.y, anchorMax.y, pivot.y)};
    Vec2 local{parentMin.x + anchor.x * ps.x + anchoredPosition.x, parentMin.y + anchor.y * ps.y + anchoredPosition.y};
    Place f;
    // Going through the parent's axes, not the canvas axes, is what makes the rotation and scale
    // of all ancestors accumulate.
    f.origin = pp->origin + pp->axisX * local.x + pp->axisY * local.y;
    f.axisX = pp->axisX * ax.x + pp->axisY * ax.y;
    f.axisY = pp->axisX * ay.x + pp->axisY * ay.y;
    f.size = SizeIn(&ps);
    return f;
}

std::array<Vec2, 4> RectTransform::CanvasCorners(const Place& f) const {
    Vec2 s = f.size;
    // Measured from the pivot, because `origin` is the pivot point: width 200 with pivot 0.25
    // spans -50 to 150.
    float x0 = -pivot.x * s.x, x1 = (1 - pivot.x) * s.x, y0 = -pivot.y * s.y, y1 = (1 - pivot.y) * s.y;
    auto at = [&](float x, float y) { return f.origin + f.axisX * x + f.axisY * y; };
    // Bottom left, top left, top right, bottom right before rotation. CanvasCenter needs corners 0
    // and 2 to stay opposite each other.
    return {at(x0, y0), at(x0, y1), at(x1, y1), at(x1, y0)};
}

std::array<Vec2, 4> RectTransform::CanvasCorners() const { return CanvasCorners(Placed()); }

Vec2 RectTransform::CanvasCenter() const {
    auto c = CanvasCorners();
    return (c[0] + c[2]) * 0.5f;
}

Vec2 RectTransform::CanvasScale() const { return CanvasScale(Placed()); }

float RectTransform::CanvasRotation(const Place& f) { return std::atan2(f.axisX.y, f.axisX.x) * kRadToDeg; }

float RectTransform::CanvasRotation() const { return CanvasRotation(Placed()); }

bool RectTransform::Contains(Vec2 p) const {
    Place f = Placed();
    Vec2 s = f.size;
    Vec2 d = p - f.origin;
    // Dividing a projection by the squared length also takes out the scale: 100 canvas units along
    // an axis of length 2 are 100 * 2 / 4 = 50 local units.
    float lx2 = f.axisX.x * f.axisX.x + f.axisX.y * f.axisX.y;
    float ly2 = f.axisY.x * f.axisY.x + f.axisY.y * f.axisY.y;
    // An element scaled to nearly nothing cannot be hit, and the divisions below would blow up.
    if (lx2 < 1e-12f || ly2 < 1e-12f) return false;
    // Axes stay perpendicular (rotation and scale only), so projection gives local coordinates.
    float lx = (d.x * f.axisX.x + d.y * f.axisX.y) / lx2;
    float ly = (d.x * f.axisY.x + d.y * f.axisY.y) / ly2;
    return lx >= -pivot.x * s.x && lx <= (1 - pivot.x) * s.x && ly >= -pivot.y * s.y && ly <= (1 - pivot.y) * s.y;
}

// Fills the parent exactly whatever the pivot, since the anchor point then falls on the parent's
// own pivot share. Rotation and scale are left alone.
void RectTransform::Stretch() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    sizeDelta = {0, 0};
    anchoredPosition = {0, 0};
}

// ---------------------------------------------------------------- canvas

float CanvasScale(Vec2 screen, Vec2 reference) {
    // A screen taller than the reference shape is fitted by width, any other by height. Against
    // 1080x1920, a 540x1200 screen gives 540 / 1080 = 0.5, and 1920x1080 gives 1080 / 1920 =
    // 0.5625. The extra 1 tolerates a pixel of rounding.
    if (reference.x > 0 && screen.x > 0 && screen.y > screen.x * reference.y / reference.x + 1)
        return screen.x / reference.x;
    return screen.y / reference.y;
}

bool TallerThanDesign(Vec2 screen) {
    // A scale other than the height ratio means that width decided, so this shares CanvasScale's
    // one-pixel tolerance.
    return screen.y > 0 && CanvasScale(screen, kDesignScreen) != screen.y / kDesignScreen.y;
}

float Canvas::ScaleFactor() const {
    return CanvasScale(Engine::Current().backend().ScreenSize(), referenceResolution);
}

Vec2 Canvas::CanvasSize() const {
    Vec2 screen = Engine::Current().backend().ScreenSize();
    float k = ScaleFactor();
    // The exact comparison works because CanvasScale returns this same quotient when height
    // decides. The fitted side keeps its reference length and the other grows or shrinks: 540x1200
    // against 1080x1920 gives 1080x2400.
    if (k == screen.y / referenceResolution.y) return {screen.x / k, referenceResolution.y};
    return {referenceResolution.x, screen.y / k};
}

Vec2 Canvas::CanvasToScreen(Vec2 c) const {
    Vec2 screen = Engine::Current().backend().ScreenSize();
    float k = ScaleFactor();
    // The screen's origin is at the top and the canvas's at the bottom: with k = 0.5 on a screen
    // 1200 high, canvas y 0 lands at screen y 1200.
    return {c.x * k, screen.y - c.y * k};
}

Vec2 Canvas::ScreenToCanvas(Vec2 s) const {
    Vec2 screen = Engine::Current().backend().ScreenSize();
    float k = ScaleFactor();
    return {s.x / k, (screen.y - s.y) / k};
}

}  // namespace engine
