// Carries the finished dish through the loading screen to the food-ready and final scenes.
#pragma once

#include "engine/core/Component.h"

namespace sizzle {

/// Attached by a station to its finished dish. The first live carrier wins: it keeps
/// its object across every later scene load; a second one destroys its own dish.
class FoodSaver : public engine::Behaviour {
public:
    /// The carrier kept alive now; empty once its dish has been destroyed.
    static engine::Ref<FoodSaver> instance;

    void Awake() override;
};

}  // namespace sizzle
