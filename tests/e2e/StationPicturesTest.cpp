// The pictures a `--screenshots` run takes of each station: the dish is really drawn as it is made, and no picture is missing.
#include <algorithm>
#include <filesystem>
#include <map>

#include "engine/backend_sdl/SdlBackend.h"
#include "game/Bot/BotPlayer.h"
#include "game/GameSession.h"
#include "game/SceneCamera.h"
#include "game/Scripts/LoadingScene.h"
#include "support/GameFixture.h"
#include "support/PicturesFixture.h"
#include "support/Picture.h"

using namespace engine;
using namespace sizzle;

namespace {

using testing_support::Picture;

/// Share of pixels that differ in the work area: the middle of the screen above and on
/// the table, where every station makes its dish.
double DishArea(const Picture& a, const Picture& b) {
    return a.Difference(b, a.w / 2, a.h * 11 / 20, a.w * 3 / 10);
}

class StationPicturesTest : public testing_support::PicturesFixture {
protected:
    testing_support::TempDir shots;
    std::unique_ptr<SceneCamera> camera;

    StationPicturesTest() {
        width = 270;  // a quarter of a `--screenshots` picture: the same scene, drawn faster
        height = 480;
    }
    void BeforeStart() override { camera = std::make_unique<SceneCamera>(session->engine(), shots.path()); }
    void TearDown() override {
        camera.reset();
        PicturesFixture::TearDown();
    }
    /// The bot makes the dish of `foods` at its station, up to the food-ready scene, with
    /// the camera taking its pictures as in a `--screenshots` run.
    bool MakeDish(int foods, const std::string& station) {
        session->store().SetInt("Foods", foods);
        LoadingScene::GoTo(station);
        session->Frame(1.0f / 60);
        camera->AfterFrame(*backend, false);
        BotPlayer bot(session->engine());
        for (int i = 0; i < 200 * 60; ++i) {
            bot.Step();
            session->Frame(1.0f / 60);
            camera->AfterFrame(*backend, false);
            if (session->engine().ActiveSceneName() == "FinalScene") return true;
        }
        return false;
    }
    /// The pictures written for `station`, by label ("2_BurgerScene", "2_BurgerScene-Step02", ...).
    std::map<std::string, std::filesystem::path> PicturesOf(const std::string& station) {
        std::map<std::string, std::filesystem::path> out;
        for (const auto& file : camera->Written()) {
            std::string label = file.stem().string().substr(3);  // after "NN-"
            if (label == station || label.rfind(station + "-", 0) == 0) out[label] = file;
        }
        return out;
    }
};

}  // namespace

TEST_F(StationPicturesTest, EachStationsPicturesShowTheDishBeingMade) {
    const char* stations[] = {"2_BurgerScene", "3_PizzaScene", "4_TanghuluCandyScene", "5_MalatangScene", "6_JuiceScene"};
    for (int foods = 0; foods < 5; ++foods) {
        const std::string station = stations[foods];
        SCOPED_TRACE(station);
        ASSERT_TRUE(MakeDish(foods, station)) << "the bot did not finish the dish";
        auto pictures = PicturesOf(station);
        ASSERT_TRUE(pictures.count(station)) << "no picture of the station's first step";
        ASSERT_TRUE(pictures.count(station + "-Dish")) << "no picture of the finished dish";
        EXPECT_GE(pictures.size(), 3u) << "no picture of any step between the first and the dish";
        Picture first = Picture::FromPng(pictures[station]);
        ASSERT_FALSE(first.rgba.empty());
        // The finished dish must look unlike the empty start, and
        // the work must show before the end too: some step between looks changed already.
        Picture dish = Picture::FromPng(pictures[station + "-Dish"]);
        ASSERT_EQ(dish.rgba.size(), first.rgba.size());
        EXPECT_GT(DishArea(dish, first), 0.05)
            << "the finished dish looks as the first step did";
        double mostChangedStep = 0;
        for (const auto& [label, file] : pictures) {
            if (label == station || label == station + "-Dish") continue;
            Picture step = Picture::FromPng(file);
            if (step.rgba.size() == first.rgba.size())
                mostChangedStep = std::max(mostChangedStep, DishArea(step, first));
        }
        EXPECT_GT(mostChangedStep, 0.02) << "no step's picture shows the dish under way";
    }
    EXPECT_FALSE(log.Contains("Missing sprite resource")) << "a station drew a placeholder picture";
    EXPECT_FALSE(log.Contains("gave up")) << "every hands-on step worked";
}
