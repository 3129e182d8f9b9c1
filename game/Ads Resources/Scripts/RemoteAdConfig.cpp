// The remote ad switches: which placements may show, as the operators set them remotely.
#include "game/Ads Resources/Scripts/RemoteAdConfig.h"

#include <spdlog/spdlog.h>

#include "engine/core/GameObject.h"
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
            // Registered again every round while nothing has arrived, as the service asks
            // handlers to be; each update runs every registered handler.
            Ref<RemoteAdConfig> self = this;
            analytics->Remote().AddUpdatedHandler([self] {
                if (RemoteAdConfig* me = self.Get()) me->OnRemoteConfigUpdated();
            });
        }
        if (connectionBuild) co_return;
    }
    co_await WaitSeconds{15};
    StartRoutine(EstablishRemoteConnection());
}

void RemoteAdConfig::OnRemoteConfigUpdated() {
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
    StopAllRoutines();
}

}  // namespace sizzle
