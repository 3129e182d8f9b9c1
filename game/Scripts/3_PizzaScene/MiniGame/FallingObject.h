// A vegetable of the catch game falling straight down until it is caught or falls past the basket.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Physics.h"
#include "game/Scripts/3_PizzaScene/MiniGame/VegetableType.h"

namespace sizzle {

/// On every vegetable template and so on every spawned vegetable. At start its body
/// falls at `fallSpeed`; below y -7.06 it is destroyed (missed: its kind comes again).
class FallingObject : public engine::Behaviour {
public:
    static constexpr float kMissedBelow = -7.06f;

    engine::Ref<engine::Rigidbody> rb;
    /// World units per second.
    float fallSpeed = 3;
    VegetableType type = VegetableType::Vegetable1;
    /// The template this vegetable was spawned from (set by the spawner; empty on a
    /// template itself or on a vegetable placed by hand).
    engine::Ref<engine::GameObject> originalPrefab;

    void Start() override;
    void Update() override;
};

}  // namespace sizzle
