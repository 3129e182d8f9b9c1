// The channel's keys: written to disk the moment they change, read back by the next launch's cookbook, and damaged values read safely.
#include <algorithm>
#include <climits>
#include <cmath>
#include <filesystem>
#include <limits>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/store/SettingsStore.h"
#include "game/Bot/BotPlayer.h"
#include "game/Scripts/Channel/ChannelProgress.h"
#include "engine/ui/RectTransform.h"
#include "game/Scripts/Channel/Cookbook.h"
#include "game/Scripts/DishCatalogue.h"
#include "game/Services.h"
#include "support/BotRoundFixture.h"

namespace {

using engine::SettingsStore;
using sizzle::ChannelProgress;
using sizzle::Cookbook;

// Tests of saved progress seen from three sides: the running game's own store, a copy of its files
// opened as a second store, and what the cookbook shows. Progress is made through ChannelProgress
// or by a bot's whole round, and the same numbers are then looked for in the copy or on the pages.
// Damaged values have to be written before Boot(), so that the game starts with them already in
// its file.
class ChannelStoreTest : public testing_support::BotRoundFixture {
protected:
    // Kept apart from the game's own directory, so clearing an old copy cannot touch the files in
    // use.
    testing_support::TempDir copyDir;

    /// What a kill -9 right now would leave for the next launch: the store's files as they
    /// are on disk this moment (a copy, so the running game keeps its own).
    std::unique_ptr<SettingsStore> StoreAfterKill() {
        // The last copy has to go first: copy_file fails on an existing target, and a journal left
        // from an earlier call would be read together with a newer database.
        std::filesystem::remove_all(copyDir.path() / "kill");
        std::filesystem::create_directories(copyDir.path() / "kill");
        // SQLite may hold committed changes in the "-wal" file and needs "-journal" to roll back
        // an unfinished transaction. Without them the copy could differ from what a real restart
        // finds, so each one that exists is taken along.
        for (const char* suffix : {"", "-journal", "-wal"}) {
            const auto file = dir.path() / (std::string("store.db") + suffix);
            if (std::filesystem::exists(file)) std::filesystem::copy_file(file, copyDir.path() / "kill" / file.filename());
        }
        // The caller owns this store. It shows the moment of the call, so a later change needs a
        // new call.
        return std::make_unique<SettingsStore>(copyDir.path() / "kill" / "store.db");
    }
    // The store is local and closes on return, before the game opens the same file. A failed
    // ASSERT here leaves only this helper, not the calling test.
    void WriteStoreBeforeLaunch(const std::function<void(SettingsStore&)>& write) {
        SettingsStore before(dir.path() / "store.db");
        write(before);
        ASSERT_TRUE(before.Save());
    }
    // Returns null when the button cannot be pressed, so callers assert the result before reading
    // it.
    Cookbook* OpenCookbook() {
        if (!Press("CookbookBtn")) return nullptr;
        Frames(2);
        return engine().FindObjectOfType<Cookbook>();
    }
};

// One ChannelProgress goes through all the steps, so each expected value builds on those before
// it: followers stand at base + 10 after the stream and at base + 30 after the clean plate.
TEST_F(ChannelStoreTest, EveryChangeIsOnDiskAtOnceWithItsCoins) {
    Boot();
    const sizzle::Dish& pizza = sizzle::Dishes()[1];
    ChannelProgress channel(store());
    // No frame runs between a change and the look at the disk: only the change's own save
    // can have put it there.
    channel.FinishStream({&pizza, 42.5f, true}, sizzle::Services::Get().Now());
    {
        auto disk = StoreAfterKill();
        EXPECT_EQ(disk->GetInt("StreamsDone"), 1);
        EXPECT_EQ(disk->GetInt("CookedPizza"), 1);
        EXPECT_FLOAT_EQ(disk->GetFloat("BestTimePizza"), 42.5f);
        // The extra 10 comes from the `true` in the finished stream. The damaged-values test below
        // passes false and gets the base alone.
        EXPECT_EQ(disk->GetInt("Followers"), ChannelProgress::BaseFollowers(pizza) + 10);
        EXPECT_EQ(disk->GetInt("StreakDays"), 1);
        EXPECT_TRUE(testing_support::HasRoundTripShape(disk->GetString("LastStreamDay")));
    }
    // The key is made of "Tried", the dish, the row's panel button and its number: the pizza's
    // second row with number 2 gives "TriedPizza/SaucePanalBtn2".
    channel.MarkTried(pizza, *sizzle::StationRows(pizza)[1], 2);
    EXPECT_EQ(StoreAfterKill()->GetInt("TriedPizza/SaucePanalBtn2"), 1);
    channel.CleanPlate();
    EXPECT_EQ(StoreAfterKill()->GetInt("Followers"), ChannelProgress::BaseFollowers(pizza) + 10 + 20);

    const int coins = store().GetInt("PlayerCoins");
    // Exactly one milestone, the first pizza: one stream, a one-day streak and base + 30 followers
    // reach nothing else.
    ASSERT_EQ(channel.PayReached().size(), 1u);
    auto disk = StoreAfterKill();
    EXPECT_EQ(disk->GetInt("MilestoneFirstPizza"), 1);
    EXPECT_EQ(disk->GetInt("PlayerCoins"), coins + 50) << "the gift and its flag are saved together";

    // A slower pizza keeps the best time.
    channel.FinishStream({&pizza, 60.0f, false}, sizzle::Services::Get().Now());
    EXPECT_FLOAT_EQ(StoreAfterKill()->GetFloat("BestTimePizza"), 42.5f);
    // The count goes up even when the time is no record: 60 s loses to 42.5 s, yet this is the
    // second pizza.
    EXPECT_EQ(store().GetInt("CookedPizza"), 2);
}

// The first half checks what the bot's round stored. The second starts the game again on the same
// files and compares the cookbook with them.
TEST_F(ChannelStoreTest, ABotRoundFillsTheBurgerPageWhichTheNextLaunchShows) {
    Boot();
    bot = std::make_unique<sizzle::BotPlayer>(engine());
    ASSERT_TRUE(PlayUntil("1_LiveScreen", 2, 200)) << "bot stopped at: " << bot->Doing() << " in " << Scene();
    const sizzle::Dish& burger = sizzle::Dishes()[0];
    const int followers = ChannelProgress::BaseFollowers(burger) + 10 + 20;  // stayed, ate it all
    EXPECT_EQ(store().GetInt("Followers"), followers);
    EXPECT_EQ(store().GetInt("MilestoneFirstBurger"), 1);
    int tried = 0;
    // Counting by prefix leaves the bot free to pick any variant; only the number of steps is
    // fixed.
    for (const auto& e : store().All()) tried += e.key.starts_with("TriedBurger/") ? 1 : 0;
    EXPECT_EQ(tried, 7) << "one variant of each of the burger's seven steps";
    EXPECT_GT(store().GetFloat("BestTimeBurger"), 5.0f);

    // The next launch reads it all back.
    session->Shutdown();
    // The old session is destroyed before the new one starts, so the numbers on the pages must
    // come from the stored file and not from objects still in memory.
    session.reset();
    StartGame();
    ASSERT_TRUE(RunUntilScene("0_MainMenu", 10));
    Frames(2);
    Cookbook* book = OpenCookbook();
    ASSERT_TRUE(book);
    EXPECT_TRUE(book->panel->activeInHierarchy());
    EXPECT_EQ(book->channelText->text, std::to_string(followers) + " followers \u00b7 1 stream \u00b7 1-day streak");
    const Cookbook::DishPage& page = book->pages[0];
    EXPECT_EQ(page.dish->foodName, "Burger");
    // Only the beginning is compared, as the bot's exact time is not fixed. One is written "1
    // time", while the pizza's page below has "0 times".
    EXPECT_TRUE(page.stats->text.starts_with("Cooked 1 time \u00b7 Best 0:")) << page.stats->text;
    EXPECT_EQ(page.tried->text, "Variants tried: 7 of 42");
    int coloured = 0;
    for (const Cookbook::VariantIcon& icon : page.icons) {
        // The variant's name already holds the dish, so "Burger/BottomBunPanalBtn1" is looked up
        // as "TriedBurger/BottomBunPanalBtn1".
        const bool triedIt = store().GetInt("Tried" + icon.variant.name) == 1;
        coloured += triedIt ? 1 : 0;
        EXPECT_EQ(icon.image->color.a, triedIt ? 1.0f : Cookbook::kSilhouette.a) << icon.variant.name;
    }
    // Without this count the loop above would also pass on a page with no icons at all.
    EXPECT_EQ(coloured, 7);
    for (const Cookbook::Badge& b : book->badges) {
        if (b.milestone->name == "FirstBurger") {
            EXPECT_EQ(b.goal->text, "Earned!");
        }
        if (b.milestone->name == "Streams5") {
            EXPECT_EQ(b.goal->text, "1/5 streams");
        }
    }
    // The pizza's page: nothing yet, every variant a silhouette.
    ASSERT_TRUE(Press("CookbookTab1"));
    EXPECT_TRUE(book->pages[1].page->activeSelf());
    EXPECT_FALSE(book->pages[0].page->activeSelf());
    EXPECT_EQ(book->pages[1].stats->text, "Cooked 0 times \u00b7 Best --:--");
    // Every dish's variants lie on its page, however many a step has (seven vegetables).
    for (const Cookbook::DishPage& p : book->pages) {
        auto* card = p.page->GetComponent<engine::RectTransform>();
        ASSERT_TRUE(card);
        // Smallest and largest x are taken over all four corners, so the check does not depend on
        // the order in which they come.
        const auto box = card->CanvasCorners();
        const float left = std::min({box[0].x, box[1].x, box[2].x, box[3].x});
        const float right = std::max({box[0].x, box[1].x, box[2].x, box[3].x});
        for (const Cookbook::VariantIcon& icon : p.icons)
            for (engine::Vec2 c : icon.image->gameObject().GetComponent<engine::RectTransform>()->CanvasCorners())
                EXPECT_TRUE(c.x >= left && c.x <= right) << icon.variant.name << " stands over the cookbook's edge";
    }
    ASSERT_TRUE(Press("CookbookCloseBtn"));
    EXPECT_FALSE(book->panel->activeInHierarchy());
}

// The cookbook is read first, while the bad values are still stored; the finished stream
// afterwards replaces several of them with good ones.
TEST_F(ChannelStoreTest, DamagedValuesReadAsSafeOnesAndAreNeverMadeWorse) {
    WriteStoreBeforeLaunch([](SettingsStore& s) {
        s.SetInt("GameFirstTimePlay", 1);
        s.SetInt("PlayerCoins", 500);
        s.SetInt("Followers", -40);
        // Text where a number is expected: it shows as 0 streams, and the next finished stream
        // makes it 1.
        s.SetString("StreamsDone", "many");
        s.SetFloat("BestTimeBurger", std::numeric_limits<float>::quiet_NaN());
        s.SetFloat("BestTimePizza", -3);
        s.SetString("LastStreamDay", "yesterday-ish");
        s.SetInt("StreakDays", 4);
        // The largest int, so that one more pizza would overflow a plain increment.
        s.SetInt("CookedPizza", INT_MAX);
        s.SetInt("TriedBurger/BottomBunPanalBtn1", 7);
        s.SetString("MilestoneFirstPizza", "yes");
    });
    Boot();
    Cookbook* book = OpenCookbook();
    ASSERT_TRUE(book);
    // -40 followers and "many" streams both show as 0. The streak of 4 is a good value and stays,
    // although the day stored beside it cannot be read.
    EXPECT_EQ(book->channelText->text, "0 followers \u00b7 0 streams \u00b7 4-day streak");
    EXPECT_EQ(book->pages[0].stats->text, "Cooked 0 times \u00b7 Best --:--");
    EXPECT_EQ(book->pages[0].tried->text, "Variants tried: 0 of 42") << "only 1 means tried";
    EXPECT_TRUE(log.Has("stored Followers is -40; reading it as 0", spdlog::level::warn));
    EXPECT_TRUE(log.Has("stored BestTimeBurger is not a time", spdlog::level::warn));

    const sizzle::Dish& pizza = sizzle::Dishes()[1];
    ChannelProgress channel(store());
    channel.FinishStream({&pizza, 30.0f, false}, sizzle::Services::Get().Now());
    EXPECT_EQ(store().GetInt("CookedPizza"), INT_MAX) << "held at the end of the range, never wrapped";
    EXPECT_FLOAT_EQ(store().GetFloat("BestTimePizza"), 30.0f) << "a bad best time is beaten by any real one";
    EXPECT_EQ(store().GetInt("StreakDays"), 4) << "an unreadable day does not cost the streak";
    EXPECT_TRUE(testing_support::HasRoundTripShape(store().GetString("LastStreamDay")));
    // The base is added to 0, not to the stored -40, and there is no extra 10 because this stream
    // was finished with false.
    EXPECT_EQ(store().GetInt("Followers"), ChannelProgress::BaseFollowers(pizza));
    EXPECT_EQ(store().GetInt("StreamsDone"), 1);
    // A flag that is not 1 is not paid yet: the first pizza's gift comes now, once.
    channel.PayReached();
    EXPECT_EQ(store().GetInt("MilestoneFirstPizza"), 1);
    // 500 stored coins plus 50 for the first pizza; no other milestone is reached by this
    // progress.
    EXPECT_EQ(store().GetInt("PlayerCoins"), 550);
    EXPECT_TRUE(channel.PayReached().empty());
}

}  // namespace
