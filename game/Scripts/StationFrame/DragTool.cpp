// The base of every drag tool: pick the object up, follow the finger (on a rail when asked), put it back, and the goal step.
#include "game/Scripts/StationFrame/DragTool.h"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "engine/physics/Physics.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Scripts/StationFrame/StationFrame.h"
#include "game/Scripts/Utils/GameManager.h"

namespace sizzle {

using namespace engine;

namespace {

SpriteRenderer* ChildRenderer(const GameObject& object, int index) {
    if (index >= object.transform().childCount()) return nullptr;
    return object.transform().GetChild(index)->gameObject().GetComponent<SpriteRenderer>();
}

}  // namespace

void DragTool::Awake() {
    Vec3 local = transform().localPosition;
    pos = {local.x, local.y};
    if (auto* sr = gameObject().GetComponent<SpriteRenderer>()) sort = sr->sortingOrder;
}

void DragTool::OnDestroy() {
    if (goal_) goal_->Release();
}

void DragTool::SetOrders(int objectOrder, int firstChildOrder, int secondChildOrder) {
    if (auto* sr = gameObject().GetComponent<SpriteRenderer>()) sr->sortingOrder = objectOrder;
    if (SpriteRenderer* first = ChildRenderer(gameObject(), 0)) first->sortingOrder = firstChildOrder;
    if (raiseSecondChild)
        if (SpriteRenderer* second = ChildRenderer(gameObject(), 1)) second->sortingOrder = secondChildOrder;
}

Vec3 DragTool::FollowPoint(const PointerEvent& e, float z) const {
    return {e.worldPosition.x + offset.x, e.worldPosition.y + offset.y, z};
}

bool DragTool::Follows(const PointerEvent& e) const { return held_ && e.pointerId == finger_; }

void DragTool::OnPointerDown(const PointerEvent& e) {
    // The finger that picked the object up keeps it: another one on it changes nothing.
    if (held_ || goalReached_ || GameManager::Instance().ForUI) return;
    offset = transform().position() - e.worldPosition;
    if (!OnDown(e)) return;
    held_ = true;
    finger_ = e.pointerId;
    if (raiseOrder) SetOrders(50, 51, 52);
    PlayClip(worldHint.Get(), "IndicationIdel");
    if (ActionDownEvent) ActionDownEvent();
}

bool DragTool::Follow(const PointerEvent& e) {
    Vec3 p = FollowPoint(e);
    if (!rail) {
        transform().SetPosition(p);
        return true;
    }
    float along = std::clamp(rail->vertical ? p.y : p.x, rail->min, rail->max);
    Vec3 on = rail->vertical ? Vec3{rail->fixed, along, 0} : Vec3{along, rail->fixed, 0};
    if (rail->local)
        transform().localPosition = on;
    else
        transform().SetPosition(on);
    return true;
}

void DragTool::OnPointerDrag(const PointerEvent& e) {
    if (!Follows(e) || goalReached_ || GameManager::Instance().ForUI) return;
    if (!Follow(e)) return;
    OnDragStep(e);
    if (ActionMoveEvent) ActionMoveEvent();
}

bool DragTool::OnRelease() {
    transform().localPosition = {pos.x, pos.y, 0};
    return true;
}

void DragTool::OnPointerUp(const PointerEvent& e) {
    // A cancelled touch puts the object back as a lift does: its goal is only ever
    // reached while it is dragged, so no release here can reach it.
    if (!Follows(e)) return;
    held_ = false;
    if (!OnRelease()) return;
    if (raiseOrder) SetOrders(sort, sort + 1, sort + 2);
    if (!dragHintClip.empty()) PlayClip(worldHint.Get(), dragHintClip);
    if (ActionUpEvent) ActionUpEvent();
}

void DragTool::ReachGoal(const std::string& logLine, const std::function<void()>& station) {
    if (goalReached_) return;
    goalReached_ = true;
    held_ = false;  // the object can no longer be touched: no release follows
    spdlog::debug("{}", logLine);
    Destroy(*this);
    if (!keepCollider)
        if (auto* area = gameObject().GetComponent<Collider>()) Destroy(*area);
    if (station) station();
    if (goal_) goal_->Fire();
}

Await DragTool::Goal() {
    if (!goal_) {
        goal_ = Signal::Make();
        if (goalReached_) goal_->Fire();
    }
    return {goal_};
}

void DragTool::LogNoStation() const {
    spdlog::error("Drag tool on '{}' finds no station controller in the scene", gameObject().name);
}

}  // namespace sizzle
