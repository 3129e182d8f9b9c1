// A tanghulu round played by the bot through the real input path: the station's hands-on steps, the food-ready scene and the eating.
#include <algorithm>

#include "engine/core/Log.h"
#include "game/Bot/BotPlayer.h"
#include "game/Scripts/FoodSaver.h"
#include "game/Scripts/LoadingScene.h"
#include "support/MealFixture.h"

using namespace engine;
using namespace sizzle;

namespace {

class TanghuluRoundTest : public testing_support::MealFixture {};

}  // namespace

TEST_F(TanghuluRoundTest, TheBotMakesGlazesAndEatsTheTanghuluToTheNextLiveScreen) {
    Boot();
    store().SetInt("PlayerCoins", 200);
    store().SetInt("Foods", 2);
    LogCapture log;
    LoadingScene::GoTo("4_TanghuluCandyScene");
    Frames(1);
    BotPlayer bot(engine());
    bool back = false;
    for (int i = 0; i < 200 * 60 && !back; ++i) {
        bot.Step();
        session->Frame(1.0f / 60);
        const auto& seen = bot.ScenesSeen();
        back = std::count(seen.begin(), seen.end(), "1_LiveScreen") >= 1;
    }
    ASSERT_TRUE(back) << "bot stopped at: " << bot.Doing() << " in " << Scene();
    EXPECT_FALSE(log.Contains("gave up")) << "every hands-on step of the station reacted";
    // 200 to start, the meal's 100 and the channel's 50 for the dish's first time.
    EXPECT_EQ(store().GetInt("PlayerCoins"), 350);
    EXPECT_EQ(store().GetInt("Foods"), 3) << "the malatang is next";
    auto stages = Stages();
    auto first = std::find(stages.begin(), stages.end(), "Started:4_TanghuluCandyScene");
    ASSERT_NE(first, stages.end());
    EXPECT_EQ(std::vector<std::string>(first, std::min(first + 5, stages.end())),
              (std::vector<std::string>{"Started:4_TanghuluCandyScene", "Completed:4_TanghuluCandyScene",
                                        "Started:TanghuluCandyScene", "Started:TanghuluCandyEatScene",
                                        "Completed:TanghuluCandyEatScene"}));
    EXPECT_FALSE(FoodSaver::instance) << "the eaten stick is gone";
}
