// Box2D behind PhysicsWorld: Box2D moves bodies and resolves solid collisions; trigger contacts are
// found here after each step.
#include <box2d/b2_distance.h>
#include <box2d/box2d.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/src/ContactTracker.h"
#include "engine/physics/src/SlotPool.h"

namespace engine {

namespace {

// Box2D's own solver settings; the game has no stacks tall enough to need more.
constexpr int32 kVelocityIterations = 8;
constexpr int32 kPositionIterations = 3;
// Smallest full side length that Sanitized lets through; RebuildFixture halves it, so the thinnest
// box has a half extent of 0.005.
constexpr float kMinBoxSize = 0.01f;

b2Vec2 ToB2(Vec2 v) {
    return {v.x, v.y};
}
Vec2 FromB2(b2Vec2 v) {
    return {v.x, v.y};
}
bool IsFinite(Vec2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

b2BodyType ToB2(BodyType t) {
    switch (t) {
        case BodyType::Static:
            return b2_staticBody;
        case BodyType::Kinematic:
            return b2_kinematicBody;
        case BodyType::Dynamic:
            return b2_dynamicBody;
    }
    // Reached only by a value outside the enum, which then counts as dynamic, as in the reverse
    // conversion.
    return b2_dynamicBody;
}

BodyType FromB2(b2BodyType t) {
    switch (t) {
        case b2_staticBody:
            return BodyType::Static;
        case b2_kinematicBody:
            return BodyType::Kinematic;
        case b2_dynamicBody:
            return BodyType::Dynamic;
    }
    return BodyType::Dynamic;
}

// Box2D 2.4 only makes contacts where one body is dynamic, so its sensors would miss a
// dragged (kinematic or static) dish reaching the mouth. Triggers are therefore kept out
// of Box2D's contact pipeline entirely and tested by our own overlap pass.
class SolidOnlyFilter final : public b2ContactFilter {
  public:
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        // One sensor is enough to refuse the pair, so the world's contact list holds solid pairs
        // alone and CollectContacts can report them with the trigger flag false.
        if (a->IsSensor() || b->IsSensor()) return false;
        return b2ContactFilter::ShouldCollide(a, b);
    }
};

// Appends to a vector owned by the caller, who must clear it beforehand and keep it alive during
// the query.
class FixtureCollector final : public b2QueryCallback {
  public:
    explicit FixtureCollector(std::vector<b2Fixture*>& out) : out(out) {}
    bool ReportFixture(b2Fixture* fixture) override {
        out.push_back(fixture);
        // True lets the search go on; false would end it at the first fixture found.
        return true;
    }

  private:
    std::vector<b2Fixture*>& out;
};

// Exact core-shape test: Box2D's b2TestOverlap adds the polygon skin, which would make
// boxes 0.02 apart count as touching.
bool ShapesOverlap(const b2Shape& a, const b2Transform& xfA, const b2Shape& b,
                   const b2Transform& xfB) {
    b2DistanceInput input;
    input.proxyA.Set(&a, 0);
    input.proxyB.Set(&b, 0);
    input.transformA = xfA;
    input.transformB = xfB;
    input.useRadii = false;
    b2SimplexCache cache;
    // b2Distance reads this count to see whether it can resume from an earlier result. Zero makes
    // it start afresh; left unset, it would use garbage indices.
    cache.count = 0;
    b2DistanceOutput output;
    b2Distance(&output, &cache, &input);
    // Overlapping shapes give distance 0. The tolerance, about 0.0000012, absorbs rounding, so
    // boxes that just share an edge count as overlapping while a gap of 0.001 does not.
    return output.distance < 10.0f * b2_epsilon;
}

// Reads back the handle that RebuildFixture stored in the fixture. This is not the caller's
// userData, which sits in the collider record.
ColliderId IdOf(b2Fixture* f) {
    return ColliderId{static_cast<uint32_t>(f->GetUserData().pointer)};
}

// Per-body state that Box2D does not keep. MovePosition fills the move fields, and BeforeStep and
// AfterStep carry the move out. `body` stays null from the moment the record enters the pool until
// CreateBody has made the Box2D body.
struct BodyRecord {
    b2Body* body = nullptr;
    uint64_t userData = 0;
    // Locks along the world axes. Box2D itself can lock just rotation, so BeforeStep and AfterStep
    // enforce these two.
    bool freezeX = false;
    bool freezeY = false;
    bool moving = false;
    b2Vec2 moveTarget{0, 0};
    // Meaningful between BeforeStep and AfterStep of a step that carries out a move.
    b2Vec2 velocityBeforeMove{0, 0};
    b2Vec2 positionBeforeStep{0, 0};
    // Includes disabled colliders, so that DestroyBody can drop their records too.
    std::vector<ColliderId> colliders;
};

struct ColliderRecord {
    b2Fixture* fixture = nullptr;  ///< null while the collider is disabled
    BodyId body;
    // Already passed through Sanitized. It outlives the fixture, so changes made while the
    // collider is disabled take effect when it is enabled again.
    BoxDef def;
    bool enabled = true;
};

BoxDef Sanitized(BoxDef def) {
    // Done before the checks, so a mirrored size passes without a warning: (-2, 3) becomes (2, 3).
    def.size = {std::fabs(def.size.x), std::fabs(def.size.y)};
    // The comparisons are negated because NaN fails every >=. Infinity would pass them, hence the
    // separate finite checks.
    if (!(def.size.x >= kMinBoxSize) || !(def.size.y >= kMinBoxSize) ||
        !std::isfinite(def.size.x) || !std::isfinite(def.size.y)) {
        spdlog::warn(
            "PhysicsWorld: box size ({}, {}) is too small or not finite; using at least {}",
            def.size.x, def.size.y, kMinBoxSize);
        // Each side is mended on its own: (5, 0.004) becomes (5, 0.01), and an infinite side
        // becomes 0.01.
        def.size.x = std::isfinite(def.size.x) ? std::max(def.size.x, kMinBoxSize) : kMinBoxSize;
        def.size.y = std::isfinite(def.size.y) ? std::max(def.size.y, kMinBoxSize) : kMinBoxSize;
    }
    if (!IsFinite(def.offset)) {
        spdlog::warn("PhysicsWorld: box offset is not finite; using (0, 0)");
        def.offset = {};
    }
    if (!(def.density >= 0) || !(def.friction >= 0) || !(def.bounciness >= 0)) {
        spdlog::warn("PhysicsWorld: negative or invalid density, friction or bounciness; using 0");
        if (!(def.density >= 0)) def.density = 0;
        if (!(def.friction >= 0)) def.friction = 0;
        if (!(def.bounciness >= 0)) def.bounciness = 0;
    }
    return def;
}

}  // namespace

struct PhysicsWorld::Impl {
    // Box2D keeps the address of the filter, so an Impl must stay where it was built. PhysicsWorld
    // owns it through a unique_ptr, and moving a PhysicsWorld hands over just the pointer.
    explicit Impl(Vec2 gravity) : world(ToB2(gravity)) { world.SetContactFilter(&filter); }

    // Handle lookup for the public methods: a miss is logged under the name of the calling method
    // and returned as null, which the caller has to handle.
    BodyRecord* FindBody(BodyId id, const char* call) {
        BodyRecord* r = bodies.Get(id.value);
        if (r == nullptr) spdlog::warn("PhysicsWorld::{}: unknown body handle {}", call, id.value);
        return r;
    }
    ColliderRecord* FindCollider(ColliderId id, const char* call) {
        ColliderRecord* r = colliders.Get(id.value);
        if (r == nullptr) {
            spdlog::warn("PhysicsWorld::{}: unknown collider handle {}", call, id.value);
        }
        return r;
    }

    // Box2D cannot resize or re-flag a fixture in place, so a changed collider gets a new
    // fixture. Its contacts live on in the tracker under the unchanged ColliderId.
    void RebuildFixture(ColliderId id, ColliderRecord& c) {
        BodyRecord* owner = bodies.Get(c.body.value);
        if (owner == nullptr) return;
        if (c.fixture != nullptr) {
            owner->body->DestroyFixture(c.fixture);
            // Cleared at once because the method may return just below, and a null fixture is what
            // marks a disabled collider elsewhere.
            c.fixture = nullptr;
        }
        if (!c.enabled) return;
        b2PolygonShape shape;
        // SetAsBox takes half extents, so a 2 by 1 box is passed as 1 and 0.5. The offset is in
        // the body's frame and turns with it.
        shape.SetAsBox(c.def.size.x * 0.5f, c.def.size.y * 0.5f, ToB2(c.def.offset), 0);
        b2FixtureDef fd;
        fd.shape = &shape;
        fd.density = c.def.density;
        fd.friction = c.def.friction;
        fd.restitution = c.def.bounciness;
        fd.isSensor = c.def.isTrigger;
        fd.userData.pointer = id.value;
        // CreateFixture clones the shape, so the local one may go out of scope.
        c.fixture = owner->body->CreateFixture(&fd);
    }

    // A teleported body must not leave bodies that were resting on it asleep in mid-air.
    static void WakeTouching(b2Body* body) {
        if (body->GetType() != b2_staticBody) body->SetAwake(true);
        // SetTransform leaves this list as the last step built it, so it still names the bodies
        // that rested at the old place.
        for (b2ContactEdge* e = body->GetContactList(); e != nullptr; e = e->next) {
            e->other->SetAwake(true);
        }
    }

    // Turns pending moves into velocities and applies the axis locks. It needs the same dt as the
    // world step that follows, since a move is its distance divided by dt. Moves come before locks
    // so that a locked axis also cancels its part of the move.
    void BeforeStep(float dt) {
        const b2Vec2 gravity = world.GetGravity();
        bodies.ForEach([&](uint32_t, BodyRecord& r) {
            b2Body* b = r.body;
            if (r.moving) {
                r.velocityBeforeMove = b->GetLinearVelocity();
                // With dt 0.02, a body at x = 1 and a target at x = 1.5, the velocity is 25, and
                // 25 * 0.02 covers the 0.5 in one step.
                b2Vec2 v = (1.0f / dt) * (r.moveTarget - b->GetPosition());
                // The solver adds gravity to the velocity before it moves the body.
                if (b->GetType() == b2_dynamicBody) v -= (b->GetGravityScale() * dt) * gravity;
                // With gravity -10, scale 1 and dt 0.02, a dynamic body gets 0.2 extra upward
                // speed here, which the solver's gravity takes off again.
                b->SetLinearVelocity(v);
                b->SetAwake(true);
            }
            // Zeroed before the step too, so the contact solver never sees the body
            // moving along a frozen axis; AfterStep undoes what gravity and contacts did.
            if (r.freezeX || r.freezeY) {
                // Taken before the solver runs, as AfterStep puts the locked coordinate back to
                // this value.
                r.positionBeforeStep = b->GetPosition();
                b2Vec2 v = b->GetLinearVelocity();
                if (r.freezeX) v.x = 0;
                if (r.freezeY) v.y = 0;
                b->SetLinearVelocity(v);
            }
        });
    }

    // Finishes what BeforeStep set up: ends moves, restores velocities and undoes drift along
    // locked axes. It has to run before CollectContacts, which tests triggers at the positions
    // left here.
    void AfterStep() {
        bodies.ForEach([&](uint32_t, BodyRecord& r) {
            b2Body* b = r.body;
            if (r.moving) {
                r.moving = false;
                // Box2D caps a step's travel at 2 units and rounds; a kinematic move lands
                // exactly so a dragged object is where the finger put it.
                if (b->GetType() == b2_kinematicBody && !(b->GetPosition() == r.moveTarget)) {
                    // A target 3 units away is reached for 2 units by the solver and for the rest
                    // here. A dynamic body is left where the solver stopped it, so solid obstacles
                    // can hold it back.
                    b->SetTransform(r.moveTarget, b->GetAngle());
                }
                // Without this the body would keep flying at the speed of the move after reaching
                // its target.
                b->SetLinearVelocity(r.velocityBeforeMove);
            }
            if (r.freezeX || r.freezeY) {
                // The locked axis goes back while the free one keeps the solver's result: with
                // freezeX, a body that went from (1, 5) to (1.3, 4.8) ends at (1, 4.8).
                b2Vec2 p = b->GetPosition();
                b2Vec2 v = b->GetLinearVelocity();
                if (r.freezeX) {
                    p.x = r.positionBeforeStep.x;
                    v.x = 0;
                }
                if (r.freezeY) {
                    p.y = r.positionBeforeStep.y;
                    v.y = 0;
                }
                if (!(p == b->GetPosition())) b->SetTransform(p, b->GetAngle());
                b->SetLinearVelocity(v);
            }
        });
    }

    // Feeds the tracker from two sources: an overlap search around each trigger, and Box2D's own
    // contact list for solid pairs. Each reported pair carries the user data of both colliders, so
    // an Exit can still name them after a collider is removed.
    void CollectContacts() {
        colliders.ForEach([&](uint32_t rawId, ColliderRecord& c) {
            if (c.fixture == nullptr || !c.def.isTrigger) return;
            const b2Body* body = c.fixture->GetBody();
            // Box2D takes the fixtures of a disabled body out of its searches, so a trigger on
            // such a body must not search either.
            if (!body->IsEnabled()) return;
            const ColliderId id{rawId};
            const b2Shape& shape = *c.fixture->GetShape();
            b2AABB box;
            shape.ComputeAABB(&box, body->GetTransform(), 0);
            scratch.clear();
            FixtureCollector collector(scratch);
            // The search compares against enlarged bounding boxes and also returns fixtures that
            // are merely near; ShapesOverlap below decides.
            world.QueryAABB(&collector, box);
            for (b2Fixture* f : scratch) {
                if (f->GetBody() == body) continue;
                // A solid fixture runs no search of its own, so the trigger tests it whatever the
                // handles. Of triggers 3 and 7, 3 reports the pair and 7 skips it.
                const ColliderId other = IdOf(f);
                // Two triggers find each other; the lower handle does the test for both.
                if (f->IsSensor() && other < id) continue;
                if (!ShapesOverlap(shape, body->GetTransform(), *f->GetShape(),
                                   f->GetBody()->GetTransform())) {
                    continue;
                }
                const ColliderRecord* o = colliders.Get(other.value);
                tracker.Add(id, c.def.userData, other, o ? o->def.userData : 0, true);
            }
        });
        for (b2Contact* k = world.GetContactList(); k != nullptr; k = k->GetNext()) {
            // Box2D lists a contact as soon as the enlarged bounding boxes meet, so being in the
            // list does not yet mean contact.
            if (!k->IsTouching()) continue;
            const ColliderId a = IdOf(k->GetFixtureA());
            const ColliderId b = IdOf(k->GetFixtureB());
            const ColliderRecord* ra = colliders.Get(a.value);
            const ColliderRecord* rb = colliders.Get(b.value);
            if (ra == nullptr || rb == nullptr) continue;
            tracker.Add(a, ra->def.userData, b, rb->def.userData, false);
        }
    }

    // Common part of the overlap calls: a coarse search by bounding box, then `accept` as the
    // exact test. Triggers and solid boxes are both found, since the contact filter plays no part
    // in searches.
    std::vector<ColliderId> Query(const b2AABB& box, auto&& accept) const {
        std::vector<b2Fixture*> found;
        FixtureCollector collector(found);
        world.QueryAABB(&collector, box);
        std::vector<ColliderId> ids;
        for (b2Fixture* f : found) {
            if (accept(*f)) ids.push_back(IdOf(f));
        }
        // Box2D returns fixtures in the order of its internal tree; sorting by handle gives
        // callers a repeatable order and lets unique drop repeats.
        std::sort(ids.begin(), ids.end());
        ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
        return ids;
    }

    b2World world;
    SolidOnlyFilter filter;
    SlotPool<BodyRecord> bodies;
    SlotPool<ColliderRecord> colliders;
    ContactTracker tracker;
    std::vector<ContactEvent> events;
    // Work space for CollectContacts, kept to reuse its storage. Its pointers may be stale between
    // calls, so it is cleared before each search.
    std::vector<b2Fixture*> scratch;
};

PhysicsWorld::PhysicsWorld(Vec2 gravity) : impl(std::make_unique<Impl>(gravity)) {}
PhysicsWorld::~PhysicsWorld() = default;
// The source is left with a null impl and may then just be assigned to or destroyed.
PhysicsWorld::PhysicsWorld(PhysicsWorld&&) noexcept = default;
PhysicsWorld& PhysicsWorld::operator=(PhysicsWorld&&) noexcept = default;

Vec2 PhysicsWorld::Gravity() const {
    return FromB2(impl->world.GetGravity());
}

void PhysicsWorld::SetGravity(Vec2 gravity) {
    if (!IsFinite(gravity)) {
        spdlog::warn("PhysicsWorld::SetGravity: gravity is not finite; ignored");
        return;
    }
    impl->world.SetGravity(ToB2(gravity));
}

BodyId PhysicsWorld::CreateBody(const BodyDef& def) {
    b2BodyDef bd;
    bd.type = ToB2(def.type);
    // Each bad field falls back separately, so a NaN velocity does not cost the body its valid
    // position. One warning covers them all.
    bd.position = IsFinite(def.position) ? ToB2(def.position) : b2Vec2(0, 0);
    bd.angle = std::isfinite(def.angleDeg) ? def.angleDeg * kDegToRad : 0;
    bd.linearVelocity = IsFinite(def.velocity) ? ToB2(def.velocity) : b2Vec2(0, 0);
    bd.gravityScale = std::isfinite(def.gravityScale) ? def.gravityScale : 1;
    bd.fixedRotation = def.freezeRotation;
    if (!IsFinite(def.position) || !std::isfinite(def.angleDeg) || !IsFinite(def.velocity) ||
        !std::isfinite(def.gravityScale)) {
        spdlog::warn(
            "PhysicsWorld::CreateBody: non-finite position, angle, velocity or gravity "
            "scale replaced by defaults");
    }
    BodyRecord record;
    record.userData = def.userData;
    record.freezeX = def.freezeX;
    record.freezeY = def.freezeY;
    // The record goes in first because the Box2D body stores its handle. The pool returns 0 when
    // it is full, so 0 is never the handle of a body.
    const uint32_t id = impl->bodies.Add(std::move(record));
    if (id == 0) {
        spdlog::error("PhysicsWorld::CreateBody: too many bodies; no body created");
        return {};
    }
    bd.userData.pointer = id;
    impl->bodies.Get(id)->body = impl->world.CreateBody(&bd);
    return BodyId{id};
}

void PhysicsWorld::DestroyBody(BodyId body) {
    BodyRecord* r = impl->FindBody(body, "DestroyBody");
    if (r == nullptr) return;
    // The collider records go first, while `r` still points to the list of them; Box2D then
    // destroys the fixtures along with the body. Pairs in contact become Exit events at the next
    // step.
    for (ColliderId c : r->colliders) impl->colliders.Remove(c.value);
    impl->world.DestroyBody(r->body);
    impl->bodies.Remove(body.value);
}

bool PhysicsWorld::IsValid(BodyId body) const {
    return impl->bodies.Get(body.value) != nullptr;
}

ColliderId PhysicsWorld::AddBox(BodyId body, const BoxDef& def) {
    if (impl->FindBody(body, "AddBox") == nullptr) return {};
    ColliderRecord record;
    record.body = body;
    record.def = Sanitized(def);
    const ColliderId id{impl->colliders.Add(std::move(record))};
    if (!id) {
        spdlog::error("PhysicsWorld::AddBox: too many colliders; no collider added");
        return {};
    }
    impl->bodies.Get(body.value)->colliders.push_back(id);
    // The record must be in the pool by now, because the new fixture carries its handle.
    impl->RebuildFixture(id, *impl->colliders.Get(id.value));
    return id;
}

void PhysicsWorld::RemoveCollider(ColliderId collider) {
    ColliderRecord* c = impl->FindCollider(collider, "RemoveCollider");
    if (c == nullptr) return;
    BodyRecord* owner = impl->bodies.Get(c->body.value);
    if (owner != nullptr) {
        if (c->fixture != nullptr) owner->body->DestroyFixture(c->fixture);
        std::erase(owner->colliders, collider);
    }
    // Comes last, since `c` points into the record being removed.
    impl->colliders.Remove(collider.value);
}

bool PhysicsWorld::IsValid(ColliderId collider) const {
    return impl->colliders.Get(collider.value) != nullptr;
}

BodyId PhysicsWorld::BodyOf(ColliderId collider) const {
    const ColliderRecord* c = impl->FindCollider(collider, "BodyOf");
    return c ? c->body : BodyId{};
}

BoxDef PhysicsWorld::Box(ColliderId collider) const {
    const ColliderRecord* c = impl->FindCollider(collider, "Box");
    // Gives the sanitized box, so the size may differ from the one asked for.
    return c ? c->def : BoxDef{};
}

uint64_t PhysicsWorld::UserData(ColliderId collider) const {
    const ColliderRecord* c = impl->FindCollider(collider, "UserData");
    return c ? c->def.userData : 0;
}

uint64_t PhysicsWorld::UserData(BodyId body) const {
    const BodyRecord* r = impl->FindBody(body, "UserData");
    return r ? r->userData : 0;
}

void PhysicsWorld::SetTrigger(ColliderId collider, bool isTrigger) {
    ColliderRecord* c = impl->FindCollider(collider, "SetTrigger");
    if (c == nullptr || c->def.isTrigger == isTrigger) return;
    c->def.isTrigger = isTrigger;
    impl->RebuildFixture(collider, *c);
}

void PhysicsWorld::SetBoxSize(ColliderId collider, Vec2 size) {
    ColliderRecord* c = impl->FindCollider(collider, "SetBoxSize");
    if (c == nullptr) return;
    BoxDef def = c->def;
    def.size = size;
    // On a disabled collider the new size is just stored, as RebuildFixture then makes no fixture.
    c->def = Sanitized(def);
    impl->RebuildFixture(collider, *c);
}

void PhysicsWorld::SetBoxOffset(ColliderId collider, Vec2 offset) {
    ColliderRecord* c = impl->FindCollider(collider, "SetBoxOffset");
    if (c == nullptr) return;
    BoxDef def = c->def;
    def.offset = offset;
    c->def = Sanitized(def);
    impl->RebuildFixture(collider, *c);
}

void PhysicsWorld::SetEnabled(ColliderId collider, bool enabled) {
    ColliderRecord* c = impl->FindCollider(collider, "SetEnabled");
    if (c == nullptr || c->enabled == enabled) return;
    c->enabled = enabled;
    impl->RebuildFixture(collider, *c);
}

void PhysicsWorld::SetEnabled(BodyId body, bool enabled) {
    BodyRecord* r = impl->FindBody(body, "SetEnabled");
    // The colliders keep their own enabled flags, so IsEnabled can be true for a collider whose
    // body is disabled.
    if (r != nullptr) r->body->SetEnabled(enabled);
}

bool PhysicsWorld::IsEnabled(ColliderId collider) const {
    const ColliderRecord* c = impl->FindCollider(collider, "IsEnabled");
    return c != nullptr && c->enabled;
}

bool PhysicsWorld::IsEnabled(BodyId body) const {
    const BodyRecord* r = impl->FindBody(body, "IsEnabled");
    return r != nullptr && r->body->IsEnabled();
}

Vec2 PhysicsWorld::Position(BodyId body) const {
    const BodyRecord* r = impl->FindBody(body, "Position");
    return r ? FromB2(r->body->GetPosition()) : Vec2{};
}

float PhysicsWorld::Angle(BodyId body) const {
    const BodyRecord* r = impl->FindBody(body, "Angle");
    return r ? r->body->GetAngle() * kRadToDeg : 0.0f;
}

Vec2 PhysicsWorld::Velocity(BodyId body) const {
    const BodyRecord* r = impl->FindBody(body, "Velocity");
    return r ? FromB2(r->body->GetLinearVelocity()) : Vec2{};
}

BodyType PhysicsWorld::Type(BodyId body) const {
    const BodyRecord* r = impl->FindBody(body, "Type");
    return r ? FromB2(r->body->GetType()) : BodyType::Static;
}

void PhysicsWorld::SetTransform(BodyId body, Vec2 position, float angleDeg) {
    BodyRecord* r = impl->FindBody(body, "SetTransform");
    if (r == nullptr) return;
    if (!IsFinite(position) || !std::isfinite(angleDeg)) {
        spdlog::warn("PhysicsWorld::SetTransform: position or angle is not finite; ignored");
        return;
    }
    r->body->SetTransform(ToB2(position), angleDeg * kDegToRad);
    // Follows the teleport, but still finds the old neighbours through the contact list.
    Impl::WakeTouching(r->body);
}

void PhysicsWorld::SetVelocity(BodyId body, Vec2 velocity) {
    BodyRecord* r = impl->FindBody(body, "SetVelocity");
    if (r == nullptr) return;
    if (!IsFinite(velocity)) {
        spdlog::warn("PhysicsWorld::SetVelocity: velocity is not finite; ignored");
        return;
    }
    if (r->body->GetType() == b2_staticBody) {
        spdlog::warn("PhysicsWorld::SetVelocity: body {} is static and cannot move; ignored",
                     body.value);
        return;
    }
    // If a move is pending, BeforeStep saves this velocity and AfterStep restores it, so it takes
    // effect after the move.
    r->body->SetLinearVelocity(ToB2(velocity));
}

void PhysicsWorld::MovePosition(BodyId body, Vec2 target) {
    BodyRecord* r = impl->FindBody(body, "MovePosition");
    if (r == nullptr) return;
    if (!IsFinite(target)) {
        spdlog::warn("PhysicsWorld::MovePosition: target is not finite; ignored");
        return;
    }
    if (r->body->GetType() == b2_staticBody) {
        // The solver does not move static bodies, so the target is applied at once instead of at
        // the next step.
        r->body->SetTransform(ToB2(target), r->body->GetAngle());
        Impl::WakeTouching(r->body);
        return;
    }
    // Position stays unchanged until the next Step; of several calls before it, the last target
    // wins.
    r->moving = true;
    r->moveTarget = ToB2(target);
}

void PhysicsWorld::SetBodyType(BodyId body, BodyType type) {
    BodyRecord* r = impl->FindBody(body, "SetBodyType");
    if (r == nullptr) return;
    r->body->SetType(ToB2(type));
    // Otherwise an old target would still be carried out if the body became movable again before
    // the next step.
    if (type == BodyType::Static) r->moving = false;
}

void PhysicsWorld::SetGravityScale(BodyId body, float scale) {
    BodyRecord* r = impl->FindBody(body, "SetGravityScale");
    if (r == nullptr) return;
    if (!std::isfinite(scale)) {
        spdlog::warn("PhysicsWorld::SetGravityScale: scale is not finite; ignored");
        return;
    }
    r->body->SetGravityScale(scale);
    // A sleeping body is not simulated, so it would not react to the new scale.
    r->body->SetAwake(true);
}

void PhysicsWorld::SetFreeze(BodyId body, bool rotation, bool x, bool y) {
    BodyRecord* r = impl->FindBody(body, "SetFreeze");
    if (r == nullptr) return;
    r->body->SetFixedRotation(rotation);
    r->freezeX = x;
    r->freezeY = y;
}

void PhysicsWorld::Step(float dt) {
    // BeforeStep divides by dt, so zero must not get through; the negated comparison catches NaN
    // as well.
    if (!(dt > 0) || !std::isfinite(dt)) {
        spdlog::warn("PhysicsWorld::Step: step length {} is not a positive finite time; ignored",
                     dt);
        return;
    }
    // The order matters: targets become velocities, Box2D moves the bodies, positions are
    // corrected, contacts are gathered at those positions, and Finish compares them with the
    // previous step's to fill `events`.
    impl->BeforeStep(dt);
    impl->world.Step(dt, kVelocityIterations, kPositionIterations);
    impl->AfterStep();
    impl->CollectContacts();
    impl->tracker.Finish(impl->events);
}

const std::vector<ContactEvent>& PhysicsWorld::Events() const {
    return impl->events;
}

std::vector<ColliderId> PhysicsWorld::OverlapPoint(Vec2 point) const {
    if (!IsFinite(point)) return {};
    const b2Vec2 p = ToB2(point);
    b2AABB box;
    // A tiny box for the coarse search; TestPoint then decides, with points on an edge counting as
    // inside.
    box.lowerBound = p - b2Vec2(b2_epsilon, b2_epsilon);
    box.upperBound = p + b2Vec2(b2_epsilon, b2_epsilon);
    return impl->Query(box, [&](const b2Fixture& f) { return f.TestPoint(p); });
}

std::vector<ColliderId> PhysicsWorld::OverlapBox(Vec2 center, Vec2 size) const {
    if (!IsFinite(center) || !IsFinite(size)) return {};
    const b2Vec2 half(std::fabs(size.x) * 0.5f, std::fabs(size.y) * 0.5f);
    b2PolygonShape query;
    // A zero side would make a degenerate polygon, so it is widened by a hair and the box acts as
    // a line or a point. Boxes that just touch the area are included.
    query.SetAsBox(std::max(half.x, b2_epsilon), std::max(half.y, b2_epsilon));
    b2Transform at;
    at.Set(ToB2(center), 0);
    b2AABB box;
    box.lowerBound = ToB2(center) - half;
    box.upperBound = ToB2(center) + half;
    return impl->Query(box, [&](const b2Fixture& f) {
        return ShapesOverlap(query, at, *f.GetShape(), f.GetBody()->GetTransform());
    });
}

}  // namespace engine
