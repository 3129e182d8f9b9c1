// Stand-in for the primary ads SDK: start-up, loads with latency and fill, the banner list.
#pragma once

#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "platform/ads/AdScreen.h"
#include "platform/ads/AdTypes.h"
#include "platform/ads/AdsSimSettings.h"
#include "platform/ads/AliveToken.h"
#include "platform/common/MainThreadQueue.h"
#include "platform/network/NetworkReachability.h"

namespace platform {

class BannerView;

/// The ad objects (BannerView, InterstitialAd, RewardedAd, RewardedInterstitialAd,
/// AppOpenAd) are made against one AdsSdk and deliver every callback through its queue, on
/// the main thread, on a later frame. Loads do not wait for Initialize. The queue, settings,
/// reachability and screen must outlive the SDK; ads may outlive it, and then stay silent.
class AdsSdk {
  public:
    AdsSdk(MainThreadQueue& queue, const AdsSimSettings& settings,
           const NetworkReachability& network, AdScreen& screen);
    AdsSdk(const AdsSdk&) = delete;
    AdsSdk& operator=(const AdsSdk&) = delete;

    /// Starts the SDK; `onComplete` runs once, initLatency seconds later. A real SDK may call
    /// it from a worker thread, so the game must hand its work to RunOnMainThread and touch no
    /// state in the completion itself. Offline, the status is not ready and IsInitialized stays
    /// false.
    void Initialize(std::function<void(const AdsInitStatus&)> onComplete);
    bool IsInitialized() const { return initialized_; }
    /// Runs `task` on the main thread during the next frame.
    void RunOnMainThread(std::function<void()> task);
    /// The game asks for ad events on the main thread; they always arrive there, via the queue.
    void SetRaiseEventsOnMainThread(bool onMainThread) { raiseOnMainThread_ = onMainThread; }
    bool RaisesEventsOnMainThread() const { return raiseOnMainThread_; }

    /// The banners that exist now (loaded or not), for the desktop to draw the visible ones.
    const std::vector<const BannerView*>& Banners() const { return banners_; }

    // Used by the ad types of this SDK.
    /// Runs a load of `format` for `unitId`: `done` runs after loadLatency with no error, or with
    /// an invalid-request (empty unit id), network (offline at that moment) or no-fill error.
    void SimulateLoad(AdFormat format, const std::string& unitId,
                      std::function<void(std::optional<AdError>)> done);
    /// One draw against the show failure rate.
    bool DrawShowFailure();
    MainThreadQueue& Queue() { return queue_; }
    const AdsSimSettings& Settings() const { return settings_; }
    AdScreen& Screen() { return screen_; }
    const AliveToken& Life() const { return life_; }
    void AddBanner(const BannerView* banner);
    void RemoveBanner(const BannerView* banner);

  private:
    MainThreadQueue& queue_;
    const AdsSimSettings& settings_;
    const NetworkReachability& network_;
    AdScreen& screen_;
    std::mt19937 rng_;
    bool initialized_ = false;
    bool raiseOnMainThread_ = false;
    std::vector<const BannerView*> banners_;
    AliveToken life_;
};

}  // namespace platform
