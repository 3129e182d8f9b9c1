// Scene-switching buttons take one press: a quick second tap neither sounds nor acts again.
#include <gtest/gtest.h>

#include <string>

#include "game/Scripts/LoadingScene.h"
#include "support/LiveShowFixture.h"

namespace liveshow_test {

using testing_support::LiveShowFixture;

class OnePressTest : public LiveShowFixture {};

TEST_F(OnePressTest, GoLiveButtonsTakeOnePress) {
    struct Case {
        const char* scene;
        const char* button;
        const char* next;
    };
    const Case cases[] = {
        {"0_MainMenu", "StartLiveBtn", "1_LiveScreen"},
        {"FinalScene", "GoLiveBtn", "7_LiveScreen"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        OpenMenu();
        if (Scene() != c.scene) {
            engine().LoadScene(c.scene);
            Frames(2);
        }
        ASSERT_TRUE(RunUntil([&] { return Shown(c.button); }, 10));
        size_t clicks = PlayedAt("NormalBtnSound").size();
        ASSERT_TRUE(Press(c.button));
        Press(c.button);  // the player's finger taps again while the sound plays
        EXPECT_EQ(PlayedAt("NormalBtnSound").size(), clicks + 1) << "the button sound played twice";
        EXPECT_EQ(sizzle::LoadingScene::SceneName, c.next);
        size_t loads = log.Count("Scene loaded: LoadingScene");
        Frames(60);  // the button sound has played; the loading screen is up
        EXPECT_EQ(log.Count("Scene loaded: LoadingScene"), loads + 1) << "the loading screen was loaded twice";
        if (std::string(c.scene) == "0_MainMenu") {
            EXPECT_EQ(Events("PlayBtnPressed").size(), 1u);
        }
        TearDown();
    }
}

}  // namespace liveshow_test
