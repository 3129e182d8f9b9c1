// Stand-in for the consent SDK of the primary ads SDK: status, info updates, the form.
#include "platform/consent/ConsentSdk.h"

#include <spdlog/spdlog.h>

#include "platform/consent/ConsentForm.h"

namespace platform {

ConsentSdk::ConsentSdk(MainThreadQueue& queue, const AdsSimSettings& settings,
                       const NetworkReachability& network)
    : queue_(queue), settings_(settings), network_(network) {
    if (settings.consentStatus < 0 || settings.consentStatus > 3)
        spdlog::warn("Consent status {} on record is not 0 to 3; starting as unknown",
                     settings.consentStatus);
    else
        status_ = static_cast<ConsentStatus>(settings.consentStatus);
}

void ConsentSdk::RequestInfoUpdate(const ConsentRequestParams& params,
                                   std::function<void(std::optional<std::string> error)> onResult) {
    queue_.Post(settings_.consentLatency, life_.Guard([this, params,
                                                       onResult = std::move(onResult)] {
        if (!network_.IsReachable()) {
            InvokeCopy(onResult, std::optional<std::string>(
                                     "Consent information update failed: no network connection."));
            return;
        }
        if (status_ == ConsentStatus::Unknown) {
            bool required = params.debugGeography == 1 ||
                            (params.debugGeography != 2 && settings_.consentRequired);
            status_ = required ? ConsentStatus::Required : ConsentStatus::NotRequired;
        }
        formAvailable_ = status_ != ConsentStatus::NotRequired && !params.tagForUnderAgeOfConsent;
        spdlog::debug("Consent simulator: status {}, form {}", static_cast<int>(status_),
                      formAvailable_ ? "available" : "not available");
        InvokeCopy(onResult, std::optional<std::string>());
    }));
}

void ConsentSdk::LoadForm(
    std::function<void(std::unique_ptr<ConsentForm> form, std::optional<std::string> error)>
        onResult) {
    queue_.Post(settings_.consentLatency, life_.Guard([this, onResult = std::move(onResult)] {
        if (!network_.IsReachable()) {
            InvokeCopy(
                onResult, nullptr,
                std::optional<std::string>("Consent form failed to load: no network connection."));
        } else if (!formAvailable_) {
            InvokeCopy(onResult, nullptr,
                       std::optional<std::string>("No consent form is available."));
        } else {
            InvokeCopy(onResult, std::make_unique<ConsentForm>(*this),
                       std::optional<std::string>());
        }
    }));
}

}  // namespace platform
