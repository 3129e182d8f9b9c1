// The day streak on the session's one calendar clock: same day, next day, a gap, a clock wound back.
#include <chrono>

#include <gtest/gtest.h>

#include "game/Scripts/Channel/ChannelProgress.h"
#include "game/Scripts/Channel/StreakRule.h"
#include "game/Scripts/DishCatalogue.h"
#include "game/Services.h"
#include "support/GameFixture.h"

namespace {

using namespace std::chrono;
using sizzle::WallTime;

class ChannelStreakTest : public testing_support::GameFixture {
protected:
    /// Noon of the fixture's first day on the player's calendar, whatever the machine's zone.
    WallTime LocalNoon() {
        const WallTime start = wallNow;
        const long day = sizzle::LocalDay(start);
        WallTime noon = WallTime{sys_days{days{day}}} + hours{12};
        return noon - minutes{sizzle::LocalOffsetMinutes(noon)};
    }
    /// A stream finished now, by the session's clock.
    int Stream() {
        sizzle::ChannelProgress channel(store());
        channel.FinishStream({&sizzle::Dishes()[0]}, sizzle::Services::Get().Now());
        return channel.StreakDays();
    }
};

TEST_F(ChannelStreakTest, DaysInARowGrowTheStreakAGapStartsItAgainAndAWoundBackClockNeitherBreaksNorGrowsIt) {
    StartGame();
    const WallTime noon = LocalNoon();
    struct Step {
        const char* what;
        WallTime at;
        int streak;
    };
    const Step steps[] = {
        {"the first stream starts a streak", noon, 1},
        {"a second stream the same day keeps it", noon + hours{3}, 1},
        {"the next day grows it", noon + days{1}, 2},
        {"and the day after", noon + days{2} - hours{5}, 3},
        {"a day without a stream breaks it", noon + days{4}, 1},
        {"the next day grows the new one", noon + days{5}, 2},
        {"a clock wound back three days keeps it", noon + days{2}, 2},
        {"wound back again, it still keeps it", noon + days{1}, 2},
        {"the clock set right on the next day grows it once", noon + days{6}, 3},
        {"the same day again keeps it", noon + days{6} + hours{4}, 3},
    };
    for (const Step& s : steps) {
        wallNow = s.at;
        EXPECT_EQ(Stream(), s.streak) << s.what;
    }
    // What is stored is a round-trip date the daily reward's reader takes back.
    const std::string last = store().GetString("LastStreamDay");
    EXPECT_TRUE(testing_support::HasRoundTripShape(last)) << last;
    EXPECT_EQ(sizzle::ParseRoundTrip(last), noon + days{6} + hours{4});
    EXPECT_TRUE(log.Has("the last stream day is later than now", spdlog::level::warn));
}

TEST_F(ChannelStreakTest, AStreakOfSevenDaysPaysItsMilestoneOnceEvenWhenTheClockGoesBackAndForth) {
    StartGame();
    const WallTime noon = LocalNoon();
    for (int day = 0; day < 7; ++day) {
        wallNow = noon + days{day};
        Stream();
    }
    sizzle::ChannelProgress channel(store());
    ASSERT_EQ(channel.StreakDays(), 7);
    const int coins = store().GetInt("PlayerCoins");
    channel.PayReached();
    EXPECT_EQ(store().GetInt("MilestoneStreak7"), 1);
    const int afterFirst = store().GetInt("PlayerCoins");
    EXPECT_EQ(afterFirst - coins, 300 + 50 + 50) << "the 7-day streak, the fifth stream and the first burger";

    // The clock wound back a week and forward again: the streak is not counted again.
    for (int day : {0, 3, 7, 8}) {
        wallNow = noon + days{day};
        Stream();
        channel.PayReached();
    }
    EXPECT_EQ(channel.StreakDays(), 9) << "kept through the wound-back days, then two days in a row";
    EXPECT_EQ(store().GetInt("PlayerCoins"), afterFirst) << "nothing is paid twice";
}

}  // namespace
