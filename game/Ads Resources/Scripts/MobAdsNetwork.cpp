// The game's one advertising service: start-up with consent, banners, interstitials, rewarded ads.
#include "game/Ads Resources/Scripts/MobAdsNetwork.h"

#include <exception>

#include <spdlog/spdlog.h>

#include "engine/core/Engine.h"
#include "engine/store/SettingsStore.h"
#include "game/Ads Resources/Scripts/AppOpenAdEvents.h"
#include "game/Ads Resources/Scripts/GameAnalytics.h"
#include "game/Ads Resources/Scripts/RemoteAdConfig.h"
#include "game/Scripts/LoadingScene.h"
#include "game/Scripts/SceneNames.h"
#include "game/Scripts/StoredKeys.h"
#include "game/Services.h"
#include "platform/ads/AdsServices.h"
#include "platform/ads/AppOpenAd.h"
#include "platform/ads/BannerView.h"
#include "platform/ads/InterstitialAd.h"
#include "platform/ads/RewardedAd.h"
#include "platform/ads/RewardedInterstitialAd.h"
#include "platform/browser/Browser.h"
#include "platform/consent/AdsConsentController.h"

namespace sizzle {

using namespace engine;
using platform::AdError;
using platform::ConsentStatus;

Ref<MobAdsNetwork> MobAdsNetwork::instance;

MobAdsNetwork::MobAdsNetwork()
    : initListener_(std::make_unique<InitListener>(*this)),
      loadListener_(std::make_unique<LoadListener>(*this)),
      showListener_(std::make_unique<ShowListener>(*this)) {}

MobAdsNetwork::~MobAdsNetwork() = default;

platform::AdsServices* MobAdsNetwork::Ads() { return Services::Get().ads; }

bool MobAdsNetwork::Online() const {
    auto* ads = Ads();
    return ads && ads->network.IsReachable();
}

bool MobAdsNetwork::ConsentAllowsAds() {
    auto* ads = Ads();
    if (!ads) return false;
    ConsentStatus status = ads->consent.Status();
    return status == ConsentStatus::Obtained || status == ConsentStatus::NotRequired;
}

void MobAdsNetwork::SetPanel(bool visible) {
    if (GameObject* p = AdPanal.Get()) p->SetActive(visible);
}

void MobAdsNetwork::Awake() {
    KeepAcrossLoads(gameObject());
    if (instance && instance.Get() != this) {
        Destroy(gameObject());
        return;
    }
    instance = this;
    Ref<MobAdsNetwork> self = this;
    Engine::Current().sceneLoaded.push_back([self](const std::string&) {
        if (MobAdsNetwork* me = self.Get()) ++me->sceneChanges_;
    });
    if (auto* ads = Ads()) _consentController = std::make_unique<platform::AdsConsentController>(ads->consent);
}

void MobAdsNetwork::Start() {
    if (!IsPrimaryCopy()) return;
    InitializeConsentBasedAds();
}

// ---------------------------------------------------------------- start-up

void MobAdsNetwork::InitializeConsentBasedAds() {
    auto* ads = Ads();
    if (!ads) {
        spdlog::warn("No ad services on this device; playing without ads");
        StartRoutine(LoadSceneWithoutAds());
        return;
    }
    ConsentStatus status = ads->consent.Status();
    if (status == ConsentStatus::Obtained || status == ConsentStatus::NotRequired) InitializeAds();
    InitializeAdsConsent();
}

void MobAdsNetwork::InitializeAdsConsent() {
    if (!_consentController) return;
    Ref<MobAdsNetwork> self = this;
    _consentController->GatherConsent([self](std::optional<std::string> error) {
        MobAdsNetwork* me = self.Get();
        if (!me) return;
        if (error) {
            spdlog::error("Failed to gather consent with error: {}", *error);
            Engine::Current().store().SetInt(keys::Consent, 0);
        } else {
            spdlog::debug("Consent has been gathered and updated.");
        }
        auto* ads = me->Ads();
        ConsentStatus status = ads ? ads->consent.Status() : ConsentStatus::Unknown;
        if (status == ConsentStatus::Obtained || status == ConsentStatus::NotRequired)
            me->InitializeAds();
        else
            me->StartRoutine(me->LoadSceneWithoutAds());
    });
}

void MobAdsNetwork::InitializeAds() {
    auto* ads = Ads();
    // With consent already on record start-up asks twice (at once and when gathering ends):
    // one initialisation in flight is enough.
    if (!initialized && !initializeStarted_ && ads) {
        if (Online()) {
            initializeStarted_ = true;
            ads->ads.SetRaiseEventsOnMainThread(true);
            Ref<MobAdsNetwork> self = this;
            ads->ads.Initialize([self](const platform::AdsInitStatus& status) {
                if (MobAdsNetwork* me = self.Get()) me->InitComplete(status);
            });
            _gameId = SecondNetworkIdAndroid;
            if (!ads->secondNetwork.IsInitialized() && ads->secondNetwork.IsSupported())
                ads->secondNetwork.Initialize(_gameId, TestMode, initListener_.get());
        } else {
            StartRoutine(InitializeWithTimeDelay());
        }
    }
    if (!sceneLoadFirstTimeOnly) {
        sceneLoadFirstTimeOnly = true;
        StartRoutine(LoadMainMenu());
    }
}

Routine MobAdsNetwork::InitializeWithTimeDelay() {
    if (initializedCalled) {
        co_await WaitRealSeconds{0};
        co_return;
    }
    initializedCalled = true;
    co_await WaitRealSeconds{5};
    initializedCalled = false;
    InitializeAds();
}

Routine MobAdsNetwork::LoadMainMenu() {
    co_await WaitRealSeconds{2};
    if (Engine::Current().ActiveSceneName() == scenes::SplashScene) Engine::Current().LoadScene(scenes::MainMenu);
}

Routine MobAdsNetwork::LoadSceneWithoutAds() {
    co_await WaitRealSeconds{2};
    if (Engine::Current().ActiveSceneName() == scenes::SplashScene) Engine::Current().LoadScene(scenes::MainMenu);
}

void MobAdsNetwork::InitComplete(const platform::AdsInitStatus&) {
    auto* ads = Ads();
    if (!ads) return;
    // The SDK may call this from its own thread: do the work on the main thread's next frame.
    Ref<MobAdsNetwork> self = this;
    ads->ads.RunOnMainThread([self] {
        MobAdsNetwork* me = self.Get();
        if (!me || me->initialized) return;  // every ad is asked for once
        me->initialized = true;
        me->RequestBannerB1();
        if (me->DualBannerUsed) me->RequestBannerB2();
        me->RequestCustomBanner();
        me->RequestInterstitial1();
        me->CreateAndLoadRewardedAd();
        me->CreateAndLoadRewardedInterstitialAd();
        me->LoadAppOpenAd();
    });
}

// ---------------------------------------------------------------- banners

namespace {

platform::AdSize SizeOf(AdSizes s) {
    return s == AdSizes::SmartBanner ? platform::AdSize::AdaptiveFullWidth : platform::AdSize::Standard;
}

platform::AdPosition PositionOf(int code) {
    if (code < 0 || code > 6) return platform::AdPosition::Bottom;
    return static_cast<platform::AdPosition>(code);
}

}  // namespace

void MobAdsNetwork::ShowBannerSlot(bool (RemoteAdConfig::*allowed)() const, BannerStatus MobAdsNetwork::*status,
                                   std::unique_ptr<platform::BannerView> MobAdsNetwork::*slot,
                                   void (MobAdsNetwork::*request)()) {
    RemoteAdConfig* rc = RemoteAdConfig::instance.Get();
    if (!rc || !(rc->*allowed)()) {
        // A banner that arrives (or stays) while its switch is off must not be seen.
        if (this->*slot) (this->*slot)->Hide();
        return;
    }
    if (!ConsentAllowsAds()) return;
    this->*status = BannerStatus::Show;
    if (this->*slot) (this->*slot)->Show();
    else (this->*request)();
}

void MobAdsNetwork::HideBannerSlot(BannerStatus MobAdsNetwork::*status,
                                   std::unique_ptr<platform::BannerView> MobAdsNetwork::*slot) {
    this->*status = BannerStatus::Hide;
    if (this->*slot) (this->*slot)->Hide();
}

void MobAdsNetwork::ShowBanner() {
    ShowBannerSlot(&RemoteAdConfig::ReturnBannerState, &MobAdsNetwork::statusBannerB1, &MobAdsNetwork::bannerViewB1,
                   &MobAdsNetwork::RequestBannerB1);
}
void MobAdsNetwork::HideBanner() { HideBannerSlot(&MobAdsNetwork::statusBannerB1, &MobAdsNetwork::bannerViewB1); }
void MobAdsNetwork::ShowBannerB2() {
    ShowBannerSlot(&RemoteAdConfig::ReturnBannerB2State, &MobAdsNetwork::statusBannerB2, &MobAdsNetwork::bannerViewB2,
                   &MobAdsNetwork::RequestBannerB2);
}
void MobAdsNetwork::HideBannerB2() { HideBannerSlot(&MobAdsNetwork::statusBannerB2, &MobAdsNetwork::bannerViewB2); }
void MobAdsNetwork::ShowCustomBanner() {
    ShowBannerSlot(&RemoteAdConfig::ReturnCustomBannerState, &MobAdsNetwork::statusCustomBanner,
                   &MobAdsNetwork::customBannerView, &MobAdsNetwork::RequestCustomBanner);
}
void MobAdsNetwork::HideCustomBanner() {
    HideBannerSlot(&MobAdsNetwork::statusCustomBanner, &MobAdsNetwork::customBannerView);
}

void MobAdsNetwork::RequestBanner(std::unique_ptr<platform::BannerView> MobAdsNetwork::*slot,
                                  BannerStatus MobAdsNetwork::*status, const std::string& unitId,
                                  platform::AdSize size, int position, void (MobAdsNetwork::*show)()) {
    auto* ads = Ads();
    if (!ads || !ConsentAllowsAds()) return;
    auto& view = this->*slot;
    // One request per banner: a second one while the first is still loading would only
    // throw the first away.
    if (view && !view->IsDestroyed() && view->IsLoading()) return;
    if (view) view->Destroy();
    view = std::make_unique<platform::BannerView>(ads->ads, unitId, size, PositionOf(position));
    Ref<MobAdsNetwork> self = this;
    view->onLoaded = [self, slot, status, show] {
        MobAdsNetwork* me = self.Get();
        if (!me) return;
        if (me->*status == BannerStatus::Hide) (me->*slot)->Hide();
        else (me->*show)();
    };
    view->Load(CreateAdRequest());
}

void MobAdsNetwork::RequestBannerB1() {
    RequestBanner(&MobAdsNetwork::bannerViewB1, &MobAdsNetwork::statusBannerB1, BannerB1UnitId, SizeOf(bannerTypeB1),
                  bannerPositionB1, &MobAdsNetwork::ShowBanner);
}

void MobAdsNetwork::RequestBannerB2() {
    RequestBanner(&MobAdsNetwork::bannerViewB2, &MobAdsNetwork::statusBannerB2, BannerB2UnitId, SizeOf(bannerTypeB2),
                  bannerPositionB2, &MobAdsNetwork::ShowBannerB2);
}

void MobAdsNetwork::RequestCustomBanner() {
    RequestBanner(&MobAdsNetwork::customBannerView, &MobAdsNetwork::statusCustomBanner, CustomBannerUnitId,
                  platform::AdSize::MediumRectangle, customBannerPosition, &MobAdsNetwork::ShowCustomBanner);
}

void MobAdsNetwork::ApplyRemoteSwitches() {
    RemoteAdConfig* rc = RemoteAdConfig::instance.Get();
    auto takeDown = [&](bool (RemoteAdConfig::*allowed)() const, std::unique_ptr<platform::BannerView>& view) {
        if (view && (!rc || !(rc->*allowed)())) view->Hide();
    };
    takeDown(&RemoteAdConfig::ReturnBannerState, bannerViewB1);
    takeDown(&RemoteAdConfig::ReturnBannerB2State, bannerViewB2);
    takeDown(&RemoteAdConfig::ReturnCustomBannerState, customBannerView);
}

void MobAdsNetwork::RemoveBanner() {
    try {
        if (bannerViewB1) bannerViewB1->Destroy();
    } catch (const std::exception& e) {
        spdlog::error("{}", e.what());
    }
}

void MobAdsNetwork::RemoveBannerB2() {
    try {
        if (bannerViewB2) bannerViewB2->Destroy();
    } catch (const std::exception& e) {
        spdlog::error("{}", e.what());
    }
}

// ---------------------------------------------------------------- interstitial

void MobAdsNetwork::ShowInterstitial(const std::string& adLocation) {
    interstitialAdLocation = adLocation;
    auto* ads = Ads();
    RemoteAdConfig* rc = RemoteAdConfig::instance.Get();
    if (rc && rc->ReturnInterstitialState() && Online() && ConsentAllowsAds()) {
        bool primaryReady = interstitial1 && interstitial1->CanShowAd();
        if (primaryReady || (ads && ads->secondNetwork.IsInitialized())) {
            counter = 3;
            isAdLoad = true;
        }
    } else {
        isAdLoad = false;
    }
    if (LoadingScene::PreviousSceneName == LoadingScene::kFromMainMenu) {
        SetPanel(false);
        isAdLoad = false;
        return;
    }
    if (isAdLoad) {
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
    while (counter >= 0) {
        if (Text* t = TimeCounter.Get()) t->text = "Loading Advertisment : " + std::to_string(counter);
        counter--;
        co_await WaitSeconds{0.5f};
    }
    countingDown_ = false;
    if (InterstitialComesTooLate()) co_return;
    try {
        auto* ads = Ads();
        if (interstitial1 && interstitial1->CanShowAd()) {
            interstitial1->Show();
        } else {
            if (ads && ads->secondNetwork.IsInitialized()) {
                isAdClosed = true;
                ShowSecondNetworkInterstitial();
            } else {
                NoInterstitialComing();
                LoadSecondNetworkInterstitial();
            }
            RequestInterstitial1();
        }
    } catch (const std::exception& e) {
        spdlog::error("{}", e.what());
        NoInterstitialComing();
    }
}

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

void MobAdsNetwork::ShowInterstitial() {
    if (!ConsentAllowsAds()) return;
    if (interstitial1 && interstitial1->CanShowAd()) interstitial1->Show();
    else RequestInterstitial1();
}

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

// ---------------------------------------------------------------- rewarded

void MobAdsNetwork::ShowRewardedAd(std::function<void()> Success, std::function<void()> Fail,
                                   const std::string& adLocation) {
    try {
        rewardedAdLocation = adLocation;
        successAction = std::move(Success);
        failAction = std::move(Fail);
        if (isRewardedAdLoaded) {
            if (rewardedAd && rewardedAd->CanShowAd()) {
                rewardedAd->Show(EarnedReward());
                return;
            }
            if (RewardedInterstitialUsed) {
                ShowRewardedInterstitialAd(successAction, failAction, rewardedAdLocation);
                return;
            }
        } else if (RewardedInterstitialUsed) {
            ShowRewardedInterstitialAd(successAction, failAction, adLocation);
            return;
        }
        RewardedFallback(&MobAdsNetwork::CreateAndLoadRewardedAd);
    } catch (const std::exception& e) {
        spdlog::error("{}", e.what());
    }
}

std::function<void(const platform::AdReward&)> MobAdsNetwork::EarnedReward() {
    Ref<MobAdsNetwork> self = this;
    return [self](const platform::AdReward&) {
        if (MobAdsNetwork* me = self.Get(); me && me->successAction) me->successAction();
    };
}

void MobAdsNetwork::RewardedFallback(void (MobAdsNetwork::*reload)()) {
    // Nothing of the primary network to show: the second network's rewarded placement, or
    // a failure at once and a fresh load for next time.
    auto* ads = Ads();
    if (ads && ads->secondNetwork.IsInitialized()) {
        isAdClosed = true;
        ShowSecondNetworkRewarded();
    } else {
        if (failAction) failAction();
        (this->*reload)();
    }
}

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
    if (!ads || !ConsentAllowsAds() || loading_.rewarded) return;
    loading_.rewarded = true;
    if (rewardedAd) rewardedAd->Destroy();
    Ref<MobAdsNetwork> self = this;
    platform::RewardedAd::Load(ads->ads, RewardedUnitId, CreateAdRequest(),
                               [self](std::unique_ptr<platform::RewardedAd> ad, std::optional<AdError> error) {
                                   MobAdsNetwork* me = self.Get();
                                   if (!me) return;
                                   me->loading_.rewarded = false;
                                   if (error || !ad) {
                                       me->isAdRunning = false;
                                       spdlog::error("Rewarded ad failed to load an ad with error : {}",
                                                     error ? error->message : "");
                                       me->isRewardedAdLoaded = false;
                                       return;
                                   }
                                   spdlog::info("Rewarded ad loaded with response : {}", ad->ResponseDescription());
                                   me->rewardedAd = std::move(ad);
                                   me->isRewardedAdLoaded = true;
                                   me->HookRewardedEvents(me->rewardedAd->events, "Rewarded ad", "Rewarded",
                                                          &MobAdsNetwork::CreateAndLoadRewardedAd);
                               });
}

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
            me->HookRewardedEvents(me->rewardedInterstitialAd->events, "Rewarded interstitial ad",
                                   "RewardedInterstitial", &MobAdsNetwork::CreateAndLoadRewardedInterstitialAd);
        });
}

// ---------------------------------------------------------------- app-open

void MobAdsNetwork::LoadAppOpenAd() {
    auto* ads = Ads();
    if (!ads || !ConsentAllowsAds() || loading_.appOpen) return;
    loading_.appOpen = true;
    if (appOpenAd) appOpenAd->Destroy();
    Ref<MobAdsNetwork> self = this;
    platform::AppOpenAd::Load(
        ads->ads, AppOpenUnitId, CreateAdRequest(),
        [self](std::unique_ptr<platform::AppOpenAd> ad, std::optional<AdError> error) {
            MobAdsNetwork* me = self.Get();
            if (!me) return;
            me->loading_.appOpen = false;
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
    if (!appOpenAd || isAppOpenRunning || !appOpenAd->CanShowAd()) {
        LoadAppOpenAd();
        return;
    }
    isAppOpenRunning = true;
    spdlog::info("Showing app open ad.");
    appOpenAd->Show();
}

void MobAdsNetwork::OnApplicationPause(bool paused) {
    if (!IsPrimaryCopy() || !AppOpenRequiredOnAppPause || paused || isAdRunning) return;
    if (isAdClosed) {
        isAdClosed = false;
        return;
    }
    if (!isAppOpenRunning) ShowAppOpenAd();
}

// ---------------------------------------------------------------- second network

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
        if (m.failAction) m.failAction();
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
    if (placement == m.InterstitialPlacementId) {
        m.LoadSecondNetworkInterstitial();
        m.SetPanel(false);
        m.isAdLoad = false;
        GameAnalytics::SendAdEvent(false, m.interstitialAdLocation, "0", GameAnalytics::kSecondLabel);
    } else if (placement == m.RewardedPlacementId) {
        // Only a video watched to its end earns its reward, as on the primary network; one
        // closed early leaves the offer where it was.
        if (state == platform::SecondNetworkCompletion::Completed) {
            if (m.successAction) m.successAction();
        } else {
            spdlog::info("Second ad network: the rewarded video was closed before its end; no reward");
        }
        m.LoadSecondNetworkRewarded();
        GameAnalytics::SendAdEvent(true, m.rewardedAdLocation, "0", GameAnalytics::kSecondLabel);
    }
    m.isAdRunning = false;
    m.isAdClosed = true;
    spdlog::debug("Second ad network: placement {} complete", placement);
}

// ---------------------------------------------------------------- store page

void MobAdsNetwork::RateUs() {
    std::string url = "market://details?id=" + PackageName;
    if (auto* browser = Services::Get().browser) browser->OpenUrl(url);
    else spdlog::info("Would open {}", url);
}

}  // namespace sizzle
