// A whole malatang round played by the bot through the real input path: the station's taps and stirring, the bowl carried on, and the soup eaten portion by portion.
#include <algorithm>

#include "game/Bot/BotPlayer.h"
#include "game/Scripts/1_LIveScreen/FinalLiveScreen.h"
#include "game/Scripts/FoodSaver.h"
#include "game/Scripts/LoadingScene.h"
#include "support/MealFixture.h"

using namespace engine;
using namespace sizzle;

namespace {

// Plays one meal from station to live screen, sampling the eating scene every frame. The samples
// outlive that scene, so the test can still check them once the bowl is gone.
class MalatangRoundTest : public testing_support::MealFixture {
protected:
    std::unique_ptr<BotPlayer> bot;
    // Holds the highest malatangTriggerCount seen, raised with std::max from 0.
    int lowestPortionCount = 0;
    float smallestContents = 1;

    // Steps the bot before each frame so its input lands in that frame, and samples the bowl
    // before the return check. 240 seconds allow 14400 frames; running out returns false.
    bool PlayUntil(const std::string& scene, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            bot->Step();
            session->Frame(1.0f / 60);
            if (auto* screen = engine().FindObjectOfType<FinalLiveScreen>()) {
                lowestPortionCount = std::max(lowestPortionCount, screen->portions.malatangTriggerCount);
                if (GameObject* bowl = GameObject::Find("MalatangBowl"))
                    if (GameObject* contents = bowl->FindChild("Contents"))
                        smallestContents = std::min(smallestContents, contents->transform().localScale.x);
            }
            // ScenesSeen is a history, so the scene counts even if it was entered on an earlier
            // frame.
            const auto& seen = bot->ScenesSeen();
            if (std::count(seen.begin(), seen.end(), scene) >= 1) return true;
        }
        return false;
    }
};

}  // namespace

TEST_F(MalatangRoundTest, TheBotCooksServesAndEatsTheMalatang) {
    Boot();
    store().SetInt("PlayerCoins", 200);
    store().SetInt("Foods", 3);
    LoadingScene::GoTo("5_MalatangScene");
    Frames(1);
    bot = std::make_unique<BotPlayer>(engine());
    ASSERT_TRUE(PlayUntil("1_LiveScreen", 240)) << "bot stopped at: " << bot->Doing() << " in " << Scene();

    auto stages = Stages();
    auto first = std::find(stages.begin(), stages.end(), "Started:5_MalatangScene");
    ASSERT_NE(first, stages.end());
    std::vector<std::string> meal{"Started:5_MalatangScene", "Completed:5_MalatangScene", "Started:MalatangScene",
                                  "Started:MalatangEatScene", "Completed:MalatangEatScene"};
    // Guards the range below: with fewer than five stages left, first + 5 would run past the end.
    // Stages after the meal are not compared.
    ASSERT_GE(static_cast<size_t>(stages.end() - first), meal.size());
    EXPECT_EQ(std::vector<std::string>(first, first + static_cast<long>(meal.size())), meal);
    EXPECT_EQ(store().GetInt("Foods"), 4) << "the next round is the juice";
    // The 200 coins set above plus 100 for the meal.
    EXPECT_EQ(store().GetInt("PlayerCoins"), 300);
    EXPECT_EQ(lowestPortionCount, 4) << "three portions were eaten";
    EXPECT_FLOAT_EQ(smallestContents, 0.4f) << "the bowl's contents went down with each portion";
    EXPECT_FALSE(FoodSaver::instance) << "the eaten bowl is gone";
}
