// Gathering consent through the consent SDK stand-in: every path completes exactly once.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/ads/AdsServices.h"
#include "platform/consent/AdsConsentController.h"

using namespace platform;
using Action = AdsSimSettings::ConsentFormAction;

namespace {

// Follows consent from the info update through loading the form to its dismissal, on a queue clock
// that moves only when pumped. Some tests go through AdsConsentController, which chains those
// steps behind one callback; others call ConsentSdk directly to check a single step. Callbacks
// note how often, when and with what error they were called. The runs go on well past the expected
// end, so a repeated or late completion would show up.
struct Gathered {
    int calls = 0;
    std::optional<std::string> error;
    // Queue time starts at 0, so -1 marks a gather that never completed.
    double at = -1;
};

// Pumps frames of 1/8 s for `seconds`; the frame length is exact in binary, so times add up.
void RunFrames(MainThreadQueue& queue, double seconds) {
    // Converts seconds to whole frames: 1.25 s becomes 10 pumps. Small steps matter because each
    // stage is queued by the one before it, so a single large jump would not give the stages their
    // real times.
    for (long i = std::lround(seconds * 8); i > 0; --i) queue.Pump(queue.Now() + 0.125);
}

TEST(ConsentTest, GatherConsentCompletesOnceOnEveryPath) {
    struct Case {
        const char* name;
        int recorded;
        bool required;
        Action form;
        bool offline;
        bool error;
        ConsentStatus after;
        double doneAt;  // update 0.5 s; form load 0.5 s; form 1 s
    };
    // The times add up by stage: a gather that needs no form, or fails offline, ends with the
    // update at 0.5 s, and one that shows a form ends at 0.5 + 0.5 + 1 = 2.0 s. A form error is
    // passed on but leaves the status Required, and going offline keeps the status already
    // recorded.
    const Case cases[] = {
        {"obtained in an earlier run", 3, true, Action::Accept, false, false,
         ConsentStatus::Obtained, 0.5},
        {"not required here", 0, false, Action::Accept, false, false, ConsentStatus::NotRequired,
         0.5},
        {"required and accepted", 0, true, Action::Accept, false, false, ConsentStatus::Obtained,
         2.0},
        {"required and refused", 0, true, Action::Refuse, false, false, ConsentStatus::Required,
         2.0},
        {"form dismissed with an error", 0, true, Action::DismissWithError, false, true,
         ConsentStatus::Required, 2.0},
        {"offline", 0, true, Action::Accept, true, true, ConsentStatus::Unknown, 0.5},
        {"offline, obtained earlier", 3, true, Action::Accept, true, true, ConsentStatus::Obtained,
         0.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MainThreadQueue queue;
        AdsSimSettings settings;
        settings.consentStatus = c.recorded;
        settings.consentRequired = c.required;
        settings.consentForm = c.form;
        settings.offline = c.offline;
        AdsServices services(queue, settings);
        EXPECT_EQ(static_cast<int>(services.consent.Status()), c.recorded)
            << "the record is known before any update";

        AdsConsentController controller(services.consent);
        Gathered g;
        controller.GatherConsent([&](std::optional<std::string> error) {
            ++g.calls;
            g.error = error;
            g.at = queue.Now();
        });
        // True before any pump: the gather counts as running from the call itself.
        EXPECT_TRUE(controller.IsGathering());
        // The slowest path ends at 2 s, so 5 s leaves 3 s in which a second completion would be
        // counted.
        RunFrames(queue, 5);
        EXPECT_EQ(g.calls, 1);
        EXPECT_EQ(g.error.has_value(), c.error);
        if (g.error) {
            EXPECT_FALSE(g.error->empty());
        }
        EXPECT_NEAR(g.at, c.doneAt, 1e-6);
        EXPECT_EQ(services.consent.Status(), c.after);
        EXPECT_FALSE(controller.IsGathering());
    }
}

class ConsentSdkTest : public ::testing::Test {
  protected:
    MainThreadQueue queue;
    // Built on the queue, so it must come after it and be destroyed before it. The `sdk` reference
    // below points into this object and therefore follows it.
    AdsServices services{queue, {}};
    ConsentSdk& sdk = services.consent;
};

TEST_F(ConsentSdkTest, SecondGatherWhileOneRunsGetsAnErrorAndTheFirstStillCompletes) {
    AdsConsentController controller(sdk);
    std::vector<std::string> results;
    auto record = [&](std::optional<std::string> error) {
        results.push_back(error ? *error : "ok");
    };
    controller.GatherConsent(record);
    controller.GatherConsent(record);
    RunFrames(queue, 5);
    // The error comes first in the list: the second call is turned away without waiting for the
    // first, whose gather goes on undisturbed.
    EXPECT_EQ(results, (std::vector<std::string>{"Consent is already being gathered.", "ok"}));
}

TEST_F(ConsentSdkTest, DestroyedControllerNeverCompletes) {
    auto controller = std::make_unique<AdsConsentController>(sdk);
    int calls = 0;
    controller->GatherConsent([&](std::optional<std::string>) { ++calls; });
    // The update ends at 0.5 s and the load at 1.0 s, while the form would be dismissed at 2.0 s,
    // so 1.25 s falls while it is showing.
    RunFrames(queue, 1.25);  // the form is loaded and on screen now
    // The dismissal is still to come. Once the controller is gone it must not reach the callback,
    // which the next 5 s give it time to do.
    controller.reset();
    RunFrames(queue, 5);
    EXPECT_EQ(calls, 0);
}

TEST_F(ConsentSdkTest, FormNeedsAnUpdateAndShowsOnlyOnce) {
    std::optional<std::string> loadError;
    sdk.LoadForm([&](std::unique_ptr<ConsentForm> form, std::optional<std::string> error) {
        // A failed load hands over no form and reports the reason in the error instead.
        EXPECT_FALSE(form);
        loadError = error;
    });
    RunFrames(queue, 1);
    ASSERT_TRUE(loadError) << "no form before an info update";

    sdk.RequestInfoUpdate({}, [](std::optional<std::string>) {});
    RunFrames(queue, 1);
    ASSERT_TRUE(sdk.IsConsentFormAvailable());
    std::unique_ptr<ConsentForm> form;
    sdk.LoadForm(
        [&](std::unique_ptr<ConsentForm> f, std::optional<std::string>) { form = std::move(f); });
    RunFrames(queue, 1);
    ASSERT_TRUE(form);
    std::vector<std::string> results;
    auto record = [&](std::optional<std::string> error) {
        results.push_back(error ? *error : "ok");
    };
    form->Show(record);
    // The form stays up for 1 s, so 2 s is enough for the first Show to complete.
    RunFrames(queue, 2);
    // A used form still answers its callback, with an error, and the consent already obtained
    // stays as it was.
    form->Show(record);
    RunFrames(queue, 1);
    EXPECT_EQ(results,
              (std::vector<std::string>{"ok", "This consent form has already been shown."}));
    EXPECT_EQ(sdk.Status(), ConsentStatus::Obtained);
}

TEST_F(ConsentSdkTest, RequestParametersShapeTheAnswer) {
    struct Case {
        const char* name;
        ConsentRequestParams params;
        bool requiredSetting;
        ConsentStatus status;
        bool formAvailable;
    };
    // In the two geography cases the setting says the opposite of the expected status, so the
    // result must come from the request parameters. Under the age of consent the status is
    // Required but no form is offered.
    const Case cases[] = {
        {"debug geography inside the region",
         {.debugGeography = 1},
         false,
         ConsentStatus::Required,
         true},
        {"debug geography outside the region",
         {.debugGeography = 2},
         true,
         ConsentStatus::NotRequired,
         false},
        {"under the age of consent",
         {.tagForUnderAgeOfConsent = true},
         true,
         ConsentStatus::Required,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MainThreadQueue q;
        AdsSimSettings settings;
        settings.consentRequired = c.requiredSetting;
        AdsServices s(q, settings);
        s.consent.RequestInfoUpdate(c.params,
                                    [](std::optional<std::string> error) { EXPECT_FALSE(error); });
        RunFrames(q, 1);
        EXPECT_EQ(s.consent.Status(), c.status);
        EXPECT_EQ(s.consent.IsConsentFormAvailable(), c.formAvailable);

        AdsConsentController controller(s.consent);
        // The controller makes its own info update, so it needs the parameters before
        // GatherConsent; otherwise that request would go out with the defaults.
        controller.requestParams = c.params;
        int calls = 0;
        controller.GatherConsent([&](std::optional<std::string> error) {
            ++calls;
            EXPECT_FALSE(error);
        });
        RunFrames(q, 5);
        // This holds for the under-age case too: Required with no form available ends the gather
        // without an error instead of leaving it waiting.
        EXPECT_EQ(calls, 1);
    }
}

}  // namespace
