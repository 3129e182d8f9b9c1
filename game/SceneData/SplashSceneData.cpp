// The start scene: the long-lived services and the title card shown while they start.
#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "game/Ads Resources/Scripts/GameAnalytics.h"
#include "game/Ads Resources/Scripts/MobAdsNetwork.h"
#include "game/Ads Resources/Scripts/RemoteAdConfig.h"
#include "game/SceneData/SafeArea.h"
#include "game/SceneData/SceneKit.h"
#include "game/SceneData/Scenes.h"

namespace sizzle {

using namespace engine;

void BuildSplashScene(Scene&) {
    kit::MakeCamera(9.6f, Color::Hex(0xF7B733));
    auto& canvas = kit::MakeCanvas("SplashCanvas");
    kit::MakeImage(canvas, "Logo", Resources::LoadSprite("UI/Logo"), {0, 160}, {640, 640});
    kit::MakeText(canvas, "Title", "Sizzle", {0, -320}, {1000, 200}, 140, Color::Hex(0x5A1E0E)).bold = true;
    kit::MakeText(canvas, "Subtitle", "Cooking live!", {0, -470}, {1000, 100}, 60, Color::Hex(0x5A1E0E));

    // The ad manager carries its own overlay canvas, so the overlay lives as long as it does.
    auto& adsObject = GameObject::Create("MobAdsNetwork");
    auto& ads = adsObject.AddComponent<MobAdsNetwork>();
    auto& overlay = kit::MakeCanvas("AdCanvas", 100, &adsObject.transform());
    auto& panel = kit::MakeImage(overlay, "AdPanal", nullptr, {0, 0}, {1080, 1920}, {0, 0, 0, 0.85f});
    // The countdown runs on the loading screen while its middle banner shows: it stands
    // just above that banner, below the top one.
    constexpr float kCounterHeight = 160, kCounterGap = 40;
    auto& counter = kit::MakeText(panel.gameObject(), "TimeCounter", "",
                                  {0, kit::MiddleBannerTop() + kCounterGap + kCounterHeight / 2}, {1000, kCounterHeight}, 64);
    panel.gameObject().SetActive(false);
    ads.AdPanal = &panel.gameObject();
    ads.TimeCounter = &counter;
    ads.PackageName = "com.sizzle.cookinglive";
    // A player coming back from another app is greeted by an app-open ad.
    ads.AppOpenRequiredOnAppPause = true;

    GameObject::Create("GameAnalytics").AddComponent<GameAnalytics>();
    GameObject::Create("RemoteAdConfig").AddComponent<RemoteAdConfig>();
}

}  // namespace sizzle
