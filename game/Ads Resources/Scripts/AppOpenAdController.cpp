// A self-contained app-open ad: loads one when its scene starts and shows it when a control asks.
#include "game/Ads Resources/Scripts/AppOpenAdController.h"

#include <spdlog/spdlog.h>

#include "game/Ads Resources/Scripts/AppOpenAdEvents.h"
#include "game/Ads Resources/Scripts/MobAdsNetwork.h"
#include "game/Services.h"
#include "platform/ads/AdsServices.h"
#include "platform/ads/AppOpenAd.h"

namespace sizzle {

using namespace engine;

// Loading runs as a chain of callbacks: Start initializes the SDK, its answer queues a load on the
// main thread, and a finished load stores the ad and hooks its close event to load again.
// Callbacks that need the controller hold a Ref and do nothing once it is gone. The controller
// owns one ad at a time, which ShowAppOpenAd shows if it is ready.
AppOpenAdController::AppOpenAdController() = default;
// Defined here because the header only forward-declares the ad type, and unique_ptr needs the full
// type to delete it.
AppOpenAdController::~AppOpenAdController() = default;

void AppOpenAdController::Start() {
    auto* ads = Services::Get().ads;
    if (!ads) {
        spdlog::warn("No ad services on this device; the app open ad controller stays idle");
        return;
    }
    Ref<AppOpenAdController> self = this;
    ads->ads.Initialize([self, ads](const platform::AdsInitStatus&) {
        // The SDK may answer from its own thread: load on the main thread's next frame.
        ads->ads.RunOnMainThread([self] {
            if (AppOpenAdController* me = self.Get()) me->LoadAppOpenAd();
        });
    });
}

void AppOpenAdController::LoadAppOpenAd() {
    auto* ads = Services::Get().ads;
    if (!ads) return;
    // Checked on every load, including the one after a close. A refusal returns before the old ad
    // is dropped, so an ad already held stays.
    if (!MobAdsNetwork::ConsentAllowsAds()) {
        spdlog::info("App open ad not loaded: the player has not given consent");
        return;
    }
    // The old ad goes before the request is made, so IsAdAvailable is false until the new one
    // arrives.
    if (appOpenAd) {
        appOpenAd->Destroy();
        appOpenAd.reset();
    }
    spdlog::info("Loading the app open ad.");
    Ref<AppOpenAdController> self = this;
    platform::AppOpenAd::Load(
        ads->ads, _adUnitId, platform::AdRequest{},
        [self](std::unique_ptr<platform::AppOpenAd> ad, std::optional<platform::AdError> error) {
            AppOpenAdController* me = self.Get();
            if (!me) return;
            // A missing ad counts as a failure even without an error. No retry is scheduled;
            // another call to LoadAppOpenAd is needed.
            if (error || !ad) {
                spdlog::error("app open ad failed to load an ad with error : {}", error ? error->message : "");
                return;
            }
            spdlog::info("App open ad loaded with response : {}", ad->ResponseDescription());
            // Stored before hooking, since `ad` is empty after the move and the events must be
            // those of the ad now owned.
            me->appOpenAd = std::move(ad);
            HookAppOpenAdEvents(me->appOpenAd->events, {.closed = [self] {
                                    if (AppOpenAdController* m = self.Get()) m->LoadAppOpenAd();
                                }});
        });
}

void AppOpenAdController::ShowAppOpenAd() {
    // Holding an ad is not enough, as IsAdAvailable would have it: the ad itself must also agree
    // that it can be shown.
    if (appOpenAd && appOpenAd->CanShowAd()) {
        spdlog::info("Showing app open ad.");
        appOpenAd->Show();
    } else {
        spdlog::error("App open ad is not ready yet.");
    }
}

}  // namespace sizzle
