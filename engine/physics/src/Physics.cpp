// Colliders and rigid bodies on objects, trigger callbacks, and pointer picking.
#include "engine/physics/Physics.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "engine/core/Engine.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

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
    Vec3 local = transform().InverseTransformPoint({world.x, world.y, 0});
    float dx = local.x - offset.x, dy = local.y - offset.y;
    return std::fabs(dx) <= size.x * 0.5f && std::fabs(dy) <= size.y * 0.5f;
}

void Rigidbody::MovePosition(Vec2 target) {
    hasMoveTarget = true;
    moveTarget = target;
}

namespace {

// Separating-axis test of two convex quads.
bool QuadsOverlap(const std::vector<Vec2>& a, const std::vector<Vec2>& b) {
    auto separated = [](const std::vector<Vec2>& p, const std::vector<Vec2>& q) {
        for (size_t i = 0; i < p.size(); ++i) {
            Vec2 e = p[(i + 1) % p.size()] - p[i];
            Vec2 n{-e.y, e.x};
            float pmin = 1e30f, pmax = -1e30f, qmin = 1e30f, qmax = -1e30f;
            for (Vec2 v : p) { float d = v.x * n.x + v.y * n.y; pmin = std::min(pmin, d); pmax = std::max(pmax, d); }
            for (Vec2 v : q) { float d = v.x * n.x + v.y * n.y; qmin = std::min(qmin, d); qmax = std::max(qmax, d); }
            if (pmax < qmin || qmax < pmin) return true;
        }
        return false;
    };
    return !separated(a, b) && !separated(b, a);
}

using Pair = std::pair<const Collider*, const Collider*>;
std::map<const Engine*, std::set<Pair>>& Touching() {
    static std::map<const Engine*, std::set<Pair>> touching;
    return touching;
}

}  // namespace

Physics::~Physics() { Touching().erase(&engine_); }

void Physics::Step(float dt) {
    // Bodies: kinematic moves and velocities, gravity on dynamic bodies.
    for (Rigidbody* rb : engine_.FindObjectsOfType<Rigidbody>()) {
        Transform& t = rb->transform();
        Vec3 p = t.position();
        if (rb->hasMoveTarget) {
            rb->hasMoveTarget = false;
            p.x = rb->freezePositionX ? p.x : rb->moveTarget.x;
            p.y = rb->freezePositionY ? p.y : rb->moveTarget.y;
            t.SetPosition(p);
            continue;
        }
        if (rb->bodyType == BodyType::Static) continue;
        if (rb->bodyType == BodyType::Dynamic) rb->velocity.y += gravity.y * rb->gravityScale * dt;
        if (rb->freezePositionX) rb->velocity.x = 0;
        if (rb->freezePositionY) rb->velocity.y = 0;
        p.x += rb->velocity.x * dt;
        p.y += rb->velocity.y * dt;
        t.SetPosition(p);
    }

    // Triggers: every pair with a trigger that overlaps reports enter once, stay every
    // step, exit once; whatever the body types (a dragged dish has no dynamic body).
    std::vector<Collider*> all;
    for (Collider* c : engine_.FindObjectsOfType<Collider>())
        if (c->enabled) all.push_back(c);
    std::vector<std::vector<Vec2>> corners;
    for (Collider* c : all) corners.push_back(c->WorldCorners());
    std::set<Pair> now;
    for (size_t i = 0; i < all.size(); ++i)
        for (size_t j = i + 1; j < all.size(); ++j) {
            if (!all[i]->isTrigger && !all[j]->isTrigger) continue;
            if (&all[i]->gameObject() == &all[j]->gameObject()) continue;
            if (QuadsOverlap(corners[i], corners[j])) now.insert(std::minmax<const Collider*>(all[i], all[j]));
        }
    auto& before = Touching()[&engine_];
    std::vector<std::pair<Ref<Collider>, Ref<Collider>>> exits, enters, stays;
    auto refs = [](const Pair& p) {
        return std::make_pair(Ref<Collider>(const_cast<Collider*>(p.first)), Ref<Collider>(const_cast<Collider*>(p.second)));
    };
    std::set<const Collider*> alive(all.begin(), all.end());
    for (auto& p : before)
        if (!now.count(p) && alive.count(p.first) && alive.count(p.second)) exits.push_back(refs(p));
    for (auto& p : now) (before.count(p) ? stays : enters).push_back(refs(p));
    before = now;

    auto send = [](auto& list, auto call) {
        for (auto& [a, b] : list) {
            for (int side = 0; side < 2; ++side) {
                Collider* self = side ? b.Get() : a.Get();
                Collider* other = side ? a.Get() : b.Get();
                if (!self || !other || self->IsDestroying() || other->IsDestroying()) continue;
                for (Behaviour* beh : self->gameObject().GetComponents<Behaviour>())
                    if (beh->isActiveAndEnabled() && other->Life()->alive) call(*beh, *other);
            }
        }
    };
    send(exits, [](Behaviour& b, Collider& o) { b.OnTriggerExit(o); });
    send(enters, [](Behaviour& b, Collider& o) { b.OnTriggerEnter(o); });
    send(stays, [](Behaviour& b, Collider& o) { b.OnTriggerStay(o); });
}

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
