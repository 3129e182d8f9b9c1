// Gathers the player's privacy consent before ads start: update info, then the form if needed.
#pragma once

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

    /// Updates consent info, then, when the status is required and a form is available,
    /// loads and shows the form; then calls `onComplete` exactly once, with the first error
    /// text met or with none. Read the outcome from ConsentSdk::Status(). A call while a
    /// gather is running is answered at once (next frame) with an error.
    void GatherConsent(std::function<void(std::optional<std::string> error)> onComplete);
    bool IsGathering() const { return static_cast<bool>(onComplete_); }

  private:
    void Finish(std::optional<std::string> error);

    ConsentSdk& sdk_;
    std::function<void(std::optional<std::string>)> onComplete_;
    std::unique_ptr<ConsentForm> form_;
    AliveToken life_;
};

}  // namespace platform
