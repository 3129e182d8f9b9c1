// The consent SDK stand-in keeps the player's answer across launches and asks again when it cannot read it.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <random>

#include "engine/core/Log.h"
#include "engine/store/StoreTestSupport.h"
#include "platform/ads/AdsServices.h"
#include "platform/consent/AdsConsentController.h"

using namespace platform;
using Action = AdsSimSettings::ConsentFormAction;
namespace fs = std::filesystem;

namespace {

// Plays several launches of the game over one consent record in a temporary folder. Each launch
// gets a new queue and new AdsServices, so the record file is all that passes from one to the
// next. The services read the record when they are built and write it when an answer is given,
// while GatherConsent moves on only as the queue is pumped. The log capture spans the whole test
// and is cleared wherever warnings are counted.
class ConsentRecordTest : public ::testing::Test {
  protected:
    // The random suffix gives each test its own folder, so runs side by side do not read each
    // other's record.
    fs::path dir = fs::temp_directory_path() / ("sizzle-consent-" + std::to_string(std::random_device{}()));
    fs::path record = dir / "consent.json";
    engine::LogCapture log;

    void SetUp() override { fs::create_directories(dir); }
    void TearDown() override { fs::remove_all(dir); }

    // The default status 2 reads back as Required, which makes a launch without a usable record
    // ask the player.
    AdsSimSettings Settings(Action form, int statusOnRecord = 2) {
        AdsSimSettings s;
        s.consentStatus = statusOnRecord;
        s.consentForm = form;
        s.consentRecordFile = record;
        return s;
    }

    /// One launch's gather: the status it ends with and whether a form was shown.
    struct Launch {
        ConsentStatus status;
        bool asked;
    };
    Launch Gather(const AdsSimSettings& settings, std::optional<bool> answer = std::nullopt) {
        MainThreadQueue queue;
        AdsServices services(queue, settings);
        AdsConsentController controller(services.consent);
        bool done = false, asked = false;
        controller.GatherConsent([&](std::optional<std::string>) { done = true; });
        // At most 80 frames of 1/8 s, or 10 s of queue time. When no answer is supplied, a waiting
        // form simply lets the loop run out.
        for (int i = 0; i < 80 && !done; ++i) {
            queue.Pump(queue.Now() + 0.125);
            if (services.consent.FormWaitingForAnswer()) {
                asked = true;
                if (answer) services.consent.AnswerForm(*answer);
            }
        }
        EXPECT_TRUE(done || !answer) << "the gather completes once the player has answered";
        return {services.consent.Status(), asked};
    }
};

TEST_F(ConsentRecordTest, AnAnswerGivenOnTheFormIsNotAskedForAgainAtTheNextLaunch) {
    struct Case {
        const char* name;
        bool accept;
        ConsentStatus after;
    };
    for (const Case& c : {Case{"accepted", true, ConsentStatus::Obtained}, Case{"refused", false, ConsentStatus::Required}}) {
        SCOPED_TRACE(c.name);
        // Without this the refused case would find the accepted answer of the case before and
        // never see a form.
        fs::remove(record);
        Launch first = Gather(Settings(Action::Ask), c.accept);
        EXPECT_TRUE(first.asked);
        EXPECT_EQ(first.status, c.after);
        ASSERT_TRUE(fs::exists(record));

        // The second launch says "required" on the command line again: the kept answer wins.
        MainThreadQueue queue;
        AdsServices again(queue, Settings(Action::Ask));
        // The queue has not been pumped yet, so this status comes from the record read during
        // construction.
        EXPECT_EQ(again.consent.Status(), c.after) << "known before any update";
        AdsConsentController controller(again.consent);
        bool done = false;
        controller.GatherConsent([&](std::optional<std::string>) { done = true; });
        for (int i = 0; i < 40; ++i) queue.Pump(queue.Now() + 0.125);
        EXPECT_TRUE(done) << "no form waits for an answer";
        // After a refusal the status is still Required, so the status alone cannot decide whether
        // to ask. The record also holds a `refused` flag, which keeps the form away.
        EXPECT_FALSE(again.consent.FormWaitingForAnswer());
        EXPECT_EQ(again.consent.Status(), c.after);
    }
}

TEST_F(ConsentRecordTest, ADamagedRecordIsKeptAsideWithOneWarningAndThePlayerIsAskedAgain) {
    // In turn: cut short, not an object, a status out of range, a status as text, a flag that is
    // no boolean, and no content. Valid JSON is not enough; types and range count too.
    const char* damaged[] = {"{\"status\": 3", "[3]", "{\"status\": 7}", "{\"status\": \"3\"}",
                             "{\"status\": 3, \"refused\": \"no\"}", ""};
    for (const char* text : damaged) {
        SCOPED_TRACE(text);
        { std::ofstream(record) << text; }
        // The capture outlives each round, so old warnings must go before exactly one is expected.
        log.Clear();
        MainThreadQueue queue;
        AdsServices services(queue, Settings(Action::Ask));
        EXPECT_EQ(log.Count("is damaged"), 1);
        EXPECT_EQ(services.consent.Status(), ConsentStatus::Required) << "the status the settings give";
        const std::vector<fs::path> aside = storetest::MovedAside(record);
        ASSERT_EQ(aside.size(), 1u) << "what the record held is kept for a later look";
        EXPECT_EQ(storetest::ReadBytes(aside[0]), text);
        EXPECT_EQ(log.Count(aside[0].string()), 1) << "the warning names the copy";
        AdsConsentController controller(services.consent);
        controller.GatherConsent([](std::optional<std::string>) {});
        // Sixteen frames are 2 s, enough for the info update and the form load to bring the form
        // up.
        for (int i = 0; i < 16; ++i) queue.Pump(queue.Now() + 0.125);
        EXPECT_TRUE(services.consent.FormWaitingForAnswer()) << "asked again";
        services.consent.AnswerForm(true);
        // The comparison is byte for byte, so key order, spacing and the closing line break all
        // matter.
        EXPECT_EQ(storetest::ReadBytes(record), "{\"refused\":false,\"status\":3}\n") << "a clean record in its place";
        // The next round expects exactly one copy beside the record, so this one has to go.
        fs::remove(aside[0]);
    }
    fs::remove(record);
    // The file must be removed first, since a directory cannot be created over it.
    fs::create_directory(record);  // something that is no file at all
    log.Clear();
    {
        MainThreadQueue queue;
        AdsServices services(queue, Settings(Action::Ask));
        EXPECT_EQ(log.Count("is damaged"), 1);
        EXPECT_FALSE(fs::is_directory(record)) << "moved out of the way of the next answer";
        // Stores the answer directly, without a form. It can be written only because the directory
        // was moved away when the services were built.
        services.consent.RecordAnswer(true);
    }
    MainThreadQueue queue;
    AdsServices relaunch(queue, Settings(Action::Ask));
    EXPECT_EQ(relaunch.consent.Status(), ConsentStatus::Obtained) << "the answer after it was kept";
}

TEST_F(ConsentRecordTest, AFormWaitingForAnAnswerWaitsForAsLongAsItTakes) {
    MainThreadQueue queue;
    AdsServices services(queue, Settings(Action::Ask));
    AdsConsentController controller(services.consent);
    int done = 0;
    // Starts with a value so that a completion without an error, which sets it to nullopt, differs
    // from no completion at all.
    std::optional<std::string> error = "unset";
    controller.GatherConsent([&](std::optional<std::string> e) {
        ++done;
        error = e;
    });
    // 8 frames a second for 600 s makes 4800 pumps, with no timeout closing the form.
    for (int i = 0; i < 8 * 600; ++i) queue.Pump(queue.Now() + 0.125);  // ten minutes
    EXPECT_EQ(done, 0);
    ASSERT_TRUE(services.consent.FormWaitingForAnswer());
    services.consent.AnswerForm(true);
    EXPECT_FALSE(services.consent.FormWaitingForAnswer()) << "the form leaves at once";
    EXPECT_EQ(done, 0) << "its dismissal arrives through the queue";
    queue.Pump(queue.Now() + 0.125);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(error.has_value());
    EXPECT_EQ(services.consent.Status(), ConsentStatus::Obtained);
    services.consent.AnswerForm(false);  // a second press after the form has gone
    // The late refusal is logged and ignored; had it counted, the status would have gone back to
    // Required.
    EXPECT_EQ(services.consent.Status(), ConsentStatus::Obtained);
    EXPECT_TRUE(log.Contains("no form waiting"));
}

}  // namespace
