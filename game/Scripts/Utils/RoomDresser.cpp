// Dresses the room every scene shows (background and table) from the player's stored choices.
#include "game/Scripts/Utils/RoomDresser.h"

#include "engine/core/Resources.h"
#include "engine/store/SettingsStore.h"
#include "game/Scripts/StoredKeys.h"
#include "game/Scripts/Utils/RoomVariants.h"

namespace sizzle {

using namespace engine;

void PlaceTable(SpriteRenderer& table, int index) {
    Transform& t = table.transform();
    float y = TableHeight(index, t.position().y);
    // A table that keeps its height also keeps its x and depth as the scene placed them.
    if (y != t.position().y) t.SetPosition({0, y, 0});
    table.sprite = Resources::LoadSprite(TableSpritePath(index));
}

void DressRoom(SpriteRenderer* background, SpriteRenderer* table, const SettingsStore& store, RoomDressing how) {
    int bg = ClampIndex(keys::BgSprite, store.GetInt(keys::BgSprite), kBackgroundCount);
    if (background && (bg > 0 || !how.zeroKeepsScene))
        background->sprite = Resources::LoadSprite(BackgroundSpritePath(bg));
    int index = ClampIndex(keys::TableSprite, store.GetInt(keys::TableSprite), kTableCount);
    if (table && (index > 0 || !how.zeroKeepsScene)) PlaceTable(*table, index);
}

}  // namespace sizzle
