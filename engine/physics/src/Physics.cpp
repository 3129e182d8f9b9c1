// Colliders and rigid bodies on objects, trigger callbacks, and pointer picking.
#include "engine/physics/Physics.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/core/Engine.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

// The offset is added before the transform, so it turns and scales with the object. The corners
// start at the local lower left and go counter-clockwise; a mirroring scale reverses that.
std::vector<Vec2> Collider::WorldCorners() const {
    const Transform& t = transform();
    float hx = size.x * 0.5f, hy = size.y * 0.5f;
    std::vector<Vec2> out;
    for (Vec2 c : {Vec2{-hx, -hy}, Vec2{hx, -hy}, Vec2{hx, hy}, Vec2{-hx, hy}}) {
        Vec3 w = t.TransformPoint({c.x + offset.x, c.y + offset.y, 0});
        out.push_back({w.x, w.y});
    }
    return out;
}

bool Collider::OverlapPoint(Vec2 world) const {
    // Bringing the point into the object's frame turns the test of a rotated box into two plain
    // comparisons. Points on an edge count as inside.
    Vec3 local = transform().InverseTransformPoint({world.x, world.y, 0});
    float dx = local.x - offset.x, dy = local.y - offset.y;
    return std::fabs(dx) <= size.x * 0.5f && std::fabs(dy) <= size.y * 0.5f;
}

// Just notes the request; the next Sync hands it to the world and clears the flag, so a later call
// before then replaces the target.
void Rigidbody::MovePosition(Vec2 target) {
    hasMoveTarget = true;
    moveTarget = target;
}

Physics::Physics(Engine& engine) : engine_(engine), world_(gravity) {}

Physics::~Physics() = default;

namespace {

// Colliders under one Rigidbody share its body. Without a Rigidbody the collider's own object is
// the owner, and Sync gives it a static body.
GameObject& BodyOwnerOf(Collider& c) {
    if (Rigidbody* rb = c.gameObject().GetComponentInParent<Rigidbody>()) return rb->gameObject();
    return c.gameObject();
}

Vec2 XY(Vec3 v) { return {v.x, v.y}; }

}  // namespace

// Mirrors the scene into the world by mark and sweep: all entries are marked unseen, those met
// through an enabled collider are created or updated and marked seen, and the rest are removed at
// the end.
void Physics::Sync() {
    for (auto& [o, b] : bodies_) b.seen = false;
    for (auto& [c, e] : colliders_) e.seen = false;

    for (Collider* c : engine_.FindObjectsOfType<Collider>()) {
        if (!c->enabled) continue;
        GameObject& owner = BodyOwnerOf(*c);
        Rigidbody* rb = owner.GetComponent<Rigidbody>();
        const Transform& t = owner.transform();
        Vec2 pos = XY(t.position());
        float angle = t.rotation();

        auto [it, isNew] = bodies_.try_emplace(&owner);
        BodyEntry& body = it->second;
        BodyType type = rb ? rb->bodyType : BodyType::Static;
        if (isNew || !world_.IsValid(body.id)) {
            BodyDef def;
            def.type = type;
            def.position = pos;
            def.angleDeg = angle;
            if (rb) {
                def.velocity = rb->velocity;
                def.gravityScale = rb->gravityScale;
                def.freezeRotation = rb->freezeRotation;
                def.freezeX = rb->freezePositionX;
                def.freezeY = rb->freezePositionY;
            }
            body = {owner.Life(), world_.CreateBody(def), type, pos, angle, def.velocity, true};
        } else if (!body.seen) {
            // Done once per body and pass, at its first collider; further colliders of the same
            // owner find `seen` set.
            if (body.type != type) world_.SetBodyType(body.id, type);
            body.type = type;
            // Code that moved the object (a drag, a tween, scene code) wins over the body.
            if (type != BodyType::Dynamic || Vec2::Distance(pos, body.lastPosition) > 1e-5f ||
                std::fabs(angle - body.lastAngle) > 1e-4f)
                world_.SetTransform(body.id, pos, angle);
            if (rb) {
                // Unchanged since ReadBack means that no code set it, so the world keeps its own
                // value.
                if (!(rb->velocity == body.lastVelocity)) world_.SetVelocity(body.id, rb->velocity);
                world_.SetGravityScale(body.id, rb->gravityScale);
                world_.SetFreeze(body.id, rb->freezeRotation, rb->freezePositionX, rb->freezePositionY);
            }
        }
        if (rb && rb->hasMoveTarget) {
            rb->hasMoveTarget = false;
            world_.MovePosition(body.id, rb->moveTarget);
        }
        body.seen = true;

        // The box in the body's frame: the collider's own object may sit below the body's.
        Vec3 scale = c->transform().lossyScale();
        Vec3 local = owner.transform().InverseTransformPoint(c->transform().TransformPoint({c->offset.x, c->offset.y, 0}));
        Vec3 ownerScale = owner.transform().lossyScale();
        BoxDef box;
        // A mirroring scale would give a negative size: 2 * -0.5 becomes 1. The floor equals the
        // world's own minimum, so thin boxes cause no warning there.
        box.size = {std::max(0.01f, std::fabs(c->size.x * scale.x)), std::max(0.01f, std::fabs(c->size.y * scale.y))};
        // The world's bodies have no scale, so the owner's is multiplied in: offset 0.5 on an
        // owner scaled by 2 lies 1 unit from the body.
        box.offset = {local.x * ownerScale.x, local.y * ownerScale.y};
        box.isTrigger = c->isTrigger;
        auto [cit, colliderIsNew] = colliders_.try_emplace(c);
        ColliderEntry& entry = cit->second;
        if (colliderIsNew || !world_.IsValid(entry.id) || entry.bodyOwner != &owner) {
            // A box cannot change bodies, so after a change of owner it is removed and added anew.
            // Its old number stays in byUser_, so Exit events for the old box still find the
            // collider.
            if (!colliderIsNew && world_.IsValid(entry.id)) world_.RemoveCollider(entry.id);
            uint64_t user = nextUser_++;
            box.userData = user;
            byUser_[user] = Ref<Collider>(c);
            entry = {c->Life(), c, world_.AddBox(body.id, box), &owner, box, true};
        } else {
            // Compared with the values last sent, because each of these setters rebuilds the
            // fixture.
            if (!(box.size == entry.box.size)) world_.SetBoxSize(entry.id, box.size);
            if (!(box.offset == entry.box.offset)) world_.SetBoxOffset(entry.id, box.offset);
            if (box.isTrigger != entry.box.isTrigger) world_.SetTrigger(entry.id, box.isTrigger);
            box.userData = entry.box.userData;
            entry.box = box;
            entry.seen = true;
        }
    }

    // Whatever was destroyed or switched off leaves the world (its pairs report exit).
    for (auto it = colliders_.begin(); it != colliders_.end();) {
        if (!it->second.seen) {
            if (world_.IsValid(it->second.id)) world_.RemoveCollider(it->second.id);
            it = colliders_.erase(it);
        } else {
            ++it;
        }
    }
    // A body stays only while an enabled collider leads to it, so a Rigidbody without one has no
    // body in the world.
    for (auto it = bodies_.begin(); it != bodies_.end();) {
        if (!it->second.seen) {
            if (world_.IsValid(it->second.id)) world_.DestroyBody(it->second.id);
            it = bodies_.erase(it);
        } else {
            ++it;
        }
    }
}

// Copies the solver's results to the objects and remembers them, so that the next Sync can tell
// changes made by other code from its own.
void Physics::ReadBack() {
    for (auto& [owner, body] : bodies_) {
        if (!body.life->alive) continue;
        GameObject* o = const_cast<GameObject*>(owner);
        Vec2 p = world_.Position(body.id);
        float a = world_.Angle(body.id);
        if (body.type != BodyType::Static) {
            Transform& t = o->transform();
            Vec3 cur = t.position();
            // The simulation is flat, so the object keeps its depth.
            t.SetPosition({p.x, p.y, cur.z});
            Rigidbody* rb = o->GetComponent<Rigidbody>();
            if (!(rb && rb->freezeRotation)) t.SetRotation(a);
            if (rb) rb->velocity = world_.Velocity(body.id);
            body.lastVelocity = rb ? rb->velocity : Vec2{};
        }
        body.lastPosition = p;
        body.lastAngle = a;
    }
}

void Physics::Dispatch() {
    // Copy: handlers may create or destroy objects (the next step mirrors the change).
    std::vector<ContactEvent> events = world_.Events();
    // The world reports a new pair as both Enter and Stay in the same step. Skipping that Stay
    // makes a trigger pair touching for three steps give Enter, Stay, Stay.
    std::set<std::pair<uint64_t, uint64_t>> entered;
    for (const ContactEvent& e : events)
        if (e.kind == ContactKind::Enter) entered.insert({e.selfUser, e.otherUser});
    for (const ContactEvent& e : events) {
        if (e.kind == ContactKind::Stay && entered.count({e.selfUser, e.otherUser})) continue;
        auto si = byUser_.find(e.selfUser);
        auto oi = byUser_.find(e.otherUser);
        if (si == byUser_.end() || oi == byUser_.end()) continue;
        Collider* self = si->second.Get();
        Collider* other = oi->second.Get();
        if (!self || !other || self->IsDestroying() || other->IsDestroying()) continue;
        // Solid contacts have a callback for the start alone.
        if (!e.trigger && e.kind != ContactKind::Enter) continue;
        std::vector<GameObject*> targets{&self->gameObject()};
        // A Rigidbody's object also hears about contacts of colliders further down its hierarchy.
        if (GameObject* owner = &BodyOwnerOf(*self); owner != targets[0]) targets.push_back(owner);
        for (GameObject* target : targets)
            for (Behaviour* b : target->GetComponents<Behaviour>()) {
                // Asked before each call, since an earlier handler may have disabled this
                // behaviour or destroyed the other object.
                if (!b->isActiveAndEnabled() || !other->Life()->alive) continue;
                if (!e.trigger) b->OnCollisionEnter(*other);
                else if (e.kind == ContactKind::Enter) b->OnTriggerEnter(*other);
                else if (e.kind == ContactKind::Stay) b->OnTriggerStay(*other);
                else b->OnTriggerExit(*other);
            }
    }
    // Forget user ids whose collider is gone.
    for (auto it = byUser_.begin(); it != byUser_.end();) {
        // Done after delivery, as this step's Exit events still look up their numbers here.
        if (!it->second) it = byUser_.erase(it);
        else ++it;
    }
}

// Sync must come before the world step so that it sees current objects, and ReadBack before
// Dispatch so that handlers see the new positions.
void Physics::Step(float dt) {
    if (!(world_.Gravity() == gravity)) world_.SetGravity(gravity);
    Sync();
    world_.Step(dt);
    ReadBack();
    Dispatch();
}

// Tests the scene's colliders directly, so it also sees objects moved since the last step. Higher
// layer comes first, then higher order, then the collider found later; objects without a
// SpriteRenderer count as layer 0, order 0.
std::vector<Collider*> Physics::PickAll(Vec2 world) const {
    struct Hit {
        Collider* c;
        int layer, order;
        size_t seq;
    };
    std::vector<Hit> hits;
    size_t seq = 0;
    for (Collider* c : engine_.FindObjectsOfType<Collider>()) {
        ++seq;
        if (!c->enabled || !c->OverlapPoint(world)) continue;
        int layer = 0, order = 0;
        if (auto* sr = c->gameObject().GetComponent<SpriteRenderer>()) {
            layer = sr->sortingLayer;
            order = sr->sortingOrder;
        }
        hits.push_back({c, layer, order, seq});
    }
    std::stable_sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) {
        if (a.layer != b.layer) return a.layer > b.layer;
        if (a.order != b.order) return a.order > b.order;
        return a.seq > b.seq;
    });
    std::vector<Collider*> out;
    for (auto& h : hits) out.push_back(h.c);
    return out;
}

Collider* Physics::Pick(Vec2 world) const {
    auto all = PickAll(world);
    return all.empty() ? nullptr : all.front();
}

}  // namespace engine
