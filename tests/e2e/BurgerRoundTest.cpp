// Whole burger rounds played by the bot through the real input path: scenes, coins, the food rotation, stages and the dish.
#include <algorithm>

#include "game/Bot/BotPlayer.h"
#include "game/Bot/ScreenLocator.h"
#include "game/Scripts/LoadingScene.h"
#include "support/BotRoundFixture.h"

using namespace engine;
using namespace sizzle;

namespace {

class BurgerRoundTest : public testing_support::BotRoundFixture {
protected:
    /// The stages from the burger station on (the menu and live screen report their own).
    std::vector<std::string> MealStages() {
        auto all = Stages();
        auto first = std::find(all.begin(), all.end(), "Started:2_BurgerScene");
        return {first, all.end()};
    }
    void ExpectRoundDone(int coinsBefore) {
        // The meal's 100 and the channel's first-burger gift of 50.
        EXPECT_EQ(store().GetInt("PlayerCoins"), coinsBefore + 100 + 50);
        EXPECT_EQ(store().GetInt("Foods"), 1) << "the next round is the pizza";
        std::vector<std::string> meal{"Started:2_BurgerScene", "Completed:2_BurgerScene", "Started:BurgerReadyScene",
                                      "Started:BurgerEatScene", "Completed:BurgerEatScene"};
        auto stages = MealStages();
        ASSERT_GE(stages.size(), meal.size());
        EXPECT_EQ(std::vector<std::string>(stages.begin(), stages.begin() + meal.size()), meal);
        EXPECT_FALSE(FoodSaver::instance) << "the eaten dish is gone";
        EXPECT_EQ(GameObject::Find("BurgerBottomBun"), nullptr);
        EXPECT_EQ(store().GetInt("EatIndication"), 1) << "the player touched the burger";
    }
};

}  // namespace

TEST_F(BurgerRoundTest, FromTheMenuToTheNextLiveScreen) {
    Boot();
    bot = std::make_unique<BotPlayer>(engine());
    // The menu and the live screen are built on another branch; until both have their
    // buttons this round cannot start from the menu.
    Run(0.5f);
    ASSERT_TRUE(bot::FindPressable({"StartLiveBtn", "GoLiveBtn", "LiveBtn", "StartLive"}, "live"))
        << "the main menu has no go-live button";
    int coins = store().GetInt("PlayerCoins");
    EXPECT_EQ(coins, 200) << "a fresh install starts with 200 coins";
    ASSERT_TRUE(PlayUntil("1_LiveScreen", 2, 200)) << "bot stopped at: " << bot->Doing() << " in " << Scene();
    EXPECT_EQ(Route(), (std::vector<std::string>{"0_MainMenu", "1_LiveScreen", "2_BurgerScene", "FinalScene",
                                                 "7_LiveScreen", "1_LiveScreen"}));
    EXPECT_EQ(bot->RoundsPlayed(), 1);
    ExpectRoundDone(coins);
    EXPECT_EQ(Stages(), (std::vector<std::string>{"Started:0_MainMenu", "Started:1_LiveScene", "Started:2_BurgerScene",
                                                  "Completed:2_BurgerScene", "Started:BurgerReadyScene",
                                                  "Started:BurgerEatScene", "Completed:BurgerEatScene",
                                                  "Started:1_LiveScene"}));
}

TEST_F(BurgerRoundTest, FromTheStationToTheNextLiveScreen) {
    Boot();
    // What the menu and the live screen do before the station: the start balance and
    // the switch to the burger through the loading screen.
    store().SetInt("PlayerCoins", 200);
    LoadingScene::GoTo("2_BurgerScene");
    Frames(1);
    bot = std::make_unique<BotPlayer>(engine());
    ASSERT_TRUE(PlayUntil("1_LiveScreen", 1, 200)) << "bot stopped at: " << bot->Doing() << " in " << Scene();
    EXPECT_EQ(Route(), (std::vector<std::string>{"2_BurgerScene", "FinalScene", "7_LiveScreen", "1_LiveScreen"}));
    EXPECT_EQ(bot->RoundsPlayed(), 1);
    ExpectRoundDone(200);
}
