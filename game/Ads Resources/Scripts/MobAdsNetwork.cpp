// The game's one advertising service: its life, its start-up with consent, and the store page; each kind of ad has its own file beside this one.
#include "game/Ads Resources/Scripts/MobAdsNetwork.h"

#include <spdlog/spdlog.h>

#include "engine/core/Engine.h"
#include "engine/store/SettingsStore.h"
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

// Keeps one live ad manager reachable through a static reference and takes the game from its start
// scene to the main menu, with or without ads. Start begins the chain: consent already on record
// initialises the SDKs at once, then consent is gathered, and its callback either initialises or
// goes on without ads. When the primary SDK answers, InitComplete asks for the first ad of each
// format on the main thread. Start-up steps can be asked for more than once, so flags let each
// take effect once. Callbacks that may outlive the manager hold a Ref and test it before touching
// members.
Ref<MobAdsNetwork> MobAdsNetwork::instance;

// Each listener keeps a plain reference to this manager, so the manager owns them. They must exist
// before InitializeAds, which hands the second network a raw pointer to one.
MobAdsNetwork::MobAdsNetwork()
    : initListener_(std::make_unique<InitListener>(*this)),
      loadListener_(std::make_unique<LoadListener>(*this)),
      showListener_(std::make_unique<ShowListener>(*this)) {}

// Defined here because the header only forward-declares the ad classes, and unique_ptr needs the
// complete types to delete them.
MobAdsNetwork::~MobAdsNetwork() = default;

platform::AdsServices* MobAdsNetwork::Ads() { return Services::Get().ads; }

bool MobAdsNetwork::Online() const {
    auto* ads = Ads();
    return ads && ads->network.IsReachable();
}

// Without ad services, or with a status still unknown, the answer is no.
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
    // A later copy leaves before it registers a scene callback or builds a consent controller, so
    // scene changes are counted on the first copy alone.
    if (instance && instance.Get() != this) {
        Destroy(gameObject());
        return;
    }
    instance = this;
    Ref<MobAdsNetwork> self = this;
    // The count starts at 1, which leaves 0 free to mean "never" in appOpenShownIn_. The
    // interstitial and app-open code compare these numbers to tell whether two ads fall in the
    // same scene change.
    Engine::Current().sceneLoaded.push_back([self](const std::string&) {
        if (MobAdsNetwork* me = self.Get()) ++me->sceneChanges_;
    });
    if (auto* ads = Ads()) _consentController = std::make_unique<platform::AdsConsentController>(ads->consent);
}

void MobAdsNetwork::Start() {
    // A duplicate that still reaches Start must not begin a second round of consent.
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
            // The error does not decide by itself: the status read below does. If gathering fails
            // but consent was obtained earlier, ads are still initialised.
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
            // Offline, this repeats every five seconds until the network is reachable, because the
            // routine calls InitializeAds again.
            StartRoutine(InitializeWithTimeDelay());
        }
    }
    // Outside the block above, so the menu is scheduled even when offline. The flag keeps the
    // later retries from scheduling it again.
    if (!sceneLoadFirstTimeOnly) {
        sceneLoadFirstTimeOnly = true;
        StartRoutine(LoadMainMenu());
    }
}

Routine MobAdsNetwork::InitializeWithTimeDelay() {
    // One wait at a time: a second caller leaves here and the first one's retry serves both.
    if (initializedCalled) {
        co_await WaitRealSeconds{0};
        co_return;
    }
    initializedCalled = true;
    co_await WaitRealSeconds{5};
    // Cleared before the call, because a retry that is still offline starts this routine again and
    // would otherwise stop at the guard.
    initializedCalled = false;
    InitializeAds();
}

Routine MobAdsNetwork::LoadMainMenu() {
    co_await WaitRealSeconds{2};
    // Checked after the wait: if the game has left the splash scene meanwhile, for example through
    // LoadSceneWithoutAds, the player is not pulled back to the menu.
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
        // Loaded ahead of need: its status starts as Hide, so it stays out of sight until
        // ShowCustomBanner is called.
        me->RequestCustomBanner();
        me->RequestInterstitial1();
        me->CreateAndLoadRewardedAd();
        me->CreateAndLoadRewardedInterstitialAd();
        me->LoadAppOpenAd();
    });
}

// ---------------------------------------------------------------- store page

void MobAdsNetwork::RateUs() {
    std::string url = "market://details?id=" + PackageName;
    if (auto* browser = Services::Get().browser) browser->OpenUrl(url);
    else spdlog::info("Would open {}", url);
}

}  // namespace sizzle
