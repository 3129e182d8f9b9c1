// The catch game's basket: follows the finger's x within its range, moved in the physics step.
#include "game/Scripts/3_PizzaScene/MiniGame/BasketController.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/Scripts/Utils/GameManager.h"

namespace sizzle {

using namespace engine;

// References already set are kept; the camera and body are looked up only when empty, and a body
// is added if none is found.
void BasketController::Start() {
    if (!Cam) Cam = Camera::main();
    if (!rb) rb = gameObject().GetComponent<Rigidbody>();
    if (!rb) rb = &gameObject().AddComponent<Rigidbody>();
    rb->bodyType = BodyType::Kinematic;
    targetPos = transform().position().xy();
}

void BasketController::Update() {
    // Skipping the update leaves targetPos as it was, so FixedUpdate still carries the basket to
    // the last target.
    if (GameManager::Instance().ForUI) return;
    Vec2 at = transform().position().xy();
    float x = at.x;
    if (Input::PointerHeld(0) && Cam) {
        Vec2 screen = Input::Position(0);
        x = Cam->ScreenToWorldPoint({screen.x, screen.y, 0}).x;
    }
    targetPos = {std::clamp(x, minX, maxX), at.y};
}

void BasketController::FixedUpdate() {
    if (!rb) return;
    // At speed 10 and a 0.02 s step, t is 0.2: a gap of 2 units closes by 0.4, then by 0.32.
    // Capping t at 1 prevents overshooting.
    float t = std::clamp(moveSpeed * Time::fixedDeltaTime(), 0.0f, 1.0f);
    Vec2 at = transform().position().xy();
    rb->MovePosition(at + (targetPos - at) * t);
}

}  // namespace sizzle
