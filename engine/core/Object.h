// The base of everything that lives in a scene, and the weak reference that outlives it.
#pragma once

#include <cassert>
#include <memory>
#include <string>

namespace engine {

/// Shared between an object and every Ref to it; says whether the object still exists.
struct LifeFlag {
    bool alive = true;
};

/// A scene object or component. Owned by exactly one owner (a scene, an object); other
/// code holds a Ref. Not copyable or movable.
class Object {
public:
    Object() : life_(std::make_shared<LifeFlag>()) {}
    virtual ~Object() { life_->alive = false; }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::shared_ptr<LifeFlag>& Life() const { return life_; }
    /// True from the Destroy call on, until the object is gone at the end of the frame.
    bool IsDestroying() const { return destroying_; }

protected:
    void MarkDestroying() { destroying_ = true; }
    void MarkDead() { life_->alive = false; }

private:
    std::shared_ptr<LifeFlag> life_;
    bool destroying_ = false;
    friend class Engine;
    friend class GameObject;
};

/// A weak reference: reads as empty once its target has been destroyed (at the end of
/// the frame of the Destroy call). Cheap to copy; never keeps the target alive.
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}  // NOLINT: an empty Ref from nullptr
    Ref(T* target) : ptr_(target) {  // NOLINT: any object converts to a Ref to it
        if (target) life_ = static_cast<const Object*>(target)->Life();
    }
    template <typename U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.Get())) {}  // NOLINT

    T* Get() const { return life_ && life_->alive ? ptr_ : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const {
        T* p = Get();
        assert(p && "Ref used after its target was destroyed");
        return p;
    }
    T& operator*() const { return *operator->(); }
    bool operator==(const Ref& o) const { return Get() == o.Get(); }
    bool operator==(const T* o) const { return Get() == o; }
    void Reset() { *this = Ref(); }

private:
    T* ptr_ = nullptr;
    std::shared_ptr<LifeFlag> life_;
};

}  // namespace engine
