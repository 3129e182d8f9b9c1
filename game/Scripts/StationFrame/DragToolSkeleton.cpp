// The touch handling that every station drag tool shares: pick up, follow the finger, put back.
#include "game/Scripts/StationFrame/DragToolSkeleton.h"

#include "engine/render/SpriteRenderer.h"
#include "game/Scripts/StationFrame/StationFrame.h"
#include "game/Scripts/Utils/GameManager.h"

namespace sizzle {

using namespace engine;

namespace {

// Moves one attached object with the finger and returns it to rest. Attach must come first, since
// it records the position and drawing orders that Up restores; the other calls do nothing without
// a live object. Down records the grip and starts the hold, Drag needs that hold, and Up ends it.
// The child lookup here yields null for a child that does not exist, so objects with fewer
// children work too.
SpriteRenderer* ChildRenderer(GameObject* object, int index) {
    if (!object || index >= object->transform().childCount()) return nullptr;
    return object->transform().GetChild(index)->gameObject().GetComponent<SpriteRenderer>();
}

}  // namespace

void DragToolSkeleton::Attach(GameObject& object) {
    object_ = &object;
    Vec3 local = object.transform().localPosition;
    pos = {local.x, local.y};
    if (auto* sr = object.GetComponent<SpriteRenderer>()) sort = sr->sortingOrder;
    if (SpriteRenderer* second = ChildRenderer(&object, 1)) secondChildSort_ = second->sortingOrder;
}

void DragToolSkeleton::SetOrders(int objectOrder, int firstChildOrder, int secondChildOrder) {
    GameObject* o = object_.Get();
    if (!o) return;
    if (auto* sr = o->GetComponent<SpriteRenderer>()) sr->sortingOrder = objectOrder;
    if (SpriteRenderer* first = ChildRenderer(o, 0)) first->sortingOrder = firstChildOrder;
    if (raiseSecondChild)
        if (SpriteRenderer* second = ChildRenderer(o, 1)) second->sortingOrder = secondChildOrder;
}

bool DragToolSkeleton::Down(const PointerEvent& e) {
    GameObject* o = object_.Get();
    if (!o || GameManager::Instance().ForUI) return false;
    // Keeps the grip point: an object at x 3 touched at x 2.5 gives 0.5, so a finger at x 4 puts
    // it at 4.5 instead of jumping to the finger.
    offset = o->transform().position() - e.worldPosition;
    if (raiseOrder) SetOrders(50, 51, 52);
    PlayClip(worldHint.Get(), "IndicationIdel");
    held_ = true;
    if (ActionDownEvent) ActionDownEvent();
    return true;
}

Vec3 DragToolSkeleton::FollowPoint(const PointerEvent& e) const {
    return {e.worldPosition.x + offset.x, e.worldPosition.y + offset.y, -1};
}

bool DragToolSkeleton::Drag(const PointerEvent& e, const std::function<Vec3(Vec3)>& constrain,
                            const std::function<void()>& goal) {
    GameObject* o = object_.Get();
    if (!o || !held_ || GameManager::Instance().ForUI) return false;
    Vec3 target = FollowPoint(e);
    // The constraint receives the point with the offset already added, and the goal test runs
    // after the move, so it sees the new position.
    o->transform().SetPosition(constrain ? constrain(target) : target);
    if (goal) goal();
    if (ActionMoveEvent) ActionMoveEvent();
    return true;
}

void DragToolSkeleton::Up() {
    GameObject* o = object_.Get();
    if (!o) return;
    // ForUI is not checked here, so a hold still ends when it was set during the drag.
    held_ = false;
    // With a sort of 5 the object returns to 5 and its first child to 6, while the second child
    // gets back its own recorded order.
    if (raiseOrder) SetOrders(sort, sort + 1, secondChildSort_);
    if (!dragHintClip.empty()) PlayClip(worldHint.Get(), dragHintClip);
    o->transform().localPosition = {pos.x, pos.y, 0};
    if (ActionUpEvent) ActionUpEvent();
}

}  // namespace sizzle
