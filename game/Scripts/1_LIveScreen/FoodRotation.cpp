// The five dishes of the show's fixed rotation: name, voice line, make-button picture and station.
#include "game/Scripts/1_LIveScreen/FoodRotation.h"

#include <spdlog/spdlog.h>

#include <array>

#include "engine/store/SettingsStore.h"
#include "game/Scripts/Utils/SoundManager.h"

namespace sizzle {

namespace {
// Keeps the show's rotation as a table and turns a stored number into one of its rows. The row
// order is the meaning of "Foods", so reordering rows changes what saved games point to.
// StoredFood cleans the number and FoodAt guards its own index too.
const std::array<FoodEntry, kFoodCount> kFoods = {{
    {"Burger", &SoundManager::VoiceForBurgerSound, "2_BurgerScene"},
    {"Pizza", &SoundManager::VoiceForPizzaSound, "3_PizzaScene"},
    {"Tanghulu Candy", &SoundManager::VoiceForTanghuluCandySound, "4_TanghuluCandyScene"},
    {"Malatang", &SoundManager::VoiceForMalatangSound, "5_MalatangScene"},
    {"Juice", &SoundManager::VoiceForJuiceSound, "6_JuiceScene"},
}};
}  // namespace

const FoodEntry& FoodAt(int index) {
    return index >= 0 && index < kFoodCount ? kFoods[index] : kFoods[0];
}

// Only reads: a stored 7 gives 0, but stays 7 in the store.
int StoredFood(const engine::SettingsStore& store) {
    int foods = store.GetInt("Foods", 0);
    if (foods >= 0 && foods < kFoodCount) return foods;
    spdlog::warn("Stored Foods = {} is not a dish of the rotation; starting again with the Burger",
                 foods);
    return 0;
}

}  // namespace sizzle
