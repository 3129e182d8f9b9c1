// The bot's errands on the menu: a wheel spin and a dress bought through taps, kept across a restart.
#include <algorithm>

#include <gtest/gtest.h>

#include "game/Bot/BotPlayer.h"
#include "game/Scripts/1_LIveScreen/WheelPrizes.h"
#include "tests/game/liveshow/LiveShowFixture.h"

namespace bot_test {

class MenuErrandsTest : public liveshow_test::LiveShowFixture {};

TEST_F(MenuErrandsTest, FromAFreshFolderTheBotSpinsAndBuysADressThatStaysBoughtAfterARestart) {
    OpenMenu();
    ASSERT_EQ(store().GetInt("PlayerCoins"), 200);
    sizzle::BotPlayer bot(engine(), {.menuErrands = {.spinWheel = true, .buyItems = {"UnlockedDressBtn2"}}});
    for (int i = 0; i < 60 * 60 && !bot.ErrandsDone(); ++i) {
        bot.Step();
        session->Frame(kFrame);
    }
    ASSERT_TRUE(bot.ErrandsDone()) << bot.Doing();
    int prize = store().GetInt("PlayerCoins") - 200 + 150;
    EXPECT_NE(std::find(sizzle::kWheelPrizes.begin(), sizzle::kWheelPrizes.end(), prize), sizzle::kWheelPrizes.end())
        << "the coins grew by a prize of the wheel and the 150 of the dress went: " << prize;
    EXPECT_EQ(store().GetInt("UnlockedDressBtn2"), 1);
    int coins = store().GetInt("PlayerCoins");

    session.reset();
    StartGame();
    ASSERT_TRUE(RunUntilScene("0_MainMenu"));
    Frames(2);
    EXPECT_EQ(store().GetInt("PlayerCoins"), coins) << "the balance holds";
    EXPECT_EQ(store().GetInt("UnlockedDressBtn2"), 1);
    EXPECT_FALSE(Shown("UnlockedDressBtn2")) << "the dress stays unlocked";
    ASSERT_TRUE(Press("DressupPanalBtn"));
    ASSERT_TRUE(Press("DressupTab1"));
    ASSERT_TRUE(Press("DressBtn2"));
    EXPECT_EQ(store().GetInt("CharacterDress"), 2);
}

}  // namespace bot_test
