// Five bot rounds in a row from a fresh install: every dish once, in the rotation's order, with its scenes, stages, coins and no dish left over.
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "game/Bot/BotPlayer.h"
#include "game/Scripts/DishCatalogue.h"
#include "support/BotRoundFixture.h"
#include "support/DishRounds.h"

using namespace engine;
using namespace sizzle;

namespace {

using testing_support::kDishRounds;

class RotationTest : public testing_support::BotRoundFixture {
protected:
    /// A fresh install in full: the daily reward popup opens by itself over the menu.
    RotationTest() { dailyRewardWaiting = true; }

    /// "Started:stage" / "Completed:stage" for every progression line of the session's
    /// analytics.jsonl, in the order it was written.
    std::vector<std::string> StagesOnDisk() {
        std::vector<std::string> out;
        std::ifstream in(dir.path() / "analytics.jsonl");
        std::string line;
        while (std::getline(in, line)) {
            auto j = nlohmann::json::parse(line, nullptr, false);
            if (j.is_discarded() || j.value("kind", "") != "progression") continue;
            std::string kind = j.value("progression", "");
            out.push_back((kind == "started" ? "Started:" : kind == "completed" ? "Completed:" : kind + ":") +
                          j.value("stage", ""));
        }
        return out;
    }
    /// Names of live objects the game would take for a carried dish.
    std::vector<std::string> CarriedDishesAlive() {
        std::vector<std::string> out;
        for (GameObject* o : engine().AllObjects(true))
            if (FindCarriedDish(*o)) out.push_back(o->name);
        return out;
    }
};

}  // namespace

TEST_F(RotationTest, FiveRoundsFromAFreshInstallPlayEveryDishAndWrapTheRotation) {
    Boot();
    bot = std::make_unique<BotPlayer>(engine());
    Run(0.5f);
    ASSERT_EQ(store().GetInt("PlayerCoins"), 200) << "a fresh install starts with 200 coins";
    ASSERT_EQ(store().GetInt("Foods"), 0) << "a fresh install starts on the burger";
    GameObject* popup = GameObject::Find("DailyRewardPanal");
    ASSERT_TRUE(popup && popup->activeInHierarchy()) << "a fresh install's first daily reward is offered at once";

    std::vector<std::string> expectedStages{"Started:0_MainMenu", "Started:1_LiveScene"};
    std::vector<std::string> expectedRoute{"0_MainMenu", "1_LiveScreen"};
    for (int round = 0; round < 5; ++round) {
        const testing_support::DishRound& row = kDishRounds[round];
        SCOPED_TRACE(std::string("round ") + std::to_string(round + 1) + ": " + row.station);
        EXPECT_EQ(store().GetInt("Foods"), row.foods) << "the round starts on its dish";
        // The first live screen opens round 1; each next one closes a round.
        ASSERT_TRUE(PlayUntil("1_LiveScreen", round + 2, 240)) << "bot stopped at: " << bot->Doing() << " in " << Scene();
        EXPECT_EQ(bot->RoundsPlayed(), round + 1);

        for (const char* s : {row.station, "FinalScene", "7_LiveScreen", "1_LiveScreen"}) expectedRoute.push_back(s);
        EXPECT_EQ(Route(), expectedRoute);
        for (std::string s : {std::string("Started:") + row.station, std::string("Completed:") + row.station,
                              std::string("Started:") + row.readyStage, std::string("Started:") + row.eatStage,
                              std::string("Completed:") + row.eatStage, std::string("Started:1_LiveScene")})
            expectedStages.push_back(s);
        EXPECT_EQ(StagesOnDisk(), expectedStages);

        // Each round's meal and the channel's 50 for the dish's first time; the fifth stream
        // is a milestone of 50 too.
        EXPECT_EQ(store().GetInt("PlayerCoins"), 200 + 150 * (round + 1) + (round == 4 ? 50 : 0));
        EXPECT_EQ(store().GetInt("Foods"), row.foodsAfter);
        EXPECT_FALSE(FoodSaver::instance) << "the eaten dish's carrier outlived its round";
        EXPECT_EQ(CarriedDishesAlive(), std::vector<std::string>{}) << "a dish outlived its round";
        // The round tests keep every log line; the rotation only needs this round's.
        EXPECT_FALSE(log.Contains("gave up")) << "every hands-on step worked";
        EXPECT_FALSE(log.Contains("Missing sprite resource")) << "a scene of the round shows a picture the art lacks";
        log.Clear();
    }
    // 200 to start, five meals of 100, the channel's 50 for each dish's first time and 50
    // for the fifth stream.
    EXPECT_EQ(store().GetInt("PlayerCoins"), 200 + 500 + 5 * 50 + 50);
    EXPECT_EQ(store().GetInt("Foods"), 0) << "after the juice the rotation starts again";
    EXPECT_EQ(store().GetInt("CurrentRewardDay", 1), 1) << "the bot closed the daily reward and kept to the rounds";
}
