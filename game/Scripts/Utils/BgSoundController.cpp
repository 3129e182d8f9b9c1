// Switches the background music between the menu music and the final screens' music.
#include "game/Scripts/Utils/BgSoundController.h"

#include <spdlog/spdlog.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/store/SettingsStore.h"
#include "game/Scripts/SceneNames.h"
#include "game/Scripts/StoredKeys.h"
#include "game/Scripts/Utils/SoundManager.h"

namespace sizzle {

using namespace engine;

// Each frame the active scene's name and the stored Music flag decide which source is heard: the
// menu track on this object or SoundManager's Bg1Loop. One instance survives scene loads, so the
// menu track can pause on the final screens and resume after them. Bg1Loop is only turned up or
// down here, not started or stopped.
Ref<BgSoundController> BgSoundController::instance;

void BgSoundController::Awake() {
    // A second copy removes itself before it can replace the instance already kept.
    if (instance && instance.Get() != this) {
        Destroy(gameObject());
        return;
    }
    instance = this;
    KeepAcrossLoads(gameObject());
}

void BgSoundController::Update() {
    Engine& e = Engine::Current();
    const std::string& scene = e.ActiveSceneName();
    int music = e.store().GetInt(keys::Music, 0);
    AudioSource* menuMusic = gameObject().GetComponent<AudioSource>();
    SoundManager* sm = SoundManager::instance.Get();
    bool finalScreens = scene == scenes::FinalScene || scene == scenes::FinalLiveScreen;
    if (!finalScreens) {
        spdlog::trace("Prefes Value {}", music);
        if (music != 1) return;
        if (menuMusic) {
            menuMusic->volume = 1;
            if (!menuMusic->isPlaying()) {
                // A time above 0 means the track was paused midway, so it resumes there; at 0 it
                // starts from the beginning.
                if (menuMusic->time() > 0) menuMusic->UnPause(); else menuMusic->Play();
            }
        }
        if (sm && sm->Bg1Loop) sm->Bg1Loop->volume = 0;
    } else if (music == 1) {
        if (menuMusic) {
            menuMusic->volume = 0;
            menuMusic->Pause();
        }
        if (sm && sm->Bg1Loop) sm->Bg1Loop->volume = 1;
    }
}

}  // namespace sizzle
