// How the final live screen places and serves each dish: its row of the dish table.
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "game/Scripts/Eating/FoodKind.h"

namespace sizzle {

/// One dish as the final live screen knows it, decided by the dish object's name
/// (the tag "JuiceGlass" for a juice glass).
struct FinalLiveDish {
    FoodKind kind = FoodKind::None;
    const char* stage = "";     ///< analytics stage label while it is eaten
    const char* foodName = "";  ///< the name in the reward popup
    engine::Vec3 position;
    float rotation = 0;
    float scale = 1;
    bool setsTouchArea = false;  ///< else the touch area is the one the station built
    engine::Vec2 touchOffset, touchSize;
    /// The bitten object: -1 the dish itself, 0.. that child, -2 none (juice).
    int bittenChild = -2;
};

/// The row for `dish`, or null when neither its name nor its tag is in the table.
const FinalLiveDish* FindFinalLiveDish(const engine::GameObject& dish);

/// The reward popup's text for a food: the fixed sentence with the food's name.
std::string RewardPopupText(const std::string& foodName);

}  // namespace sizzle
