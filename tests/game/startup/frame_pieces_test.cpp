// The small shared pieces of the game frame: the camera fit, the carried dish and the delayed scene change.
#include <cmath>
#include <functional>

#include "engine/store/SettingsStore.h"
#include "game/SceneData/SceneKit.h"
#include "game/Scripts/FoodSaver.h"
#include "game/Scripts/LoadingScene.h"
#include "game/Scripts/Utils/CameraPropertiesCheck.h"
#include "support/EngineFixture.h"

using namespace engine;
using namespace sizzle;

namespace {

// Drives three small pieces through real scene loads and frames on the engine fixture. The camera
// tests build a scene with a start size, let the fit run in Start, and read the result from the
// camera, the settings store and a static field. The dish tests move between two scenes to see
// what survives, and the scene change tests step frame by frame to time the switch. Static fields
// outlive a scene and a test, so the set-ups clear the ones a test could inherit.
class CameraFitTest : public testing_support::EngineFixture {
protected:
    SettingsStore store;
    Camera* cam = nullptr;
    void SetUp() override {
        engine->SetStore(&store);
        CameraPropertiesCheck::cameraSize = 0;
    }
    void Fit(float startSize) {
        LoadScene([&](engine::Scene&) {
            cam = &kit::MakeCamera(startSize);
            auto& fit = GameObject::Create("CameraFit").AddComponent<CameraPropertiesCheck>();
            fit.leftSide = &GameObject::Create("Left");
            fit.rightSide = &GameObject::Create("Right");
        });
        Frames(2);  // a load during play happens at the end of the frame; Start comes next frame
    }
    // The orthographic size is half the view's height, so a 9:16 view is 1.125 times the size
    // wide: 9.1022 gives 10.24.
    float VisibleWidth() const { return 2 * cam->orthographicSize * 1080.0f / 1920.0f; }
};

}  // namespace

TEST_F(CameraFitTest, FirstLaunchFitsTheWidthFromEitherSideAndStoresTheSize) {
    struct Case {
        float start;
        bool justUnder;
    };
    // A size of 5 shows 5.6 units and has to grow, while 14 shows 15.75 and has to shrink, so both
    // directions are walked.
    for (Case c : {Case{5, true}, Case{14, false}}) {
        // Without this the second case would take the size the first one stored and never fit
        // anything.
        store.DeleteKey("CameraSize");
        Fit(c.start);
        float w = VisibleWidth();
        // The fit keeps the last size before crossing 10.24: under it from a narrow start,
        // over it from a wide one, never more than one step away.
        if (c.justUnder) EXPECT_LT(w, 10.24f + 1e-4f) << c.start;
        else EXPECT_GT(w, 10.24f - 1e-4f) << c.start;
        // One step is 0.01 of size, which is 0.01125 of width.
        EXPECT_NEAR(w, 10.24f, 2 * 0.01f * 1080.0f / 1920.0f + 1e-4f) << c.start;
        EXPECT_FLOAT_EQ(store.GetFloat("CameraSize"), cam->orthographicSize);
        EXPECT_FLOAT_EQ(CameraPropertiesCheck::cameraSize, cam->orthographicSize);
    }
}

TEST_F(CameraFitTest, StoredSizeIsReusedUnchangedAndAnUnusableOneIsFittedAgain) {
    store.SetFloat("CameraSize", 7.5f);
    // A stored 7.5 shows only 8.44 units, not 10.24, so keeping it proves that no fit was run.
    Fit(3);
    EXPECT_FLOAT_EQ(cam->orthographicSize, 7.5f);
    // NaN is tried as well as a negative size because it compares false with any number, so a
    // plain test for zero or less would let it through.
    for (float bad : {-2.0f, std::nanf("")}) {
        store.SetFloat("CameraSize", bad);
        Fit(3);
        EXPECT_GT(cam->orthographicSize, 8.0f);
        EXPECT_NEAR(VisibleWidth(), 10.24f, 0.02f);
    }
}

// Counter gives the dish a parent to leave, and Next is empty, so a dish found there can only have
// been carried over.
class FoodSaverTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        engine->RegisterScene("Station", [](engine::Scene&) { GameObject::Create("Counter"); });
        engine->RegisterScene("Next", [](engine::Scene&) {});
        engine->LoadScene("Station");
        Frames(1);
    }
};

TEST_F(FoodSaverTest, FirstCarrierSurvivesLoadsAndASecondDishDestroysItself) {
    auto& dish = GameObject::Create("BurgerBottomBun", *GameObject::Find("Counter"));
    dish.AddComponent<FoodSaver>();
    EXPECT_EQ(FoodSaver::instance.Get(), dish.GetComponent<FoodSaver>());
    EXPECT_EQ(dish.parent(), nullptr) << "a carried dish leaves its station's hierarchy";
    auto& second = GameObject::Create("Board");
    second.AddComponent<FoodSaver>();
    // The Ref turns empty when its object is destroyed, whereas the plain reference must not be
    // touched after the load.
    Ref<GameObject> secondRef = &second;
    engine->LoadScene("Next");
    Frames(1);
    EXPECT_FALSE(secondRef);
    ASSERT_NE(GameObject::Find("BurgerBottomBun"), nullptr);
    Destroy(*GameObject::Find("BurgerBottomBun"));
    Frames(1);
    EXPECT_FALSE(FoodSaver::instance);
}

class DelayedSceneChangeTest : public testing_support::EngineFixture {
protected:
    // Has no behaviour of its own: it is there to own the routine, so that the routine's life is
    // tied to the scene.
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
    // Each case loads Leaving anew, which also points leaver at the new scene's controller.
    for (const Case& c : cases) {
        engine->LoadScene("Leaving");
        Frames(1);
        rewardPaid = false;
        leaver->StartRoutine(LoadingScene::GoToAfter(0.5f, "FinalScene", c.ready));
        // Checked before a frame has run, so the target cannot be waiting for the delay.
        EXPECT_EQ(LoadingScene::SceneName, "FinalScene") << c.what;
        float waited = 0;
        // The limit of 3 seconds ends the loop if the switch never comes, and the checks below
        // then fail.
        while (engine->ActiveSceneName() == "Leaving" && waited < 3) {
            // The reward comes half a second after the sound is over, so a switch at 1.0 shows
            // that both the delay and the condition are waited for.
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
    // One second is twice the delay, so a switch that was still pending would have happened by
    // now.
    Run(1);
    EXPECT_EQ(engine->ActiveSceneName(), "Elsewhere") << "a switch from a scene already left would yank the player away";
}
