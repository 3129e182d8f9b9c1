// The catch game's basket: follows the finger's x within its range, moved in the physics step.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"

namespace sizzle {

/// At start its body is made kinematic and the basket heads for where it stands. Each
/// frame, unless `GameManager::ForUI`: while the pointer is held the target is the
/// pointer's world x, otherwise the basket's own x, limited to [`minX`, `maxX`], at the
/// basket's height. Each physics step it moves `moveSpeed` × step of the way there.
class BasketController : public engine::Behaviour {
public:
    engine::Ref<engine::Camera> Cam;
    engine::Ref<engine::Rigidbody> rb;
    float moveSpeed = 10;
    engine::Vec2 targetPos;
    float minX = -3.5f, maxX = 3.5f;

    void Start() override;
    void Update() override;
    void FixedUpdate() override;
};

}  // namespace sizzle
