// The camera fit at a scene's start: the first launch fits the room's width and stores the size, later launches reuse it.
#include <cmath>

#include "engine/store/SettingsStore.h"
#include "game/SceneData/SceneKit.h"
#include "game/Scripts/Utils/CameraPropertiesCheck.h"
#include "support/EngineFixture.h"

using namespace engine;
using namespace sizzle;

namespace {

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
    float VisibleWidth() const { return 2 * cam->orthographicSize * 1080.0f / 1920.0f; }
};
}  // namespace

TEST_F(CameraFitTest, FirstLaunchFitsTheWidthFromEitherSideAndStoresTheSize) {
    struct Case {
        float start;
        bool justUnder;
    };
    for (Case c : {Case{5, true}, Case{14, false}}) {
        store.DeleteKey("CameraSize");
        Fit(c.start);
        float w = VisibleWidth();
        // The fit keeps the last size before crossing 10.24: under it from a narrow start,
        // over it from a wide one, never more than one step away.
        if (c.justUnder) EXPECT_LT(w, 10.24f + 1e-4f) << c.start;
        else EXPECT_GT(w, 10.24f - 1e-4f) << c.start;
        EXPECT_NEAR(w, 10.24f, 2 * 0.01f * 1080.0f / 1920.0f + 1e-4f) << c.start;
        EXPECT_FLOAT_EQ(store.GetFloat("CameraSize"), cam->orthographicSize);
        EXPECT_FLOAT_EQ(CameraPropertiesCheck::cameraSize, cam->orthographicSize);
    }
}

TEST_F(CameraFitTest, StoredSizeIsReusedUnchangedAndAnUnusableOneIsFittedAgain) {
    store.SetFloat("CameraSize", 7.5f);
    Fit(3);
    EXPECT_FLOAT_EQ(cam->orthographicSize, 7.5f);
    for (float bad : {-2.0f, std::nanf("")}) {
        store.SetFloat("CameraSize", bad);
        Fit(3);
        EXPECT_GT(cam->orthographicSize, 8.0f);
        EXPECT_NEAR(VisibleWidth(), 10.24f, 0.02f);
    }
}
