// The base of everything attached to a GameObject, and of behaviours with a life cycle.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class GameObject;
class Transform;
class Collider;
struct PointerEvent;
class Routine;
struct RoutineHandle;

/// The class of a component as a small number, given when AddComponent makes it, so that
/// lookups by type are a table read instead of a cast. 0: not known (made elsewhere).
using ComponentKind = uint32_t;

namespace detail {
/// A fresh kind number for each class that asks (the first is 1).
ComponentKind NextComponentKind();
/// Per looked-up class U, per kind: 0 not yet asked, 1 the kind is a U, 2 it is not.
template <typename U>
std::vector<uint8_t>& KindIsTable() {
    static std::vector<uint8_t> table;
    return table;
}
}  // namespace detail

/// The kind number of class T (the same for the whole process run).
template <typename T>
ComponentKind KindOf() {
    static const ComponentKind kind = detail::NextComponentKind();
    return kind;
}

/// A component is owned by its GameObject and destroyed with it.
class Component : public Object {
public:
    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    /// The class AddComponent made this as, 0 when unknown.
    ComponentKind kind() const { return kind_; }

    /// This component as a U, or null: a cast only the first time a class is asked about a kind.
    template <typename U>
    U* As() {
        if (kind_ == 0) return dynamic_cast<U*>(this);
        auto& table = detail::KindIsTable<U>();
        if (table.size() <= kind_) table.resize(kind_ + 1, 0);
        uint8_t& known = table[kind_];
        if (known == 0) known = dynamic_cast<U*>(this) ? 1 : 2;
        return known == 1 ? static_cast<U*>(this) : nullptr;
    }

protected:
    Component() = default;

private:
    GameObject* owner_ = nullptr;
    ComponentKind kind_ = 0;
    friend class GameObject;
};

/// A component with life-cycle hooks, called by the engine's frame loop:
/// Awake once when its object is first active (after scene data is set when the object
/// is part of a scene being loaded), OnEnable/OnDisable each time it becomes active or
/// inactive, Start once before its first Update, then FixedUpdate / Update / LateUpdate
/// every frame while active and enabled, OnDestroy once when it is destroyed.
class Behaviour : public Component {
public:
    ~Behaviour() override;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool on);
    /// Enabled, its object active in the hierarchy, and not being destroyed.
    bool isActiveAndEnabled() const;

    /// Starts a timed routine owned by this behaviour; it runs at once up to its first
    /// wait. It stops when this behaviour's object is destroyed or deactivated.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    virtual void OnCollisionEnter(Collider&) {}

    /// Pointer on a collider of this object or of a child that has no pointer behaviour
    /// of its own: down, every frame while held (drag), up, and a tap when released over
    /// the same object. Delivered only to objects with a behaviour returning true from
    /// HandlesPointer; colliders without such an object up their parent chain let the
    /// touch through to the colliders beneath them. A touch the system takes away
    /// (`PointerEvent::cancelled`) still ends with an up, but never with a tap.
    virtual bool HandlesPointer() const { return false; }
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerDrag(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    virtual void OnPointerTap(const PointerEvent&) {}

    /// UI pointer hooks, delivered to the behaviours of the first object, from the UI
    /// element under the pointer up through its parents, that has a behaviour returning
    /// true from HandlesUIPointer. A cancelled touch ends with an up and no click.
    virtual bool HandlesUIPointer() const { return false; }
    virtual void OnUIPointerDown(const PointerEvent&) {}
    virtual void OnUIPointerUp(const PointerEvent&) {}
    virtual void OnUIPointerClick(const PointerEvent&) {}
    virtual void OnUIDrag(const PointerEvent&) {}

    virtual void OnApplicationFocus(bool) {}
    virtual void OnApplicationPause(bool) {}
    virtual void OnApplicationQuit() {}

private:
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;  // OnEnable ran without a matching OnDisable
    size_t slot_ = static_cast<size_t>(-1);  // index in the engine's behaviour list
    friend class Engine;
    friend class GameObject;
};

}  // namespace engine
