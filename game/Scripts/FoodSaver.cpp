// Carries the finished dish through the loading screen to the food-ready and final scenes.
#include "game/Scripts/FoodSaver.h"

#include <spdlog/spdlog.h>

#include "engine/core/GameObject.h"

namespace sizzle {

engine::Ref<FoodSaver> FoodSaver::instance;

void FoodSaver::Awake() {
    const std::string& name = gameObject().name;
    spdlog::debug("FoodSaver Awake - {}", name);
    if (!instance) {
        instance = this;
        if (gameObject().parent()) gameObject().transform().SetParent(nullptr, true);
        engine::KeepAcrossLoads(gameObject());
        spdlog::debug("Dish is now kept across scene loads: {}", name);
        return;
    }
    spdlog::debug("Duplicate detected, destroying: {}", name);
    engine::Destroy(gameObject());
}

}  // namespace sizzle
