// The food-ready scene: shows the carried dish with its shine, then offers to go live with it.
#include "game/Scripts/FinalScene/FinalScene.h"

#include <spdlog/spdlog.h>

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "game/Ads Resources/Scripts/GameAnalytics.h"
#include "game/Ads Resources/Scripts/MobAdsNetwork.h"
#include "game/Scripts/DishCatalogue.h"
#include "game/Scripts/FoodSaver.h"
#include "game/Scripts/LoadingScene.h"
#include "game/Scripts/SceneNames.h"
#include "game/Scripts/Utils/SoundManager.h"

namespace sizzle {

using namespace engine;

// Shows the carried dish and offers the way on to the live screen. Start takes the dish from
// FoodSaver when none is assigned, and the dish's name then selects the catalogue row that gives
// its pose, shine and reported stage. An unknown or absent dish only logs a warning, so the
// routine that reveals the button still starts. GoLiveScene then hands over to LoadingScene.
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
        // Detached before it is placed: without a parent, the local scale set below is also the
        // dish's world scale.
        dish->transform().SetParent(nullptr, true);
        if (DishMatch row = FindDishByName(dish->name)) {
            if (GameAnalytics* analytics = GameAnalytics::instance.Get())
                analytics->LevelStarted(row.dish->stages.ready);
            int shine = row.dish->ready.shine;
            // An index outside the list, or an empty entry in it, leaves every shine off.
            if (shine >= 0 && shine < static_cast<int>(ShiningPartilces.size()))
                if (GameObject* effect = ShiningPartilces[shine].Get()) effect->SetActive(true);
            const DishPlace& at = row.object->ready;
            Transform& t = dish->transform();
            t.SetPosition(at.position);
            t.SetRotation(at.rotation);
            t.localScale = {at.scale, at.scale, at.scale};
        } else {
            spdlog::warn("Food-ready scene does not know the dish '{}'; showing it as it is", dish->name);
        }
    } else {
        spdlog::warn("Food-ready scene started without a carried dish");
    }
    // Without a sound manager the wait is 0, so the button still appears.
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
    // The target name is stored during this call and only the load waits for the click sound. This
    // controller runs the routine, so it must stay alive until then.
    StartRoutine(LoadingScene::GoToAfter(sm ? SoundManager::Length(sm->NormalBtnSound) : 0, scenes::FinalLiveScreen));
}

}  // namespace sizzle
