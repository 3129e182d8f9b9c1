// The game's one advertising service: start-up with consent, banners, interstitials, rewarded ads.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Graphic.h"
#include "platform/ads/AdTypes.h"
#include "platform/ads/SecondNetworkListeners.h"

namespace platform {
class AdsServices;
class AdsConsentController;
class BannerView;
class InterstitialAd;
class RewardedAd;
class RewardedInterstitialAd;
class AppOpenAd;
}  // namespace platform

namespace sizzle {

class RemoteAdConfig;

enum class AdSizes { Banner = 0, SmartBanner = 1 };
enum class BannerStatus { Show = 0, Hide = 1 };

/// Created in the start scene and kept across every load; a later copy destroys itself.
/// Scenes never talk to the ad SDKs: they call the operations below on `instance`.
/// Every callback runs on the main thread. Its definitions are a file per kind of ad beside
/// MobAdsNetwork.cpp (life, start-up, store page): ...Banners, ...Interstitial, ...Rewarded,
/// ...AppOpen and ...SecondNetwork (with its listeners).
class MobAdsNetwork : public engine::Behaviour {
public:
    MobAdsNetwork();
    ~MobAdsNetwork() override;

    static engine::Ref<MobAdsNetwork> instance;

    // ---- Settings (scene data) ----
    std::string PackageName;
    bool DualBannerUsed = false;
    AdSizes bannerTypeB1 = AdSizes::Banner;
    AdSizes bannerTypeB2 = AdSizes::Banner;
    int bannerPositionB1 = 0;  // position codes: 0 top, 1 bottom, ...
    int bannerPositionB2 = 1;
    int customBannerPosition = 6;
    // The primary SDK's published test units stand in until a build sets real ones.
    std::string BannerB1UnitId = "test-banner";
    std::string BannerB2UnitId = "test-banner";
    std::string CustomBannerUnitId = "test-banner";
    std::string Interstitial1UnitId = "test-interstitial";
    std::string RewardedUnitId = "test-rewarded";
    std::string RewardedInterstitialUnitId = "test-rewarded-interstitial";
    std::string AppOpenUnitId = "test-app-open";
    bool RewardedInterstitialUsed = false;
    bool AppOpenRequiredOnAppPause = false;
    bool TestMode = false;
    std::string SecondNetworkIdAndroid = "1234567";
    std::string SecondNetworkIdIOS = "1234568";
    std::string InterstitialPlacementId = "Interstitial_Android";
    std::string RewardedPlacementId = "Rewarded_Android";
    engine::Ref<engine::GameObject> AdPanal;
    engine::Ref<engine::Text> TimeCounter;

    // ---- Run-time state ----
    bool initialized = false;
    bool initializedCalled = false;
    bool sceneLoadFirstTimeOnly = false;
    std::string _gameId;
    BannerStatus statusBannerB1 = BannerStatus::Show;
    BannerStatus statusBannerB2 = BannerStatus::Show;
    // The medium rectangle belongs to the loading screen alone: until a loading screen asks
    // for it, a loaded one stays hidden instead of covering the menu.
    BannerStatus statusCustomBanner = BannerStatus::Hide;
    std::string interstitialAdLocation;
    std::string rewardedAdLocation;
    bool isAdLoad = false;
    bool isAdRunning = false;
    bool isAdClosed = false;
    bool isAppOpenRunning = false;
    bool isRewardedAdLoaded = false;
    bool isRewardedInterstitialAdLoaded = false;
    int counter = 0;
    std::function<void()> successAction;
    std::function<void()> failAction;

    // ---- Ad objects ----
    std::unique_ptr<platform::InterstitialAd> interstitial1;
    std::unique_ptr<platform::BannerView> bannerViewB1;
    std::unique_ptr<platform::BannerView> bannerViewB2;
    std::unique_ptr<platform::BannerView> customBannerView;
    std::unique_ptr<platform::RewardedAd> rewardedAd;
    std::unique_ptr<platform::RewardedInterstitialAd> rewardedInterstitialAd;
    std::unique_ptr<platform::AppOpenAd> appOpenAd;
    std::unique_ptr<platform::AdsConsentController> _consentController;

    // ---- Start-up ----
    void InitializeConsentBasedAds();
    void InitializeAds();
    void InitializeAdsConsent();
    engine::Routine InitializeWithTimeDelay();
    engine::Routine LoadMainMenu();
    engine::Routine LoadSceneWithoutAds();
    void InitComplete(const platform::AdsInitStatus& status);

    // ---- Called by scenes ----
    void ShowBanner();
    void HideBanner();
    void ShowBannerB2();
    void HideBannerB2();
    void ShowCustomBanner();
    void HideCustomBanner();
    void RemoveBanner();
    void RemoveBannerB2();
    void ShowInterstitial(const std::string& adLocation);
    void ShowInterstitial();
    void ShowRewardedAd(std::function<void()> Success, std::function<void()> Fail, const std::string& adLocation);
    void ShowRewardedAd();
    void ShowRewardedInterstitialAd(std::function<void()> Success, std::function<void()> Fail,
                                    const std::string& adLocation);
    void ShowRewardedInterstitialAd();
    void RateUs();
    /// Takes down every banner whose remote switch is now off (the switch reader calls it
    /// when new values arrive).
    void ApplyRemoteSwitches();
    /// Consent is obtained or not required. Until then no ad is requested or shown, by the
    /// ad manager or anyone else.
    static bool ConsentAllowsAds();
    platform::AdRequest CreateAdRequest() const { return {}; }

    // ---- Loaders ----
    void RequestBannerB1();
    void RequestBannerB2();
    void RequestCustomBanner();
    void RequestInterstitial1();
    void CreateAndLoadRewardedAd();
    void CreateAndLoadRewardedInterstitialAd();
    void LoadAppOpenAd();
    void ShowAppOpenAd();
    void LoadSecondNetworkInterstitial();
    void ShowSecondNetworkInterstitial();
    void LoadSecondNetworkRewarded();
    void ShowSecondNetworkRewarded();

    engine::Routine DelayForAd();

    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;

    /// True when this copy is the one live ad manager (a duplicate destroys itself).
    bool IsPrimaryCopy() const { return instance.Get() == this; }

private:
    static platform::AdsServices* Ads();
    bool Online() const;
    void SetPanel(bool visible);
    /// The interstitial overlay goes: no ad follows it this time.
    void NoInterstitialComing();
    void AfterInterstitialClosed();
    std::function<void(const platform::AdReward&)> EarnedReward();
    void RewardedFallback(void (MobAdsNetwork::*reload)());
    void ShowBannerSlot(bool (RemoteAdConfig::*allowed)() const, BannerStatus MobAdsNetwork::*status,
                        std::unique_ptr<platform::BannerView> MobAdsNetwork::*slot, void (MobAdsNetwork::*request)());
    void HideBannerSlot(BannerStatus MobAdsNetwork::*status, std::unique_ptr<platform::BannerView> MobAdsNetwork::*slot);
    void RequestBanner(std::unique_ptr<platform::BannerView> MobAdsNetwork::*slot, BannerStatus MobAdsNetwork::*status,
                       const std::string& unitId, platform::AdSize size, int position, void (MobAdsNetwork::*show)());
    void HookRewardedEvents(platform::FullScreenAdEvents& events, const std::string& label, const std::string& adType,
                            void (MobAdsNetwork::*reload)());

    // The second network's listeners, each forwarding to this manager.
    struct InitListener : platform::SecondNetworkInitListener {
        MobAdsNetwork& m;
        explicit InitListener(MobAdsNetwork& owner) : m(owner) {}
        void OnInitializationComplete() override;
        void OnInitializationFailed(platform::SecondNetworkInitError, const std::string&) override;
    };
    struct LoadListener : platform::SecondNetworkLoadListener {
        MobAdsNetwork& m;
        explicit LoadListener(MobAdsNetwork& owner) : m(owner) {}
        void OnAdLoaded(const std::string&) override;
        void OnAdFailedToLoad(const std::string&, platform::SecondNetworkLoadError, const std::string&) override;
    };
    struct ShowListener : platform::SecondNetworkShowListener {
        MobAdsNetwork& m;
        explicit ShowListener(MobAdsNetwork& owner) : m(owner) {}
        void OnShowFailure(const std::string&, platform::SecondNetworkShowError, const std::string&) override;
        void OnShowStart(const std::string&) override;
        void OnShowClick(const std::string&) override;
        void OnShowComplete(const std::string&, platform::SecondNetworkCompletion) override;
    };
    /// The primary SDK's initialisation has been started and not yet answered.
    bool initializeStarted_ = false;
    /// The overlay's countdown (DelayForAd) is running.
    bool countingDown_ = false;
    /// One full-screen ad of the game's own per occasion: a scene change (counted here, one
    /// per scene load) or a return to the game. An app-open ad on a return during the
    /// interstitial's countdown takes the scene change's turn: the interstitial is dropped,
    /// not queued. (The return that an ad's own close makes is no occasion: `isAdClosed`.)
    uint64_t sceneChanges_ = 1;
    /// The scene change in which the interstitial countdown was asked for, and the one in
    /// which an app-open ad last took the screen (0: never).
    uint64_t interstitialAskedIn_ = 0, appOpenShownIn_ = 0;
    /// The interstitial at the end of the countdown would come right after an app-open ad
    /// of the same scene change (or over one): it is dropped with one line.
    bool InterstitialComesTooLate();
    /// Loads on their way, one per format, so a second request waits for the first.
    struct Loading {
        bool interstitial = false, rewarded = false, rewardedInterstitial = false, appOpen = false;
    } loading_;
    std::unique_ptr<InitListener> initListener_;
    std::unique_ptr<LoadListener> loadListener_;
    std::unique_ptr<ShowListener> showListener_;
};

}  // namespace sizzle
