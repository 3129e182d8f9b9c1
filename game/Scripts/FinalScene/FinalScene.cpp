// The food-ready scene: shows the carried dish with its shine, then offers to go live with it.
#include "game/Scripts/FinalScene/FinalScene.h"

#include <spdlog/spdlog.h>

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "game/Ads Resources/Scripts/GameAnalytics.h"
#include "game/Ads Resources/Scripts/MobAdsNetwork.h"
#include "game/Scripts/FinalScene/ReadyDish.h"
#include "game/Scripts/FoodSaver.h"
#include "game/Scripts/LoadingScene.h"
#include "game/Scripts/Utils/SoundManager.h"

namespace sizzle {

using namespace engine;

void FinalScene::Start() {
    if (MobAdsNetwork* ads = MobAdsNetwork::instance.Get()) {
        ads->ShowBanner();
        ads->ShowBannerB2();
    }
    if (GoLiveBtn) GoLiveBtn->SetActive(false);
    SoundManager* sm = SoundManager::instance.Get();
    if (sm) sm->PlayEffect(sm->FinalSceneSound);

    if (!FinalReadyItem)
        if (FoodSaver* carrier = FoodSaver::instance.Get()) FinalReadyItem = &carrier->gameObject();
    if (GameObject* dish = FinalReadyItem.Get()) {
        dish->transform().SetParent(nullptr, true);
        if (const ReadyDish* row = FindReadyDish(dish->name)) {
            if (GameAnalytics* analytics = GameAnalytics::instance.Get()) analytics->LevelStarted(row->stage);
            if (row->shine < static_cast<int>(ShiningPartilces.size()))
                if (GameObject* shine = ShiningPartilces[row->shine].Get()) shine->SetActive(true);
            Transform& t = dish->transform();
            t.SetPosition(row->position);
            t.SetRotation(row->rotation);
            t.localScale = {row->scale, row->scale, row->scale};
        } else {
            spdlog::warn("Food-ready scene does not know the dish '{}'; showing it as it is", dish->name);
        }
    } else {
        spdlog::warn("Food-ready scene started without a carried dish");
    }
    StartRoutine(ShowGoLiveAfter(sm ? SoundManager::Length(sm->FinalSceneSound) : 0));
}

Routine FinalScene::ShowGoLiveAfter(float seconds) {
    co_await WaitSeconds{seconds};
    if (GoLiveBtn) GoLiveBtn->SetActive(true);
}

void FinalScene::GoLiveScene() {
    // One press leaves: a second tap while the button sound plays does nothing.
    if (leaving_) return;
    leaving_ = true;
    if (GameObject* button = GoLiveBtn.Get())
        if (auto* b = button->GetComponent<Button>()) b->interactable = false;
    SoundManager* sm = SoundManager::instance.Get();
    if (sm) sm->PlayEffect(sm->NormalBtnSound);
    LoadingScene::SceneName = "7_LiveScreen";
    StartRoutine(LoadAfter(sm ? SoundManager::Length(sm->NormalBtnSound) : 0));
}

Routine FinalScene::LoadAfter(float seconds) {
    co_await WaitSeconds{seconds};
    Engine::Current().LoadScene("LoadingScene");
}

}  // namespace sizzle
