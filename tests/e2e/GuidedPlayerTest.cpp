// The guided player: stations finished from the hint hands and buttons on the screen alone, and a station whose hint is hidden reported as stuck.
#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "game/Bot/BotPlayer.h"
#include "game/Scripts/LoadingScene.h"
#include "engine/ui/RectTransform.h"
#include "support/MealFixture.h"

using namespace engine;
using namespace sizzle;

namespace {

class GuidedPlayerTest : public testing_support::MealFixture {
protected:
    /// Opens the station of stored dish `food` and lets a guided bot play until it is back
    /// on the live screen, it gives up, or `seconds` of game time pass; `eachFrame` runs
    /// before every frame.
    template <class F>
    bool PlayStation(int food, const char* scene, BotPlayer& bot, float seconds, F eachFrame) {
        store().SetInt("Foods", food);
        LoadingScene::GoTo(scene);
        Frames(1);
        for (int i = 0; i < static_cast<int>(seconds * 60) && !bot.Stuck(); ++i) {
            eachFrame();
            bot.Step();
            session->Frame(1.0f / 60);
            const auto& seen = bot.ScenesSeen();
            if (std::count(seen.begin(), seen.end(), "1_LiveScreen") >= 1) return true;
        }
        return false;
    }
};

struct Station {
    int food;
    const char* scene;
};

class GuidedStationTest : public GuidedPlayerTest, public testing::WithParamInterface<Station> {};

}  // namespace

// The stations with hands-on work: every move is read from a hint hand (or, for the catch
// game, from its popup), never from the dish's plan.
TEST_P(GuidedStationTest, TheGuidedPlayerFinishesTheStationFromWhatTheScreenShows) {
    Boot();
    LogCapture log;
    BotPlayer bot(engine(), {.guided = true});
    ASSERT_TRUE(PlayStation(GetParam().food, GetParam().scene, bot, 240, [] {}))
        << "guided player stopped at: " << bot.Doing() << " in " << Scene();
    EXPECT_FALSE(log.Contains("stuck"));
    EXPECT_FALSE(log.Contains("gave up")) << "every move read from a hint made the station react";
    EXPECT_EQ(bot.PlanStepsDone(), 0u) << "no catalogue plan was played";
    EXPECT_EQ(store().GetInt("Foods"), (GetParam().food + 1) % 5);
}

INSTANTIATE_TEST_SUITE_P(Dishes, GuidedStationTest,
                         testing::Values(Station{1, "3_PizzaScene"}, Station{2, "4_TanghuluCandyScene"},
                                         Station{3, "5_MalatangScene"}, Station{4, "6_JuiceScene"}),
                         [](const auto& info) { return std::string(info.param.scene).substr(2); });

TEST_F(GuidedPlayerTest, AStationWhoseHintIsHiddenStopsTheGuidedPlayerWithTheStuckLine) {
    Boot();
    LogCapture log;
    BotPlayer bot(engine(), {.guided = true});
    // The pizza's first step is hands-on and shown only by the world hint: hide the hand.
    const bool finished = PlayStation(1, "3_PizzaScene", bot, 60, [this] {
        for (GameObject* o : engine().AllObjects())
            if (o->name == "Indication" && !o->GetComponent<RectTransform>()) o->SetActive(false);
    });
    EXPECT_FALSE(finished) << bot.Doing();
    EXPECT_EQ(Scene(), "3_PizzaScene") << bot.Doing();
    EXPECT_TRUE(bot.Stuck());
    EXPECT_EQ(log.Count("Guided player is stuck in 3_PizzaScene at Roll the dough (no hint)"), 1);
    EXPECT_EQ(store().GetInt("Foods"), 1) << "the pizza was not made";
}
