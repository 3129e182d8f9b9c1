// The ad service's app-open ad: loading it, and showing it when the player comes back to the game.
#include "game/Ads Resources/Scripts/MobAdsNetwork.h"

#include <spdlog/spdlog.h>

#include "game/Ads Resources/Scripts/AppOpenAdEvents.h"
#include "game/Ads Resources/Scripts/GameAnalytics.h"
#include "game/Ads Resources/Scripts/RemoteAdConfig.h"
#include "platform/ads/AdsServices.h"
#include "platform/ads/AppOpenAd.h"
#include "platform/consent/AdsConsentController.h"

namespace sizzle {

using namespace engine;
using platform::AdError;
using platform::ConsentStatus;

// Keeps one app-open ad loaded and shows it on a return to the game that no other ad has caused.
// OnApplicationPause filters the returns, ShowAppOpenAd checks the remote switch and consent, and
// LoadAppOpenAd fetches an ad and hooks its events, which load the next one on closing. The flags
// isAdRunning and isAdClosed are shared with the interstitial code, and appOpenShownIn_ tells it
// when to give up its turn.
void MobAdsNetwork::LoadAppOpenAd() {
    auto* ads = Ads();
    if (!ads || !ConsentAllowsAds() || loading_.appOpen) return;
    loading_.appOpen = true;
    // Destroyed but not freed: the closed handler below reaches this line from the ad's own
    // callback, so the object stays until a new ad replaces it.
    if (appOpenAd) appOpenAd->Destroy();
    Ref<MobAdsNetwork> self = this;
    platform::AppOpenAd::Load(
        ads->ads, AppOpenUnitId, CreateAdRequest(),
        [self](std::unique_ptr<platform::AppOpenAd> ad, std::optional<AdError> error) {
            MobAdsNetwork* me = self.Get();
            if (!me) return;
            me->loading_.appOpen = false;
            // No retry is scheduled here. The next ShowAppOpenAd that finds nothing to show asks
            // again.
            if (error || !ad) {
                spdlog::error("app open ad failed to load an ad with error : {}", error ? error->message : "");
                return;
            }
            spdlog::info("App open ad loaded with response : {}", ad->ResponseDescription());
            me->appOpenAd = std::move(ad);
            HookAppOpenAdEvents(
                me->appOpenAd->events,
                {.opened =
                     [self] {
                         if (MobAdsNetwork* m = self.Get()) {
                             m->isAppOpenRunning = true;
                             // Opened in scene change 4, this stores 4: an interstitial asked for
                             // in change 4 is dropped, one asked for in change 5 may show.
                             m->appOpenShownIn_ = m->sceneChanges_;
                         }
                     },
                 .closed =
                     [self] {
                         MobAdsNetwork* m = self.Get();
                         if (!m) return;
                         m->isAppOpenRunning = false;
                         // The ad's own close brings the game back too (it paused the game
                         // while it covered it); that return must not ask for another one.
                         m->isAdClosed = true;
                         m->LoadAppOpenAd();
                         if (GameAnalytics* ga = GameAnalytics::instance.Get()) ga->PrimaryOpenAppShown();
                     },
                 // Not running: the next return to the game may try again.
                 .failedToOpen = [self] { if (MobAdsNetwork* m = self.Get()) m->isAppOpenRunning = false; }});
        });
}

void MobAdsNetwork::ShowAppOpenAd() {
    RemoteAdConfig* rc = RemoteAdConfig::instance.Get();
    if (!rc || !rc->ReturnAppOpenState() || !ConsentAllowsAds()) return;
    // With nothing ready this return passes without an ad, and the load serves a later one.
    if (!appOpenAd || isAppOpenRunning || !appOpenAd->CanShowAd()) {
        LoadAppOpenAd();
        return;
    }
    // Set before Show rather than in the opened handler, so a return in between does not ask
    // twice. The closed and failed handlers clear it.
    isAppOpenRunning = true;
    spdlog::info("Showing app open ad.");
    appOpenAd->Show();
}

void MobAdsNetwork::OnApplicationPause(bool paused) {
    if (!IsPrimaryCopy() || !AppOpenRequiredOnAppPause || paused || isAdRunning) return;
    // The flag excuses one return: the first after an ad closes clears it, the second may show an
    // app-open ad. The isAdRunning test comes first, so a return during an ad does not use it up.
    if (isAdClosed) {
        isAdClosed = false;
        return;
    }
    if (!isAppOpenRunning) ShowAppOpenAd();
}

}  // namespace sizzle
