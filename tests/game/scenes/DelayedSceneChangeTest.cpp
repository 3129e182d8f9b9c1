// A scene change after a button sound: the loading screen's target is set at once, the switch comes when the sound (or the reward) is done, and a scene left first takes its switch with it.
#include <functional>

#include "game/Scripts/LoadingScene.h"
#include "support/EngineFixture.h"

using namespace engine;
using namespace sizzle;

namespace {

class DelayedSceneChangeTest : public testing_support::EngineFixture {
protected:
    struct Leaver : engine::Behaviour {};
    Leaver* leaver = nullptr;
    void SetUp() override {
        LoadingScene::SceneName.clear();
        engine->RegisterScene("Leaving", [this](engine::Scene&) {
            leaver = &GameObject::Create("Controller").AddComponent<Leaver>();
        });
        engine->RegisterScene("Elsewhere", [](engine::Scene&) {});
        // The real loading screen would go on to SceneName; only its arrival matters here.
        engine->RegisterScene("LoadingScene", [](engine::Scene&) {});
        engine->LoadScene("Leaving");
        Frames(1);
    }
};

TEST_F(DelayedSceneChangeTest, TheTargetIsSetAtOnceAndTheLoadingScreenComesWhenTheSoundHasPlayed) {
    bool rewardPaid = false;
    struct Case {
        const char* what;
        std::function<bool()> ready;
        float loadsAfter;  // seconds after the press
    };
    const Case cases[] = {
        {"after the button sound", {}, 0.5f},
        {"not before the reward is paid", [&rewardPaid] { return rewardPaid; }, 1.0f},
    };
    for (const Case& c : cases) {
        engine->LoadScene("Leaving");
        Frames(1);
        rewardPaid = false;
        leaver->StartRoutine(LoadingScene::GoToAfter(0.5f, "FinalScene", c.ready));
        EXPECT_EQ(LoadingScene::SceneName, "FinalScene") << c.what;
        float waited = 0;
        while (engine->ActiveSceneName() == "Leaving" && waited < 3) {
            if (waited >= 1.0f) rewardPaid = true;
            engine->Frame(1.0f / 60);
            waited += 1.0f / 60;
        }
        EXPECT_EQ(engine->ActiveSceneName(), "LoadingScene") << c.what;
        EXPECT_NEAR(waited, c.loadsAfter, 0.05f) << c.what;
    }
}

TEST_F(DelayedSceneChangeTest, ALeftSceneTakesItsPendingSwitchWithIt) {
    leaver->StartRoutine(LoadingScene::GoToAfter(0.5f, "FinalScene"));
    engine->LoadScene("Elsewhere");
    Run(1);
    EXPECT_EQ(engine->ActiveSceneName(), "Elsewhere") << "a switch from a scene already left would yank the player away";
}

}  // namespace
