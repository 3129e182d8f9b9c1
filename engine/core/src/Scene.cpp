// A loaded scene: its name and the root objects it owns.
#include "engine/core/Scene.h"

#include <algorithm>
#include <functional>

namespace engine {

Scene::~Scene() {
    // Destroy in reverse creation order, children before their parents.
    while (!roots_.empty()) roots_.pop_back();
}

void Scene::AdoptRoot(std::unique_ptr<GameObject> object, int index) {
    std::function<void(GameObject&)> setScene = [&](GameObject& o) {
        o.scene_ = this;
        for (auto& c : o.children_) setScene(*c);
    };
    object->parent_ = nullptr;
    setScene(*object);
    if (index < 0 || index >= static_cast<int>(roots_.size()))
        roots_.push_back(std::move(object));
    else
        roots_.insert(roots_.begin() + index, std::move(object));
}

std::unique_ptr<GameObject> Scene::ReleaseRoot(GameObject& object) {
    auto it = std::find_if(roots_.begin(), roots_.end(), [&](auto& r) { return r.get() == &object; });
    if (it == roots_.end()) return nullptr;
    auto owned = std::move(*it);
    roots_.erase(it);
    return owned;
}

}  // namespace engine
