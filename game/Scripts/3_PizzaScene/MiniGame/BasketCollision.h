// The basket's catch zone: a vegetable that falls into it stops, rides in the basket and counts its kind.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Physics.h"
#include "game/Scripts/3_PizzaScene/MiniGame/VegitablesGenerate.h"

namespace sizzle {

/// On the trigger zone named "VegiCollect". A collider tagged "Vegitable" entering it
/// loses its collider and body and becomes a child of the zone; `ItemsPickSound` plays
/// with a haptic pulse; a vegetable spawned from a template registers its kind with the
/// scene's VegetableCollector and takes its template off the spawner's list.
class BasketCollision : public engine::Behaviour {
public:
    static constexpr const char* kZoneName = "VegiCollect";
    static constexpr const char* kVegetableTag = "Vegitable";

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    engine::Ref<VegitablesGenerate> spawner_;
};

}  // namespace sizzle
