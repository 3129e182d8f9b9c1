// The settings popup: music, sound and vibration switches, a home button, and game time stopped
// while open.
#include "game/Scripts/Utils/SettingPopup.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/store/SettingsStore.h"
#include "game/Scripts/LoadingScene.h"
#include "game/Scripts/SceneNames.h"
#include "game/Scripts/StoredKeys.h"
#include "game/Scripts/Utils/GameManager.h"
#include "game/Scripts/Utils/SoundManager.h"
#include "game/Services.h"
#include "platform/haptics/Haptics.h"

namespace sizzle {

using namespace engine;

namespace {

SettingsStore& Store() {
    return Engine::Current().store();
}

bool InFinalScene() {
    const std::string& scene = Engine::Current().ActiveSceneName();
    return scene == scenes::FinalScene || scene == scenes::FinalLiveScreen;
}

AudioSource* MenuMusic() {
    GameObject* bgSound = GameObject::Find("BgSound");
    return bgSound ? bgSound->GetComponent<AudioSource>() : nullptr;
}

AudioSource* FinalMusic() {
    SoundManager* sm = SoundManager::instance.Get();
    return sm ? sm->Bg1Loop : nullptr;
}

void SetFinalMusicVolume(float volume) {
    if (AudioSource* bg1 = FinalMusic()) bg1->volume = volume;
}

void SilenceMenuMusic() {
    if (AudioSource* music = MenuMusic()) {
        music->volume = 0;
        music->Pause();
    }
}

void ResumeMenuMusic() {
    AudioSource* music = MenuMusic();
    if (!music) return;
    music->volume = 1;
    if (music->isPlaying()) return;
    // A source that was never started has nothing to resume.
    if (music->time() > 0)
        music->UnPause();
    else
        music->Play();
}

/// Music on: the menu music everywhere but on the two final screens, which have their own.
void MusicOnForScene() {
    if (InFinalScene()) {
        SilenceMenuMusic();
        SetFinalMusicVolume(1);
    } else {
        ResumeMenuMusic();
        SetFinalMusicVolume(0);
    }
}

void SetIcon(const Ref<Image>& image, const SpritePtr& sprite) {
    if (Image* i = image.Get()) i->sprite = sprite;
}

void SetInteractable(const Ref<Button>& button, bool on) {
    if (Button* b = button.Get()) b->interactable = on;
}

template <typename F>
void Hook(const Ref<Button>& button, F&& f) {
    if (Button* b = button.Get()) b->AddListener(std::forward<F>(f));
}

}  // namespace

void SetEffectChannels(bool on) {
    SoundManager* sm = SoundManager::instance.Get();
    if (!sm) return;
    for (AudioSource* channel :
         {sm->effectSource, sm->loopSource, sm->loop2Source, sm->effectMessage, sm->effectShoot}) {
        if (!channel) continue;
        channel->volume = on ? 1.0f : 0.0f;
        if (on)
            channel->UnPause();
        else
            channel->Pause();
    }
}

void SettingPopup::Start() {
    if (GameObject* panel = SettingPanelPopup.Get()) panel->SetActive(false);
    SetInteractable(SettingCloseButton, false);
    Hook(MusicButton, [this] { MusicBtn(); });
    Hook(VolumeButton, [this] { VolumeBtn(); });
    Hook(VibrationButton, [this] { VibrationBtn(); });
    Hook(HomeButton, [this] { HomeBtn(); });
    Hook(SettingOpenButton, [this] { settingPanelOpen(); });
    Hook(SettingCloseButton, [this] { settingPanelClose(); });
    SetInteractable(SettingOpenButton, true);

    SettingsStore& store = Store();
    if (store.GetInt(keys::IsFirstTime) != 1) {
        for (const char* key : {keys::IsFirstTime, keys::Music, keys::Volume, keys::Vibration})
            store.SetInt(key, 1);
        SetEffectChannels(true);
        MusicOnForScene();
        return;
    }
    bool sound = store.GetInt(keys::Volume) == 1;
    SetEffectChannels(sound);
    SetIcon(VolumeImage, sound ? VolumeOn : VolumeOff);
    if (store.GetInt(keys::Music) == 1) {
        MusicOnForScene();
        SetIcon(MusicImage, MusicOn);
    } else {
        SilenceMenuMusic();
        SetFinalMusicVolume(0);
        SetIcon(MusicImage, MusicOff);
    }
    SetIcon(VibrationImage, store.GetInt(keys::Vibration) == 1 ? VibrationOn : VibrationOff);
}

void SettingPopup::ButtonSound() {
    SoundManager* sm = SoundManager::instance.Get();
    if (sm && sm->effectSource && sm->NormalBtnSound)
        sm->effectSource->PlayOneShot(sm->NormalBtnSound);
}

void SettingPopup::settingPanelOpen() {
    if (GameManager::Instance().ForUI) return;
    if (GameObject* panel = SettingPanelPopup.Get()) panel->SetActive(true);
    SetInteractable(SettingCloseButton, true);
    ButtonSound();
    SetEffectChannels(false);
    GameManager::Instance().ForUI = true;
    Time::SetTimeScale(0);
}

void SettingPopup::settingPanelClose() {
    Time::SetTimeScale(1);
    ButtonSound();
    if (Store().GetInt(keys::Volume) == 1) SetEffectChannels(true);
    GameManager::Instance().ForUI = false;
    SetInteractable(SettingCloseButton, false);
    if (GameObject* panel = SettingPanelPopup.Get()) panel->SetActive(false);
}

void SettingPopup::VolumeBtn() {
    ButtonSound();
    bool on = Store().GetInt(keys::Volume) != 1;
    Store().SetInt(keys::Volume, on ? 1 : 0);
    SetEffectChannels(on);
    SetIcon(VolumeImage, on ? VolumeOn : VolumeOff);
}

void SettingPopup::MusicBtn() {
    ButtonSound();
    if (Store().GetInt(keys::Music) == 1) {
        Store().SetInt(keys::Music, 0);
        SilenceMenuMusic();
        SetFinalMusicVolume(0);
        SetIcon(MusicImage, MusicOff);
    } else {
        Store().SetInt(keys::Music, 1);
        MusicOnForScene();
        SetIcon(MusicImage, MusicOn);
    }
}

void SettingPopup::VibrationBtn() {
    ButtonSound();
    if (Store().GetInt(keys::Vibration) == 1) {
        Store().SetInt(keys::Vibration, 0);
        SetIcon(VibrationImage, VibrationOff);
    } else {
        Store().SetInt(keys::Vibration, 1);
        if (auto* haptics = Services::Get().haptics) haptics->Vibrate();
        SetIcon(VibrationImage, VibrationOn);
    }
}

void SettingPopup::HomeBtn() {
    SoundManager* sm = SoundManager::instance.Get();
    if (sm) sm->PlayEffect(sm->LevelsBtnSound);
    Time::SetTimeScale(1);
    GameManager::Instance().ForUI = false;
    for (const Ref<Button>& b : AllButtons) SetInteractable(b, false);
    StartRoutine(LoadingScene::GoToAfter(SoundManager::Length(sm ? sm->LevelsBtnSound : nullptr), scenes::MainMenu));
}

void SettingPopup::waitingforSound() {
    GameManager::Instance().ForUI = false;
}

void SettingPopup::BackBtnPress() {
    ButtonSound();
    GameManager::Instance().ForUI = false;
    // Time scale outlives the scene; a menu opened with it at 0 would stand still.
    Time::SetTimeScale(1);
    Engine::Current().LoadScene(1);
}

}  // namespace sizzle
