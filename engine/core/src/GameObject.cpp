// A named thing in a scene: a transform, components, children, a tag and an active flag.
#include "engine/core/GameObject.h"

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"

namespace engine {

// Keeps objects in a tree where a parent owns its children and a scene owns the roots, with each
// object also owning its components. Creation, attaching and activation change the tree first and
// then tell the current engine, which runs the handlers. Destroying goes through the engine's
// queue, so an object stays in the tree, marked, until the frame ends.
GameObject::GameObject(std::string n) : name(std::move(n)) {}

GameObject::~GameObject() {
    // Children first, then components, so a component never outlives its object's children.
    children_.clear();
    components_.clear();
}

GameObject& GameObject::Create(std::string name, Transform* parent) {
    auto owned = std::unique_ptr<GameObject>(new GameObject(std::move(name)));
    GameObject& obj = *owned;
    if (parent) {
        GameObject& p = parent->gameObject();
        obj.parent_ = &p;
        // A child takes its parent's scene, while a new root goes to the active scene, not the
        // persistent one.
        obj.scene_ = p.scene_;
        p.children_.push_back(std::move(owned));
    } else {
        Engine::Current().TargetSceneForNewRoot().AdoptRoot(std::move(owned));
    }
    return obj;
}

bool GameObject::activeInHierarchy() const {
    for (const GameObject* o = this; o; o = o->parent_)
        if (!o->activeSelf_) return false;
    return true;
}

void GameObject::SetActive(bool active) {
    if (active == activeSelf_) return;
    // Taken before the flag changes. Under an inactive parent the answer is false both times, and
    // the engine is not told.
    bool was = activeInHierarchy();
    activeSelf_ = active;
    if (was != activeInHierarchy() && Engine::HasCurrent()) Engine::Current().OnActiveChanged(*this, was);
}

GameObject* GameObject::FindChild(std::string_view path) const {
    if (path.empty()) return const_cast<GameObject*>(this);
    auto slash = path.find('/');
    std::string_view head = path.substr(0, slash);
    for (auto& c : children_) {
        if (c->name == head && !c->IsDestroying()) {
            if (slash == std::string_view::npos) return c.get();
            // On failure the search goes on to the next child of the same name: with two children
            // "A", "A/B" is found even if just the second has a "B".
            if (GameObject* deeper = c->FindChild(path.substr(slash + 1))) return deeper;
        }
    }
    return nullptr;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component& c = *component;
    // Owner and list entry are set before the engine hears of it, as OnAttached may run Awake at
    // once, and that may use the object.
    c.owner_ = this;
    components_.push_back(std::move(component));
    if (Engine::HasCurrent()) Engine::Current().OnAttached(c);
}

GameObject* GameObject::Find(std::string_view name) {
    GameObject* found = nullptr;
    Engine::Current().ForEachObject(false, [&](GameObject& o) {
        if (o.name == name) found = &o;
        // Returning false ends the walk at the first match; inactive objects are not searched.
        return found == nullptr;
    });
    return found;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    GameObject* found = nullptr;
    Engine::Current().ForEachObject(false, [&](GameObject& o) {
        if (o.tag == tag) found = &o;
        return found == nullptr;
    });
    return found;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    for (GameObject* o : Engine::Current().AllObjects())
        if (o->tag == tag) out.push_back(o);
    return out;
}

void Destroy(GameObject& object) { Engine::Current().QueueDestroy(object); }
void Destroy(Component& component) { Engine::Current().QueueDestroy(component); }
void KeepAcrossLoads(GameObject& object) { Engine::Current().MoveToPersistent(object); }

Transform& Component::transform() const { return owner_->transform(); }

ComponentKind detail::NextComponentKind() {
    static ComponentKind next = 0;
    return ++next;
}

}  // namespace engine
