// A loaded scene: its name and the root objects it owns.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"

namespace engine {

/// Owns its root objects. The engine keeps the active scene and one persistent scene
/// holding the objects kept across loads.
class Scene {
public:
    explicit Scene(std::string n) : name_(std::move(n)) {}
    ~Scene();

    const std::string& name() const { return name_; }
    const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }

    /// Moves a root in (taking ownership) or out (giving it back).
    void AdoptRoot(std::unique_ptr<GameObject> object, int index = -1);
    std::unique_ptr<GameObject> ReleaseRoot(GameObject& object);

private:
    std::string name_;
    std::vector<std::unique_ptr<GameObject>> roots_;
    friend class Engine;
    friend class Transform;
};

}  // namespace engine
