// How the food-ready scene shows each dish: its row of the recognition table.
#pragma once

#include <string>

#include "engine/core/Math.h"

namespace sizzle {

/// One row: the dish object's name, the stage reported, which shining effect lights,
/// and where the dish is shown (world position, rotation in degrees, uniform scale).
struct ReadyDish {
    const char* name;
    const char* stage;
    int shine;  ///< index into FinalScene::ShiningPartilces
    engine::Vec3 position;
    float rotation;
    float scale;
};

/// The first row whose name is `dishName`, or null: the scene decides by name alone.
const ReadyDish* FindReadyDish(const std::string& dishName);

}  // namespace sizzle
