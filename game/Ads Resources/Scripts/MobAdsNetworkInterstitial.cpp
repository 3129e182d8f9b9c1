// The ad service's interstitial: the overlay and delay before it, showing it or giving up when it comes too late, and loading the next.
#include "game/Ads Resources/Scripts/MobAdsNetwork.h"

#include <exception>

#include <spdlog/spdlog.h>

#include "game/Ads Resources/Scripts/GameAnalytics.h"
#include "game/Ads Resources/Scripts/RemoteAdConfig.h"
#include "game/Scripts/LoadingScene.h"
#include "platform/ads/AdsServices.h"
#include "platform/ads/InterstitialAd.h"
#include "platform/consent/AdsConsentController.h"

namespace sizzle {

using namespace engine;
using platform::AdError;
using platform::ConsentStatus;

// Puts an overlay with a short countdown in front of each interstitial asked for with a location,
// then shows the primary ad, falls back to the second network, or takes the overlay down.
// ShowInterstitial decides whether an ad can be expected, DelayForAd counts and chooses the
// network, and RequestInterstitial1 loads the next ad and hooks its events. The overlay blocks the
// screen, so the paths that end without an ad must remove it. The scene-change numbers keep an
// interstitial from following an app-open ad in the same change.
void MobAdsNetwork::ShowInterstitial(const std::string& adLocation) {
    interstitialAdLocation = adLocation;
    auto* ads = Ads();
    RemoteAdConfig* rc = RemoteAdConfig::instance.Get();
    if (rc && rc->ReturnInterstitialState() && Online() && ConsentAllowsAds()) {
        bool primaryReady = interstitial1 && interstitial1->CanShowAd();
        // Either network is enough to start the countdown; which one serves is decided when it
        // ends, since the primary ad may have loaded by then.
        if (primaryReady || (ads && ads->secondNetwork.IsInitialized())) {
            counter = 3;
            isAdLoad = true;
        }
    } else {
        isAdLoad = false;
    }
    // No interstitial on the way in from the main menu, even if one is ready. This overrides the
    // choice made above.
    if (LoadingScene::PreviousSceneName == LoadingScene::kFromMainMenu) {
        SetPanel(false);
        isAdLoad = false;
        return;
    }
    if (isAdLoad) {
        // Remembered now because the decision falls after the countdown, when an app-open ad may
        // have taken this scene change's turn.
        interstitialAskedIn_ = sceneChanges_;
        SetPanel(true);
        // A countdown already running takes the new count; two would show two ads, and
        // the second would take the first off the screen.
        if (!countingDown_) StartRoutine(DelayForAd());
    } else {
        SetPanel(false);
    }
}

Routine MobAdsNetwork::DelayForAd() {
    countingDown_ = true;
    // From 3 the text shows 3, 2, 1 and 0 with half a second after each, about two seconds in all,
    // and the loop ends at -1. A new request during the count sets it back to 3 and so lengthens
    // the wait.
    while (counter >= 0) {
        if (Text* t = TimeCounter.Get()) t->text = "Loading Advertisment : " + std::to_string(counter);
        counter--;
        co_await WaitSeconds{0.5f};
    }
    // Cleared before any of the exits below, otherwise later requests would never start a
    // countdown again.
    countingDown_ = false;
    if (InterstitialComesTooLate()) co_return;
    try {
        auto* ads = Ads();
        // Asked again after the wait, since readiness may have changed while the overlay was
        // counting.
        if (interstitial1 && interstitial1->CanShowAd()) {
            interstitial1->Show();
        } else {
            if (ads && ads->secondNetwork.IsInitialized()) {
                // Marks the return from the second network's ad in advance, so that
                // OnApplicationPause does not answer it with an app-open ad.
                isAdClosed = true;
                ShowSecondNetworkInterstitial();
            } else {
                NoInterstitialComing();
                LoadSecondNetworkInterstitial();
            }
            // The primary ad was not ready, so one is requested for next time. If a load is
            // already on its way, this does nothing.
            RequestInterstitial1();
        }
    } catch (const std::exception& e) {
        spdlog::error("{}", e.what());
        NoInterstitialComing();
    }
}

// Asked for in change 5: a last app-open ad in change 4 lets the interstitial through, one in
// change 5 drops it. The starting value 0 is below every real number, so it never blocks.
bool MobAdsNetwork::InterstitialComesTooLate() {
    if (!isAppOpenRunning && appOpenShownIn_ < interstitialAskedIn_) return false;
    spdlog::info("Interstitial dropped: an app open ad already took the screen in this scene change");
    NoInterstitialComing();
    return true;
}

void MobAdsNetwork::NoInterstitialComing() {
    // The overlay covers the whole screen and takes every touch: it goes as soon as it is
    // clear that no ad will follow it.
    SetPanel(false);
    isAdLoad = false;
}

// The direct way, without overlay or countdown. It does not set a location, so the event sent on
// closing carries the last one given.
void MobAdsNetwork::ShowInterstitial() {
    if (!ConsentAllowsAds()) return;
    if (interstitial1 && interstitial1->CanShowAd()) interstitial1->Show();
    else RequestInterstitial1();
}

// Runs inside the closing ad's own callback. The request destroys that ad but keeps the object,
// which is still in use. Clearing isAdRunning and setting isAdClosed belong together:
// OnApplicationPause tests the first, then lets the second excuse one return.
void MobAdsNetwork::AfterInterstitialClosed() {
    spdlog::info("Interstitial ad full screen content closed.");
    RequestInterstitial1();
    SetPanel(false);
    isAdLoad = false;
    isAdRunning = false;
    isAdClosed = true;
    GameAnalytics::SendAdEvent(false, interstitialAdLocation, "0", GameAnalytics::kPrimaryLabel);
}

void MobAdsNetwork::RequestInterstitial1() {
    auto* ads = Ads();
    if (!ads || !ConsentAllowsAds() || loading_.interstitial) return;
    // Stays set until the load callback runs, so requests from the countdown, the close handler
    // and start-up end in one load.
    loading_.interstitial = true;
    if (interstitial1) {
        interstitial1->Destroy();
        // Never free the ad from inside its own callback: keep it until the next load replaces it.
    }
    Ref<MobAdsNetwork> self = this;
    platform::InterstitialAd::Load(
        ads->ads, Interstitial1UnitId, CreateAdRequest(),
        [self](std::unique_ptr<platform::InterstitialAd> ad, std::optional<AdError> error) {
            MobAdsNetwork* me = self.Get();
            if (!me) return;
            me->loading_.interstitial = false;
            if (error || !ad) {
                me->isAdRunning = false;
                spdlog::error("interstitial ad1 failed to load an ad with error : {}", error ? error->message : "");
                me->isAdLoad = false;
                return;
            }
            spdlog::info("Interstitial ad1 loaded with response : {}", ad->ResponseDescription());
            // The previous ad, already destroyed above, is freed here. The handlers below are
            // attached afterwards, to the new ad in its final place.
            me->interstitial1 = std::move(ad);
            me->isAdLoad = true;
            auto& ev = me->interstitial1->events;
            ev.onPaid = [](const platform::AdValue& v) {
                spdlog::info("Interstitial ad paid {} {}.", v.valueMicros, v.currencyCode);
            };
            ev.onImpression = [] { spdlog::info("Interstitial ad recorded an impression."); };
            ev.onClicked = [] { spdlog::info("Interstitial ad was clicked."); };
            ev.onOpened = [self] {
                spdlog::info("Interstitial ad full screen content opened.");
                if (MobAdsNetwork* m = self.Get()) {
                    // The overlay stays until the ad really covers the screen, so the player
                    // cannot touch the scene in the gap between.
                    m->SetPanel(false);
                    m->isAdRunning = true;
                }
            };
            ev.onClosed = [self] {
                if (MobAdsNetwork* m = self.Get()) m->AfterInterstitialClosed();
            };
            ev.onFailedToOpen = [self](const AdError& e) {
                spdlog::error("Interstitial ad failed to open full screen content with error : {}", e.message);
                if (MobAdsNetwork* m = self.Get()) {
                    m->isAdRunning = false;
                    m->NoInterstitialComing();
                }
            };
        });
}

}  // namespace sizzle
