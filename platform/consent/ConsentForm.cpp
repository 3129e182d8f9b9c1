// The consent form, which the simulated player accepts, refuses or dismisses with an error.
#include "platform/consent/ConsentForm.h"

#include <spdlog/spdlog.h>

#include "platform/consent/ConsentSdk.h"

namespace platform {

// Turns one showing of the form into a recorded answer or an error text, reported by a queued
// callback. Depending on the settings, Show either posts a preset outcome or parks the callback in
// waiting_ and registers the form in sdk_.asking_, until AnswerForm leads to Answer. The form may
// outlive the SDK, so Show and the destructor test the weak sdkAlive_ before they touch sdk_.
ConsentForm::ConsentForm(ConsentSdk& sdk) : sdk_(sdk), sdkAlive_(sdk.Life().Handle()) {}

// Clears the SDK's pointer only when it is this form's, as another form may be the one waiting.
ConsentForm::~ConsentForm() {
    if (!sdkAlive_.expired() && sdk_.asking_ == this) sdk_.asking_ = nullptr;
}

void ConsentForm::Refuse(std::function<void(std::optional<std::string>)> onDismissed, std::string why) {
    sdk_.Queue().Post(0, life_.Guard([onDismissed = std::move(onDismissed), why = std::move(why)] {
        InvokeCopy(onDismissed, std::optional<std::string>(why));
    }));
}

void ConsentForm::Show(std::function<void(std::optional<std::string> error)> onDismissed) {
    if (sdkAlive_.expired()) {
        spdlog::warn("A consent form was shown after its SDK was gone; ignored");
        return;
    }
    if (shown_) return Refuse(std::move(onDismissed), "This consent form has already been shown.");
    using Action = AdsSimSettings::ConsentFormAction;
    if (sdk_.Settings().consentForm == Action::Ask) {
        // shown_ stays false here, so this form can still be shown once the other is gone.
        if (sdk_.asking_) return Refuse(std::move(onDismissed), "Another consent form is already on screen.");
        shown_ = true;
        waiting_ = std::move(onDismissed);
        sdk_.asking_ = this;
        spdlog::info("The consent form is on screen and waits for the player's answer");
        return;
    }
    shown_ = true;
    sdk_.Queue().Post(sdk_.Settings().consentFormSeconds,
                      life_.Guard([this, onDismissed = std::move(onDismissed)] {
                          if (sdkAlive_.expired()) return;
                          std::optional<std::string> error;
                          // The setting is read again when the delay ends. Ask gets here only if
                          // it was set after Show had taken the timed path, and it counts as
                          // accepted.
                          switch (sdk_.Settings().consentForm) {
                              case Action::Accept:
                              case Action::Ask:
                                  sdk_.RecordAnswer(true);
                                  break;
                              case Action::Refuse:
                                  sdk_.RecordAnswer(false);
                                  break;
                              case Action::DismissWithError:
                                  error = "The consent form was dismissed with an error.";
                                  break;
                          }
                          InvokeCopy(onDismissed, error);
                      }));
}

void ConsentForm::Answer(bool accepted) {
    // Cleared first, so a second AnswerForm before the next frame finds no form and only logs a
    // warning.
    sdk_.asking_ = nullptr;
    spdlog::info("The player {} the consent form", accepted ? "accepted" : "refused");
    sdk_.RecordAnswer(accepted);
    // The form leaves the screen now; its owner hears of it on the next frame, as from the SDK.
    sdk_.Queue().Post(0, life_.Guard([onDismissed = std::move(waiting_)] {
        InvokeCopy(onDismissed, std::optional<std::string>());
    }));
    waiting_ = nullptr;
}

}  // namespace platform
