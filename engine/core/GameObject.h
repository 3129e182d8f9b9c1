// A named thing in a scene: a transform, components, children, a tag and an active flag.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;

/// Owned by its parent, or by its scene when it is a root. Create objects with
/// GameObject::Create; destroy them with Destroy (deferred to the end of the frame).
class GameObject final : public Object {
public:
    /// Makes a new active object under `parent`, or as a root of the scene being built
    /// (or else the active scene) when `parent` is null.
    static GameObject& Create(std::string name, Transform* parent = nullptr);
    static GameObject& Create(std::string name, GameObject& parent) { return Create(std::move(name), &parent.transform()); }
    /// First active object with this name in the loaded scenes (persistent ones included).
    static GameObject* Find(std::string_view name);
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

    ~GameObject() override;

    std::string name;
    std::string tag = "Untagged";

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Scene* scene() const { return scene_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    /// Activating runs Awake (first time) and OnEnable of its enabled behaviours and of
    /// its active descendants; deactivating runs OnDisable and stops their routines.
    void SetActive(bool active);

    GameObject* parent() const { return parent_; }
    const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
    /// A direct or indirect child by slash-separated path, or null.
    GameObject* FindChild(std::string_view path) const;

    template <typename T, typename... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *owned;
        static_cast<Component&>(ref).kind_ = KindOf<T>();
        Attach(std::move(owned));
        return ref;
    }

    /// First live component of type T on this object, or null.
    template <typename T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (!c->IsDestroying())
                if (auto* t = c->template As<T>()) return t;
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        ForEachComponent<T>([&](T& t) { out.push_back(&t); });
        return out;
    }
    /// Calls f(T&) for each live component of type T, in order, without making a list.
    template <typename T, typename F>
    void ForEachComponent(F&& f) const {
        for (size_t i = 0; i < components_.size(); ++i) {
            Component* c = components_[i].get();
            if (!c->IsDestroying())
                if (auto* t = c->template As<T>()) f(*t);
        }
    }
    /// This object or a descendant (depth first); inactive ones only when asked.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (includeInactive || activeInHierarchy())
            if (T* t = GetComponent<T>()) return t;
        for (auto& child : children_)
            if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren(out, includeInactive);
        return out;
    }
    template <typename T>
    T* GetComponentInParent() const {
        for (const GameObject* o = this; o; o = o->parent_)
            if (T* t = o->GetComponent<T>()) return t;
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

private:
    explicit GameObject(std::string n);
    void Attach(std::unique_ptr<Component> component);
    template <typename T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy()) return;
        for (T* t : GetComponents<T>()) out.push_back(t);
        for (auto& child : children_) child->CollectInChildren(out, includeInactive);
    }

    Transform transform_{*this};
    Scene* scene_ = nullptr;
    GameObject* parent_ = nullptr;
    bool activeSelf_ = true;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;

    friend class Engine;
    friend class Scene;
    friend class Transform;
};

/// Destroys an object (with its children and components) or a single component at the
/// end of the current frame. Refs to it read empty from then on. Safe to call twice.
void Destroy(GameObject& object);
void Destroy(Component& component);
/// Keeps a root object (and its children) alive through every later scene load.
void KeepAcrossLoads(GameObject& object);

}  // namespace engine
