// The remote ad switches: which placements may show, as the operators set them remotely.
#include "game/Ads Resources/Scripts/RemoteAdConfig.h"

#include <spdlog/spdlog.h>

#include "engine/core/GameObject.h"
#include "game/Ads Resources/Scripts/MobAdsNetwork.h"
#include "game/Services.h"
#include "platform/ads/AdsServices.h"
#include "platform/analytics/AnalyticsSdk.h"

namespace sizzle {

using namespace engine;

Ref<RemoteAdConfig> RemoteAdConfig::instance;

void RemoteAdConfig::Awake() {
    KeepAcrossLoads(gameObject());
    if (instance && instance.Get() != this) {
        Destroy(gameObject());
        return;
    }
    instance = this;
}

void RemoteAdConfig::Start() {
    if (instance.Get() != this) return;
    BannerHandler = BannerHandlerB2 = CustomBannerHandler = InterstitialHandler = OpenAppHandler = "true";
    StartRoutine(EstablishRemoteConnection());
}

void RemoteAdConfig::Update() {
    auto* analytics = Services::Get().analytics;
    auto* ads = Services::Get().ads;
    bool online = !ads || ads->network.IsReachable();
    if (analytics && !analytics->IsInitialized() && online) analytics->Initialize();
}

Routine RemoteAdConfig::EstablishRemoteConnection() {
    co_await WaitSeconds{2};
    if (!connectionBuild) {
        auto* analytics = Services::Get().analytics;
        if (analytics && analytics->IsInitialized()) {
            platform::RemoteConfig& remote = analytics->Remote();
            if (!handlerRegistered_) {
                // One handler is enough: every later update runs it.
                handlerRegistered_ = true;
                Ref<RemoteAdConfig> self = this;
                remote.AddUpdatedHandler([self] {
                    if (RemoteAdConfig* me = self.Get()) me->OnRemoteConfigUpdated();
                });
            }
            // The values may have come before we listened (after an offline start the
            // service fetches as soon as the network is back): read what is there.
            if (remote.UpdateCount() > 0) ReadSwitches();
        }
        if (connectionBuild) co_return;
    }
    co_await WaitSeconds{15};
    StartRoutine(EstablishRemoteConnection());
}

void RemoteAdConfig::OnRemoteConfigUpdated() {
    ReadSwitches();
    StopAllRoutines();
}

void RemoteAdConfig::ReadSwitches() {
    connectionBuild = true;
    auto* analytics = Services::Get().analytics;
    if (!analytics) return;
    auto& remote = analytics->Remote();
    BannerHandler = remote.GetString("bannerDisplay", "true");
    BannerHandlerB2 = remote.GetString("bannerDisplayB2", "true");
    CustomBannerHandler = remote.GetString("customBannerDisplay", "true");
    InterstitialHandler = remote.GetString("interstitialDisplay", "true");
    OpenAppHandler = remote.GetString("openAppDisplay", "true");
    spdlog::debug("Remote ad switches: banner={} bannerB2={} custom={} interstitial={} openApp={}", BannerHandler,
                  BannerHandlerB2, CustomBannerHandler, InterstitialHandler, OpenAppHandler);
    // A banner already on screen goes when its switch turns off.
    if (MobAdsNetwork* ads = MobAdsNetwork::instance.Get()) ads->ApplyRemoteSwitches();
}

}  // namespace sizzle
