// Gathers the player's privacy consent before ads start: update info, then the form if needed.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/ads/AliveToken.h"
#include "platform/consent/ConsentForm.h"
#include "platform/consent/ConsentSdk.h"

namespace platform {

/// Owned by the ad manager; the consent SDK must outlive it. Destroying the controller while
/// it gathers drops the pending completion.
class AdsConsentController {
  public:
    explicit AdsConsentController(ConsentSdk& sdk) : sdk_(sdk) {}

    /// Options passed to every info update (debug geography, test devices, age tag).
    ConsentRequestParams requestParams;

    /// Real seconds the consent service has to answer an info update or a form load. A
    /// service silent for longer ends the gather with an error (the game then plays without
    /// ads, records no answer, so the next start asks again); its late answer is ignored.
    /// The player's own time on a shown form is not limited.
    static constexpr double kServiceAnswerSeconds = 5.0;

    /// Updates consent info, then, when the status is required and a form is available,
    /// loads and shows the form; then calls `onComplete` exactly once, with the first error
    /// text met or with none. Read the outcome from ConsentSdk::Status(). A call while a
    /// gather is running is answered at once (next frame) with an error.
    void GatherConsent(std::function<void(std::optional<std::string> error)> onComplete);
    bool IsGathering() const { return static_cast<bool>(onComplete_); }

  private:
    void Finish(std::optional<std::string> error);
    /// Starts the service's time limit for the step `what` of the running gather.
    void StartTimeLimit(const char* what);
    /// The service answered the step of gather `attempt`: false when that answer is late
    /// (the time limit ended the gather, or another gather runs now) and must be ignored.
    bool Answered(uint64_t attempt);

    uint64_t attempt_ = 0;
    uint64_t timeLimitTask_ = 0;
    ConsentSdk& sdk_;
    std::function<void(std::optional<std::string>)> onComplete_;
    std::unique_ptr<ConsentForm> form_;
    AliveToken life_;
};

}  // namespace platform
