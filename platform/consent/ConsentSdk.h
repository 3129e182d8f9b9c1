// Stand-in for the consent SDK of the primary ads SDK: status, info updates, the form.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ads/AdsSimSettings.h"
#include "platform/ads/AliveToken.h"
#include "platform/common/MainThreadQueue.h"
#include "platform/network/NetworkReachability.h"

namespace platform {

class ConsentForm;

/// The numbers are the ones the game stores and compares.
enum class ConsentStatus { Unknown = 0, NotRequired = 1, Required = 2, Obtained = 3 };

/// Options of an info update.
struct ConsentRequestParams {
    bool tagForUnderAgeOfConsent = false;  ///< such a player is never offered the form
    int debugGeography = 0;                ///< 0 off, 1 inside the consent region, 2 outside it
    std::vector<std::string> testDeviceHashedIds;
};

/// The status on record at launch comes from the settings (`consentStatus`): the simulator
/// keeps no file of its own, so `--consent 3` plays a launch after consent was obtained in an
/// earlier run. Every result arrives through the queue. The queue, settings and reachability
/// must outlive the SDK.
class ConsentSdk {
  public:
    ConsentSdk(MainThreadQueue& queue, const AdsSimSettings& settings,
               const NetworkReachability& network);
    ConsentSdk(const ConsentSdk&) = delete;
    ConsentSdk& operator=(const ConsentSdk&) = delete;

    ConsentStatus Status() const { return status_; }
    /// After consentLatency: offline gives an error text and changes nothing. Otherwise an
    /// unknown status becomes required or not required (by the debug geography, else by the
    /// `consentRequired` setting), a known one stays, and the form becomes available unless
    /// consent is not required or the player is tagged under the age of consent.
    void RequestInfoUpdate(const ConsentRequestParams& params,
                           std::function<void(std::optional<std::string> error)> onResult);
    bool IsConsentFormAvailable() const { return formAvailable_; }
    /// After consentLatency, a form the caller owns, or an error text (offline, no form available).
    void LoadForm(
        std::function<void(std::unique_ptr<ConsentForm> form, std::optional<std::string> error)>
            onResult);

    /// Records the player's choice; the form calls it, a debug menu may too.
    void SetStatus(ConsentStatus status) { status_ = status; }
    MainThreadQueue& Queue() { return queue_; }
    const AdsSimSettings& Settings() const { return settings_; }
    const AliveToken& Life() const { return life_; }

  private:
    MainThreadQueue& queue_;
    const AdsSimSettings& settings_;
    const NetworkReachability& network_;
    ConsentStatus status_ = ConsentStatus::Unknown;
    bool formAvailable_ = false;
    AliveToken life_;
};

}  // namespace platform
