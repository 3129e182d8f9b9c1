// The ad service's second network: its interstitial and rewarded placements and the listeners that hear its start-up, loads and showings.
#include "game/Ads Resources/Scripts/MobAdsNetwork.h"

#include <spdlog/spdlog.h>

#include "game/Ads Resources/Scripts/GameAnalytics.h"
#include "platform/ads/AdsServices.h"
#include "platform/ads/InterstitialAd.h"
#include "platform/ads/RewardedAd.h"
#include "platform/ads/RewardedInterstitialAd.h"
#include "platform/consent/AdsConsentController.h"

namespace sizzle {

using namespace engine;
using platform::AdError;
using platform::ConsentStatus;

// Loads and shows the second network's two placements and turns its listener calls into the
// service's own state. Once start-up completes, InitListener loads both placements; a finished or
// failed showing loads its placement again. ShowListener tells interstitial from rewarded by
// comparing the placement id, and for rewarded showings it answers through the successAction and
// failAction stored by the ShowRewardedAd request. Loading needs the ad services and consent, and
// without them the request is dropped silently.
void MobAdsNetwork::LoadSecondNetworkInterstitial() {
    auto* ads = Ads();
    if (ads && ConsentAllowsAds()) ads->secondNetwork.Load(InterstitialPlacementId, loadListener_.get());
}

void MobAdsNetwork::ShowSecondNetworkInterstitial() {
    if (auto* ads = Ads()) ads->secondNetwork.Show(InterstitialPlacementId, showListener_.get());
}

void MobAdsNetwork::LoadSecondNetworkRewarded() {
    auto* ads = Ads();
    if (ads && ConsentAllowsAds()) ads->secondNetwork.Load(RewardedPlacementId, loadListener_.get());
}

void MobAdsNetwork::ShowSecondNetworkRewarded() {
    if (auto* ads = Ads()) ads->secondNetwork.Show(RewardedPlacementId, showListener_.get());
}

void MobAdsNetwork::InitListener::OnInitializationComplete() {
    spdlog::debug("Second ad network: initialization complete");
    // Both placements are requested here because the network has just become ready;
    // RewardedFallback also turns to it only once it is initialized.
    m.LoadSecondNetworkInterstitial();
    m.LoadSecondNetworkRewarded();
}

void MobAdsNetwork::InitListener::OnInitializationFailed(platform::SecondNetworkInitError, const std::string& msg) {
    spdlog::debug("Second ad network: initialization failed: {}", msg);
}

void MobAdsNetwork::LoadListener::OnAdLoaded(const std::string& placement) {
    spdlog::debug("Second ad network: placement loaded: {}", placement);
}

void MobAdsNetwork::LoadListener::OnAdFailedToLoad(const std::string& placement, platform::SecondNetworkLoadError,
                                                   const std::string& msg) {
    spdlog::debug("Second ad network: placement {} failed to load: {}", placement, msg);
    // Runs for either placement, without looking at which one failed.
    m.SetPanel(false);
    m.isAdLoad = false;
}

void MobAdsNetwork::ShowListener::OnShowFailure(const std::string& placement, platform::SecondNetworkShowError,
                                                const std::string& msg) {
    spdlog::debug("Second ad network: placement {} failed to show: {}", placement, msg);
    m.isAdRunning = false;
    m.isAdClosed = false;  // nothing took the screen, so the next return is an ordinary one
    if (placement == m.InterstitialPlacementId) {
        m.SetPanel(false);
        m.isAdLoad = false;
        m.RequestInterstitial1();
        m.LoadSecondNetworkInterstitial();
    } else if (placement == m.RewardedPlacementId) {
        // RewardedFallback did not call failAction when it handed over to this network, so the
        // waiting caller hears of the failure here.
        if (m.failAction) m.failAction();
        // RewardedFallback also skipped its reload on the way here, so both primary kinds are
        // requested now. A kind that is already loading ignores the call.
        m.CreateAndLoadRewardedAd();
        m.CreateAndLoadRewardedInterstitialAd();
        m.LoadSecondNetworkRewarded();
    }
}

void MobAdsNetwork::ShowListener::OnShowStart(const std::string& placement) {
    spdlog::debug("Second ad network: placement {} started", placement);
    m.isAdRunning = true;
}

void MobAdsNetwork::ShowListener::OnShowClick(const std::string& placement) {
    spdlog::debug("Second ad network: placement {} clicked", placement);
}

void MobAdsNetwork::ShowListener::OnShowComplete(const std::string& placement,
                                                 platform::SecondNetworkCompletion state) {
    // The completion state is not consulted for an interstitial: skipped or watched through, it is
    // handled the same way.
    if (placement == m.InterstitialPlacementId) {
        m.LoadSecondNetworkInterstitial();
        m.SetPanel(false);
        m.isAdLoad = false;
        GameAnalytics::SendAdEvent(false, m.interstitialAdLocation, "0", GameAnalytics::kSecondLabel);
    } else if (placement == m.RewardedPlacementId) {
        // Only a video watched to its end earns its reward, as on the primary network; one
        // closed early leaves the offer where it was.
        if (state == platform::SecondNetworkCompletion::Completed) {
            // Runs before isAdRunning and isAdClosed change below, so the callback still sees the
            // flags as they were during the showing.
            if (m.successAction) m.successAction();
        } else {
            spdlog::info("Second ad network: the rewarded video was closed before its end; no reward");
        }
        m.LoadSecondNetworkRewarded();
        // Reported for a video closed early as well as for a completed one. The first argument is
        // true for rewarded showings and false for interstitials.
        GameAnalytics::SendAdEvent(true, m.rewardedAdLocation, "0", GameAnalytics::kSecondLabel);
    }
    m.isAdRunning = false;
    m.isAdClosed = true;
    spdlog::debug("Second ad network: placement {} complete", placement);
}

}  // namespace sizzle
