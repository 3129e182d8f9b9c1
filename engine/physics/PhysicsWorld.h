// The 2D physics world: bodies with box colliders, solid collisions, and trigger contacts reported
// after each fixed step.
#pragma once

#include <compare>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

/// Handle of a body. 0 means none. Once the body is destroyed the handle stays invalid
/// for good: its slot may be reused, but under a new generation.
struct BodyId {
    uint32_t value = 0;
    explicit operator bool() const { return value != 0; }
    auto operator<=>(const BodyId&) const = default;
};

/// Handle of a box collider, checked the same way as `BodyId`.
struct ColliderId {
    uint32_t value = 0;
    explicit operator bool() const { return value != 0; }
    auto operator<=>(const ColliderId&) const = default;
};

enum class BodyType { Static, Kinematic, Dynamic };

/// How a body starts. Positions in world units, angles in degrees counter-clockwise.
struct BodyDef {
    BodyType type = BodyType::Dynamic;
    Vec2 position;
    float angleDeg = 0;
    Vec2 velocity;
    float gravityScale = 1;
    bool freezeRotation = false;
    bool freezeX = false;  ///< x never changes during a step (teleports still move it)
    bool freezeY = false;  ///< y never changes during a step (teleports still move it)
    uint64_t userData = 0;
};

/// A box collider in its body's frame. A trigger never pushes anything; it only reports
/// contacts. Sizes below 0.01 are raised to 0.01 (logged).
struct BoxDef {
    Vec2 size{1, 1};
    Vec2 offset;
    bool isTrigger = false;
    float density = 1;
    float friction = 0.4f;
    float bounciness = 0;
    uint64_t userData = 0;  ///< copied into every contact event of this collider
};

enum class ContactKind { Exit, Enter, Stay };

/// One side's view of a contact between two colliders. Every contact is reported twice,
/// once from each side, so each owner can react to it.
struct ContactEvent {
    ContactKind kind = ContactKind::Stay;
    ColliderId self;
    ColliderId other;
    uint64_t selfUser = 0;
    uint64_t otherUser = 0;
    bool trigger = false;  ///< at least one side is a trigger; false for a solid collision
    bool operator==(const ContactEvent&) const = default;
};

/// Owns every body and collider it creates; they die with it. Not thread-safe: one
/// owner drives it from the game loop. It never calls back into game code, so any call
/// (including creating and destroying) is allowed at any time outside `Step`. A world
/// that was moved from may only be destroyed or assigned to.
///
/// Contacts. A pair of colliders on different bodies is in contact when
/// - one of them is a trigger and their boxes overlap, whatever the body types
///   (static, kinematic or dynamic, moved by velocity, `MovePosition` or `SetTransform`);
///   boxes that only touch along an edge count as overlapping; or
/// - both are solid and the physics engine made them touch (one side must be dynamic).
/// A collider that is destroyed, disabled or on a disabled or destroyed body while in
/// contact ends its contacts: the next `Step` reports Exit for them, with the user data the
/// collider had, from both sides.
class PhysicsWorld {
  public:
    explicit PhysicsWorld(Vec2 gravity = {0, -9.81f});
    ~PhysicsWorld();
    PhysicsWorld(PhysicsWorld&&) noexcept;
    PhysicsWorld& operator=(PhysicsWorld&&) noexcept;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    Vec2 Gravity() const;
    void SetGravity(Vec2 gravity);

    BodyId CreateBody(const BodyDef& def = {});
    /// Destroys the body and its colliders. An unknown handle is logged and ignored.
    void DestroyBody(BodyId body);
    bool IsValid(BodyId body) const;

    /// Adds a box to the body; returns none (logged) when the body is unknown.
    ColliderId AddBox(BodyId body, const BoxDef& def = {});
    void RemoveCollider(ColliderId collider);
    bool IsValid(ColliderId collider) const;
    /// The body a collider belongs to; none when the collider is unknown.
    BodyId BodyOf(ColliderId collider) const;
    /// The collider's current settings (size, offset, trigger...); defaults when unknown.
    BoxDef Box(ColliderId collider) const;
    uint64_t UserData(ColliderId collider) const;
    uint64_t UserData(BodyId body) const;

    /// Changing a collider keeps its contacts going: a box resized while it overlaps a
    /// trigger stays in contact (Stay), unless the new box no longer overlaps (Exit).
    void SetTrigger(ColliderId collider, bool isTrigger);
    void SetBoxSize(ColliderId collider, Vec2 size);
    void SetBoxOffset(ColliderId collider, Vec2 offset);
    /// A disabled collider or body takes no part in collisions, contacts or queries.
    void SetEnabled(ColliderId collider, bool enabled);
    void SetEnabled(BodyId body, bool enabled);
    bool IsEnabled(ColliderId collider) const;
    bool IsEnabled(BodyId body) const;

    /// Unknown handles read as zero (logged).
    Vec2 Position(BodyId body) const;
    float Angle(BodyId body) const;
    Vec2 Velocity(BodyId body) const;
    BodyType Type(BodyId body) const;

    /// Teleports the body; contacts are worked out at the end of the next `Step`.
    void SetTransform(BodyId body, Vec2 position, float angleDeg);
    /// Ignored (logged) for static bodies, which never move by velocity.
    void SetVelocity(BodyId body, Vec2 velocity);
    /// Moves the body so that it reaches `target` at the end of the next `Step`, sweeping
    /// through the space in between (it pushes what it meets and meets triggers on the way);
    /// its own velocity is back to what it was after that step. A kinematic body always
    /// lands exactly on the target; a dynamic body gets there unless something blocks it or
    /// the move is longer than 2 units; a static body is teleported.
    void MovePosition(BodyId body, Vec2 target);
    void SetBodyType(BodyId body, BodyType type);
    void SetGravityScale(BodyId body, float scale);
    void SetFreeze(BodyId body, bool rotation, bool x, bool y);

    /// Advances the world by `dt` seconds (the game runs it every 0.02 s of scaled time)
    /// and replaces `Events()`. A `dt` that is not positive and finite is logged and ignored.
    void Step(float dt);

    /// The contacts of the last `Step`, in a fixed order: every Exit, then every Enter,
    /// then a Stay for every pair in contact after the step (a pair that has just entered
    /// gets both its Enter and a Stay). Pairs are ordered by collider handle, and each pair
    /// comes from its lower handle's side first. The list stays unchanged until the next
    /// `Step`, so it may be walked while bodies and colliders are created and destroyed.
    const std::vector<ContactEvent>& Events() const;

    /// Enabled colliders (triggers included) containing the point, in handle order.
    std::vector<ColliderId> OverlapPoint(Vec2 point) const;
    /// Enabled colliders overlapping the axis-aligned box, in handle order.
    std::vector<ColliderId> OverlapBox(Vec2 center, Vec2 size) const;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl;
};

}  // namespace engine
