// Checks when remote configuration values reach the game and what a bad file leaves behind.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "platform/analytics/AnalyticsSdk.h"
#include "platform/ScratchDir.h"

using platform::AnalyticsSdk;
using platform::AnalyticsSettings;
using platform::RemoteConfig;

namespace {

// Drives remote configuration through a real AnalyticsSdk built on a scratch folder, a queue
// pumped by hand and a switchable online flag. A test writes remote-config.json, starts a fetch
// with Initialize or Fetch, then pumps the queue to an absolute time. Delivery happens only inside
// a pump, so the order of writing, starting and pumping decides which values and handler calls are
// seen. The checks then read handler counts, GetString results, UpdateCount and the captured log.
class RemoteConfigTest : public testing::Test {
  protected:
    void SetUp() override {
        // The reachability callback reads `online` through `this` when it is called, so a test can
        // take the network away and bring it back after the service is built.
        sdk = std::make_unique<AnalyticsSdk>(
            queue, [this] { return online; }, AnalyticsSettings::InDataFolder(dir.path()));
    }
    RemoteConfig& Remote() { return sdk->Remote(); }
    void WriteConfig(const std::string& text) {
        platform_test::WriteFile(dir.path() / "remote-config.json", text);
    }
    // The fallback is "true", so a result of "false" can only have come from a delivered file.
    std::string Interstitial() { return Remote().GetString("interstitialDisplay", "true"); }

    platform_test::ScratchDir dir;
    platform::MainThreadQueue queue;
    bool online = true;
    // Declared last so that it is destroyed first, while the queue, the flag and the folder it
    // works with still exist.
    std::unique_ptr<AnalyticsSdk> sdk;
};

TEST_F(RemoteConfigTest, ValuesArriveAfterTheDelayFromInitialisationAndRunEveryHandler) {
    WriteConfig(R"({"interstitialDisplay": "false", "bannerDisplay": "TRUE"})");
    int first = 0, second = 0;
    std::string seenInHandler;
    Remote().AddUpdatedHandler([&] {
        ++first;
        // Reading a value from inside the handler shows that the new values are in place before
        // the handlers run.
        seenInHandler = Interstitial();
    });
    Remote().AddUpdatedHandler([&] { ++second; });

    queue.Pump(10);  // nothing is fetched before the service initialises
    EXPECT_EQ(first, 0);
    ASSERT_TRUE(sdk->Initialize());
    // Initialize ran at queue time 10 and the delay is 3 s, so delivery is due at 13 and 12.9
    // falls just short.
    queue.Pump(12.9);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(Interstitial(), "true");

    queue.Pump(13.0);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(seenInHandler, "false");
    // The text comes back as written: "TRUE" is not folded to lower case.
    EXPECT_EQ(Remote().GetString("bannerDisplay", "true"), "TRUE");
    EXPECT_EQ(Remote().GetString("openAppDisplay", "fallback"), "fallback");

    // A later update replaces the values and runs every handler again.
    WriteConfig(R"({"interstitialDisplay": "true"})");
    // Fetch starts at time 13, so the same 3 s delay puts the second delivery at 16.
    Remote().Fetch();
    queue.Pump(16.0);
    EXPECT_EQ(first, 2);
    EXPECT_EQ(second, 2);
    EXPECT_EQ(Interstitial(), "true");
    // The second file has no bannerDisplay. A delivery replaces the whole set, so the "TRUE" of
    // the first file must not linger.
    EXPECT_EQ(Remote().GetString("bannerDisplay", "gone"), "gone");
    EXPECT_EQ(Remote().UpdateCount(), 2u);
}

TEST_F(RemoteConfigTest, OfflineAtDeliveryTheValuesWaitForTheNetwork) {
    WriteConfig(R"({"interstitialDisplay": "false"})");
    int updates = 0;
    Remote().AddUpdatedHandler([&] { ++updates; });
    ASSERT_TRUE(sdk->Initialize());
    online = false;
    // The first try comes 3 s after initialisation and each later one 5 s after the last failure:
    // 3, 8, 13.
    for (double t : {3.0, 8.0, 13.0}) queue.Pump(t);  // each try finds the device offline
    EXPECT_EQ(updates, 0);
    EXPECT_EQ(Interstitial(), "true");

    online = true;
    // Coming back online does not trigger a try by itself. The last failure was at 13, so the next
    // try is due at 18.
    queue.Pump(17.9);
    EXPECT_EQ(updates, 0);
    queue.Pump(18.0);
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(Interstitial(), "false");
    // A long pump shows that success ends the retries.
    queue.Pump(100);
    EXPECT_EQ(updates, 1);
    EXPECT_FALSE(Remote().FetchPending());
}

TEST_F(RemoteConfigTest, AMissingEmptyOrBrokenFileLeavesEveryValueAbsentWithOneLogLine) {
    struct Case {
        const char* label;
        const char* content;  // null: no file at all
    };
    const Case cases[] = {
        {"missing", nullptr},
        {"empty", ""},
        {"blank", "  \n\t"},
        {"not JSON", "bannerDisplay=false"},
        {"cut short", R"({"bannerDisplay": "fal)"},
        {"array", R"(["bannerDisplay", "false"])"},
        {"string", R"("false")"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        std::filesystem::remove(dir.path() / "remote-config.json");
        // A null content leaves the file missing, while "" still writes a file of no bytes; the
        // two are separate cases.
        if (c.content) WriteConfig(c.content);
        // A fresh queue and service for each case keep the clock, the values and the update count
        // from carrying over.
        platform::MainThreadQueue localQueue;
        AnalyticsSdk local(
            localQueue, [] { return true; }, AnalyticsSettings::InDataFolder(dir.path()));
        int updates = 0;
        local.Remote().AddUpdatedHandler([&] { ++updates; });
        ASSERT_TRUE(local.Initialize());

        // Capturing starts after Initialize, so the single line expected below belongs to the
        // fetch alone.
        engine::LogCapture log;
        localQueue.Pump(10);
        EXPECT_EQ(log.Lines().size(), 1u);
        EXPECT_EQ(log.Count("Remote configuration"), 1);
        EXPECT_EQ(updates, 0);
        // Several of the bad files mention bannerDisplay with "false", so getting the fallback
        // "true" shows that nothing was salvaged from them.
        EXPECT_EQ(local.Remote().GetString("bannerDisplay", "true"), "true");
        EXPECT_EQ(local.Remote().UpdateCount(), 0u);
    }
}

TEST_F(RemoteConfigTest, AFailedLaterFetchKeepsTheValuesAlreadyDelivered) {
    WriteConfig(R"({"interstitialDisplay": "false"})");
    int updates = 0;
    Remote().AddUpdatedHandler([&] { ++updates; });
    sdk->Initialize();
    queue.Pump(3);
    WriteConfig("{ broken");
    Remote().Fetch();
    // The second fetch began at 3 and is due at 6. It fails to parse, so it neither runs handlers
    // nor clears what the first delivered.
    queue.Pump(6);
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(Interstitial(), "false");
}

TEST_F(RemoteConfigTest, StringsAndBooleansCountAndTheOthersAreNamedInOneLine) {
    WriteConfig(R"({"bannerDisplay": "false", "interstitialDisplay": false, "bannerDisplayB2": true,
                    "openAppDisplay": 0, "customBannerDisplay": null, "nested": {"a": "b"}})");
    int updates = 0;
    Remote().AddUpdatedHandler([&] { ++updates; });
    sdk->Initialize();
    engine::LogCapture log;
    queue.Pump(3);
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(Remote().GetString("bannerDisplay", "true"), "false");
    // A JSON boolean is its text: `false` switches a placement off just as "false" does.
    EXPECT_EQ(Remote().GetString("interstitialDisplay", "true"), "false");
    EXPECT_EQ(Remote().GetString("bannerDisplayB2", "absent"), "true");
    // A number, a null and an object are treated as if the key were not there, so the caller's
    // fallback applies.
    for (const char* key : {"openAppDisplay", "customBannerDisplay", "nested"})
        EXPECT_EQ(Remote().GetString(key, "absent"), "absent") << key;
    ASSERT_EQ(log.Count("ignored keys"), 1);
    for (const auto& line : log.Lines()) {
        if (line.find("ignored keys") == std::string::npos) continue;
        for (const char* key : {"openAppDisplay", "customBannerDisplay", "nested"})
            EXPECT_NE(line.find(key), std::string::npos) << key;
        for (const char* key : {"bannerDisplay,", "interstitialDisplay", "bannerDisplayB2"})
            EXPECT_EQ(line.find(key), std::string::npos) << key;
    }
}

TEST_F(RemoteConfigTest, HandlersRemovedDuringAnUpdateDoNotRunAndAddedOnesWaitForTheNext) {
    WriteConfig(R"({"bannerDisplay": "true"})");
    std::vector<std::string> ran;
    RemoteConfig::HandlerId second = 0, gone = 0;
    Remote().AddUpdatedHandler([&] {
        ran.push_back("first");
        // `second` is captured by reference and gets its id only after this handler is registered;
        // it is read here when the update runs.
        Remote().RemoveUpdatedHandler(second);
        // This runs on every update and so adds one handler each time. In the second update the
        // one added during the first runs, and the newest waits again, giving "first", "added".
        Remote().AddUpdatedHandler([&] { ran.push_back("added"); });
    });
    second = Remote().AddUpdatedHandler([&] { ran.push_back("second"); });
    gone = Remote().AddUpdatedHandler([&] { ran.push_back("gone"); });
    EXPECT_TRUE(Remote().RemoveUpdatedHandler(gone));
    EXPECT_FALSE(Remote().RemoveUpdatedHandler(gone));

    sdk->Initialize();
    queue.Pump(3);
    EXPECT_EQ(ran, std::vector<std::string>{"first"});

    ran.clear();
    // The file has not changed, yet a successful fetch still counts as an update and runs the
    // handlers.
    Remote().Fetch();
    queue.Pump(6);
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "added"}));
}

TEST_F(RemoteConfigTest, AServiceDestroyedBeforeDeliveryLeavesNothingQueued) {
    WriteConfig(R"({"bannerDisplay": "false"})");
    sdk->Initialize();
    EXPECT_TRUE(Remote().FetchPending());
    sdk.reset();
    // Destroying the service takes its waiting delivery off the queue. A task left behind would
    // run against a destroyed object in the pump below.
    EXPECT_EQ(queue.Pending(), 0u);
    queue.Pump(10);
}

}  // namespace
