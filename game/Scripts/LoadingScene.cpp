// The loading screen between scenes: banners, the interstitial request, the filling bar.
#include "game/Scripts/LoadingScene.h"

#include <spdlog/spdlog.h>

#include "engine/anim/Animation.h"
#include "engine/core/Engine.h"
#include "game/Ads Resources/Scripts/MobAdsNetwork.h"
#include "game/Scripts/FoodSaver.h"
#include "game/Scripts/SceneNames.h"

namespace sizzle {

using namespace engine;

// Takes the game from one scene to the next by way of a loading screen. The target travels in a
// static string, because the leaving scene's objects are gone by the time Start runs here. Start
// parks the carried dish and launches two independent routines, one asking for an interstitial and
// one loading the target when the bar's clip ends.
std::string LoadingScene::SceneName;
std::string LoadingScene::PreviousSceneName;

void LoadingScene::GoTo(const std::string& sceneName) {
    SceneName = sceneName;
    Engine::Current().LoadScene(scenes::LoadingScene);
}

Routine LoadingScene::GoToAfter(float seconds, const std::string& sceneName, std::function<bool()> ready) {
    SceneName = sceneName;
    // The work is split because a coroutine's body may run later than its call: this plain
    // function stores the name at once, and LoadAfter needs no reference to the caller's string.
    return LoadAfter(seconds, std::move(ready));
}

Routine LoadingScene::LoadAfter(float seconds, std::function<bool()> ready) {
    co_await WaitSeconds{seconds};
    // An empty condition, or one that already holds, goes straight to the load.
    if (ready && !ready()) co_await WaitUntil{ready};
    Engine::Current().LoadScene(scenes::LoadingScene);
}

void LoadingScene::Start() {
    if (MobAdsNetwork* ads = MobAdsNetwork::instance.Get()) {
        ads->ShowBanner();
        ads->HideBannerB2();
        ads->ShowCustomBanner();
    }

    if (!FinalReadyItem) {
        if (FoodSaver* carrier = FoodSaver::instance.Get()) {
            FinalReadyItem = &carrier->gameObject();
            // Out of view until the receiving scene places it.
            FinalReadyItem->transform().SetPosition({50, 50, 50});
        }
    }

    float clipLength = 0;
    if (GameObject* bar = fillingBar.Get()) {
        if (auto* anim = bar->GetComponent<Animation>()) {
            // Falls back to the first clip when no default is named; with no clips either, the
            // name stays empty.
            std::string clip = anim->defaultClip.empty() && !anim->clips.empty() ? anim->clips.front()->name
                                                                                 : anim->defaultClip;
            clipLength = anim->ClipLength(clip);
            anim->Play(clip);
        }
    }

    StartRoutine(AdRoutine());
    // The bar alone sets the stay: a 4 second clip leaves 1.5 seconds after the interstitial
    // request at 2.5, and without a bar or its animation the wait is 0.
    StartRoutine(CompletionRoutine(clipLength));
}

Routine LoadingScene::AdRoutine() {
    co_await WaitSeconds{kInterstitialDelay};
    if (MobAdsNetwork* ads = MobAdsNetwork::instance.Get()) ads->ShowInterstitial("");
}

Routine LoadingScene::CompletionRoutine(float clipLength) {
    co_await WaitSeconds{clipLength};
    // Cleared before the load so the main menu mark covers one passage only.
    if (PreviousSceneName == kFromMainMenu) PreviousSceneName = "";
    if (MobAdsNetwork* ads = MobAdsNetwork::instance.Get()) ads->HideCustomBanner();
    Engine& e = Engine::Current();
    if (e.BuildIndexOf(SceneName) < 0) {
        // A caller that forgot the target would leave the player on this screen forever.
        spdlog::error("Loading screen has no valid next scene ('{}'); going to the main menu", SceneName);
        SceneName = scenes::MainMenu;
    }
    e.LoadScene(SceneName);
}

}  // namespace sizzle
