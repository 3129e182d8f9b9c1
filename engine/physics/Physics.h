// Colliders and rigid bodies on objects, trigger callbacks, and pointer picking.
#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/PhysicsWorld.h"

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

/// Makes its object move under physics (dynamic) or by code (kinematic). Colliders on the
/// same object move with it; an object with colliders and no rigid body is static (it
/// may still be moved by code: it is carried to its transform every step).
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

/// The engine's physics on Box2D: mirrors the scene's colliders and bodies into the
/// world before each fixed step, reads dynamic bodies back after it, and reports trigger
/// enter / stay / exit (stay from the step after enter on) and collision enter to the
/// behaviours of both objects.
class Physics {
public:
    explicit Physics(Engine& engine);
    ~Physics();
    Vec2 gravity{0, -9.81f};

    /// One fixed step of `dt` scaled seconds.
    void Step(float dt);
    /// Bodies and colliders mirrored now (for tests and leak checks).
    size_t BodyCount() const { return bodies_.size(); }
    /// Colliders whose box contains the point, top-most first (highest sorting order of
    /// a sprite on the collider's object, then the most recently made).
    std::vector<Collider*> PickAll(Vec2 world) const;
    Collider* Pick(Vec2 world) const;

private:
    struct BodyEntry {
        std::shared_ptr<LifeFlag> life;  // the owning object's
        BodyId id;
        BodyType type;
        Vec2 lastPosition;   // where the body was left after the last step
        float lastAngle = 0;
        Vec2 lastVelocity;
        bool seen = false;
    };
    struct ColliderEntry {
        std::shared_ptr<LifeFlag> life;
        Collider* collider;
        ColliderId id;
        const GameObject* bodyOwner;
        BoxDef box;
        bool seen = false;
    };
    void Sync();
    void ReadBack();
    void Dispatch();
    Engine& engine_;
    PhysicsWorld world_;
    std::unordered_map<const GameObject*, BodyEntry> bodies_;
    std::unordered_map<const Collider*, ColliderEntry> colliders_;
    std::unordered_map<uint64_t, Ref<Collider>> byUser_;
    uint64_t nextUser_ = 1;
};

}  // namespace engine
