// Stand-in for the second ad network: initialise with a game id, then load and show placements.
#include "platform/ads/SecondAdNetwork.h"

#include <spdlog/spdlog.h>

namespace platform {
namespace {

// Simulates an ad network on the main-thread queue: initialisation and loads wait for a configured
// latency, then decide their outcome and report it to the caller's listener. A successful
// initialisation lets loads succeed, a successful load puts the placement in ready_, and a show
// takes it out again and hands the ad to the screen. Initialisation and load results change the
// network's state whether or not the listener still exists; a listener is called only while its
// life handle holds.
std::weak_ptr<const bool> HandleOf(const SecondNetworkListener* listener) {
    // A null listener gives an empty handle, which counts as expired, so the one expired() test
    // covers both a missing and a destroyed listener.
    return listener ? listener->ListenerLife().Handle() : std::weak_ptr<const bool>();
}

// The network's draws must not shift the primary SDK's, so it gets its own stream.
constexpr uint32_t kSeedSalt = 0x5eC0Du;

}  // namespace

// The settings are kept by reference and read at each decision, so a changed rate counts from the
// next draw; only the seed is used once, here.
SecondAdNetwork::SecondAdNetwork(MainThreadQueue& queue, const AdsSimSettings& settings,
                                 const NetworkReachability& network, AdScreen& screen)
    : queue_(queue),
      settings_(settings),
      network_(network),
      screen_(screen),
      rng_(settings.seed ^ kSeedSalt) {}

void SecondAdNetwork::Initialize(const std::string& gameId, bool testMode,
                                 SecondNetworkInitListener* listener) {
    // Set at once, not after the latency, and kept even when initialisation then fails.
    testMode_ = testMode;
    // The network's own state changes even when the listener is gone by then.
    queue_.Post(settings_.initLatency,
                life_.Guard([this, gameId, listener, handle = HandleOf(listener)] {
                    // Decided after the latency, so the reachability at that moment counts. A
                    // repeated call that fails sets initialized_ back to false.
                    auto failure = InitFailure(gameId);
                    initialized_ = !failure;
                    spdlog::debug("Ads simulator: second network initialisation {}",
                                  failure ? failure->second : "complete");
                    if (handle.expired()) return;
                    if (failure)
                        listener->OnInitializationFailed(failure->first, failure->second);
                    else
                        listener->OnInitializationComplete();
                }));
}

void SecondAdNetwork::Load(const std::string& placementId, SecondNetworkLoadListener* listener) {
    spdlog::debug("Ads simulator: second network load requested for placement {}", placementId);
    queue_.Post(settings_.loadLatency,
                life_.Guard([this, placementId, listener, handle = HandleOf(listener)] {
                    auto failure = LoadFailure(placementId);
                    // ready_ is a set, so loading a placement twice still allows only one show,
                    // and a failed reload leaves the earlier ad ready.
                    if (!failure) ready_.insert(placementId);
                    if (handle.expired()) return;
                    if (failure)
                        listener->OnAdFailedToLoad(placementId, failure->first, failure->second);
                    else
                        listener->OnAdLoaded(placementId);
                }));
}

auto SecondAdNetwork::InitFailure(const std::string& gameId) const
    -> std::optional<Failure<SecondNetworkInitError>> {
    using E = SecondNetworkInitError;
    // The first matching reason wins: an unsupported device with an empty game id reports
    // Unsupported.
    if (!IsSupported())
        return {{E::Unsupported, "This device is not supported by the second network."}};
    if (gameId.empty()) return {{E::InvalidArgument, "The game id is empty."}};
    if (!network_.IsReachable()) return {{E::Internal, "No network connection."}};
    if (!settings_.secondNetworkInitOk) return {{E::Internal, "Initialization failed."}};
    return std::nullopt;
}

auto SecondAdNetwork::LoadFailure(const std::string& placementId)
    -> std::optional<Failure<SecondNetworkLoadError>> {
    using E = SecondNetworkLoadError;
    // Tested when the answer is due, so a load requested too early still succeeds if
    // initialisation has finished by then.
    if (!initialized_) return {{E::NotInitialized, "The second network is not initialized."}};
    if (placementId.empty()) return {{E::InvalidArgument, "The placement id is empty."}};
    if (!network_.IsReachable()) return {{E::Timeout, "No network connection."}};
    // Drawn last, so the failures above use up no random number. With a fill rate of 0.7 a draw of
    // 0.69 fills and 0.7 does not; a rate of 0 never fills.
    if (std::uniform_real_distribution<double>(0, 1)(rng_) >= settings_.secondNetworkFillRate)
        return {{E::NoFill, "No fill for placement " + placementId + "."}};
    return std::nullopt;
}

void SecondAdNetwork::Show(const std::string& placementId, SecondNetworkShowListener* listener) {
    auto handle = HandleOf(listener);
    // Posting keeps the listener from being called from inside Show. The handle is tested when the
    // task runs, because the listener may be destroyed in between.
    auto report = [this, listener, handle](auto call) {
        queue_.Post(0, life_.Guard([listener, handle, call] {
            if (!handle.expired()) call(*listener);
        }));
    };
    auto fail = [&](SecondNetworkShowError error, std::string message) {
        spdlog::debug("Ads simulator: second network placement {} failed to show: {}", placementId,
                      message);
        report([placementId, error, message](SecondNetworkShowListener& l) {
            l.OnShowFailure(placementId, error, message);
        });
    };
    if (!initialized_)
        return fail(SecondNetworkShowError::NotInitialized,
                    "The second network is not initialized.");
    if (!IsReady(placementId))
        return fail(SecondNetworkShowError::NotReady,
                    "Placement " + placementId + " is not ready.");
    if (!network_.IsReachable())
        return fail(SecondNetworkShowError::NoConnection, "No network connection.");
    if (screen_.IsBusy())
        return fail(SecondNetworkShowError::AlreadyShowing,
                    "Another full-screen ad is already showing.");
    // Shares its random stream with the loads, so each show that gets this far shifts later fill
    // results.
    if (std::uniform_real_distribution<double>(0, 1)(rng_) < settings_.showFailRate)
        return fail(SecondNetworkShowError::VideoPlayerError, "The video could not be played.");

    // Every failure above returns before this, so the placement stays ready and can be shown again
    // without a new load.
    ready_.erase(placementId);
    auto onClose = [placementId, listener, handle](bool watchedToEnd) {
        if (handle.expired()) return;
        listener->OnShowComplete(placementId, watchedToEnd ? SecondNetworkCompletion::Completed
                                                           : SecondNetworkCompletion::Skipped);
    };
    auto onClick = [placementId, listener, handle] {
        if (!handle.expired()) listener->OnShowClick(placementId);
    };
    screen_.Open({AdFormat::Placement, placementId, "second", settings_.adSeconds,
                  life_.Guard(onClose), life_.Guard(onClick)});
    report([placementId](SecondNetworkShowListener& l) { l.OnShowStart(placementId); });
}

}  // namespace platform
