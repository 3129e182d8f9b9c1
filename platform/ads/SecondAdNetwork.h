// Stand-in for the second ad network: initialise with a game id, then load and show placements.
#pragma once

#include <memory>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <utility>

#include "platform/ads/AdScreen.h"
#include "platform/ads/AdsSimSettings.h"
#include "platform/ads/AliveToken.h"
#include "platform/ads/SecondNetworkListeners.h"
#include "platform/common/MainThreadQueue.h"
#include "platform/network/NetworkReachability.h"

namespace platform {

/// Placements are plain names; a load makes one ready, a show uses it up. Listeners may be
/// null (nothing is reported) and are never called after they are destroyed. Every callback
/// comes from the queue: initialisation after initLatency, loads after loadLatency, show
/// failures and show start on the next frame, completion when the ad leaves the screen
/// (Completed when it ran to its end, Skipped when the player closed it early). The queue,
/// settings, reachability and screen must outlive the network.
class SecondAdNetwork {
  public:
    SecondAdNetwork(MainThreadQueue& queue, const AdsSimSettings& settings,
                    const NetworkReachability& network, AdScreen& screen);
    SecondAdNetwork(const SecondAdNetwork&) = delete;
    SecondAdNetwork& operator=(const SecondAdNetwork&) = delete;

    bool IsSupported() const { return settings_.secondNetworkSupported; }
    bool IsInitialized() const { return initialized_; }
    bool TestMode() const { return testMode_; }
    /// Fails (through the listener) when unsupported, with an empty game id, offline, or
    /// when the settings say initialisation fails.
    void Initialize(const std::string& gameId, bool testMode, SecondNetworkInitListener* listener);
    /// Fails when not initialised, offline when the answer comes, or on no fill.
    void Load(const std::string& placementId, SecondNetworkLoadListener* listener);
    /// Fails when not initialised, the placement is not loaded, offline, another full-screen
    /// ad is on screen, or by the show failure rate.
    void Show(const std::string& placementId, SecondNetworkShowListener* listener);
    bool IsReady(const std::string& placementId) const { return ready_.count(placementId) > 0; }

  private:
    template <class Error>
    using Failure = std::pair<Error, std::string>;
    std::optional<Failure<SecondNetworkInitError>> InitFailure(const std::string& gameId) const;
    std::optional<Failure<SecondNetworkLoadError>> LoadFailure(const std::string& placementId);

    MainThreadQueue& queue_;
    const AdsSimSettings& settings_;
    const NetworkReachability& network_;
    AdScreen& screen_;
    std::mt19937 rng_;
    bool initialized_ = false;
    bool testMode_ = false;
    std::set<std::string> ready_;
    AliveToken life_;
};

}  // namespace platform
