// The room and the streamer that every live scene shows, dressed from the stored keys.
#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {
class SettingsStore;
}

namespace sizzle {

/// How many variants the scene lists hold; every stored index outside them is clamped
/// before use (a damaged store must never index past a list).
inline constexpr int kBackgroundCount = 6;
inline constexpr int kTableCount = 7;
inline constexpr int kBodyColourCount = 4;
inline constexpr int kDressCount = 4;  // dresses 1..4; 0 is no dress
inline constexpr int kHeadCount = 4;   // head items 1..4; 0 is no head item

/// The room: background sprite and the table in front of the streamer.
struct Room {
    engine::SpriteRenderer* background = nullptr;
    engine::SpriteRenderer* table = nullptr;
};

/// The streamer character's objects. `dresses[0]` and `heads[0]` stand for "none" and are
/// never shown or hidden by the dressing code.
struct StreamerRig {
    engine::GameObject* root = nullptr;
    std::vector<engine::GameObject*> bodies;
    std::vector<engine::GameObject*> dresses;
    std::vector<engine::GameObject*> heads;
    engine::GameObject* eyes = nullptr;
    engine::GameObject* lips = nullptr;
    /// The mouth: a trigger collider that the eating Parts drag food to.
    engine::GameObject* mouth = nullptr;
};

/// Builds the background (order -100) and the table (order 20) as world sprites.
Room BuildRoom();
/// Applies "BgSprite" and "TableSprite": sprites by path and the table's height.
void DressRoom(const Room& room, engine::SettingsStore& store);
/// The table's y for an index (−4.37, −4.45, −5.34), or `current` for 6 and above.
float TableHeight(int index, float current);

/// Builds the streamer at `position` (world), sitting behind the table.
StreamerRig BuildStreamer(engine::Vec3 position = {0, -1.2f, 0});
/// Shows the body colour, dress and head item the store holds (indices clamped).
void DressStreamer(const StreamerRig& rig, engine::SettingsStore& store);
/// Shows exactly variant `index` of `list` (index 0 of dresses/heads hides them all).
void ShowOnly(const std::vector<engine::GameObject*>& list, int index, bool zeroIsNone);

/// `value` clamped into 0..count-1, with a warning when it was outside.
int ClampIndex(const char* key, int value, int count);

}  // namespace sizzle
