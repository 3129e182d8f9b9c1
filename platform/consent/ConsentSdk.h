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

/// The status on record at launch is the player's answer kept in `consentRecordFile` by an
/// earlier launch; without one (no file, or a damaged one: kept aside as
/// "<record>.damaged-<UTC timestamp>" with one warning) it comes from the
/// settings (`consentStatus`), so `--consent 3` plays a launch after consent was obtained in
/// an earlier run. Once the player has refused, the SDK offers no form again (in this launch
/// or a later one): the refusal stands until the record is removed. Every result arrives
/// through the queue. The record is written with engine::WriteFileAtomically, so no crash or
/// power cut leaves it damaged. The queue, settings and reachability must outlive the SDK.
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
    /// The player answered a form: accepting makes the status obtained, refusing leaves it
    /// and withdraws the form. Either answer is kept in the record file for later launches.
    void RecordAnswer(bool accepted);
    /// A shown form waits for a person's answer (settings `consentForm` = ask).
    bool FormWaitingForAnswer() const { return asking_ != nullptr; }
    /// The person's answer to the waiting form (its buttons call this); the form's dismissal
    /// follows on the next frame. Without a waiting form it logs a warning and does nothing.
    void AnswerForm(bool accepted);
    MainThreadQueue& Queue() { return queue_; }
    const AdsSimSettings& Settings() const { return settings_; }
    const AliveToken& Life() const { return life_; }

  private:
    MainThreadQueue& queue_;
    const AdsSimSettings& settings_;
    const NetworkReachability& network_;
    friend class ConsentForm;
    void ReadRecord();
    void WriteRecord() const;

    ConsentStatus status_ = ConsentStatus::Unknown;
    bool formAvailable_ = false;
    bool refused_ = false;
    ConsentForm* asking_ = nullptr;
    AliveToken life_;
};

}  // namespace platform
