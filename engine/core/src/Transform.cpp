// Where an object sits: local position, z rotation and scale, world values through the parents.
#include "engine/core/Transform.h"

#include <algorithm>
#include <functional>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine {

namespace {
// Turns counter-clockwise for positive degrees: (1, 0) by 90 gives (0, 1).
Vec2 Rotate(Vec2 v, float degrees) {
    float r = degrees * kDegToRad, c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}
}  // namespace

// Null for a root object, which is what ends the recursion in the world-space methods below.
Transform* Transform::parent() const { return owner_.parent_ ? &owner_.parent_->transform_ : nullptr; }

int Transform::childCount() const { return static_cast<int>(owner_.children_.size()); }

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return &owner_.children_[index]->transform_;
}

Transform* Transform::Find(std::string_view path) const {
    GameObject* found = owner_.FindChild(path);
    return found ? &found->transform() : nullptr;
}

// Scales, then rotates, then offsets, and hands the result to the parent until a root is reached.
// With scale 2, rotation 90 and position (5, 0), local (1, 0) becomes (2, 0), then (0, 2), then
// (5, 2). Z is scaled and offset but never rotated.
Vec3 Transform::TransformPoint(Vec3 local) const {
    Vec2 scaled{local.x * localScale.x, local.y * localScale.y};
    Vec2 r = Rotate(scaled, localRotation);
    Vec3 inParent{r.x + localPosition.x, r.y + localPosition.y, local.z * localScale.z + localPosition.z};
    const Transform* p = parent();
    return p ? p->TransformPoint(inParent) : inParent;
}

// Undoes TransformPoint in the opposite order: the outermost parent is undone first, then this
// object's offset, rotation and scale.
Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    const Transform* p = parent();
    Vec3 inParent = p ? p->InverseTransformPoint(world) : world;
    Vec2 d{inParent.x - localPosition.x, inParent.y - localPosition.y};
    Vec2 r = Rotate(d, -localRotation);
    // A scale of nearly zero is replaced by 1e-12, so the division gives a very large number
    // instead of infinity or NaN.
    auto safe = [](float v) { return std::fabs(v) < 1e-12f ? 1e-12f : v; };
    return {r.x / safe(localScale.x), r.y / safe(localScale.y), (inParent.z - localPosition.z) / safe(localScale.z)};
}

Vec3 Transform::position() const {
    const Transform* p = parent();
    return p ? p->TransformPoint(localPosition) : localPosition;
}

void Transform::SetPosition(Vec3 world) {
    const Transform* p = parent();
    localPosition = p ? p->InverseTransformPoint(world) : world;
}

// A plain sum of the angles up the chain, not wrapped: 270 under a parent at 180 reads 450.
float Transform::rotation() const {
    const Transform* p = parent();
    return localRotation + (p ? p->rotation() : 0.0f);
}

void Transform::SetRotation(float worldDegrees) {
    const Transform* p = parent();
    localRotation = worldDegrees - (p ? p->rotation() : 0.0f);
}

// Multiplies axis by axis and ignores rotation, so a child turned 90 degrees under a parent scaled
// (2, 1) still has its own x doubled.
Vec3 Transform::lossyScale() const {
    const Transform* p = parent();
    if (!p) return localScale;
    Vec3 ps = p->lossyScale();
    return {ps.x * localScale.x, ps.y * localScale.y, ps.z * localScale.z};
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    GameObject* target = newParent ? &newParent->gameObject() : nullptr;
    if (target == owner_.parent_) return;
    // The walk starts at the target itself, so parenting an object to itself is refused too.
    for (GameObject* a = target; a; a = a->parent_)
        if (a == &owner_) return;  // would make a cycle

    // World values must be read while the old parent chain is still in place.
    Vec3 wp = position();
    float wr = rotation();
    Vec3 ws = lossyScale();

    // Take ownership out of the old place.
    std::unique_ptr<GameObject> self;
    if (owner_.parent_) {
        auto& siblings = owner_.parent_->children_;
        auto it = std::find_if(siblings.begin(), siblings.end(), [&](auto& c) { return c.get() == &owner_; });
        // Ownership moves out before the erase, which would otherwise destroy the object.
        self = std::move(*it);
        siblings.erase(it);
    } else if (owner_.scene_) {
        self = owner_.scene_->ReleaseRoot(owner_);
    }
    if (!self) return;

    // Read before parent_ changes, since the answer depends on the old parents.
    bool wasActive = owner_.activeInHierarchy();
    owner_.parent_ = target;
    if (target) {
        target->children_.push_back(std::move(self));
        // Each object keeps its own scene pointer, so the whole subtree is updated.
        std::function<void(GameObject&, Scene*)> setScene = [&](GameObject& o, Scene* s) {
            o.scene_ = s;
            for (auto& c : o.children_) setScene(*c, s);
        };
        setScene(owner_, target->scene_);
    } else {
        Engine::Current().TargetSceneForNewRoot().AdoptRoot(std::move(self));
    }

    if (worldPositionStays) {
        SetPosition(wp);
        SetRotation(wr);
        Vec3 ps = parent() ? parent()->lossyScale() : Vec3{1, 1, 1};
        // World scale 2 under a parent of scale 4 gives local 0.5; a parent scale near zero leaves
        // the world value as the local one.
        auto div = [](float a, float b) { return std::fabs(b) < 1e-12f ? a : a / b; };
        localScale = {div(ws.x, ps.x), div(ws.y, ps.y), div(ws.z, ps.z)};
    }
    // Comes last, so the engine is told once the new place and transform are set.
    if (wasActive != owner_.activeInHierarchy()) Engine::Current().OnActiveChanged(owner_, wasActive);
}

int Transform::GetSiblingIndex() const {
    const auto& list = owner_.parent_ ? owner_.parent_->children_ : owner_.scene_->roots();
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == &owner_) return static_cast<int>(i);
    return -1;
}

// Reorders children only; a root stays where it is.
void Transform::SetSiblingIndex(int index) {
    if (!owner_.parent_) return;
    auto& list = owner_.parent_->children_;
    int cur = GetSiblingIndex();
    if (cur < 0) return;
    index = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
    auto self = std::move(list[cur]);
    list.erase(list.begin() + cur);
    // The index counts after the removal: moving A to 2 in A B C D gives B C A D.
    list.insert(list.begin() + index, std::move(self));
}

void Transform::SetAsLastSibling() {
    if (owner_.parent_) SetSiblingIndex(static_cast<int>(owner_.parent_->children_.size()) - 1);
}

}  // namespace engine
