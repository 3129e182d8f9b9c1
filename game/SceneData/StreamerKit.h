// The room and the streamer that every live scene shows, dressed from the stored keys.
#pragma once

#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Scripts/Utils/RoomVariants.h"

namespace engine {
class SettingsStore;
}

namespace sizzle {

/// The room: background sprite and the table in front of the streamer.
struct Room {
    engine::SpriteRenderer* background = nullptr;
    engine::SpriteRenderer* table = nullptr;
};

/// The streamer character's objects. `dresses[0]` and `heads[0]` stand for "none" and are
/// null. Body colours, dresses and head items are built hidden: the scene's controller
/// (or DressStreamer) shows the stored ones.
struct StreamerRig {
    engine::GameObject* root = nullptr;
    std::vector<engine::GameObject*> bodies;
    std::vector<engine::GameObject*> dresses;
    std::vector<engine::GameObject*> heads;
    engine::GameObject* eyes = nullptr;
    engine::GameObject* lips = nullptr;
    /// The mouth: a trigger collider that the player drags food to when eating.
    engine::GameObject* mouth = nullptr;
    /// On `lips`: the clips in kLipsClips ("Talk" loops, "Smile" once).
    engine::Animation* lipsAnimation = nullptr;
    /// On `root`: the tap reactions in kReactionClips.
    engine::Animation* reactions = nullptr;

    static inline const std::vector<std::string> kLipsClips = {"Talk", "Smile"};
    static inline const std::vector<std::string> kReactionClips = {"Jump", "Wiggle", "Nod"};

    /// The variant objects as the controllers hold them.
    std::vector<engine::Ref<engine::GameObject>> BodyRefs() const;
    std::vector<engine::Ref<engine::GameObject>> DressRefs() const;
    std::vector<engine::Ref<engine::GameObject>> HeadRefs() const;
};

/// Builds the background (order -100) and the table (order 20) as world sprites, with
/// background 0 and table 0 at its height. The scene's controller dresses them from the
/// stored choices with DressRoom (Scripts/Utils/RoomDresser.h).
Room BuildRoom();

/// Builds the streamer at `position` (world), sitting behind the table, breathing lightly
/// between its reactions (StreamerIdle on the root).
StreamerRig BuildStreamer(engine::Vec3 position = {0, -0.8f, 0});
/// Shows the body colour, dress and head item the store holds (indices clamped).
void DressStreamer(const StreamerRig& rig, engine::SettingsStore& store);
/// Shows exactly variant `index` of `list` (index 0 of dresses/heads hides them all).
void ShowOnly(const std::vector<engine::GameObject*>& list, int index, bool zeroIsNone);

}  // namespace sizzle
