// The live show's viewer chat feeds and stream effects, placed into a live scene by its scene data.
#pragma once

#include <vector>

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "game/SceneData/StreamerKit.h"

namespace sizzle {

class ChatMessageSpawner;
class FinalChatMessageSpawner;
class CameraFlash;
class BlinkEffect;
class CharacterDetect;

/// The cooking feed of "1_LiveScreen": a chat column on `canvas`, left of the streamer,
/// carrying a ChatMessageSpawner with its message template, avatars and bubble colours.
/// Call it while the scene is being built; the feed starts with the scene.
ChatMessageSpawner& BuildChatFeed(engine::GameObject& canvas);
/// The ready feed of "7_LiveScreen", with the cooking feed's messages, over the table's
/// front below the resting dish (from the bottom banner up, as many messages as fit), so
/// the chat never covers the dish the player drags.
FinalChatMessageSpawner& BuildReadyChatFeed(engine::GameObject& canvas);

/// The stream effects placed by BuildStreamEffects. Pointers stay valid while the scene lives.
struct StreamEffects {
    CameraFlash* flash = nullptr;
    BlinkEffect* blink = nullptr;                 // null when the rig has no eyes
    std::vector<CharacterDetect*> taps;           // one per body colour variant
    engine::Animation* reactions = nullptr;       // on the streamer's root
};

/// The camera flash (a white panel at the back of `canvas`, a sparkle sprite in the world,
/// and the flash component at the scene root), blinking on `rig.eyes`, and the tap
/// reaction on every body sprite of `rig`, playing clips on an Animation on `rig.root`
/// (the one it has, or a new one). Call it while the scene is being built, after the rig.
StreamEffects BuildStreamEffects(engine::GameObject& canvas, const StreamerRig& rig);

}  // namespace sizzle
