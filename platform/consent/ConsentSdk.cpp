// Stand-in for the consent SDK of the primary ads SDK: status, info updates, the form.
#include "platform/consent/ConsentSdk.h"

#include <spdlog/spdlog.h>

#include <nlohmann/json.hpp>

#include "engine/core/OutsideFile.h"
#include "engine/core/OutsideJson.h"
#include "engine/store/DataFile.h"
#include "platform/consent/ConsentForm.h"

namespace platform {

// Simulates the consent service from a status, a refusal flag and a form-available flag. The
// status starts from the settings, is replaced by a usable record file, and an info update then
// settles an unknown one and works out whether a form may be offered. LoadForm hands out a form on
// that basis, and the player's answer comes back through RecordAnswer, which updates the flags and
// writes the record for the next launch.
ConsentSdk::ConsentSdk(MainThreadQueue& queue, const AdsSimSettings& settings,
                       const NetworkReachability& network)
    : queue_(queue), settings_(settings), network_(network) {
    if (settings.consentStatus < 0 || settings.consentStatus > 3)
        spdlog::warn("Consent status {} on record is not 0 to 3; starting as unknown",
                     settings.consentStatus);
    else
        status_ = static_cast<ConsentStatus>(settings.consentStatus);
    // Comes last so that a valid record replaces the status from the settings; otherwise that
    // status stands.
    ReadRecord();
}

void ConsentSdk::ReadRecord() {
    const auto& file = settings_.consentRecordFile;
    if (file.empty()) return;
    const engine::OutsideFile read = engine::ReadOutsideFile(file, engine::kSettingsFileMaxBytes);
    if (read.status == engine::OutsideFile::Status::Missing) return;  // never answered
    std::string why = read.why;
    if (read.status == engine::OutsideFile::Status::Read) {
        nlohmann::json doc = engine::ParseOutsideJson(read.bytes, why);
        const nlohmann::json* status = doc.is_object() && doc.contains("status") ? &doc["status"] : nullptr;
        const nlohmann::json* refused = doc.is_object() && doc.contains("refused") ? &doc["refused"] : nullptr;
        // {"status":3} passes with refused taken as false, while {"status":7} or a refused that is
        // not a boolean counts as damaged. The range is checked on the JSON number, before
        // get<int> could narrow it.
        if (status && status->is_number_integer() && *status >= 0 && *status <= 3 &&
            (!refused || refused->is_boolean())) {
            status_ = static_cast<ConsentStatus>(status->get<int>());
            refused_ = refused && refused->get<bool>();
            spdlog::info("Consent answer on record from an earlier launch: status {}{}", static_cast<int>(status_),
                         refused_ ? ", refused" : "");
            return;
        }
        if (why.empty()) why = "no status from 0 to 3 in it";
    }
    // Kept aside, so whatever answer it held can still be looked at, and so the next answer is
    // written to a clean file.
    std::string error;
    const std::optional<std::filesystem::path> aside = engine::KeepAside(file, error);
    spdlog::warn("Consent record '{}' is damaged ({}); {}; the player will be asked again", file.string(), why,
                 aside ? "kept it as '" + aside->string() + "'" : "could not keep it aside: " + error);
}

// A failed write is only logged: the answer still holds in memory for this launch.
void ConsentSdk::WriteRecord() const {
    const auto& file = settings_.consentRecordFile;
    if (file.empty()) return;
    const nlohmann::json doc = {{"status", static_cast<int>(status_)}, {"refused", refused_}};
    std::string error;
    if (!engine::WriteFileAtomically(file, doc.dump() + '\n', error))
        spdlog::error("Consent answer not kept in '{}': {}", file.string(), error);
}

// A refusal leaves the status alone: from Required the record reads {"refused":true,"status":2},
// and at the next launch refused_ keeps the form unavailable after an info update.
void ConsentSdk::RecordAnswer(bool accepted) {
    if (accepted) {
        status_ = ConsentStatus::Obtained;
        refused_ = false;
    } else {
        refused_ = true;
        formAvailable_ = false;
    }
    WriteRecord();
}

void ConsentSdk::AnswerForm(bool accepted) {
    if (!asking_) {
        spdlog::warn("A consent answer came with no form waiting for one; ignored");
        return;
    }
    // asking_ points to a live form, because the form clears it in Answer and in its destructor.
    asking_->Answer(accepted);
}

void ConsentSdk::RequestInfoUpdate(const ConsentRequestParams& params,
                                   std::function<void(std::optional<std::string> error)> onResult) {
    queue_.Post(settings_.consentLatency, life_.Guard([this, params,
                                                       onResult = std::move(onResult)] {
        // Checked on delivery, so a connection lost during the latency fails the request too.
        if (!network_.IsReachable()) {
            InvokeCopy(onResult, std::optional<std::string>(
                                     "Consent information update failed: no network connection."));
            return;
        }
        if (status_ == ConsentStatus::Unknown) {
            // Geography 1 forces required and 2 forces not required, even with consentRequired
            // set; other values follow the setting.
            bool required = params.debugGeography == 1 ||
                            (params.debugGeography != 2 && settings_.consentRequired);
            status_ = required ? ConsentStatus::Required : ConsentStatus::NotRequired;
        }
        // An Obtained status can leave the form available too; AdsConsentController skips it by
        // testing for Required first.
        formAvailable_ =
            status_ != ConsentStatus::NotRequired && !params.tagForUnderAgeOfConsent && !refused_;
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
            // formAvailable_ starts false, so a load before the first successful info update ends
            // here, as does one after a refusal.
            InvokeCopy(onResult, nullptr,
                       std::optional<std::string>("No consent form is available."));
        } else {
            InvokeCopy(onResult, std::make_unique<ConsentForm>(*this),
                       std::optional<std::string>());
        }
    }));
}

}  // namespace platform
