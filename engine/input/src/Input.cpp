// The pointer stream (touch and mouse as one), the back key, and collider pointer events.
#include "engine/input/Input.h"

#include <spdlog/spdlog.h>

#include "engine/core/Engine.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"

namespace engine {

namespace {

Vec3 ToWorld(Vec2 screen) {
    Camera* cam = Camera::main();
    if (!cam) return {screen.x, screen.y, 0};
    Vec3 w = cam->ScreenToWorldPoint({screen.x, screen.y, 0});
    return {w.x, w.y, 0};
}

template <typename F>
void SendToBehaviours(GameObject& o, F&& f) {
    auto life = o.Life();
    for (Behaviour* b : o.GetComponents<Behaviour>()) {
        if (!life->alive || o.IsDestroying()) return;
        if (b->isActiveAndEnabled()) f(*b);
    }
}

// The object a touch at `world` belongs to: under the top-most collider that has one,
// the nearest object up its parent chain with a pointer behaviour. A dish's parts
// (candies on a stick, a portion in a bowl) carry colliders but the dish listens, and
// a trigger area nobody listens to lets the touch through to what lies beneath it.
GameObject* Receiver(const Physics& physics, Vec3 world) {
    for (Collider* c : physics.PickAll({world.x, world.y}))
        for (GameObject* o = &c->gameObject(); o; o = o->parent())
            if (Input::ListensToPointer(*o)) return o;
    return nullptr;
}

}  // namespace

std::vector<int> Input::ActivePointers() const {
    std::vector<int> out;
    for (int i = 0; i < kMaxPointers; ++i)
        if (p_[i].held || p_[i].upThisFrame) out.push_back(i);
    return out;
}

int Input::TouchCount() const {
    int n = 0;
    for (auto& p : p_) n += p.held ? 1 : 0;
    return n;
}

GameObject* Input::PressedObject(int id) const { return Valid(id) ? p_[id].pressed.Get() : nullptr; }

bool Input::AnyHeld() const {
    for (const Pointer& p : p_)
        if (p.held) return true;
    return false;
}

// The end of a held touch: the UI and the object it went down on hear the up; only a
// lift over the same object (or UI handler) is also a tap (a click).
void Input::End(Engine& engine, int id, Vec2 at, bool cancelled) {
    Pointer& p = p_[id];
    PointerEvent pe{id, at, ToWorld(at), at - p.position, cancelled};
    p.position = at;
    p.held = false;
    p.upThisFrame = true;
    p.cancelledThisFrame = cancelled;
    engine.events().PointerUp(pe);
    if (GameObject* o = p.pressed.Get()) {
        SendToBehaviours(*o, [&](Behaviour& b) { b.OnPointerUp(pe); });
        if (!cancelled && Receiver(engine.physics(), pe.worldPosition) == o)
            SendToBehaviours(*o, [&](Behaviour& b) { b.OnPointerTap(pe); });
    }
    p.pressed = nullptr;
}

void Input::Process(Engine& engine) {
    for (auto& p : p_) {
        p.downThisFrame = p.upThisFrame = p.cancelledThisFrame = false;
        p.lastPosition = p.position;
    }
    back_ = screenshot_ = false;
    std::vector<InputEvent> events = std::move(queue_);
    queue_.clear();
    EventSystem& ui = engine.events();
    Physics& physics = engine.physics();

    for (const InputEvent& e : events) {
        switch (e.kind) {
            case InputEvent::Kind::Back: back_ = true; continue;
            case InputEvent::Kind::Screenshot: screenshot_ = true; continue;
            case InputEvent::Kind::Quit: quit_ = true; continue;
            case InputEvent::Kind::FocusLost:
                // A lift that happens while the app is away never reaches it; the touches
                // it held are taken away, not released where the finger happened to be.
                for (int i = 0; i < kMaxPointers; ++i) {
                    if (p_[i].held) End(engine, i, p_[i].position, true);
                    p_[i].ignored = false;
                }
                engine.SetAway(Engine::AwayReason::Window, true);
                continue;
            case InputEvent::Kind::FocusGained: engine.SetAway(Engine::AwayReason::Window, false); continue;
            default: break;
        }
        if (!Valid(e.pointerId)) {
            // Logged once per touch (at its down), not for each of its moves.
            if (e.kind == InputEvent::Kind::PointerDown) {
                spdlog::warn("Input: pointer id {} is outside 0..{}, its touch is ignored", e.pointerId,
                             kMaxPointers - 1);
            }
            continue;
        }
        Pointer& p = p_[e.pointerId];
        if (p.ignored) {
            // A finger beside the one being followed while multi-touch is off: nothing
            // hears it until it lifts.
            if (e.kind == InputEvent::Kind::PointerUp || e.kind == InputEvent::Kind::PointerCancel) p.ignored = false;
            continue;
        }
        PointerEvent pe{e.pointerId, e.position, ToWorld(e.position), e.position - p.position};
        switch (e.kind) {
            case InputEvent::Kind::PointerDown: {
                if (p.held) break;  // a second down without an up: ignore
                if (!multiTouchEnabled && AnyHeld()) {
                    p.ignored = true;
                    break;
                }
                p.held = true;
                p.downThisFrame = true;
                p.position = p.lastPosition = p.pressPosition = e.position;
                pe.screenDelta = {};
                p.overUIAtDown = ui.PointerDown(pe);
                // Colliders hear the pointer whether or not UI covers it; gameplay asks
                // the event system when it must ignore a press under a panel.
                p.pressed = nullptr;
                if (GameObject* o = Receiver(physics, pe.worldPosition)) {
                    p.pressed = o;
                    SendToBehaviours(*o, [&](Behaviour& b) { b.OnPointerDown(pe); });
                }
                break;
            }
            case InputEvent::Kind::PointerMove:
                p.position = e.position;
                ui.PointerMove(pe, p.held);
                break;
            case InputEvent::Kind::PointerUp:
            case InputEvent::Kind::PointerCancel:
                if (p.held) End(engine, e.pointerId, e.position, e.kind == InputEvent::Kind::PointerCancel);
                break;
            default: break;
        }
    }

    // Drag: every frame while held, to the object the pointer went down on.
    for (int i = 0; i < kMaxPointers; ++i) {
        Pointer& p = p_[i];
        if (!p.held || p.downThisFrame) continue;
        if (GameObject* o = p.pressed.Get()) {
            PointerEvent pe{i, p.position, ToWorld(p.position), p.position - p.lastPosition};
            SendToBehaviours(*o, [&](Behaviour& b) { b.OnPointerDrag(pe); });
        }
    }
}

bool Input::PointerDown(int id) { return Engine::Current().input().GetPointerDown(id); }
bool Input::PointerHeld(int id) { return Engine::Current().input().GetPointer(id); }
bool Input::PointerUp(int id) { return Engine::Current().input().GetPointerUp(id); }
bool Input::PointerCancelled(int id) { return Engine::Current().input().GetPointerCancelled(id); }
Vec2 Input::Position(int id) { return Engine::Current().input().PointerPosition(id); }
Vec2 Input::PressedAt(int id) { return Engine::Current().input().PressPosition(id); }
bool Input::ListensToPointer(const GameObject& object) {
    for (Behaviour* b : object.GetComponents<Behaviour>())
        if (b->isActiveAndEnabled() && b->HandlesPointer()) return true;
    return false;
}

bool Input::Back() { return Engine::Current().input().BackPressed(); }

}  // namespace engine
