// The five dishes of the show's fixed rotation: name, voice line, make-button picture and station.
#pragma once

#include "engine/audio/AudioClip.h"

namespace engine {
class SettingsStore;
}

namespace sizzle {

class SoundManager;

/// One row of the rotation; the make-button picture is entry `Foods` of the live
/// screen's `MakeBtnsSprite`.
struct FoodEntry {
    const char* name;                           // "Burger", "Pizza", ...
    engine::AudioClipPtr SoundManager::*voice;  // the streamer's announcement
    const char* station;                        // the cooking scene it opens
};

inline constexpr int kFoodCount = 5;

/// Row `index` (0 Burger, 1 Pizza, 2 Tanghulu Candy, 3 Malatang, 4 Juice). An index
/// outside 0..4 gives the burger's row.
const FoodEntry& FoodAt(int index);

/// The stored "Foods". A value outside 0..4 can only come from a damaged store; it is
/// logged and read as 0, so the rotation starts again at the burger instead of
/// sending the player back to the live screen forever.
int StoredFood(const engine::SettingsStore& store);

}  // namespace sizzle
