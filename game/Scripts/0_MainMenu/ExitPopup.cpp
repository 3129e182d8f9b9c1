// The exit popup: the device's back key in the main menu asks whether to quit the game.
#include "game/Scripts/0_MainMenu/ExitPopup.h"

#include <spdlog/spdlog.h>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "game/Ads Resources/Scripts/GameAnalytics.h"
#include "game/Scripts/Utils/GameManager.h"
#include "game/Scripts/Utils/SoundManager.h"

namespace sizzle {

using namespace engine;

namespace {
// An unset or vanished reference counts as not showing, so a menu without a settings panel can
// still open the popup.
bool Showing(const Ref<GameObject>& object) {
    GameObject* o = object.Get();
    return o && o->activeSelf();
}

void ButtonSound() {
    if (SoundManager* sm = SoundManager::instance.Get()) sm->PlayEffect(sm->NormalBtnSound);
}
}  // namespace

void ExitPopup::Start() {
    if (GameObject* popup = ExitPopBg.Get()) popup->SetActive(false);
}

void ExitPopup::Update() {
    // A back press made while one of these conditions holds is dropped, not kept for later.
    // Because the popup's own visibility is among them, pressing back again does not close it;
    // that is left to NoButton.
    if (GameManager::Instance().ForUI || !Input::Back() || Showing(ExitPopBg) ||
        Showing(SettingPannal))
        return;
    spdlog::debug("Exit Button Pressed");
    if (GameObject* popup = ExitPopBg.Get()) popup->SetActive(true);
}

void ExitPopup::YesButton() {
    ButtonSound();
    Engine& e = Engine::Current();
    // The report needs the active scene's name, so it is made before the engine is asked to quit.
    // Without an analytics object the quit still goes ahead.
    if (GameAnalytics* analytics = GameAnalytics::instance.Get())
        analytics->ApplicationQuit(e.ActiveSceneName());
    e.RequestQuit();
}

void ExitPopup::NoButton() {
    ButtonSound();
    if (GameObject* popup = ExitPopBg.Get()) popup->SetActive(false);
}

}  // namespace sizzle
