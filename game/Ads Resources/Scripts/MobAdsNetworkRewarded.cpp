// The ad service's rewarded ads (video and interstitial): showing one, paying its reward once, and the fallbacks when none is ready.
#include "game/Ads Resources/Scripts/MobAdsNetwork.h"

#include <exception>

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

// Shows the primary network's rewarded ads and turns to the second network, or to the caller's
// failure callback, when none can be shown. ShowRewardedAd tries the rewarded ad, then the
// rewarded interstitial if RewardedInterstitialUsed is set, and ends in RewardedFallback. The
// request lives in successAction, failAction and rewardedAdLocation, which later ad callbacks
// read, so a new request replaces the one before it. The CreateAndLoad methods hook a loaded ad
// through HookRewardedEvents, and closing that ad starts the next load. Callbacks that touch the
// object go through a Ref and test it first, as it may be gone by then.
void MobAdsNetwork::ShowRewardedAd(std::function<void()> Success, std::function<void()> Fail,
                                   const std::string& adLocation) {
    try {
        rewardedAdLocation = adLocation;
        successAction = std::move(Success);
        failAction = std::move(Fail);
        // The flag records that a load succeeded, while CanShowAd asks the ad itself. With the
        // flag set but the ad not showable, control still moves on to the rewarded interstitial or
        // the fallback.
        if (isRewardedAdLoaded) {
            if (rewardedAd && rewardedAd->CanShowAd()) {
                rewardedAd->Show(EarnedReward());
                return;
            }
            if (RewardedInterstitialUsed) {
                // The two callbacks are passed by value, so they are copied before the callee
                // moves them back into the same members. The location is passed by reference and
                // is simply assigned to itself.
                ShowRewardedInterstitialAd(successAction, failAction, rewardedAdLocation);
                return;
            }
        } else if (RewardedInterstitialUsed) {
            ShowRewardedInterstitialAd(successAction, failAction, adLocation);
            return;
        }
        // Reached only when no rewarded ad can be shown and RewardedInterstitialUsed is off;
        // otherwise ShowRewardedInterstitialAd runs its own fallback.
        RewardedFallback(&MobAdsNetwork::CreateAndLoadRewardedAd);
    } catch (const std::exception& e) {
        spdlog::error("{}", e.what());
    }
}

// Reads successAction when the reward is earned, not when the ad is shown, so the callback stored
// at that moment is the one that runs. The reward's type and amount are ignored.
std::function<void(const platform::AdReward&)> MobAdsNetwork::EarnedReward() {
    Ref<MobAdsNetwork> self = this;
    return [self](const platform::AdReward&) {
        if (MobAdsNetwork* me = self.Get(); me && me->successAction) me->successAction();
    };
}

// `reload` is the loader of the ad kind that was missing, so each caller refills its own slot.
void MobAdsNetwork::RewardedFallback(void (MobAdsNetwork::*reload)()) {
    // Nothing of the primary network to show: the second network's rewarded placement, or
    // a failure at once and a fresh load for next time.
    auto* ads = Ads();
    if (ads && ads->secondNetwork.IsInitialized()) {
        // Set ahead of the showing; OnShowFailure puts it back to false if the second network
        // cannot show. failAction is not called on this path, because that listener reports the
        // failure later.
        isAdClosed = true;
        ShowSecondNetworkRewarded();
    } else {
        if (failAction) failAction();
        (this->*reload)();
    }
}

// Shows without a request: the stored callbacks stay untouched and the empty handler pays nothing.
// With no showable ad it starts a load and shows nothing this time.
void MobAdsNetwork::ShowRewardedAd() {
    if (rewardedAd && rewardedAd->CanShowAd()) rewardedAd->Show([](const platform::AdReward&) {});
    else CreateAndLoadRewardedAd();
}

void MobAdsNetwork::ShowRewardedInterstitialAd(std::function<void()> Success, std::function<void()> Fail,
                                               const std::string& adLocation) {
    try {
        rewardedAdLocation = adLocation;
        successAction = std::move(Success);
        failAction = std::move(Fail);
        // All three conditions share one exit, since after this ad kind only RewardedFallback is
        // left to try.
        if (isRewardedInterstitialAdLoaded && rewardedInterstitialAd && rewardedInterstitialAd->CanShowAd()) {
            rewardedInterstitialAd->Show(EarnedReward());
            return;
        }
        RewardedFallback(&MobAdsNetwork::CreateAndLoadRewardedInterstitialAd);
    } catch (const std::exception& e) {
        spdlog::error("{}", e.what());
    }
}

void MobAdsNetwork::ShowRewardedInterstitialAd() {
    if (rewardedInterstitialAd && rewardedInterstitialAd->CanShowAd())
        rewardedInterstitialAd->Show([](const platform::AdReward&) {});
    else
        CreateAndLoadRewardedInterstitialAd();
}

// Serves both ad kinds. `label` goes into the logs, `adType` into analytics, and `reload` is the
// loader run on closing; they are captured by value because the handlers outlive this call.
void MobAdsNetwork::HookRewardedEvents(platform::FullScreenAdEvents& ev, const std::string& label,
                                       const std::string& adType, void (MobAdsNetwork::*reload)()) {
    Ref<MobAdsNetwork> self = this;
    ev.onPaid = [label](const platform::AdValue& v) { spdlog::info("{} paid {} {}.", label, v.valueMicros, v.currencyCode); };
    ev.onImpression = [label] { spdlog::info("{} recorded an impression.", label); };
    ev.onClicked = [label] { spdlog::info("{} was clicked.", label); };
    ev.onOpened = [self, label] {
        spdlog::info("{} full screen content opened.", label);
        if (MobAdsNetwork* m = self.Get()) m->isAdRunning = true;
    };
    ev.onClosed = [self, label, adType, reload] {
        MobAdsNetwork* m = self.Get();
        if (!m) return;
        (m->*reload)();
        spdlog::info("{} full screen content closed.", label);
        m->isAdRunning = false;
        m->isAdClosed = true;
        // Sent on every close, whether or not a reward was earned. The location is that of the
        // latest request, read now and not when the ad was loaded.
        GameAnalytics::SendAdEvent(true, m->rewardedAdLocation, adType, GameAnalytics::kPrimaryLabel);
    };
    ev.onFailedToOpen = [self, label](const AdError& e) {
        spdlog::error("{} failed to open full screen content with error : {}", label, e.message);
        MobAdsNetwork* m = self.Get();
        if (!m) return;
        m->isAdRunning = false;
        // No video will play: whoever asked for it must hear so, or it waits for ever.
        if (m->failAction) m->failAction();
    };
}

void MobAdsNetwork::CreateAndLoadRewardedAd() {
    auto* ads = Ads();
    // A load already in flight makes a second call return at once, so callers may ask for a load
    // without checking first.
    if (!ads || !ConsentAllowsAds() || loading_.rewarded) return;
    loading_.rewarded = true;
    if (rewardedAd) rewardedAd->Destroy();
    Ref<MobAdsNetwork> self = this;
    platform::RewardedAd::Load(ads->ads, RewardedUnitId, CreateAdRequest(),
                               [self](std::unique_ptr<platform::RewardedAd> ad, std::optional<AdError> error) {
                                   MobAdsNetwork* me = self.Get();
                                   if (!me) return;
                                   // Cleared before the result is examined, so that a failed load
                                   // does not block later attempts.
                                   me->loading_.rewarded = false;
                                   // A missing ad counts as a failure even without an error, which
                                   // is why the message below is read only when an error exists.
                                   if (error || !ad) {
                                       me->isAdRunning = false;
                                       spdlog::error("Rewarded ad failed to load an ad with error : {}",
                                                     error ? error->message : "");
                                       me->isRewardedAdLoaded = false;
                                       return;
                                   }
                                   spdlog::info("Rewarded ad loaded with response : {}", ad->ResponseDescription());
                                   // The ad must be moved into the member before the hooks are
                                   // set: `ad` is empty from here on, and the events are reached
                                   // through rewardedAd.
                                   me->rewardedAd = std::move(ad);
                                   me->isRewardedAdLoaded = true;
                                   me->HookRewardedEvents(me->rewardedAd->events, "Rewarded ad", "Rewarded",
                                                          &MobAdsNetwork::CreateAndLoadRewardedAd);
                               });
}

// Takes the same steps as CreateAndLoadRewardedAd but with its own in-flight flag, so the two
// kinds can load side by side.
void MobAdsNetwork::CreateAndLoadRewardedInterstitialAd() {
    auto* ads = Ads();
    if (!ads || !ConsentAllowsAds() || loading_.rewardedInterstitial) return;
    loading_.rewardedInterstitial = true;
    if (rewardedInterstitialAd) rewardedInterstitialAd->Destroy();
    Ref<MobAdsNetwork> self = this;
    platform::RewardedInterstitialAd::Load(
        ads->ads, RewardedInterstitialUnitId, CreateAdRequest(),
        [self](std::unique_ptr<platform::RewardedInterstitialAd> ad, std::optional<AdError> error) {
            MobAdsNetwork* me = self.Get();
            if (!me) return;
            me->loading_.rewardedInterstitial = false;
            if (error || !ad) {
                me->isAdRunning = false;
                spdlog::error("rewarded interstitial ad failed to load an ad with error : {}",
                              error ? error->message : "");
                me->isRewardedInterstitialAdLoaded = false;
                return;
            }
            spdlog::info("Rewarded interstitial ad loaded with response : {}", ad->ResponseDescription());
            me->rewardedInterstitialAd = std::move(ad);
            me->isRewardedInterstitialAdLoaded = true;
            // Passing this same loader as the reload keeps the cycle going: each closed rewarded
            // interstitial asks for its successor.
            me->HookRewardedEvents(me->rewardedInterstitialAd->events, "Rewarded interstitial ad",
                                   "RewardedInterstitial", &MobAdsNetwork::CreateAndLoadRewardedInterstitialAd);
        });
}

}  // namespace sizzle
