// Turns a hint hand's gesture into the finger's move on what the hand points at.
#include "game/Bot/GuidedMoves.h"

#include <limits>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Bot/ScreenLocator.h"
#include "game/Masking/Scripts/Masking.h"

namespace sizzle::bot {

using namespace engine;

namespace {

/// How far from the fingertip a touchable object may be and still be what the hand means.
constexpr float kPointSlack = 0.9f;
/// The half size of the square a carried object is aimed into around the path's end.
constexpr float kCarryHalf = 0.6f;
/// A swipe shown by a hand takes this long.
constexpr float kSwipeSeconds = 0.3f;

Vec2 World(Vec2 screen) { return ScreenToWorld(screen).xy(); }

GameObject* Listener(GameObject* o) {
    for (; o; o = o->parent())
        if (Input::ListensToPointer(*o)) return o;
    return nullptr;
}

/// The paint canvas whose picture holds the world point, or null.
Masking* CanvasAt(Vec2 world) {
    for (Masking* m : Engine::Current().FindObjectsOfType<Masking>())
        if (auto* sprite = m->gameObject().GetComponent<SpriteRenderer>(); sprite && sprite->Bounds().Contains(world))
            return m;
    for (Masking* m : Engine::Current().FindObjectsOfType<Masking>()) {
        const Vec2 at = m->transform().position().xy();
        if (Vec2::Distance(at, world) < 1.5f) return m;
    }
    return nullptr;
}

}  // namespace

GameObject* TouchableNear(Vec2 world) {
    for (Collider* c : Engine::Current().physics().PickAll(world))
        if (GameObject* o = Listener(&c->gameObject())) return o;
    GameObject* best = nullptr;
    float bestDistance = kPointSlack;
    for (Collider* c : Engine::Current().FindObjectsOfType<Collider>()) {
        if (!c->enabled || !c->gameObject().activeInHierarchy()) continue;
        GameObject* o = Listener(&c->gameObject());
        if (!o) continue;
        if (float d = Vec2::Distance(ColliderCenter(*c), world); d < bestDistance) {
            bestDistance = d;
            best = o;
        }
    }
    return best;
}

std::optional<PlanStep> MoveForWorldHint(const HintGesture& hint) {
    using Kind = PlanStep::Kind;
    const Vec2 press = World(hint.press);
    GameObject* object = TouchableNear(press);
    if (hint.kind != HintGesture::Kind::Drag) {
        if (!object) return std::nullopt;
        PlanStep step{.kind = hint.kind == HintGesture::Kind::Hold ? Kind::Hold : Kind::Tap, .object = object->name};
        step.seconds = hint.holdSeconds;
        step.giveUpSeconds = kGuidedGiveUpSeconds;
        return step;
    }
    // The point of the path farthest from its start: the far end of a slide or a swipe.
    Vec2 far = press;
    for (Vec2 p : hint.path)
        if (Vec2::Distance(World(p), press) > Vec2::Distance(far, press)) far = World(p);
    const Vec2 end = World(hint.path.back());
    // A hand sliding something to and fro may start beside it: what it holds lies on its
    // way (a key or halfway between two).
    Vec2 grab = press;
    for (size_t i = 0; !object && i < hint.path.size(); ++i)
        for (Vec2 p : {World(hint.path[i]), i + 1 < hint.path.size() ? (World(hint.path[i]) + World(hint.path[i + 1])) * 0.5f
                                                                     : World(hint.path[i])})
            if ((object = TouchableNear(p))) {
                grab = p;
                break;
            }
    if (!object)
        return PlanStep{.kind = Kind::Swipe, .from = press, .to = far, .seconds = kSwipeSeconds,
                        .giveUpSeconds = kGuidedGiveUpSeconds};
    const Vec2 at = object->transform().position().xy();
    if (hint.loops)
        return PlanStep{.kind = Kind::DragAlongRail, .object = object->name, .from = at + (press - grab),
                        .to = at + (far - grab),
                        .giveUpSeconds = kGuidedGiveUpSeconds};
    // A stroke that turns (more than one leg) over a paint canvas paints it.
    if (hint.path.size() >= 3)
        if (Masking* canvas = CanvasAt(end))
            return PlanStep{.kind = Kind::Paint, .object = object->name, .target = canvas->gameObject().name,
                            .coverage = -100, .giveUpSeconds = kGuidedGiveUpSeconds * 3};
    const Vec2 goal = at + (end - press);
    return PlanStep{.kind = Kind::DragTo, .object = object->name,
                    .area = {goal.x - kCarryHalf, goal.y - kCarryHalf, 2 * kCarryHalf, 2 * kCarryHalf},
                    .giveUpSeconds = kGuidedGiveUpSeconds};
}

std::optional<PlanStep> DragFromButton(const Button& button) {
    GameObject* ring = GameObject::Find(kDropRingName);
    if (!ring || !ring->activeInHierarchy()) return std::nullopt;
    return PlanStep{.kind = PlanStep::Kind::DragTo, .target = kDropRingName, .button = button.gameObject().name,
                    .giveUpSeconds = kGuidedGiveUpSeconds};
}

}  // namespace sizzle::bot
