// The room's and the streamer's variant lists: their sizes, sprite paths, table heights, index
// checks.
#include "game/Scripts/Utils/RoomVariants.h"

#include <spdlog/spdlog.h>

#include <utility>

#include "engine/store/SettingsStore.h"
#include "game/Scripts/StoredKeys.h"

namespace sizzle {

// The index goes into the path unchecked, so callers clamp it first; DressRoom does so with
// ClampIndex.
std::string BackgroundSpritePath(int index) {
    return "MainScene/BgsDeco/Bg" + std::to_string(index);
}
std::string TableSpritePath(int index) {
    return "MainScene/TablesDeco/Table" + std::to_string(index);
}

float TableHeight(int index, float current) {
    switch (index) {
        case 0:
            return -4.37f;
        case 3:
            return -4.45f;
        case 1:
        case 2:
        case 4:
        case 5:
            return -5.34f;
        // Returning `current` unchanged is the signal PlaceTable tests for: when the y is equal it
        // does not move the table at all. Index 6 is a valid table that takes this path.
        default:
            return current;
    }
}

float TablePictureHeight(int index) {
    // The picture's top edge is kTableTop, its pivot its middle: half the picture above the
    // table's height, and the top edge sits kTableEdgeInset below the picture's top.
    constexpr float kTableEdgeInset = 0.32f;  // the table art's transparent strip over the top
    // The fallback passed here is table 0's height, -4.37, so index 6 is measured as if it stood
    // there.
    const float standsAt = TableHeight(index, TableHeight(0, 0));
    // Table 0 gives 2 * (-2.69 + 4.37 + 0.32) = 4.0; table 1, standing lower at -5.34, gives 5.94.
    return 2 * (kTableTop - standsAt + kTableEdgeInset);
}

int ClampIndex(const char* key, int value, int count) {
    // An empty list arrives here as count 0, where `count - 1` below would yield -1. The 0
    // returned instead is still no valid entry, so ShowEntry checks the bounds again.
    if (count < 1) return 0;
    if (value >= 0 && value < count) return value;
    // With a count of 6, a stored 9 becomes 5 and a stored -2 becomes 0.
    int fixed = value < 0 ? 0 : count - 1;
    spdlog::warn("Stored {} = {} is outside the scene's {} variants; using {}", key, value, count,
                 fixed);
    return fixed;
}

void ShowBodyVariant(const std::vector<engine::Ref<engine::GameObject>>& list, int index) {
    // An index that matches no entry leaves the whole list hidden.
    for (size_t i = 0; i < list.size(); ++i)
        if (engine::GameObject* o = list[i].Get()) o->SetActive(static_cast<int>(i) == index);
}

void ShowWornVariant(const std::vector<engine::Ref<engine::GameObject>>& list, int index) {
    for (size_t i = 1; i < list.size(); ++i) {
        engine::GameObject* o = list[i].Get();
        if (!o) continue;
        // For 0, only entries that are still active get a SetActive call; a negative index takes
        // the first branch, matches nothing and hides them too.
        if (index != 0)
            o->SetActive(static_cast<int>(i) == index);
        else if (o->activeSelf())
            o->SetActive(false);
    }
}

void ShowEntry(const std::vector<engine::Ref<engine::GameObject>>& list, int index) {
    if (index < 0 || index >= static_cast<int>(list.size())) return;
    if (engine::GameObject* o = list[index].Get()) o->SetActive(true);
}

void ShowStoredStreamer(const engine::SettingsStore& store,
                        const std::vector<engine::Ref<engine::GameObject>>& bodies,
                        const std::vector<engine::Ref<engine::GameObject>>& dresses,
                        const std::vector<engine::Ref<engine::GameObject>>& heads) {
    auto stored = [&store](const char* key,
                           const std::vector<engine::Ref<engine::GameObject>>& list) {
        // The limit is the length of the scene's own list, not the constants in the header.
        return ClampIndex(key, store.GetInt(key), static_cast<int>(list.size()));
    };
    ShowEntry(bodies, stored(keys::CharacterBodyColor, bodies));
    for (auto [key, list] :
         {std::pair{keys::CharacterDress, &dresses}, std::pair{keys::CharacterHead, &heads}}) {
        // Entry 0 stands for "none", so a list of five accepts 1 to 4 as real choices and a stored
        // 7 becomes 4. A choice above 0 only switches its own entry on and hides no other.
        int index = stored(key, *list);
        if (index <= 0)
            ShowWornVariant(*list, 0);
        else
            ShowEntry(*list, index);
    }
}

}  // namespace sizzle
