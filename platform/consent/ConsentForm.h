// The consent form, which the simulated player accepts, refuses or dismisses with an error.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/ads/AliveToken.h"

namespace platform {

class ConsentSdk;

/// Made by ConsentSdk::LoadForm and owned by the caller. A form shows once. Destroying it
/// while shown drops its result: neither the status changes nor onDismissed is called.
class ConsentForm {
  public:
    explicit ConsentForm(ConsentSdk& sdk);
    ~ConsentForm();
    ConsentForm(const ConsentForm&) = delete;
    ConsentForm& operator=(const ConsentForm&) = delete;

    /// After consentFormSeconds, as the settings say: accept (status becomes obtained, no
    /// error), refuse (status unchanged, form withdrawn, no error) or an error text (status
    /// unchanged); with `ask` it waits, as long as it takes, for ConsentSdk::AnswerForm.
    /// An answer is kept by the SDK (RecordAnswer). Showing a form a second time, or while
    /// another waits for an answer, gives an error text on the next frame.
    void Show(std::function<void(std::optional<std::string> error)> onDismissed);

  private:
    friend class ConsentSdk;
    void Answer(bool accepted);
    void Refuse(std::function<void(std::optional<std::string>)> onDismissed, std::string why);

    ConsentSdk& sdk_;
    std::function<void(std::optional<std::string>)> waiting_;
    std::weak_ptr<const bool> sdkAlive_;
    bool shown_ = false;
    AliveToken life_;
};

}  // namespace platform
