// Routes the pointer to UI elements: hit tests, the selected element, down/up/click/drag.
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <functional>

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// Graphics of one canvas in draw order (hierarchy order, parents before children).
void CollectGraphics(GameObject& o, std::vector<Graphic*>& out, bool blocked) {
    // Returning here also skips the children, so an inactive object takes its whole subtree out of
    // hit testing.
    if (!o.activeSelf() || o.IsDestroying()) return;
    // `blocked` is passed by value: a FadeGroup that lets raycasts through removes its own object
    // and everything below it, but not its siblings.
    if (auto* g = o.GetComponent<FadeGroup>(); g && !g->blocksRaycasts) blocked = true;
    if (!blocked)
        for (Graphic* g : o.GetComponents<Graphic>())
            if (g->raycastTarget && g->visible) out.push_back(g);
    for (auto& c : o.children()) CollectGraphics(*c, out, blocked);
}

// Calls f on each active pointer handler of one object. The token is tested before every call
// because the previous callback may have destroyed the object, which would leave the remaining
// pointers in the list dangling.
template <typename F>
void Send(GameObject& o, F&& f) {
    auto life = o.Life();
    for (Behaviour* b : o.GetComponents<Behaviour>()) {
        if (!life->alive || o.IsDestroying()) return;
        if (b->HandlesUIPointer() && b->isActiveAndEnabled()) f(*b);
    }
}

}  // namespace

// Finds the front-most graphic under a screen point, or null. Canvases are tried from the highest
// sortingOrder down and each draw-order list is walked backwards, so what is drawn last is hit
// first.
Graphic* EventSystem::Raycast(Vec2 screen) const {
    std::vector<Canvas*> canvases = Engine::Current().FindObjectsOfType<Canvas>();
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](Canvas* a, Canvas* b) { return a->sortingOrder > b->sortingOrder; });
    for (Canvas* canvas : canvases) {
        if (canvas->gameObject().GetComponentInParent<Canvas>() != canvas) continue;
        std::vector<Graphic*> graphics;
        CollectGraphics(canvas->gameObject(), graphics, false);
        Vec2 point = canvas->ScreenToCanvas(screen);
        for (auto it = graphics.rbegin(); it != graphics.rend(); ++it) {
            auto* rt = (*it)->gameObject().GetComponent<RectTransform>();
            if (rt && rt->Contains(point)) return *it;
        }
    }
    return nullptr;
}

bool EventSystem::IsPointerOverUI(int id) const {
    if (id < 0 || id >= Input::kMaxPointers) return false;
    // Only a stored true is taken as the answer; a false is tested again at the pointer's current
    // position.
    if (state_[id].over) return true;
    Input& in = Engine::Current().input();
    // Pointer 0 is tested even when it is not pressed, so hovering counts; other ids must be held
    // or have gone down or up.
    if (!in.GetPointer(id) && !in.GetPointerUp(id) && !in.GetPointerDown(id) && id != 0) return false;
    return Raycast(in.PointerPosition(id)) != nullptr;
}

bool EventSystem::PointerOverUI(int id) { return Engine::Current().events().IsPointerOverUI(id); }

// Climbs from the hit graphic to the nearest object with an active handler, so pressing a label
// inside a button presses the button. Gives null when no ancestor handles pointers.
GameObject* EventSystem::HandlerFor(GameObject* hit) const {
    for (GameObject* o = hit; o; o = o->parent()) {
        for (Behaviour* b : o->GetComponents<Behaviour>())
            if (b->HandlesUIPointer() && b->isActiveAndEnabled()) return o;
        if (o->GetComponent<Canvas>() && !o->parent()) break;
    }
    return nullptr;
}

bool EventSystem::PointerDown(const PointerEvent& e) {
    if (e.pointerId < 0 || e.pointerId >= Input::kMaxPointers) return false;
    State& s = state_[e.pointerId];
    Graphic* hit = Raycast(e.screenPosition);
    s.over = hit != nullptr;
    // Cleared first, so an earlier press cannot receive drags or a click after a down that finds
    // no handler.
    s.pressed = nullptr;
    if (!hit) {
        // Pressing outside the UI drops the selection; pressing a graphic that has no handler
        // leaves it as it was.
        selected_ = nullptr;
        return false;
    }
    if (GameObject* h = HandlerFor(&hit->gameObject())) {
        s.pressed = h;
        selected_ = h;
        Send(*h, [&](Behaviour& b) { b.OnUIPointerDown(e); });
    }
    // True even when nothing handled the press: a plain graphic still covers what lies behind it.
    return true;
}

void EventSystem::PointerMove(const PointerEvent& e, bool held) {
    if (e.pointerId < 0 || e.pointerId >= Input::kMaxPointers) return;
    State& s = state_[e.pointerId];
    if (!held) {
        s.over = Raycast(e.screenPosition) != nullptr;
        return;
    }
    // Drags go to the object that took the press, even after the pointer has left it, and `over`
    // keeps its value while held.
    if (GameObject* h = s.pressed.Get()) Send(*h, [&](Behaviour& b) { b.OnUIDrag(e); });
}

void EventSystem::PointerUp(const PointerEvent& e) {
    if (e.pointerId < 0 || e.pointerId >= Input::kMaxPointers) return;
    State& s = state_[e.pointerId];
    GameObject* h = s.pressed.Get();
    s.pressed = nullptr;
    if (h) {
        Send(*h, [&](Behaviour& b) { b.OnUIPointerUp(e); });
        // A touch taken away by the system was never lifted on the button: no click.
        Graphic* hit = e.cancelled ? nullptr : Raycast(e.screenPosition);
        // A click needs the release to land on the handler that took the press: down on A and up
        // on B sends A its up event and no click.
        if (hit && HandlerFor(&hit->gameObject()) == h) Send(*h, [&](Behaviour& b) { b.OnUIPointerClick(e); });
    }
    // Tested again after the callbacks, since they may have opened or closed UI under the pointer.
    s.over = Raycast(e.screenPosition) != nullptr;
}

}  // namespace engine
