// The pictures a `--screenshots` run takes of each station: the dish is really drawn as it is made, and no picture is missing.
#include <algorithm>
#include <filesystem>
#include <map>

#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#include <stb/stb_image.h>
#pragma GCC diagnostic pop

#include "engine/backend_sdl/SdlBackend.h"
#include "game/Bot/BotPlayer.h"
#include "game/GameSession.h"
#include "game/SceneCamera.h"
#include "game/Scripts/LoadingScene.h"
#include "support/GameFixture.h"

using namespace engine;
using namespace sizzle;

namespace {

/// A PNG read back from the pictures folder.
struct Png {
    int w = 0, h = 0;
    std::vector<uint8_t> rgba;
    explicit Png(const std::filesystem::path& file) {
        int channels = 0;
        if (stbi_uc* data = stbi_load(file.string().c_str(), &w, &h, &channels, 4)) {
            rgba.assign(data, data + static_cast<size_t>(w) * h * 4);
            stbi_image_free(data);
        }
    }
    /// Share of pixels inside the box (fractions of the picture) whose colour differs
    /// clearly from `o`'s.
    double Difference(const Png& o, float left, float top, float right, float bottom) const {
        size_t diff = 0, all = 0;
        for (int y = static_cast<int>(top * h); y < static_cast<int>(bottom * h); ++y)
            for (int x = static_cast<int>(left * w); x < static_cast<int>(right * w); ++x, ++all) {
                const uint8_t* a = &rgba[(static_cast<size_t>(y) * w + x) * 4];
                const uint8_t* b = &o.rgba[(static_cast<size_t>(y) * w + x) * 4];
                int d = std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]);
                diff += d > 24;
            }
        return all ? static_cast<double>(diff) / all : 0;
    }
};

class StationPicturesTest : public ::testing::Test {
protected:
    testing_support::TempDir dir, shots;
    engine::LogCapture log;
    std::unique_ptr<SdlBackend> backend;
    std::unique_ptr<GameSession> session;
    std::unique_ptr<SceneCamera> camera;

    void SetUp() override {
        SdlBackendOptions o;
        o.offscreen = true;
        o.audio = false;
        o.width = 270;  // a quarter of a `--screenshots` picture: the same scene, drawn faster
        o.height = 480;
        backend = std::make_unique<SdlBackend>(o);
        SessionOptions so;
        so.dataDir = dir.path();
        so.adsOverrides["consentStatus"] = "3";
        so.adsOverrides["fillRate"] = "0";  // no ad covers the pictures
        so.adsOverrides["secondNetworkSupported"] = "false";
        session = std::make_unique<GameSession>(*backend, so);
        camera = std::make_unique<SceneCamera>(session->engine(), shots.path());
        session->Start();
        for (int i = 0; i < 600 && session->engine().ActiveSceneName() != "0_MainMenu"; ++i) session->Frame(1.0f / 60);
    }
    void TearDown() override {
        camera.reset();
        session.reset();
        backend.reset();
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
        Png first(pictures[station]);
        ASSERT_FALSE(first.rgba.empty());
        // The work area: the middle of the screen above and on the table, where every
        // station makes its dish. The finished dish must look unlike the empty start, and
        // the work must show before the end too: some step between looks changed already.
        Png dish(pictures[station + "-Dish"]);
        ASSERT_EQ(dish.rgba.size(), first.rgba.size());
        EXPECT_GT(dish.Difference(first, 0.2f, 0.3f, 0.8f, 0.8f), 0.05)
            << "the finished dish looks as the first step did";
        double mostChangedStep = 0;
        for (const auto& [label, file] : pictures) {
            if (label == station || label == station + "-Dish") continue;
            Png step(file);
            if (step.rgba.size() == first.rgba.size())
                mostChangedStep = std::max(mostChangedStep, step.Difference(first, 0.2f, 0.3f, 0.8f, 0.8f));
        }
        EXPECT_GT(mostChangedStep, 0.02) << "no step's picture shows the dish under way";
    }
    EXPECT_FALSE(log.Contains("Missing sprite resource")) << "a station drew a placeholder picture";
    EXPECT_FALSE(log.Contains("gave up")) << "every hands-on step worked";
}
