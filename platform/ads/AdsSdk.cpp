// Stand-in for the primary ads SDK: start-up, loads with latency and fill, the banner list.
#include "platform/ads/AdsSdk.h"

#include <spdlog/spdlog.h>

#include <algorithm>

namespace platform {

// Imitates an ads SDK by answering each request later, from a task on the main-thread queue, so
// that no callback runs inside the call that asked for it. The tasks use this object and therefore
// go through life_. Fill and show failures draw from one generator seeded by the settings, so the
// same seed with the same order of calls repeats the same results.
AdsSdk::AdsSdk(MainThreadQueue& queue, const AdsSimSettings& settings,
               const NetworkReachability& network, AdScreen& screen)
    : queue_(queue), settings_(settings), network_(network), screen_(screen), rng_(settings.seed) {}

void AdsSdk::Initialize(std::function<void(const AdsInitStatus&)> onComplete) {
    spdlog::debug("Ads simulator: primary SDK initialisation requested");
    queue_.Post(settings_.initLatency, life_.Guard([this, onComplete = std::move(onComplete)] {
        AdsInitStatus status;
        if (network_.IsReachable()) {
            // Set only on success; a failed call leaves the flag as it was, and Initialize may be
            // called again.
            initialized_ = true;
            status = {true, "Primary ads SDK ready."};
        } else {
            status = {false, "Primary ads SDK could not start: no network connection."};
        }
        spdlog::debug("Ads simulator: {}", status.description);
        InvokeCopy(onComplete, status);
    }));
}

void AdsSdk::RunOnMainThread(std::function<void()> task) {
    queue_.Post(0, life_.Guard(std::move(task)));
}

void AdsSdk::SimulateLoad(AdFormat format, const std::string& unitId,
                          std::function<void(std::optional<AdError>)> done) {
    spdlog::debug("Ads simulator: {} load requested for unit {}", FormatName(format), unitId);
    // Connection and fill are decided when the answer comes back, so an offline period that
    // starts during a load fails it, as a dropped request would.
    queue_.Post(settings_.loadLatency, life_.Guard([this, format, unitId, done = std::move(done)] {
        std::optional<AdError> error;
        if (unitId.empty()) {
            error = AdError{AdError::InvalidRequest, "Invalid request: the ad unit id is empty."};
        } else if (!network_.IsReachable()) {
            // The draw lies in [0, 1), so a rate of 1 always fills and 0 never does; at 0.5 a draw
            // of 0.5 already fails. An empty id or a lost connection is settled earlier and uses
            // up no random number.
            error = AdError{AdError::Network, "Network error: no connection."};
        } else if (std::uniform_real_distribution<double>(0, 1)(rng_) >=
                   settings_.FillRateFor(format)) {
            error = AdError{AdError::NoFill, "No fill: no ad to show for unit " + unitId + "."};
        }
        InvokeCopy(done, error);
    }));
}

bool AdsSdk::DrawShowFailure() {
    // With the strict comparison a rate of 0 never fails a show and 1 always does.
    return std::uniform_real_distribution<double>(0, 1)(rng_) < settings_.showFailRate;
}

// The list keeps bare pointers and owns nothing, so a banner has to be removed before it is
// destroyed.
void AdsSdk::AddBanner(const BannerView* banner) {
    banners_.push_back(banner);
}

void AdsSdk::RemoveBanner(const BannerView* banner) {
    // Removes every entry of this banner, and changes nothing if it was not listed.
    banners_.erase(std::remove(banners_.begin(), banners_.end(), banner), banners_.end());
}

}  // namespace platform
