// Each dish's whole round played by the bot through the real input path, from its station to the next live screen: scenes, stages, coins, the rotation, and what each dish leaves behind.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/core/Log.h"
#include "game/Bot/BotPlayer.h"
#include "game/Bot/ScreenLocator.h"
#include "game/Scripts/FoodSaver.h"
#include "game/Scripts/LoadingScene.h"
#include "support/BotRoundFixture.h"
#include "support/DishRounds.h"

using namespace engine;
using namespace sizzle;
using testing_support::DishRound;
using testing_support::kDishRounds;

namespace {

class DishRoundTest : public testing_support::BotRoundFixture, public testing::WithParamInterface<DishRound> {
protected:
    /// Starts the dish's station with 200 coins, as the menu and the live screen leave it.
    void StartAtTheStation() {
        Boot();
        store().SetInt("PlayerCoins", 200);
        store().SetInt("Foods", GetParam().foods);
        LoadingScene::GoTo(GetParam().station);
        Frames(1);
        bot = std::make_unique<BotPlayer>(engine());
    }
    /// The stages from the station on: the menu and the live screen report their own.
    std::vector<std::string> StagesFromTheStation() {
        auto all = Stages();
        auto first = std::find(all.begin(), all.end(), std::string("Started:") + GetParam().station);
        return {first, all.end()};
    }
};

/// The malatang is eaten a portion at a time: the sizes its bowl's contents showed, in the order seen.
struct BowlWatch {
    std::vector<float> sizes;
    void operator()() {
        GameObject* bowl = GameObject::Find("MalatangBowl");
        GameObject* contents = bowl ? bowl->FindChild("Contents") : nullptr;
        if (!contents) return;
        const float size = contents->transform().localScale.x;
        if (sizes.empty() || sizes.back() != size) sizes.push_back(size);
    }
};

}  // namespace

TEST_P(DishRoundTest, TheBotCooksServesAndEatsTheDishToTheNextLiveScreen) {
    const DishRound& dish = GetParam();
    StartAtTheStation();
    BowlWatch bowl;
    ASSERT_TRUE(PlayUntil("1_LiveScreen", 1, 240, [&] { bowl(); }))
        << "bot stopped at: " << bot->Doing() << " in " << Scene();

    EXPECT_EQ(Route(), (std::vector<std::string>{dish.station, "FinalScene", "7_LiveScreen", "1_LiveScreen"}));
    EXPECT_EQ(bot->RoundsPlayed(), 1);
    EXPECT_EQ(StagesFromTheStation(),
              (std::vector<std::string>{std::string("Started:") + dish.station, std::string("Completed:") + dish.station,
                                        std::string("Started:") + dish.readyStage, std::string("Started:") + dish.eatStage,
                                        std::string("Completed:") + dish.eatStage, "Started:1_LiveScene"}));
    EXPECT_EQ(store().GetInt("PlayerCoins"), 350) << "a round pays 100, and the dish's first time 50 more";
    EXPECT_EQ(store().GetInt("Foods"), dish.foodsAfter) << "the next round is the next dish";
    EXPECT_FALSE(log.Contains("gave up")) << "every hands-on step of the station reacted";
    EXPECT_FALSE(FoodSaver::instance) << "the eaten dish's carrier is gone";

    // What each dish leaves behind, and how it was eaten.
    const std::string name = dish.dish;
    if (name == "Burger") {
        EXPECT_EQ(GameObject::Find("BurgerBottomBun"), nullptr) << "the eaten burger is gone";
        EXPECT_EQ(store().GetInt("EatIndication"), 1) << "the player touched the burger";
    }
    if (name == "Juice") {
        EXPECT_EQ(GameObject::FindWithTag("JuiceGlass"), nullptr) << "the drunk glass is gone";
    }
    if (name == "Malatang") {
        // Three portions eaten, the contents a step smaller after each, never back up.
        EXPECT_THAT(bowl.sizes, testing::ElementsAre(testing::FloatEq(1), testing::FloatEq(0.8f),
                                                     testing::FloatEq(0.6f), testing::FloatEq(0.4f)))
            << "the bowl's contents went down with each portion";
    }
}

INSTANTIATE_TEST_SUITE_P(EveryDish, DishRoundTest, testing::ValuesIn(kDishRounds),
                         [](const testing::TestParamInfo<DishRound>& info) { return std::string(info.param.dish); });

// The first round of a player's day: from the menu's go-live button, through the live screen,
// the burger and its meal, to the next live screen.
class FirstRoundTest : public testing_support::BotRoundFixture {};

TEST_F(FirstRoundTest, FromTheMenuToTheNextLiveScreen) {
    Boot();
    bot = std::make_unique<BotPlayer>(engine());
    Run(0.5f);
    ASSERT_TRUE(bot::FindPressable({"StartLiveBtn", "GoLiveBtn", "LiveBtn", "StartLive"}, "live"))
        << "the main menu has no go-live button";
    int coins = store().GetInt("PlayerCoins");
    EXPECT_EQ(coins, 200) << "a fresh install starts with 200 coins";
    ASSERT_TRUE(PlayUntil("1_LiveScreen", 2, 200)) << "bot stopped at: " << bot->Doing() << " in " << Scene();
    EXPECT_EQ(Route(), (std::vector<std::string>{"0_MainMenu", "1_LiveScreen", "2_BurgerScene", "FinalScene",
                                                 "7_LiveScreen", "1_LiveScreen"}));
    EXPECT_EQ(bot->RoundsPlayed(), 1);
    // The meal's 100 and the channel's first-burger gift of 50.
    EXPECT_EQ(store().GetInt("PlayerCoins"), coins + 100 + 50);
    EXPECT_EQ(store().GetInt("Foods"), 1) << "the next round is the pizza";
    EXPECT_EQ(Stages(), (std::vector<std::string>{"Started:0_MainMenu", "Started:1_LiveScene", "Started:2_BurgerScene",
                                                  "Completed:2_BurgerScene", "Started:BurgerReadyScene",
                                                  "Started:BurgerEatScene", "Completed:BurgerEatScene",
                                                  "Started:1_LiveScene"}));
    EXPECT_FALSE(FoodSaver::instance) << "the eaten dish is gone";
    EXPECT_EQ(GameObject::Find("BurgerBottomBun"), nullptr);
    EXPECT_EQ(store().GetInt("EatIndication"), 1) << "the player touched the burger";
}
