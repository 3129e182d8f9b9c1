// Where things are on the screen for a player's finger: UI buttons a tap would reach and world objects.
#include "game/Bot/ScreenLocator.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace sizzle::bot {

using namespace engine;

namespace {

// Starts at the parent, so a clip on the object itself is not counted. One ancestor clip that
// misses the point is enough to fail; a clip without a RectTransform is passed over. The point
// must be in canvas units, not screen pixels.
bool InsideClips(const GameObject& o, Vec2 canvasPoint) {
    for (const GameObject* a = o.parent(); a; a = a->parent())
        if (a->GetComponent<RectClip>())
            if (auto* rt = a->GetComponent<RectTransform>(); rt && !rt->Contains(canvasPoint)) return false;
    return true;
}

bool IsSelfOrAncestor(const GameObject* ancestor, const GameObject* o) {
    for (; o; o = o->parent())
        if (o == ancestor) return true;
    return false;
}

std::string Lower(std::string s) {
    // The lambda takes an unsigned char because std::tolower is undefined for negative values,
    // which a plain char can hold for bytes above 127.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

}  // namespace

std::optional<Vec2> TapPoint(const Button& button) {
    const GameObject& o = button.gameObject();
    if (!o.activeInHierarchy() || !button.isActiveAndEnabled() || !button.IsInteractable()) return std::nullopt;
    auto* rt = o.GetComponent<RectTransform>();
    Canvas* canvas = rt ? rt->canvas() : nullptr;
    if (!canvas) return std::nullopt;
    // Clips are tested in canvas units, while the screen bounds and the hit test need pixels, so
    // the centre is converted between the two.
    Vec2 centre = rt->CanvasCenter();
    if (!InsideClips(o, centre)) return std::nullopt;
    Vec2 screen = canvas->CanvasToScreen(centre);
    Vec2 size = Engine::Current().backend().ScreenSize();
    if (screen.x < 0 || screen.y < 0 || screen.x > size.x || screen.y > size.y) return std::nullopt;
    Graphic* hit = Engine::Current().events().Raycast(screen);
    // The hit may be a graphic on a child of the button, such as its label, so the search climbs
    // from the hit object up to the button.
    if (!hit || !IsSelfOrAncestor(&o, &hit->gameObject())) return std::nullopt;
    return screen;
}

std::vector<Button*> ButtonsNamed(const std::string& name) {
    std::vector<Button*> out;
    for (GameObject* o : Engine::Current().AllObjects())
        if (o->name == name)
            if (auto* b = o->GetComponent<Button>()) out.push_back(b);
    return out;
}

// The order of `names` is a priority: a pressable button with an earlier name wins over later
// names, and the fallback is tried only after all of them fail.
Button* FindPressable(const std::vector<std::string>& names, const std::string& fallbackPart) {
    for (const std::string& name : names)
        for (Button* b : ButtonsNamed(name))
            if (TapPoint(*b)) return b;
    // An empty part is found in every string, so without this return any pressable button would
    // match.
    if (fallbackPart.empty()) return nullptr;
    std::string part = Lower(fallbackPart);
    for (Button* b : Engine::Current().FindObjectsOfType<Button>())
        if (Lower(b->gameObject().name).find(part) != std::string::npos && TapPoint(*b)) return b;
    return nullptr;
}

Vec2 WorldToScreen(Vec3 world) {
    Camera* cam = Camera::main();
    if (!cam) return {world.x, world.y};
    Vec3 s = cam->WorldToScreenPoint(world);
    return {s.x, s.y};
}

Vec3 ScreenToWorld(Vec2 screen) {
    Camera* cam = Camera::main();
    // Without a main camera both conversions pass x and y through unchanged, so they still undo
    // each other.
    if (!cam) return {screen.x, screen.y, 0};
    Vec3 w = cam->ScreenToWorldPoint({screen.x, screen.y, 0});
    return {w.x, w.y, 0};
}

Vec2 ColliderCenter(const Collider& collider) {
    Vec2 sum;
    auto corners = collider.WorldCorners();
    for (Vec2 c : corners) sum += c;
    // The centre is the mean of the corners: (0,0), (2,0), (2,1) and (0,1) sum to (4,2), which
    // gives (1, 0.5). A collider with no corners gives a default Vec2 instead of a division by
    // zero.
    return corners.empty() ? Vec2{} : sum / static_cast<float>(corners.size());
}

bool OnScreen(Vec2 screen) {
    Vec2 size = Engine::Current().backend().ScreenSize();
    // The edges count as inside, the same bounds that TapPoint applies.
    return screen.x >= 0 && screen.y >= 0 && screen.x <= size.x && screen.y <= size.y;
}

}  // namespace sizzle::bot
