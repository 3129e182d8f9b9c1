// Reading the ad simulator settings: a good file, a missing one, broken ones, overrides.
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <functional>

#include "engine/core/Log.h"
#include "platform/ads/AdsSimSettings.h"

using platform::AdsSimSettings;
using Action = AdsSimSettings::ConsentFormAction;

namespace {

// Each test gets a path of its own and a log capture that lives as long as the test. A test writes
// JSON text to the path, loads it, then checks the resulting fields as well as the log, because a
// loader that falls back to defaults shows its complaint nowhere else.
class AdsSimSettingsTest : public ::testing::Test {
  protected:
    // Removing a path that does not exist is no error, so the test that never writes its file
    // needs no special case.
    void TearDown() override { std::filesystem::remove(file); }
    // The temporary stream is destroyed at the end of its statement, which flushes and closes the
    // file before a caller can load it. Opening also truncates, so a loop of cases can reuse one
    // path.
    const std::filesystem::path& Write(const std::string& text) {
        std::ofstream(file) << text;
        return file;
    }
    // The process id and the test name keep tests that run in parallel processes from overwriting
    // each other's file. This only builds the path; nothing exists on disk until Write runs.
    std::filesystem::path file =
        std::filesystem::temp_directory_path() /
        ("ads-sim-" + std::to_string(getpid()) + "-" +
         ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".json");
    engine::LogCapture log;
};

TEST_F(AdsSimSettingsTest, ReadsEveryKindOfField) {
    AdsSimSettings s = AdsSimSettings::LoadFile(Write(R"({
        "seed": 42, "fillRate": 0.25, "rewardedFillRate": 0, "loadLatency": 2, "adSeconds": 0,
        "grantReward": false, "offline": 1, "offlinePeriods": [{"from": 10, "to": 20}],
        "consentStatus": 2, "consentForm": "error", "secondNetworkSupported": false })"));
    EXPECT_EQ(s.seed, 42u);
    EXPECT_DOUBLE_EQ(s.fillRate, 0.25);
    // A rate of 0 for one format still counts as set, so rewarded ads get 0 and not the shared
    // 0.25. Interstitials have no entry here and take the shared rate.
    EXPECT_DOUBLE_EQ(s.FillRateFor(platform::AdFormat::Rewarded), 0);
    EXPECT_DOUBLE_EQ(s.FillRateFor(platform::AdFormat::Interstitial), 0.25);
    EXPECT_DOUBLE_EQ(s.loadLatency, 2);
    EXPECT_DOUBLE_EQ(s.adSeconds, 0);
    EXPECT_FALSE(s.grantReward);
    // The file gives the number 1, which must read as true just as a JSON boolean would.
    EXPECT_TRUE(s.offline);
    ASSERT_EQ(s.offlinePeriods.size(), 1u);
    EXPECT_DOUBLE_EQ(s.offlinePeriods[0].to, 20);
    EXPECT_EQ(s.consentStatus, 2);
    EXPECT_EQ(s.consentForm, Action::DismissWithError);
    EXPECT_FALSE(s.secondNetworkSupported);
    EXPECT_EQ(log.Count("", spdlog::level::warn), 0);
}

TEST_F(AdsSimSettingsTest, MissingFileGivesDefaultsAndAnInfoLine) {
    // Write is not called, so the path names no file. That is a normal way to run and must be
    // logged as information, not as a warning.
    AdsSimSettings s = AdsSimSettings::LoadFile(file);
    EXPECT_DOUBLE_EQ(s.fillRate, 1.0);
    EXPECT_DOUBLE_EQ(s.loadLatency, 1.0);
    EXPECT_EQ(s.consentStatus, 0);
    EXPECT_EQ(log.Count("No ad simulator settings at", spdlog::level::info), 1);
    EXPECT_EQ(log.Count("", spdlog::level::warn), 0);
}

TEST_F(AdsSimSettingsTest, BrokenFilesGiveDefaultsAndAWarning) {
    struct Case {
        const char* text;
        const char* warning;
    };
    // The first two texts fail to parse. The third is valid JSON with an array at the top, so it
    // must get the other warning.
    for (const Case& c :
         {Case{R"({"fillRate": 0.5,)", "are not valid JSON"}, Case{"", "are not valid JSON"},
          Case{"[0.5]", "must be one JSON object"}}) {
        SCOPED_TRACE(c.text);
        // A new capture for each case makes the count of 1 below belong to that case alone.
        engine::LogCapture caseLog;
        AdsSimSettings s = AdsSimSettings::LoadFile(Write(c.text));
        // The first case sets fillRate to 0.5 before the text breaks off; reading 1.0 shows that
        // nothing from a broken file is applied.
        EXPECT_DOUBLE_EQ(s.fillRate, 1.0);
        EXPECT_EQ(caseLog.Count(c.warning, spdlog::level::warn), 1);
    }
}

TEST_F(AdsSimSettingsTest, BadValueFallsBackForThatFieldOnly) {
    AdsSimSettings defaults;
    struct Case {
        const char* entry;
        const char* key;
        // A predicate is used because the fields differ in type: some are compared with
        // `defaults`, others with a fixed value or with being unset.
        std::function<bool(const AdsSimSettings&)> keptDefault;
    };
    // The entries cover wrong types, numbers out of range, a fraction where a whole number is
    // needed, an unknown word, a period without its end, and a misspelt key.
    const Case cases[] = {
        {R"("fillRate": "high")", "fillRate",
         [&](auto& s) { return s.fillRate == defaults.fillRate; }},
        {R"("fillRate": 1.5)", "fillRate",
         [&](auto& s) { return s.fillRate == defaults.fillRate; }},
        {R"("appOpenFillRate": -0.1)", "appOpenFillRate",
         [](auto& s) { return !s.appOpenFillRate; }},
        {R"("adSeconds": -1)", "adSeconds",
         [&](auto& s) { return s.adSeconds == defaults.adSeconds; }},
        {R"("offline": "yes")", "offline", [](auto& s) { return !s.offline; }},
        {R"("seed": 1.5)", "seed", [&](auto& s) { return s.seed == defaults.seed; }},
        {R"("consentStatus": 7)", "consentStatus", [](auto& s) { return s.consentStatus == 0; }},
        {R"("consentForm": "maybe")", "consentForm",
         [](auto& s) { return s.consentForm == Action::Accept; }},
        {R"("offlinePeriods": [{"from": 1}])", "offlinePeriods",
         [](auto& s) { return s.offlinePeriods.empty(); }},
        {R"("fillRat": 0.5)", "fillRat", [&](auto& s) { return s.fillRate == defaults.fillRate; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        engine::LogCapture caseLog;
        // The text becomes, for example, {"fillRate": 1.5, "loadLatency": 2.5}. The good field
        // comes second, so it is read only if loading goes on past the bad one.
        AdsSimSettings s = AdsSimSettings::LoadFile(
            Write(std::string("{") + c.entry + R"(, "loadLatency": 2.5})"));
        EXPECT_TRUE(c.keptDefault(s));
        EXPECT_DOUBLE_EQ(s.loadLatency, 2.5) << "the good field beside the bad one still applies";
        // The quotes are part of the searched text: without the closing one, "fillRat" would also
        // match a warning that names "fillRate".
        EXPECT_EQ(caseLog.Count(std::string("\"") + c.key + "\"", spdlog::level::warn), 1);
    }
}

TEST_F(AdsSimSettingsTest, OverridesParseTextAndRejectBadValues) {
    AdsSimSettings s;
    EXPECT_TRUE(s.ApplyOverride("fillRate", "0.25"));
    EXPECT_TRUE(s.ApplyOverride("offline", "true"));
    EXPECT_TRUE(s.ApplyOverride("grantReward", "0"));
    EXPECT_TRUE(s.ApplyOverride("consentStatus", "3"));
    EXPECT_TRUE(s.ApplyOverride("consentForm", "refuse"));
    EXPECT_TRUE(s.ApplyOverride("interstitialFillRate", "0"));
    EXPECT_DOUBLE_EQ(s.fillRate, 0.25);
    EXPECT_TRUE(s.offline);
    EXPECT_FALSE(s.grantReward);
    EXPECT_EQ(s.consentStatus, 3);
    EXPECT_EQ(s.consentForm, Action::Refuse);
    EXPECT_DOUBLE_EQ(s.FillRateFor(platform::AdFormat::Interstitial), 0);

    EXPECT_FALSE(s.ApplyOverride("fillRate", "lots"));
    EXPECT_FALSE(s.ApplyOverride("consentStatus", "4"));
    EXPECT_FALSE(s.ApplyOverride("noSuchSetting", "1"));
    // A refused override leaves the earlier value alone: fillRate stays at the 0.25 set above and
    // does not go back to the default of 1.0.
    EXPECT_DOUBLE_EQ(s.fillRate, 0.25);
    EXPECT_EQ(s.consentStatus, 3);
    // One warning for each of the three refusals, and none for the six overrides that were
    // accepted.
    EXPECT_EQ(log.Count("the command line", spdlog::level::warn), 3);
}

}  // namespace
