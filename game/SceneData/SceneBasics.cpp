// What every live-show scene starts with: its SoundManager, the menu music object and the camera
// fit.
#include "game/SceneData/SceneBasics.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "game/Scripts/Utils/BgSoundController.h"
#include "game/Scripts/Utils/CameraPropertiesCheck.h"
#include "game/Scripts/Utils/SoundManager.h"

namespace sizzle {

using namespace engine;

SoundManager& BuildSoundManager() {
    auto& sm = GameObject::Create("SoundManager").AddComponent<SoundManager>();
    sm.SetUpChannelsAndClips();
    return sm;
}

void BuildMenuMusic() {
    auto& bgSound = GameObject::Create("BgSound");
    auto& music = bgSound.AddComponent<AudioSource>();
    music.clip = Resources::LoadClip("MenuMusic");
    music.loop = true;
    // The controller starts it once "Music" is on; until then the menu is quiet.
    music.playOnAwake = false;
    bgSound.AddComponent<BgSoundController>();
}

void BuildCameraFit(Camera& camera) {
    auto& fit = GameObject::Create("CameraFit").AddComponent<CameraPropertiesCheck>();
    fit.mainCam = &camera;
    fit.leftSide = &GameObject::Create("LeftSide", fit.gameObject());
    fit.rightSide = &GameObject::Create("RightSide", fit.gameObject());
}

}  // namespace sizzle
