// Checks what the analytics service writes to its event log, and when.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "platform/analytics/AnalyticsSdk.h"
#include "platform/ScratchDir.h"

using namespace std::chrono;
using namespace std::chrono_literals;
using nlohmann::json;
using platform::AdKind;
using platform::AnalyticsSdk;
using platform::AnalyticsSettings;
using platform::ProgressionKind;

namespace {

// The service asks the fixture for the time and the network state through callbacks, so a test
// changes `now` or `online` and the existing service sees it at its next question. Results are
// checked mainly in the log file, read back from a scratch folder.
class AnalyticsSdkTest : public testing::Test {
  protected:
    AnalyticsSdk& Make(AnalyticsSettings settings) {
        // The lambdas capture the fixture and not the current values; with copies, later changes
        // to `online` and `now` would have no effect.
        sdk = std::make_unique<AnalyticsSdk>(
            queue, [this] { return online; }, std::move(settings), [this] { return now; });
        return *sdk;
    }
    AnalyticsSdk& Make() { return Make(AnalyticsSettings::InDataFolder(dir.path())); }

    std::vector<json> LoggedEvents() const {
        std::vector<json> events;
        for (const auto& line : platform_test::ReadLines(dir.path() / "analytics.jsonl")) {
            // Parsing runs with exceptions off, so a bad line becomes a discarded value and a
            // failed check that quotes the line, and the remaining lines are still read.
            json j = json::parse(line, nullptr, false);
            EXPECT_FALSE(j.is_discarded()) << "not JSON: " << line;
            events.push_back(j);
        }
        return events;
    }

    platform_test::ScratchDir dir;
    platform::MainThreadQueue queue;
    bool online = true;
    // The odd milliseconds show whether the log keeps them, and the last day of January lets a
    // test step into the next month.
    system_clock::time_point now = sys_days{year{2025} / January / 31} + 17h + 5min + 9s + 123ms;
    // Declared last, so the service is destroyed first, while the queue, the folder and the
    // members its callbacks read still exist.
    std::unique_ptr<AnalyticsSdk> sdk;
};

TEST_F(AnalyticsSdkTest, EachEventIsOneJsonLineWithItsFieldsInSendingOrder) {
    auto& analytics = Make();
    ASSERT_TRUE(analytics.Initialize());

    // The name holds quotes and a line break. Unless both are escaped, the event would spread over
    // two lines and neither would parse.
    analytics.CustomEvent("Say \"hi\"\nthen go");
    now += 1500ms;
    analytics.CustomEvent("Scene", {{"Status", "Started"}, {"Number", "2_BurgerScene"}});
    analytics.ProgressionEvent(ProgressionKind::Completed, "Scene", "2_BurgerScene");
    analytics.ProgressionEvent(ProgressionKind::Failed, "Hard", "Level", 7);
    analytics.AdEvent(AdKind::Reward, "LoadingScene", "Rewarded", "primary");
    // Crosses into a new month at 5 milliseconds past midnight, so each part of the time has to be
    // padded with zeros, down to .005.
    now = sys_days{year{2025} / February / 1} + 0h + 0min + 0s + 5ms;
    analytics.PurchaseEvent("Apple App Store", "USD", 5.99, "currencyPack01", "Currencies");

    auto events = LoggedEvents();
    ASSERT_EQ(events.size(), 6u);
    // Numbering starts at 1 and follows the order of sending across all kinds of event.
    for (size_t i = 0; i < events.size(); ++i) EXPECT_EQ(events[i]["seq"], i + 1);

    EXPECT_EQ(events[0]["t"], "2025-01-31T17:05:09.123Z");
    EXPECT_EQ(events[0]["kind"], "custom");
    EXPECT_EQ(events[0]["name"], "Say \"hi\"\nthen go");
    EXPECT_EQ(events[0]["params"], json::array());

    EXPECT_EQ(events[1]["t"], "2025-01-31T17:05:10.623Z");
    EXPECT_EQ(events[1]["name"], "Scene");
    // Parameters are an array of pairs, not an object, so their order survives. As an object, this
    // JSON type would sort "Number" before "Status".
    EXPECT_EQ(events[1]["params"],
              json::parse(R"([["Status","Started"],["Number","2_BurgerScene"]])"));

    EXPECT_EQ(events[2]["kind"], "progression");
    EXPECT_EQ(events[2]["progression"], "completed");
    EXPECT_EQ(events[2]["environment"], "Scene");
    EXPECT_EQ(events[2]["stage"], "2_BurgerScene");
    // The value is left out altogether when the caller gives none; it is not written as 0 or null.
    EXPECT_FALSE(events[2].contains("value"));
    EXPECT_EQ(events[3]["progression"], "failed");
    EXPECT_EQ(events[3]["value"], 7);

    // Comparing the whole object also fails on any extra field. The time is that of the second
    // event, because the clock has not moved since.
    EXPECT_EQ(events[4], json::parse(R"({"seq":5,"t":"2025-01-31T17:05:10.623Z","kind":"ad",
        "adKind":"reward","location":"LoadingScene","adId":"Rewarded","provider":"primary"})"));

    EXPECT_EQ(events[5]["t"], "2025-02-01T00:00:00.005Z");
    EXPECT_EQ(events[5]["kind"], "purchase");
    EXPECT_EQ(events[5]["store"], "Apple App Store");
    EXPECT_EQ(events[5]["currency"], "USD");
    EXPECT_DOUBLE_EQ(events[5]["amount"].get<double>(), 5.99);
    EXPECT_EQ(events[5]["item"], "currencyPack01");
    EXPECT_EQ(events[5]["category"], "Currencies");

    ASSERT_EQ(analytics.Events().size(), 6u);
    // The copy in memory keeps the parameters in the order they were given, as the log does.
    EXPECT_EQ(analytics.Events()[1].params[1].first, "Number");
}

TEST_F(AnalyticsSdkTest, OfflineItStaysUninitialisedAndWritesBufferedEventsOnceOnline) {
    online = false;
    auto& analytics = Make();
    EXPECT_FALSE(analytics.Initialize());
    EXPECT_FALSE(analytics.IsInitialized());

    analytics.ProgressionEvent(ProgressionKind::Started, "Scene", "0_MainMenu");
    now += 2s;
    analytics.CustomEvent("PlayBtnPressed");
    // A second failed attempt must neither lose nor write the two waiting events.
    EXPECT_FALSE(analytics.Initialize());
    EXPECT_EQ(analytics.BufferedCount(), 2u);
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "analytics.jsonl"));

    online = true;
    // The clock moves on before the buffer is written, so a stamp taken at writing time would be
    // 10 seconds off and fail the checks below.
    now += 10s;
    ASSERT_TRUE(analytics.Initialize());
    analytics.CustomEvent("After");

    auto events = LoggedEvents();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0]["stage"], "0_MainMenu");
    EXPECT_EQ(events[0]["t"], "2025-01-31T17:05:09.123Z");  // the time it was sent
    EXPECT_EQ(events[1]["name"], "PlayBtnPressed");
    EXPECT_EQ(events[1]["t"], "2025-01-31T17:05:11.123Z");
    EXPECT_EQ(events[2]["name"], "After");
    // Buffered events count in the numbering, so the first event sent after the start gets 3.
    EXPECT_EQ(events[2]["seq"], 3);
    EXPECT_EQ(analytics.BufferedCount(), 0u);
}

TEST_F(AnalyticsSdkTest, AFullBufferDropsLaterEventsWithOneWarning) {
    online = false;
    auto settings = AnalyticsSettings::InDataFolder(dir.path());
    settings.maxBufferedEvents = 2;
    auto& analytics = Make(settings);
    engine::LogCapture log;
    // A and B fill the buffer of two; C and D are both dropped, yet only one warning may appear.
    for (const char* name : {"A", "B", "C", "D"}) analytics.CustomEvent(name);
    EXPECT_EQ(log.Count("dropping later ones"), 1);

    online = true;
    analytics.Initialize();
    analytics.CustomEvent("E");  // once initialised nothing waits, so nothing is dropped
    auto events = LoggedEvents();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0]["name"], "A");
    EXPECT_EQ(events[1]["name"], "B");
    EXPECT_EQ(events[2]["name"], "E");
}

TEST_F(AnalyticsSdkTest, MemoryHoldsOnlyTheLatestWrittenEventsWhileTheLogKeepsThemAll) {
    auto settings = AnalyticsSettings::InDataFolder(dir.path());
    settings.keptEvents = 4;
    auto& analytics = Make(settings);
    ASSERT_TRUE(analytics.Initialize());
    const int total = 23;
    for (int i = 0; i < total; ++i) {
        analytics.CustomEvent("E" + std::to_string(i));
        // Checked after every event, because the list may grow past the 4 kept events before it is
        // trimmed, up to twice that number. A check at the end alone could miss the peak.
        ASSERT_LE(analytics.Events().size(), 8u) << "after " << i + 1 << " events";
    }
    const auto& held = analytics.Events();
    ASSERT_GE(held.size(), 4u);
    for (size_t i = 0; i < held.size(); ++i) {
        // Works for any number held between 4 and 8. With 7 held, the first must be E16, since 23
        // - 7 = 16, and its number is 17.
        EXPECT_EQ(held[i].name, "E" + std::to_string(total - held.size() + i));
        EXPECT_EQ(held[i].seq, total - held.size() + i + 1);
    }
    // Trimming memory must not touch the file, which still holds all 23 events from E0 to E22.
    auto logged = LoggedEvents();
    ASSERT_EQ(logged.size(), static_cast<size_t>(total));
    EXPECT_EQ(logged.front()["name"], "E0");
    EXPECT_EQ(logged.back()["name"], "E22");
}

TEST_F(AnalyticsSdkTest, AnUnwritableLogKeepsEventsInMemoryAndSaysSoOnce) {
    AnalyticsSettings settings;
    settings.logFile = dir.path();  // a folder cannot be opened as the log
    auto& analytics = Make(settings);
    engine::LogCapture log;
    analytics.Initialize();
    // Three events follow the failed opening. All must stay readable in memory, with one message
    // in total and not one for each event.
    for (const char* name : {"E0", "E1", "E2"}) analytics.CustomEvent(name);
    EXPECT_EQ(analytics.Events().size(), 3u);
    EXPECT_EQ(log.Count("cannot open event log"), 1);
}

TEST_F(AnalyticsSdkTest, ACustomEventWithoutANameIsRefused) {
    auto& analytics = Make();
    analytics.Initialize();
    engine::LogCapture log;
    // Parameters do not make up for an empty name: the event must reach neither memory nor the
    // log, and the refusal is reported once.
    analytics.CustomEvent("", {{"Number", "1"}});
    EXPECT_TRUE(analytics.Events().empty());
    EXPECT_TRUE(LoggedEvents().empty());
    EXPECT_EQ(log.Count("without a name"), 1);
}

}  // namespace
