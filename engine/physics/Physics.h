// Colliders and rigid bodies on objects, trigger callbacks, and pointer picking.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Engine;

/// A box collider of `size` world units at `offset` from its object (scaled and rotated
/// with it). Triggers report enter/stay/exit and never push.
class Collider : public Component {
public:
    Vec2 size{1, 1};
    Vec2 offset;
    bool isTrigger = false;
    bool enabled = true;

    /// The four world corners of the box.
    std::vector<Vec2> WorldCorners() const;
    bool OverlapPoint(Vec2 world) const;
};

using BoxCollider = Collider;

enum class BodyType { Dynamic, Kinematic, Static };

/// Makes its object move under physics (dynamic) or by code (kinematic).
class Rigidbody : public Component {
public:
    BodyType bodyType = BodyType::Dynamic;
    Vec2 velocity;
    float gravityScale = 1;
    bool freezeRotation = false;
    bool freezePositionX = false;
    bool freezePositionY = false;
    /// Moves a kinematic body to `target` during the next fixed step.
    void MovePosition(Vec2 target);

    bool hasMoveTarget = false;
    Vec2 moveTarget;
};

/// The engine's physics: runs the fixed steps and reports contacts to behaviours.
class Physics {
public:
    explicit Physics(Engine& engine) : engine_(engine) {}
    ~Physics();
    Vec2 gravity{0, -9.81f};

    /// One fixed step of `dt` scaled seconds.
    void Step(float dt);
    /// Colliders whose box contains the point, top-most first (highest sorting order of
    /// a sprite on the collider's object, then the most recently made).
    std::vector<Collider*> PickAll(Vec2 world) const;
    Collider* Pick(Vec2 world) const;

private:
    Engine& engine_;
};

}  // namespace engine
