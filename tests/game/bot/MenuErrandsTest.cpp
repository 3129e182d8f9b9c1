// The bot's errands on the menu: the daily reward claimed, a wheel spin and a dress bought
// through taps, all kept across a restart.
#include <algorithm>

#include <gtest/gtest.h>

#include "game/Bot/BotPlayer.h"
#include "game/Scripts/1_LIveScreen/WheelPrizes.h"
#include "game/Scripts/Utils/RoundTripDate.h"
#include "support/LiveShowFixture.h"

namespace bot_test {

// Plays the menu through a bot and then reads the stored values, so the result is judged by what
// was saved. The bot runs in step with the game, one bot step before each frame, until its errands
// are done. The game is then torn down and started again, and the same values are read a second
// time to show that they came through the restart.
class MenuErrandsTest : public testing_support::LiveShowFixture {};

TEST_F(MenuErrandsTest, FromAFreshFolderTheBotClaimsSpinsAndBuysADressThatStaysBoughtAfterARestart) {
    dailyRewardWaiting = true;  // a fresh install: day 1 is due at once
    OpenMenu();
    ASSERT_EQ(store().GetInt("PlayerCoins"), 200);
    sizzle::BotPlayer bot(engine(), {.menuErrands = {.spinWheel = true, .buyItems = {"UnlockedDressBtn2"}},
                                     .claimDailyReward = true});
    // The cap of 3600 steps ends the run if an errand gets stuck; the assertion after the loop
    // then prints what the bot was doing.
    for (int i = 0; i < 60 * 60 && !bot.ErrandsDone(); ++i) {
        bot.Step();
        session->Frame(kFrame);
    }
    ASSERT_TRUE(bot.ErrandsDone()) << bot.Doing();
    EXPECT_EQ(store().GetInt("CurrentRewardDay"), 2) << "day 1 claimed";
    EXPECT_TRUE(sizzle::ParseRoundTrip(store().GetString("LastClaimTime")).has_value())
        << store().GetString("LastClaimTime");
    // Undoes the known changes to leave the unknown prize: a balance of 200 gives 200 - 200 - 100
    // + 150 = 50.
    int prize = store().GetInt("PlayerCoins") - 200 - 100 + 150;
    EXPECT_NE(std::find(sizzle::kWheelPrizes.begin(), sizzle::kWheelPrizes.end(), prize), sizzle::kWheelPrizes.end())
        << "the coins grew by day 1's 100 and a prize of the wheel, and the 150 of the dress went: " << prize;
    EXPECT_EQ(store().GetInt("UnlockedDressBtn2"), 1);
    int coins = store().GetInt("PlayerCoins");

    // The running session has to go before StartGame builds the next one.
    session.reset();
    StartGame();
    ASSERT_TRUE(RunUntilScene("0_MainMenu"));
    Frames(2);
    EXPECT_EQ(store().GetInt("PlayerCoins"), coins) << "the balance holds";
    EXPECT_EQ(store().GetInt("CurrentRewardDay"), 2);
    EXPECT_FALSE(Shown("DailyRewardPanal")) << "nothing more is due today";
    EXPECT_EQ(store().GetInt("UnlockedDressBtn2"), 1);
    EXPECT_FALSE(Shown("UnlockedDressBtn2")) << "the dress stays unlocked";
    ASSERT_TRUE(Press("DressupPanalBtn"));
    ASSERT_TRUE(Press("DressupTab1"));
    ASSERT_TRUE(Press("DressBtn2"));
    EXPECT_EQ(store().GetInt("CharacterDress"), 2);
}

}  // namespace bot_test
