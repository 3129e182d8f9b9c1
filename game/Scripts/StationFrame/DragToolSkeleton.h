// The touch handling that every station drag tool shares: pick up, follow the finger, put back.
#pragma once

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/input/Input.h"

namespace sizzle {

/// A station's drag tool component (`PizzaMakingDrag`, `TanghuluCandyDrag`,
/// `MalatangDrag`) owns one of these and forwards its pointer hooks to it; the tool
/// adds its goal test and any movement constraint. Touches are ignored while
/// `GameManager::ForUI` is set.
class DragToolSkeleton {
public:
    /// Raised at the end of touch down, of each drag step and of release when set.
    std::function<void()> ActionDownEvent, ActionMoveEvent, ActionUpEvent;

    /// Object position minus the finger's world point at touch down.
    engine::Vec3 offset;
    /// The object's local x and y when the tool was attached; it returns there.
    engine::Vec2 pos;
    /// The object's sorting order when the tool was attached.
    int sort = 0;

    /// Tools carried over the work area draw on top while held: the object at 50, its
    /// first child at 51, and with `raiseSecondChild` (a bowl) its second child at 52.
    bool raiseOrder = false;
    bool raiseSecondChild = false;
    /// The world hint, put at rest on touch down and given `dragHintClip` on release.
    engine::Ref<engine::GameObject> worldHint;
    std::string dragHintClip;

    /// Remembers `object`'s local position and sorting order.
    void Attach(engine::GameObject& object);

    /// Touch down; false when the touch is ignored.
    bool Down(const engine::PointerEvent& e);
    /// The position the object would follow the finger to: (finger + offset, z -1).
    engine::Vec3 FollowPoint(const engine::PointerEvent& e) const;
    /// A drag step: moves the object to `constrain(FollowPoint)` (unconstrained when
    /// empty), runs `goal`, then raises ActionMoveEvent. False when ignored.
    bool Drag(const engine::PointerEvent& e, const std::function<engine::Vec3(engine::Vec3)>& constrain = {},
              const std::function<void()>& goal = {});
    /// Release: drawing orders back, the drag hint again, the object back at `pos`.
    void Up();

    bool held() const { return held_; }

private:
    void SetOrders(int objectOrder, int firstChildOrder, int secondChildOrder);
    engine::Ref<engine::GameObject> object_;
    int secondChildSort_ = 0;
    bool held_ = false;
};

}  // namespace sizzle
