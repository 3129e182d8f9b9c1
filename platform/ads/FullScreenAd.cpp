// What every full-screen ad of the primary SDK shares: show once, open, stay on screen, close.
#include "platform/ads/FullScreenAd.h"

#include <spdlog/spdlog.h>

#include "platform/ads/AdsSdk.h"

namespace platform {
namespace {

// Revenue per impression in micro-units: fixed per format so logs are reproducible.
int64_t ValueMicros(AdFormat format) {
    // With a million micro-units to the unit, 12000 is 0.012 per impression.
    switch (format) {
        case AdFormat::Rewarded:
            return 12000;
        case AdFormat::RewardedInterstitial:
            return 9000;
        case AdFormat::Interstitial:
            return 6000;
        default:
            return 3000;
    }
}

}  // namespace

FullScreenAd::FullScreenAd(AdsSdk& sdk, AdFormat format, std::string unitId)
    : sdk_(sdk), sdkAlive_(sdk.Life().Handle()), format_(format), unitId_(std::move(unitId)) {
    response_ = std::string("Simulated ") + FormatName(format_) + " response for unit " + unitId_ +
                " from the primary network";
}

FullScreenAd::~FullScreenAd() {
    Destroy();
}

void FullScreenAd::StartLoad(AdsSdk& sdk, AdFormat format, const std::string& unitId,
                             std::function<void(std::optional<AdError>)> done) {
    sdk.SimulateLoad(format, unitId, std::move(done));
}

// Safe to repeat, as when the destructor follows an explicit call. The screen is reached through
// sdk_, so it is asked to remove the ad only while the SDK lives; a screenId_ of 0 means the ad
// holds no screen.
void FullScreenAd::Destroy() {
    if (destroyed_) return;
    destroyed_ = true;
    life_.Reset();
    if (screenId_ && !sdkAlive_.expired()) sdk_.Screen().Remove(screenId_);
    screenId_ = 0;
}

void FullScreenAd::Post(std::function<void()> fire) {
    // Even with no delay the event goes through the queue, so handlers do not run inside ShowAd.
    // The guard drops it if the ad is destroyed first.
    if (!sdkAlive_.expired()) sdk_.Queue().Post(0, life_.Guard(std::move(fire)));
}

void FullScreenAd::FailToOpen(int code, std::string message) {
    spdlog::debug("Ads simulator: {} {} failed to open: {}", FormatName(format_), unitId_, message);
    Post([this, error = AdError{code, std::move(message)}] {
        InvokeCopy(events.onFailedToOpen, error);
    });
}

void FullScreenAd::ShowAd(std::function<void(const AdReward&)> onReward) {
    if (destroyed_ || sdkAlive_.expired()) {
        spdlog::warn("A destroyed {} ad was shown; ignored", FormatName(format_));
        return;
    }
    // The refusals return before shown_ is set, so an ad that met a busy screen or a failed draw
    // can be shown again later.
    if (shown_) return FailToOpen(AdError::AlreadyShown, "The ad has already been shown.");
    AdScreen& screen = sdk_.Screen();
    if (screen.IsBusy())
        return FailToOpen(AdError::ScreenBusy, "Another full-screen ad is already showing.");
    // Drawn last, so a show refused for another reason uses up no draw.
    if (sdk_.DrawShowFailure())
        return FailToOpen(AdError::Internal, "The ad could not be displayed.");

    shown_ = true;
    // Fixed when the ad opens: changing grantReward while it is on screen does not affect its
    // reward.
    bool rewards = (format_ == AdFormat::Rewarded || format_ == AdFormat::RewardedInterstitial) &&
                   sdk_.Settings().grantReward;
    screenId_ = screen.Open(
        {format_, unitId_, "primary", sdk_.Settings().adSeconds,
         life_.Guard([this, rewards, onReward = std::move(onReward)](bool watchedToEnd) {
             OnScreenClosed(watchedToEnd, rewards, onReward);
         }),
         life_.Guard([this] { InvokeCopy(events.onClicked); })});
    // Each event has its own guard, so if the opened handler destroys the ad, the events still
    // waiting are dropped.
    Post([this] { InvokeCopy(events.onOpened); });
    Post([this] { InvokeCopy(events.onImpression); });
    Post([this] { InvokeCopy(events.onPaid, AdValue{ValueMicros(format_), "USD"}); });
}

void FullScreenAd::OnScreenClosed(bool watchedToEnd, bool rewards,
                                  const std::function<void(const AdReward&)>& onReward) {
    // Cleared before any handler runs, so that a Destroy from inside one does not ask the screen
    // to remove an ad that has already closed.
    screenId_ = 0;
    if (rewards && watchedToEnd && onReward) {
        // The reward handler may destroy this ad; then closed must not follow.
        auto alive = life_.Handle();
        InvokeCopy(onReward, AdReward{});
        // The handle is a local copy, so it can be tested even when the handler has deleted this
        // object; reading `events` then would touch freed memory.
        if (alive.expired()) return;
    }
    InvokeCopy(events.onClosed);
}

}  // namespace platform
