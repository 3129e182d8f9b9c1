// What every full-screen ad of the primary SDK shares: show once, open, stay on screen, close.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/ads/AdTypes.h"
#include "platform/ads/AliveToken.h"

namespace platform {

class AdsSdk;

/// Base of InterstitialAd, RewardedAd, RewardedInterstitialAd and AppOpenAd, which the game
/// gets from their Load and owns. A shown ad takes the shared AdScreen; the SDK reports
/// opened, impression and paid on the next frame, and closed when the ad's time is up or the
/// player closes it (a rewarded ad pays its reward just before closed, and only when watched
/// to its end). A show that cannot happen reports failed-to-open instead. After Destroy (or
/// deletion) no event arrives and the ad leaves the screen; a handler may delete its own ad.
class FullScreenAd {
  public:
    virtual ~FullScreenAd();
    FullScreenAd(const FullScreenAd&) = delete;
    FullScreenAd& operator=(const FullScreenAd&) = delete;

    FullScreenAdEvents events;

    /// True until the ad has been shown once or destroyed.
    bool CanShowAd() const { return !shown_ && !destroyed_; }
    void Destroy();
    /// The SDK's description of the response that filled this ad, for the game's log.
    const std::string& ResponseDescription() const { return response_; }
    const std::string& UnitId() const { return unitId_; }
    AdFormat Format() const { return format_; }

  protected:
    FullScreenAd(AdsSdk& sdk, AdFormat format, std::string unitId);
    /// Runs the simulated load for a subclass's Load.
    static void StartLoad(AdsSdk& sdk, AdFormat format, const std::string& unitId,
                          std::function<void(std::optional<AdError>)> done);
    /// Shows the ad; `onReward` (may be empty) is called for a rewarded ad watched to its end.
    void ShowAd(std::function<void(const AdReward&)> onReward);

  private:
    void Post(std::function<void()> fire);
    void FailToOpen(int code, std::string message);
    void OnScreenClosed(bool watchedToEnd, bool rewards,
                        const std::function<void(const AdReward&)>& onReward);

    AdsSdk& sdk_;
    std::weak_ptr<const bool> sdkAlive_;
    AdFormat format_;
    std::string unitId_;
    std::string response_;
    bool shown_ = false;
    bool destroyed_ = false;
    uint64_t screenId_ = 0;
    AliveToken life_;
};

}  // namespace platform
