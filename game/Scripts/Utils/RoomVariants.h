// The room's and the streamer's variant lists: their sizes, sprite paths, table heights, index
// checks.
#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"

namespace engine {
class SettingsStore;
}

namespace sizzle {

/// How many variants the scenes hold; every stored index outside them is clamped before
/// use (a damaged store must never index past a list).
inline constexpr int kBackgroundCount = 6;
inline constexpr int kTableCount = 7;
inline constexpr int kBodyColourCount = 4;
inline constexpr int kDressCount = 4;  // dresses 1..4; 0 is no dress
inline constexpr int kHeadCount = 4;   // head items 1..4; 0 is no head item

/// "MainScene/BgsDeco/Bg" followed by the index.
std::string BackgroundSpritePath(int index);
/// "MainScene/TablesDeco/Table" followed by the index.
std::string TableSpritePath(int index);

/// The one table-height rule, for every scene: the table's y for an index is −4.37 for 0
/// (where every scene builds table 0), −4.45 for 3 and −5.34 for 1, 2, 4 and 5; for
/// every other index (6, negatives, beyond the list) it is `current`: the table stays.
float TableHeight(int index, float current);

/// Where every table's top edge stands in the world, whatever its index: a table set lower
/// by TableHeight is a taller picture (its front reaches further down), so the top a dish
/// stands on is one line in every scene and with every table.
inline constexpr float kTableTop = -2.69f;
/// How far the table's top surface reaches down from its top edge (the part seen from the
/// front, before the table's front face begins): a dish at rest stands on this band.
inline constexpr float kTableTopDepth = 0.8f;
/// The world height of table `index`'s picture, so that at its TableHeight its top edge is
/// kTableTop. An index without a height of its own is drawn as tall as table 0, the height
/// every scene builds the table at.
float TablePictureHeight(int index);

/// `value` clamped into 0..count-1, with a warning naming `key` when it was outside.
/// A count below 1 gives 0.
int ClampIndex(const char* key, int value, int count);

/// Body colours: entry `index` is shown, every other entry hidden. Empty entries are skipped.
void ShowBodyVariant(const std::vector<engine::Ref<engine::GameObject>>& list, int index);
/// Dresses and head items: entry 0 ("none") is never touched; for `index` > 0 entries
/// 1.. are shown exactly when they are `index`; for 0 every entry from 1 on is hidden.
void ShowWornVariant(const std::vector<engine::Ref<engine::GameObject>>& list, int index);
/// Shows entry `index` when it exists; the others are left as they are.
void ShowEntry(const std::vector<engine::Ref<engine::GameObject>>& list, int index);
/// The menu's start-up dressing from "CharacterBodyColor", "CharacterDress" and
/// "CharacterHead" (indices clamped to the lists): the stored body colour is shown; the
/// stored dress and head item are shown, or with 0 every dress or head item is hidden.
void ShowStoredStreamer(const engine::SettingsStore& store,
                        const std::vector<engine::Ref<engine::GameObject>>& bodies,
                        const std::vector<engine::Ref<engine::GameObject>>& dresses,
                        const std::vector<engine::Ref<engine::GameObject>>& heads);

}  // namespace sizzle
