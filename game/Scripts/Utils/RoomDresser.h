// Dresses the room every scene shows (background and table) from the player's stored choices.
#pragma once

#include "engine/render/SpriteRenderer.h"

namespace engine {
class SettingsStore;
}

namespace sizzle {

/// How a scene dresses its room; the defaults are the main menu's and the stations'.
struct RoomDressing {
    /// Index 0 leaves the background, the table and its height as the scene built them
    /// (the live screens); otherwise index 0 is applied like every other index.
    bool zeroKeepsScene = false;
};

/// Applies the stored "BgSprite" and "TableSprite" (each clamped into its list with a
/// warning): the background sprite, the table's height (TableHeight) and its sprite.
/// Either renderer may be null; the other is still dressed. Neither pointer is kept.
void DressRoom(engine::SpriteRenderer* background, engine::SpriteRenderer* table,
               const engine::SettingsStore& store, RoomDressing how = {});

/// One table choice: the table moved to the height of `index` (an index without a height
/// of its own keeps the table where it stands), then given that table's sprite.
void PlaceTable(engine::SpriteRenderer& table, int index);

}  // namespace sizzle
