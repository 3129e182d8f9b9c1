// A vegetable of the catch game falling straight down until it is caught or falls past the basket.
#include "game/Scripts/3_PizzaScene/MiniGame/FallingObject.h"

namespace sizzle {

using namespace engine;

void FallingObject::Start() {
    if (!rb) rb = gameObject().GetComponent<Rigidbody>();
    if (Rigidbody* body = rb.Get()) body->velocity = {0, -fallSpeed};
}

void FallingObject::Update() {
    if (!gameObject().IsDestroying() && transform().position().y < kMissedBelow) Destroy(gameObject());
}

}  // namespace sizzle
