// The base of every drag tool: pick the object up, follow the finger (on a rail when asked), put it back, and the goal step.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/input/Input.h"
#include "engine/routine/Signal.h"

namespace sizzle {

/// A station's drag tool (`PizzaMakingDrag`, `TanghuluCandyDrag`, `MalatangDrag`) and
/// the eating drag derive from this Behaviour. It owns the pointer hooks: touch down
/// and drag are ignored while `GameManager::ForUI` is set; a release ends a hold that
/// began. A hold belongs to the finger that began it: while it lasts, other fingers on
/// the object (their downs, drags and lifts) are ignored. When attached it remembers the object's local x and y (`pos`) and its
/// sprite's drawing order (`sort`). A subclass adds what is its own through the
/// protected hooks and reaches its goal with ReachGoal.
class DragTool : public engine::Behaviour {
public:
    /// Raised at the end of touch down, of each drag step and of release when set.
    std::function<void()> ActionDownEvent, ActionMoveEvent, ActionUpEvent;

    /// Object position minus the finger's world point at touch down.
    engine::Vec3 offset;
    /// The object's local x and y when the tool was attached; release puts it back.
    engine::Vec2 pos;
    /// The drawing order of the object's sprite when the tool was attached.
    int sort = 0;

    /// Tools carried over the work area draw on top while held: the object at 50 and
    /// its first child at 51 (`raiseOrder`), a bowl also its second child at 52
    /// (`raiseSecondChild`); release puts them back to `sort`, `sort` + 1, `sort` + 2.
    bool raiseOrder = false;
    bool raiseSecondChild = false;
    /// The world hint: at rest ("IndicationIdel") on touch down, `dragHintClip` again
    /// on release (nothing when either is empty).
    engine::Ref<engine::GameObject> worldHint;
    std::string dragHintClip;

    /// Holds the object on a straight line while it follows the finger: along x (or
    /// along y when `vertical`) limited to [min, max], the other coordinate fixed, z 0;
    /// in local coordinates when `local`.
    struct Rail {
        float min = 0, max = 0;
        float fixed = 0;
        bool vertical = false;
        bool local = false;
    };
    std::optional<Rail> rail;

    /// The goal keeps the object's box collider (the pizza's sauce spoon stays touchable).
    bool keepCollider = false;

    void Awake() override;
    void OnDestroy() override;
    bool HandlesPointer() const final { return true; }
    void OnPointerDown(const engine::PointerEvent& e) final;
    void OnPointerDrag(const engine::PointerEvent& e) final;
    void OnPointerUp(const engine::PointerEvent& e) final;

    bool held() const { return held_; }
    bool goalReached() const { return goalReached_; }

    /// The goal step, once per tool: `logLine` to the debug log, this tool and one box
    /// collider of the object (unless `keepCollider`) destroyed at the end of the frame,
    /// the hold ended without a release, `station` called, and whoever awaits Goal()
    /// resumed.
    void ReachGoal(const std::string& logLine, const std::function<void()>& station = {});
    /// For a routine: `co_await tool.Goal();` goes on when the goal is reached;
    /// destroying the tool (or its object) before that stops the routine instead.
    engine::Await Goal();

    /// The scene's station controller of type T (found once, then kept); null with a
    /// log line when the scene has none.
    template <class T>
    T* Station() {
        if (!station_) {
            station_ = engine::Engine::Current().FindObjectOfType<T>();
            if (!station_) LogNoStation();
        }
        return static_cast<T*>(station_.Get());
    }

protected:
    /// Touch down after `offset` is set; false leaves the object not held (no event).
    virtual bool OnDown(const engine::PointerEvent&) { return true; }
    /// Moves the object for a drag step; false skips the rest of the step. The default
    /// follows the finger at z -1, or slides along `rail`.
    virtual bool Follow(const engine::PointerEvent& e);
    /// The tool's goal test, after each move until the goal is reached.
    virtual void OnDragStep(const engine::PointerEvent&) {}
    /// Release of a hold; false skips the rest (no event). The default puts the object
    /// back at (`pos`.x, `pos`.y, 0) locally.
    virtual bool OnRelease();

    /// Finger plus `offset`, at depth `z`.
    engine::Vec3 FollowPoint(const engine::PointerEvent& e, float z = -1) const;

private:
    void SetOrders(int objectOrder, int firstChildOrder, int secondChildOrder);
    /// True for events of the finger holding the object.
    bool Follows(const engine::PointerEvent& e) const;
    void LogNoStation() const;
    engine::Ref<engine::Behaviour> station_;
    engine::SignalPtr goal_;
    bool held_ = false;
    int finger_ = 0;  // the pointer that holds the object
    bool goalReached_ = false;
};

}  // namespace sizzle
