// Each milestone is reached by its own progress and pays its gift once, with the coins and its flag saved together.
#include <cctype>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/store/SettingsStore.h"
#include "game/Scripts/Channel/ChannelProgress.h"
#include "game/Scripts/Channel/DishVariants.h"
#include "game/Scripts/Channel/Milestones.h"
#include "game/Scripts/DishCatalogue.h"

namespace {

using engine::SettingsStore;
using sizzle::ChannelProgress;

/// Every variant of the dish named `food` stored as tried, but for the last `left` of them.
void TryAll(SettingsStore& s, const std::string& food, size_t left = 0) {
    for (const sizzle::Dish& d : sizzle::Dishes()) {
        // A name that no dish has stores nothing, so a misspelt food would look like no progress.
        if (d.foodName != food) continue;
        auto variants = sizzle::VariantsOf(d);
        // Adding `left` to the index avoids subtracting from an unsigned size, which would wrap if
        // `left` were larger. With 42 variants and one left, indices 0 to 40 are stored.
        for (size_t i = 0; i + left < variants.size(); ++i) s.SetInt("Tried" + variants[i].name, 1);
    }
}

// One row of the table: `progress` fills a store that holds nothing but coins, and `gifts` is the
// sum of all gifts then due, not the gift of the last milestone.
struct Case {
    const char* what;
    std::function<void(SettingsStore&)> progress;
    std::set<std::string> reached;  // the "Milestone" keys it pays
    int gifts;
};

// Rows stand on both sides of a limit where they can: 4 and 5 streams, 6 and 7 days, 999 and 1000
// followers. Higher progress also pays the lower milestones still unpaid: 25 streams give 50 + 200
// = 250, and 100 streams add 500 for 750.
const Case kCases[] = {
    {"nothing done", [](SettingsStore&) {}, {}, 0},
    {"a burger served", [](SettingsStore& s) { s.SetInt("CookedBurger", 1); }, {"MilestoneFirstBurger"}, 50},
    {"a tanghulu served", [](SettingsStore& s) { s.SetInt("CookedTanghulu Candy", 3); },
     {"MilestoneFirstTanghulu Candy"}, 50},
    {"every juice variant tried", [](SettingsStore& s) { TryAll(s, "Juice"); }, {"MilestoneAllVariantsJuice"}, 150},
    {"every malatang variant but one", [](SettingsStore& s) { TryAll(s, "Malatang", 1); }, {}, 0},
    {"four streams", [](SettingsStore& s) { s.SetInt("StreamsDone", 4); }, {}, 0},
    {"five streams", [](SettingsStore& s) { s.SetInt("StreamsDone", 5); }, {"MilestoneStreams5"}, 50},
    {"25 streams", [](SettingsStore& s) { s.SetInt("StreamsDone", 25); }, {"MilestoneStreams5", "MilestoneStreams25"},
     250},
    {"100 streams", [](SettingsStore& s) { s.SetInt("StreamsDone", 100); },
     {"MilestoneStreams5", "MilestoneStreams25", "MilestoneStreams100"}, 750},
    {"a six-day streak", [](SettingsStore& s) { s.SetInt("StreakDays", 6); }, {}, 0},
    {"a seven-day streak", [](SettingsStore& s) { s.SetInt("StreakDays", 7); }, {"MilestoneStreak7"}, 300},
    {"999 followers", [](SettingsStore& s) { s.SetInt("Followers", 999); }, {}, 0},
    {"1K followers", [](SettingsStore& s) { s.SetInt("Followers", 1000); }, {"MilestoneFollowers1K"}, 150},
    {"10K followers", [](SettingsStore& s) { s.SetInt("Followers", 10000); },
     {"MilestoneFollowers1K", "MilestoneFollowers10K"}, 650},
};

class MilestonesTest : public ::testing::TestWithParam<Case> {};

// Each row gets a store of its own, with no game running, so no flag or coin carries over from
// another row.
TEST_P(MilestonesTest, ReachedOncePaidOnce) {
    const Case& c = GetParam();
    SettingsStore store;
    // Starting above zero shows that gifts are added to the player's coins and do not replace
    // them.
    store.SetInt("PlayerCoins", 1000);
    c.progress(store);
    ChannelProgress channel(store);

    std::set<std::string> paid;
    // PayReached() returns what this call paid, and "Milestone" plus the name is the key of its
    // flag. A set ignores the order; a milestone paid twice would vanish in it but still show in
    // the coins below.
    for (const sizzle::Milestone* m : channel.PayReached()) paid.insert("Milestone" + m->name);
    EXPECT_EQ(paid, c.reached);
    EXPECT_EQ(store.GetInt("PlayerCoins"), 1000 + c.gifts);
    for (const std::string& key : c.reached) EXPECT_EQ(store.GetInt(key), 1) << key;

    // Asked again, or on a later launch with the same progress, nothing is paid again.
    EXPECT_TRUE(channel.PayReached().empty());
    EXPECT_EQ(store.GetInt("PlayerCoins"), 1000 + c.gifts);
}

// The test's name is built from the row's text, so two rows must differ in more than spaces and
// punctuation: GoogleTest wants unique names.
INSTANTIATE_TEST_SUITE_P(Cases, MilestonesTest, ::testing::ValuesIn(kCases), [](const auto& info) {
    std::string name;
    // GoogleTest allows only letters, digits and underscores in a name: "a six-day streak" becomes
    // "asixdaystreak". The cast is needed because isalnum is undefined for negative characters.
    for (const char* c = info.param.what; *c; ++c)
        if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
    return name;
});

TEST(MilestoneTable, EveryDishHasItsTwoAndEveryGiftStaysBetween50And500) {
    std::set<std::string> names;
    for (const sizzle::Milestone& m : sizzle::Milestones()) {
        // The name is part of the stored flag's key, so two milestones sharing one would mark each
        // other as paid.
        EXPECT_TRUE(names.insert(m.name).second) << "two milestones store " << m.name;
        EXPECT_GE(m.gift, 50) << m.name;
        EXPECT_LE(m.gift, 500) << m.name;
    }
    for (const sizzle::Dish& d : sizzle::Dishes()) {
        // The dish's name goes in unchanged, spaces included, as in "FirstTanghulu Candy".
        // Renaming a dish changes its keys, and flags already stored under the old name would no
        // longer be found.
        EXPECT_TRUE(names.count("First" + d.foodName)) << d.foodName;
        EXPECT_TRUE(names.count("AllVariants" + d.foodName)) << d.foodName;
    }
    // These belong to no dish, so the loop above cannot find one missing.
    for (const char* channel : {"Streams5", "Streams25", "Streams100", "Streak7", "Followers1K", "Followers10K"})
        EXPECT_TRUE(names.count(channel)) << channel;
}

// These names become the "Tried" keys in the store, so they have to match the station's buttons
// exactly, numbering included.
TEST(DishVariantsTest, AStationsVariantsAreItsPanelsButtonsAndTheirNamesAreTheButtonsNames) {
    // The burger: seven panels of six, as its station builds them.
    const sizzle::Dish& burger = sizzle::Dishes()[0];
    auto variants = sizzle::VariantsOf(burger);
    // 7 panels with 6 buttons each make 42. The first and last names also fix the order, from the
    // bottom bun to the topper.
    ASSERT_EQ(variants.size(), 42u);
    EXPECT_EQ(variants.front().name, "Burger/BottomBunPanalBtn1");
    EXPECT_EQ(variants.back().name, "Burger/TopperPanalBtn6");
    // The juice's glasses count from 0, its lids from 1; the shake has no panel.
    const sizzle::Dish& juice = sizzle::Dishes()[4];
    std::set<std::string> names;
    for (const auto& v : sizzle::VariantsOf(juice)) names.insert(v.name);
    EXPECT_TRUE(names.count("Juice/GlassPanalBtn0"));
    EXPECT_FALSE(names.count("Juice/CoverPanalBtn0"));
    EXPECT_TRUE(names.count("Juice/CoverPanalBtn5"));
    // Counted in a set, so a name that appears twice would count once and the total would fall
    // short.
    EXPECT_EQ(names.size(), 33u);
    // A dish with an empty list would have nothing to try for its all-variants milestone.
    for (const sizzle::Dish& d : sizzle::Dishes()) EXPECT_FALSE(sizzle::VariantsOf(d).empty()) << d.foodName;
}

}  // namespace
