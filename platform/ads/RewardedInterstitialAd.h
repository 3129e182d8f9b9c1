// A rewarded interstitial of the primary ads SDK: a skippable full-screen ad that pays a reward.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/ads/FullScreenAd.h"

namespace platform {

class RewardedInterstitialAd final : public FullScreenAd {
  public:
    using LoadCallback = std::function<void(std::unique_ptr<RewardedInterstitialAd> ad,
                                            std::optional<AdError> error)>;

    /// Loads an ad for `unitId`; `done` runs once, after the load latency, with the ad (the
    /// caller owns it) or with an error.
    static void Load(AdsSdk& sdk, const std::string& unitId, const AdRequest&, LoadCallback done) {
        StartLoad(sdk, AdFormat::RewardedInterstitial, unitId,
                  [&sdk, unitId, done = std::move(done)](std::optional<AdError> error) {
                      if (error) return done(nullptr, std::move(error));
                      done(std::unique_ptr<RewardedInterstitialAd>(
                               new RewardedInterstitialAd(sdk, unitId)),
                           std::nullopt);
                  });
    }

    /// Shows the ad; `onUserEarnedReward` runs just before closed when the player watched it
    /// to its end (and the simulator grants rewards).
    void Show(std::function<void(const AdReward&)> onUserEarnedReward) {
        ShowAd(std::move(onUserEarnedReward));
    }

  private:
    RewardedInterstitialAd(AdsSdk& sdk, std::string unitId)
        : FullScreenAd(sdk, AdFormat::RewardedInterstitial, std::move(unitId)) {}
};

}  // namespace platform
