// The stored sound and music switches hold in every scene, and the settings panel's own clicks are heard.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/ui/Button.h"
#include "game/Bot/ScreenLocator.h"
#include "game/Scripts/Utils/SoundManager.h"
#include "support/MealFixture.h"
#include "support/LiveShowFixture.h"

using namespace engine;
using sizzle::SoundManager;

namespace {

class StoredSwitchesTest : public testing_support::MealFixture {
  protected:
    std::vector<AudioSource*> Channels() {
        SoundManager* sm = SoundManager::instance.Get();
        return {sm->effectSource, sm->loopSource, sm->loop2Source, sm->effectMessage, sm->effectShoot, sm->Bg1Loop};
    }
    /// Taps the first button a player could press now; false when there is none.
    bool TapAnyButton() {
        for (Button* b : engine().FindObjectsOfType<Button>())
            if (sizzle::bot::TapPoint(*b)) return TapButton(*b);
        return false;
    }
};

}  // namespace

TEST_F(StoredSwitchesTest, SoundAndMusicSwitchedOffStayOffInScenesWithoutASettingsPopup) {
    Boot();  // the menu's first run stores every switch as on; the player then turns them off
    store().SetInt("Volume", 0);
    store().SetInt("Music", 0);
    for (const char* scene : {"2_BurgerScene", "FinalScene", "7_LiveScreen"}) {
        SCOPED_TRACE(scene);
        if (std::string(scene) != "2_BurgerScene") MakeCarriedBurger(12);
        size_t before = engine().audio().Played().size();
        Open(scene);
        Run(4.5f);  // the jingle, the reward popup and the final screen's music have started
        for (AudioSource* channel : Channels()) EXPECT_EQ(channel->volume, 0) << channel->gameObject().name;
        TapAnyButton();  // a button's click sound
        Frames(2);
        const auto& played = engine().audio().Played();
        for (size_t i = before; i < played.size(); ++i)
            EXPECT_EQ(played[i].volume, 0) << played[i].clip << " played on " << played[i].source;
        if (std::string(scene) != "2_BurgerScene") {
            EXPECT_GT(played.size(), before) << "the scene played its own sounds";
        }
        if (auto* dish = GameObject::Find("BurgerBottomBun")) Destroy(*dish);
        Frames(1);
    }
}

namespace liveshow_test {

using testing_support::LiveShowFixture;

class SettingsPanelSoundsTest : public LiveShowFixture {};

TEST_F(SettingsPanelSoundsTest, ClicksInsideTheOpenPanelAreHeardWhileTheGameStaysQuiet) {
    OpenMenu();
    ASSERT_TRUE(Press("SettingOpenButton"));
    SoundManager* sm = SoundManager::instance.Get();
    for (const char* button : {"VibrationButton", "MusicButton", "VibrationButton", "SettingCloseButton"}) {
        SCOPED_TRACE(button);
        size_t before = engine().audio().Played().size();
        ASSERT_TRUE(Press(button));
        const PlayRecord* click = LastPlay("NormalBtnSound");
        ASSERT_NE(click, nullptr);
        EXPECT_GE(engine().audio().Played().size(), before + 1);
        EXPECT_EQ(click->volume, 1) << "the panel's click is silent";
        if (std::string(button) != "SettingCloseButton") {
            for (AudioSource* channel : {sm->effectSource, sm->loopSource, sm->loop2Source, sm->effectMessage,
                                         sm->effectShoot})
                EXPECT_EQ(channel->volume, 0) << "the game's effects stay quiet while the panel is open";
        }
    }
    // With sound switched off the panel is silent too.
    ASSERT_TRUE(Press("SettingOpenButton"));
    ASSERT_TRUE(Press("VolumeButton"));
    size_t before = engine().audio().Played().size();
    ASSERT_TRUE(Press("VibrationButton"));
    const auto& played = engine().audio().Played();
    for (size_t i = before; i < played.size(); ++i) EXPECT_EQ(played[i].volume, 0) << played[i].clip;
}

}  // namespace liveshow_test
