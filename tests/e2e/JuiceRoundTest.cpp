// A whole juice round played by the bot through the real input path: drops, pour, shake, straw, the food-ready scene and drinking.
#include <algorithm>

#include "game/Bot/BotPlayer.h"
#include "game/Scripts/LoadingScene.h"
#include "support/BotRoundFixture.h"

using namespace engine;
using namespace sizzle;

namespace {

class JuiceRoundTest : public testing_support::BotRoundFixture {};

}  // namespace

TEST_F(JuiceRoundTest, TheBotMakesTheJuiceAndTheStreamerDrinksItThenTheRotationStartsAgain) {
    Boot();
    store().SetInt("PlayerCoins", 200);
    store().SetInt("Foods", 4);
    LoadingScene::GoTo("6_JuiceScene");
    Frames(1);
    bot = std::make_unique<BotPlayer>(engine());
    ASSERT_TRUE(PlayUntil("1_LiveScreen", 1, 200)) << "bot stopped at: " << bot->Doing() << " in " << Scene();
    // 200 to start, the meal's 100 and the channel's 50 for the dish's first time.
    EXPECT_EQ(store().GetInt("PlayerCoins"), 350);
    EXPECT_EQ(store().GetInt("Foods"), 0) << "after the juice comes the burger";
    auto all = Stages();
    auto first = std::find(all.begin(), all.end(), "Started:6_JuiceScene");
    ASSERT_NE(first, all.end());
    EXPECT_EQ(std::vector<std::string>(first, all.end()),
              (std::vector<std::string>{"Started:6_JuiceScene", "Completed:6_JuiceScene", "Started:JuiceScene",
                                        "Started:JuiceDrinkingScene", "Completed:JuiceDrinkingScene",
                                        "Started:1_LiveScene"}));
    EXPECT_FALSE(log.Contains("gave up")) << "every hands-on step worked";
    EXPECT_FALSE(FoodSaver::instance) << "the drunk glass is gone";
    EXPECT_EQ(GameObject::FindWithTag("JuiceGlass"), nullptr);
}
