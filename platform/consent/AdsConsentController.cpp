// Gathers the player's privacy consent before ads start: update info, then the form if needed.
#include "platform/consent/AdsConsentController.h"

#include <spdlog/spdlog.h>

namespace platform {

// Runs a gather as a chain of queued callbacks, each step started from the answer to the one
// before: info update, form load, form shown. A set onComplete_ marks the gather as running, and
// attempt_ numbers it so that answers to an ended gather are dropped. The two service steps run
// against a time limit, and whichever step ends the chain does so through Finish.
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
    // An empty callback becomes a no-op, because an empty onComplete_ would read as no gather
    // running and the answers would be dropped.
    onComplete_ = onComplete ? std::move(onComplete) : [](std::optional<std::string>) {};
    const uint64_t attempt = ++attempt_;
    StartTimeLimit("the consent information update");
    sdk_.RequestInfoUpdate(requestParams, life_.Guard([this, attempt](std::optional<std::string> error) {
        if (!Answered(attempt)) return;
        if (error) return Finish(std::move(error));
        if (sdk_.Status() != ConsentStatus::Required || !sdk_.IsConsentFormAvailable())
            return Finish(std::nullopt);
        // The load gets a fresh limit: an update answered after 4 s and a load answered after
        // another 4 s both pass.
        StartTimeLimit("the consent form");
        sdk_.LoadForm(life_.Guard(
            [this, attempt](std::unique_ptr<ConsentForm> form, std::optional<std::string> error) {
                if (!Answered(attempt)) return;
                if (error) return Finish(std::move(error));
                // The form stays with the controller until the next gather, so it outlives its own
                // callback.
                form_ = std::move(form);
                form_->Show(life_.Guard([this, attempt](std::optional<std::string> error) {
                    if (attempt == attempt_ && IsGathering()) Finish(std::move(error));
                }));
            }));
    }));
}

// `what` is held as a bare pointer until the limit fires, so pass a string literal.
void AdsConsentController::StartTimeLimit(const char* what) {
    const uint64_t attempt = attempt_;
    timeLimitTask_ = sdk_.Queue().Post(kServiceAnswerSeconds, life_.Guard([this, attempt, what] {
        if (attempt != attempt_ || !IsGathering()) return;
        timeLimitTask_ = 0;
        Finish("The consent service did not answer " + std::string(what) + " within " +
               std::to_string(static_cast<int>(kServiceAnswerSeconds)) +
               " s; going on without consent, asking again at the next start.");
    }));
}

// Also stops the step's limit, so call it first in an answer, before StartTimeLimit overwrites
// timeLimitTask_.
bool AdsConsentController::Answered(uint64_t attempt) {
    if (attempt != attempt_ || !IsGathering()) return false;
    if (timeLimitTask_) sdk_.Queue().Cancel(timeLimitTask_);
    timeLimitTask_ = 0;
    return true;
}

// The callback is moved out and onComplete_ emptied before the call, so `done` may start a new
// gather at once.
void AdsConsentController::Finish(std::optional<std::string> error) {
    auto done = std::move(onComplete_);
    onComplete_ = nullptr;
    done(std::move(error));
}

}  // namespace platform
