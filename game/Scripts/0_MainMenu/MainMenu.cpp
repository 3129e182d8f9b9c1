// The main menu: first-launch coins, dressing the room and the streamer, and going live.
#include "game/Scripts/0_MainMenu/MainMenu.h"

#include <spdlog/spdlog.h>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/store/SettingsStore.h"
#include "game/Ads Resources/Scripts/GameAnalytics.h"
#include "game/Ads Resources/Scripts/MobAdsNetwork.h"
#include "game/Scripts/LoadingScene.h"
#include "game/Scripts/SceneNames.h"
#include "game/Scripts/StoredKeys.h"
#include "game/Scripts/Utils/SoundManager.h"

namespace sizzle {

using namespace engine;

std::string MainMenu::CoinsLabel(int coins) {
    std::string label = "$";
    label += std::to_string(coins);
    return label;
}

void MainMenu::Start() {
    // The desktop and headless builds have no screen sleep to keep off. Multi-touch goes
    // off for the rest of the run, in every build: a second finger is ignored everywhere,
    // so two menu buttons pressed together open one panel and a tool follows one finger.
    Engine::Current().input().multiTouchEnabled = false;
    if (GameObject* privacy = PrivacyBox.Get()) privacy->SetActive(false);

    SettingsStore& store = Engine::Current().store();
    // A store that could not be read looks like a first launch; its start coins would be
    // added to the real balance once the file reads again. One that does not exist yet is a
    // first launch, even while it cannot be created: the coins are saved with the rest once
    // it can. Added, not set: coins earned before the start coins could be given (a store
    // that was unreadable, then turned out new) stay the player's.
    if (store.GetInt(keys::GameFirstTimePlay) == 0 && store.StoredStateKnown()) {
        const int coins = store.GetInt(keys::PlayerCoins) + kStartCoins;
        store.SetInt(keys::PlayerCoins, coins);
        if (Text* label = CoinsText.Get()) label->text = CoinsLabel(coins);
        store.SetInt(keys::GameFirstTimePlay, 1);
    }

    if (MobAdsNetwork* ads = MobAdsNetwork::instance.Get()) {
        ads->ShowBanner();
        ads->ShowBannerB2();
    }
    if (GameAnalytics* analytics = GameAnalytics::instance.Get())
        analytics->LevelStarted(scenes::MainMenu);

    panels.Start();
}

void MainMenu::RateusBtn() {
    if (SoundManager* sm = SoundManager::instance.Get()) sm->PlayEffect(sm->NormalBtnSound);
    if (MobAdsNetwork* ads = MobAdsNetwork::instance.Get()) ads->RateUs();
}

void MainMenu::StartLiveBtn() {
    SoundManager* sm = SoundManager::instance.Get();
    if (sm) sm->PlayEffect(sm->NormalBtnSound);
    spdlog::info("Live Scene Start.");
    HapticPulse();
    for (const Ref<Button>& b : AllUiButtons)
        if (Button* button = b.Get()) button->interactable = false;
    if (GameAnalytics* analytics = GameAnalytics::instance.Get()) analytics->PlayBtnPress();
    LoadingScene::PreviousSceneName = LoadingScene::kFromMainMenu;
    StartRoutine(LoadingScene::GoToAfter(SoundManager::Length(sm ? sm->NormalBtnSound : nullptr), scenes::LiveScreen));
}

}  // namespace sizzle
