// An app-open ad of the primary ads SDK: a full-screen ad shown when the player comes back.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/ads/FullScreenAd.h"

namespace platform {

class AppOpenAd final : public FullScreenAd {
  public:
    using LoadCallback =
        std::function<void(std::unique_ptr<AppOpenAd> ad, std::optional<AdError> error)>;

    /// Loads an ad for `unitId`; `done` runs once, after the load latency, with the ad (the
    /// caller owns it) or with an error.
    static void Load(AdsSdk& sdk, const std::string& unitId, const AdRequest&, LoadCallback done) {
        StartLoad(sdk, AdFormat::AppOpen, unitId,
                  [&sdk, unitId, done = std::move(done)](std::optional<AdError> error) {
                      if (error) return done(nullptr, std::move(error));
                      done(std::unique_ptr<AppOpenAd>(new AppOpenAd(sdk, unitId)), std::nullopt);
                  });
    }

    void Show() { ShowAd(nullptr); }

  private:
    AppOpenAd(AdsSdk& sdk, std::string unitId)
        : FullScreenAd(sdk, AdFormat::AppOpen, std::move(unitId)) {}
};

}  // namespace platform
