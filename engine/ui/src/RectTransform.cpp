// Where a UI element sits on its canvas: anchors in the parent, pivot, position and size.
#include "engine/ui/RectTransform.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"

namespace engine {

RectTransform* RectTransform::ParentRect() const {
    GameObject* p = gameObject().parent();
    return p ? p->GetComponent<RectTransform>() : nullptr;
}

Canvas* RectTransform::canvas() const { return gameObject().GetComponentInParent<Canvas>(); }

Vec2 RectTransform::ParentSize() const {
    if (RectTransform* p = ParentRect()) return p->Size();
    if (Canvas* c = gameObject().GetComponent<Canvas>()) return c->CanvasSize();
    return {1080, 1920};
}

Vec2 RectTransform::Size() const {
    // A canvas root always covers the whole screen.
    if (auto* c = gameObject().GetComponent<Canvas>(); c && !ParentRect()) return c->CanvasSize();
    Vec2 ps = ParentSize();
    return {(anchorMax.x - anchorMin.x) * ps.x + sizeDelta.x, (anchorMax.y - anchorMin.y) * ps.y + sizeDelta.y};
}

RectTransform::Frame RectTransform::ComputeFrame() const {
    const Transform& t = transform();
    float r = t.localRotation * kDegToRad;
    Vec2 ax{std::cos(r) * t.localScale.x, std::sin(r) * t.localScale.x};
    Vec2 ay{-std::sin(r) * t.localScale.y, std::cos(r) * t.localScale.y};
    RectTransform* parent = ParentRect();
    if (!parent) {
        // The canvas root: its pivot at the centre of the canvas.
        Vec2 size = Size();
        return {{size.x * 0.5f, size.y * 0.5f}, {1, 0}, {0, 1}};
    }
    Frame pf = parent->ComputeFrame();
    Vec2 ps = parent->Size();
    // Parent-local coordinates have their origin at the parent's pivot.
    Vec2 parentMin{-parent->pivot.x * ps.x, -parent->pivot.y * ps.y};
    Vec2 anchor{Lerp(anchorMin.x, anchorMax.x, pivot.x), Lerp(anchorMin.y, anchorMax.y, pivot.y)};
    Vec2 local{parentMin.x + anchor.x * ps.x + anchoredPosition.x, parentMin.y + anchor.y * ps.y + anchoredPosition.y};
    Frame f;
    f.origin = pf.origin + pf.axisX * local.x + pf.axisY * local.y;
    f.axisX = pf.axisX * ax.x + pf.axisY * ax.y;
    f.axisY = pf.axisX * ay.x + pf.axisY * ay.y;
    return f;
}

std::array<Vec2, 4> RectTransform::CanvasCorners() const {
    Frame f = ComputeFrame();
    Vec2 s = Size();
    float x0 = -pivot.x * s.x, x1 = (1 - pivot.x) * s.x, y0 = -pivot.y * s.y, y1 = (1 - pivot.y) * s.y;
    auto at = [&](float x, float y) { return f.origin + f.axisX * x + f.axisY * y; };
    return {at(x0, y0), at(x0, y1), at(x1, y1), at(x1, y0)};
}

Vec2 RectTransform::CanvasCenter() const {
    auto c = CanvasCorners();
    return (c[0] + c[2]) * 0.5f;
}

Vec2 RectTransform::CanvasScale() const {
    Frame f = ComputeFrame();
    return {f.axisX.Length(), f.axisY.Length()};
}

float RectTransform::CanvasRotation() const {
    Frame f = ComputeFrame();
    return std::atan2(f.axisX.y, f.axisX.x) * kRadToDeg;
}

bool RectTransform::Contains(Vec2 p) const {
    Frame f = ComputeFrame();
    Vec2 s = Size();
    Vec2 d = p - f.origin;
    float lx2 = f.axisX.x * f.axisX.x + f.axisX.y * f.axisX.y;
    float ly2 = f.axisY.x * f.axisY.x + f.axisY.y * f.axisY.y;
    if (lx2 < 1e-12f || ly2 < 1e-12f) return false;
    // Axes stay perpendicular (rotation and scale only), so projection gives local coordinates.
    float lx = (d.x * f.axisX.x + d.y * f.axisX.y) / lx2;
    float ly = (d.x * f.axisY.x + d.y * f.axisY.y) / ly2;
    return lx >= -pivot.x * s.x && lx <= (1 - pivot.x) * s.x && ly >= -pivot.y * s.y && ly <= (1 - pivot.y) * s.y;
}

void RectTransform::Stretch() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    sizeDelta = {0, 0};
    anchoredPosition = {0, 0};
}

// ---------------------------------------------------------------- canvas

float Canvas::ScaleFactor() const {
    Vec2 screen = Engine::Current().backend().ScreenSize();
    return screen.y / referenceResolution.y;
}

Vec2 Canvas::CanvasSize() const {
    Vec2 screen = Engine::Current().backend().ScreenSize();
    float k = ScaleFactor();
    return {screen.x / k, referenceResolution.y};
}

Vec2 Canvas::CanvasToScreen(Vec2 c) const {
    Vec2 screen = Engine::Current().backend().ScreenSize();
    float k = ScaleFactor();
    return {c.x * k, screen.y - c.y * k};
}

Vec2 Canvas::ScreenToCanvas(Vec2 s) const {
    Vec2 screen = Engine::Current().backend().ScreenSize();
    float k = ScaleFactor();
    return {s.x / k, (screen.y - s.y) / k};
}

}  // namespace engine
