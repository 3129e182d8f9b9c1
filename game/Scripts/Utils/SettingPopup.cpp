// The settings popup: music, sound and vibration switches, a home button, and game time stopped
// while open.
#include "game/Scripts/Utils/SettingPopup.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/store/SettingsStore.h"
#include "game/Scripts/FoodSaver.h"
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

void SetIcon(const Ref<Image>& image, const SpritePtr& sprite) {
    if (Image* i = image.Get()) i->sprite = sprite;
}

void SetInteractable(const Ref<Button>& button, bool on) {
    if (Button* b = button.Get()) b->interactable = on;
}

template <typename F>
void Hook(const Ref<Button>& button, F&& f) {
    // An unassigned button is skipped, so a scene may leave out some of the popup's buttons. The
    // callbacks passed in capture the popup itself, so it has to be alive whenever a button fires.
    if (Button* b = button.Get()) b->AddListener(std::forward<F>(f));
}

SoundManager* Sounds() { return SoundManager::instance.Get(); }

void SetEffectChannels(bool on) {
    if (SoundManager* sm = Sounds()) sm->SetEffectChannels(on);
}

void ApplyMusic(bool on) {
    if (SoundManager* sm = Sounds()) sm->ApplyMusic(on);
}

}  // namespace

// The panel is hidden and its close button disabled before the listeners are attached, so the
// popup starts in the same state settingPanelClose leaves behind.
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
    // Any stored value other than 1 counts as a first run, and the loop below then overwrites all
    // three switches with 1.
    bool firstRun = store.GetInt(keys::IsFirstTime) != 1;
    if (firstRun)
        for (const char* key : {keys::IsFirstTime, keys::Music, keys::Volume, keys::Vibration}) store.SetInt(key, 1);
    // The scene's SoundManager applied the switches as they were stored when it woke; a
    // first run has just switched everything on.
    if (SoundManager* sm = Sounds(); sm && firstRun) sm->ApplyStoredSwitches();
    // Returning here also skips reading the switches back, since all of them were just set to 1.
    if (firstRun) return;  // the icons keep their scene-data sprites
    SetIcon(VolumeImage, SoundManager::SoundOn() ? VolumeOn : VolumeOff);
    SetIcon(MusicImage, SoundManager::MusicOn() ? MusicOn : MusicOff);
    SetIcon(VibrationImage, store.GetInt(keys::Vibration) == 1 ? VibrationOn : VibrationOff);
}

void SettingPopup::ButtonSound() {
    // The manager is tested before its clip is read, so a scene without one stays silent instead
    // of dereferencing null.
    if (SoundManager* sm = Sounds()) sm->PlayPanelEffect(sm->NormalBtnSound);
}

bool SettingPopup::PanelShown() const {
    GameObject* panel = SettingPanelPopup.Get();
    // A missing panel counts as closed, which makes VolumeBtn apply its change at once.
    return panel && panel->activeSelf();
}

void SettingPopup::settingPanelOpen() {
    // ForUI is shared with other modals and is also set below, so a second tap while this panel is
    // open stops here, before time or sound is touched.
    if (GameManager::Instance().ForUI) return;
    if (GameObject* panel = SettingPanelPopup.Get()) panel->SetActive(true);
    SetInteractable(SettingCloseButton, true);
    ButtonSound();
    SetEffectChannels(false);
    GameManager::Instance().ForUI = true;
    // The zero scale must be undone on every way out: settingPanelClose, HomeBtn and BackBtnPress
    // each set it back to 1.
    Time::SetTimeScale(0);
}

void SettingPopup::settingPanelClose() {
    // Time returns to 1, not to whatever scale was in force before the panel opened.
    Time::SetTimeScale(1);
    ButtonSound();
    // The switch is read again now because the player may have changed it while the panel was
    // open. If sound was turned off there, the channels that opening silenced stay silent.
    if (SoundManager::SoundOn()) SetEffectChannels(true);
    GameManager::Instance().ForUI = false;
    SetInteractable(SettingCloseButton, false);
    if (GameObject* panel = SettingPanelPopup.Get()) panel->SetActive(false);
}

void SettingPopup::VolumeBtn() {
    ButtonSound();
    bool on = !SoundManager::SoundOn();
    Store().SetInt(keys::Volume, on ? 1 : 0);
    // The game's effects stay quiet while the panel is open; closing it resumes them.
    if (!on || !PanelShown()) SetEffectChannels(on);
    SetIcon(VolumeImage, on ? VolumeOn : VolumeOff);
}

void SettingPopup::MusicBtn() {
    ButtonSound();
    bool on = !SoundManager::MusicOn();
    Store().SetInt(keys::Music, on ? 1 : 0);
    // Unlike the effect channels, music follows its switch immediately, even while the panel is
    // open.
    ApplyMusic(on);
    SetIcon(MusicImage, on ? MusicOn : MusicOff);
}

void SettingPopup::VibrationBtn() {
    ButtonSound();
    // Only exactly 1 counts as on, matching the icon choice in Start; any other stored value makes
    // the next tap switch vibration on.
    if (Store().GetInt(keys::Vibration) == 1) {
        Store().SetInt(keys::Vibration, 0);
        SetIcon(VibrationImage, VibrationOff);
    } else {
        Store().SetInt(keys::Vibration, 1);
        // Switching on gives one vibration as feedback. Without a haptics service, the setting and
        // the icon still change.
        if (auto* haptics = Services::Get().haptics) haptics->Vibrate();
        SetIcon(VibrationImage, VibrationOn);
    }
}

void SettingPopup::HomeBtn() {
    // Kept in a local because the same manager supplies both the click and, further down, the
    // length of the wait.
    SoundManager* sm = Sounds();
    if (sm) sm->PlayPanelEffect(sm->LevelsBtnSound);
    // Leaving this way does not pass through settingPanelClose, so time and ForUI are restored
    // here.
    Time::SetTimeScale(1);
    GameManager::Instance().ForUI = false;
    // The scene stays up until the click has played; disabling the listed buttons keeps them from
    // being tapped during that wait.
    for (const Ref<Button>& b : AllButtons) SetInteractable(b, false);
    // A dish carried to this scene is not carried home: the menu would show it.
    if (FoodSaver* dish = FoodSaver::instance.Get()) Destroy(dish->gameObject());
    StartRoutine(LoadingScene::GoToAfter(SoundManager::Length(sm ? sm->LevelsBtnSound : nullptr), scenes::MainMenu));
}

void SettingPopup::waitingforSound() {
    // Only the flag is released: the panel, the time scale and the effect channels stay as they
    // are.
    GameManager::Instance().ForUI = false;
}

void SettingPopup::BackBtnPress() {
    ButtonSound();
    GameManager::Instance().ForUI = false;
    // Time scale outlives the scene; a menu opened with it at 0 would stand still.
    Time::SetTimeScale(1);
    // The load is requested right away, without waiting for the click as HomeBtn does.
    Engine::Current().LoadScene(1);
}

}  // namespace sizzle
