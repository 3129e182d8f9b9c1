// Gathers the player's privacy consent before ads start: update info, then the form if needed.
#include "platform/consent/AdsConsentController.h"

#include <spdlog/spdlog.h>

namespace platform {

void AdsConsentController::GatherConsent(
    std::function<void(std::optional<std::string> error)> onComplete) {
    if (IsGathering()) {
        spdlog::warn("Consent is already being gathered; the second request gets an error");
        sdk_.Queue().Post(0, life_.Guard([onComplete = std::move(onComplete)] {
            InvokeCopy(onComplete,
                       std::optional<std::string>("Consent is already being gathered."));
        }));
        return;
    }
    onComplete_ = onComplete ? std::move(onComplete) : [](std::optional<std::string>) {};
    sdk_.RequestInfoUpdate(requestParams, life_.Guard([this](std::optional<std::string> error) {
        if (error) return Finish(std::move(error));
        if (sdk_.Status() != ConsentStatus::Required || !sdk_.IsConsentFormAvailable())
            return Finish(std::nullopt);
        sdk_.LoadForm(life_.Guard(
            [this](std::unique_ptr<ConsentForm> form, std::optional<std::string> error) {
                if (error) return Finish(std::move(error));
                // The form stays with the controller until the next gather, so it outlives its own
                // callback.
                form_ = std::move(form);
                form_->Show(life_.Guard(
                    [this](std::optional<std::string> error) { Finish(std::move(error)); }));
            }));
    }));
}

void AdsConsentController::Finish(std::optional<std::string> error) {
    auto done = std::move(onComplete_);
    onComplete_ = nullptr;
    done(std::move(error));
}

}  // namespace platform
