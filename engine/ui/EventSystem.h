// Routes the pointer to UI elements: hit tests, the selected element, down/up/click/drag.
#pragma once

#include <array>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/input/Input.h"

namespace engine {

class Engine;
class GameObject;
class Graphic;

class EventSystem {
public:
    /// The top-most raycast-target graphic under the screen point, honouring fade
    /// groups that block raycasts; null when the point is over no UI.
    Graphic* Raycast(Vec2 screen) const;
    /// True when pointer `id` is over a UI element (or pressed one down).
    bool IsPointerOverUI(int id = 0) const;
    static bool PointerOverUI(int id = 0);
    GameObject* selected() const { return selected_.Get(); }
    void SetSelected(GameObject* object) { selected_ = object; }

    /// Called by Input for each pointer change; returns true when UI took the press. An up
    /// that is `cancelled` reaches the pressed element without a click.
    bool PointerDown(const PointerEvent& e);
    void PointerMove(const PointerEvent& e, bool held);
    void PointerUp(const PointerEvent& e);

private:
    GameObject* HandlerFor(GameObject* hit) const;
    struct State {
        Ref<GameObject> pressed;  // the handler object that received the down
        bool over = false;
    };
    std::array<State, Input::kMaxPointers> state_{};
    Ref<GameObject> selected_;
};

}  // namespace engine
