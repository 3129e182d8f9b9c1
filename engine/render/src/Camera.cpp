// The orthographic camera: which world rectangle the screen shows.
#include "engine/render/Camera.h"

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"

namespace engine {

// Maps between screen pixels and world units for a view centred on the camera's transform.
// UnitsPerPixel derives the scale from the backend's screen size, and the view edges and both
// point conversions build on it, so they agree with one another. Nothing is cached: each call
// reads the current size.
Camera* Camera::main() {
    Camera* first = nullptr;
    for (Camera* c : Engine::Current().FindObjectsOfType<Camera>()) {
        if (c->gameObject().tag == "MainCamera") return c;
        if (!first) first = c;
    }
    return first;
}

Vec2 Camera::ScreenSize() const { return Engine::Current().backend().ScreenSize(); }

float Camera::UnitsPerPixel() const {
    Vec2 s = ScreenSize();
    // The divisor is the height a 9:16 screen of this width would have. With orthographicSize 5, a
    // 1080x2400 screen uses 10 / 1920, so the view is 12.5 units high instead of 10.
    if (TallerThanDesign(s)) return 2 * orthographicSize / (s.x * kDesignScreen.y / kDesignScreen.x);
    return s.y > 0 ? 2 * orthographicSize / s.y : 0.01f;
}

float Camera::ViewTop() const { return transform().position().y + ScreenSize().y * 0.5f * UnitsPerPixel(); }
float Camera::ViewBottom() const { return transform().position().y - ScreenSize().y * 0.5f * UnitsPerPixel(); }

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    Vec2 s = ScreenSize();
    float upp = UnitsPerPixel();
    Vec3 cam = transform().position();
    // Depth z is the distance in front of the camera, as for a perspective query.
    return {cam.x + (screen.x - s.x * 0.5f) * upp, cam.y + (s.y * 0.5f - screen.y) * upp, cam.z + screen.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    Vec2 s = ScreenSize();
    float upp = UnitsPerPixel();
    Vec3 cam = transform().position();
    return {(world.x - cam.x) / upp + s.x * 0.5f, s.y * 0.5f - (world.y - cam.y) / upp, world.z - cam.z};
}

}  // namespace engine
