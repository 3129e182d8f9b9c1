// The consent form, which the simulated player accepts, refuses or dismisses with an error.
#include "platform/consent/ConsentForm.h"

#include <spdlog/spdlog.h>

#include "platform/consent/ConsentSdk.h"

namespace platform {

ConsentForm::ConsentForm(ConsentSdk& sdk) : sdk_(sdk), sdkAlive_(sdk.Life().Handle()) {}

void ConsentForm::Show(std::function<void(std::optional<std::string> error)> onDismissed) {
    if (sdkAlive_.expired()) {
        spdlog::warn("A consent form was shown after its SDK was gone; ignored");
        return;
    }
    MainThreadQueue& queue = sdk_.Queue();
    if (shown_) {
        queue.Post(0, life_.Guard([onDismissed = std::move(onDismissed)] {
            InvokeCopy(onDismissed,
                       std::optional<std::string>("This consent form has already been shown."));
        }));
        return;
    }
    shown_ = true;
    using Action = AdsSimSettings::ConsentFormAction;
    queue.Post(sdk_.Settings().consentFormSeconds,
               life_.Guard([this, onDismissed = std::move(onDismissed)] {
                   if (sdkAlive_.expired()) return;
                   std::optional<std::string> error;
                   switch (sdk_.Settings().consentForm) {
                       case Action::Accept:
                           sdk_.SetStatus(ConsentStatus::Obtained);
                           break;
                       case Action::Refuse:
                           break;
                       case Action::DismissWithError:
                           error = "The consent form was dismissed with an error.";
                           break;
                   }
                   InvokeCopy(onDismissed, error);
               }));
}

}  // namespace platform
