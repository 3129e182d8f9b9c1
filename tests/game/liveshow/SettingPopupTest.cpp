// Playing the settings popup: first-run switches, game time stopped while open, sound, music, home.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/ui/Graphic.h"
#include "game/Scripts/LoadingScene.h"
#include "game/Scripts/Utils/GameManager.h"
#include "game/Scripts/Utils/SettingPopup.h"
#include "game/Scripts/Utils/SoundManager.h"
#include "platform/haptics/Haptics.h"
#include "support/LiveShowFixture.h"

namespace liveshow_test {

using testing_support::LiveShowFixture;

using namespace engine;
using sizzle::GameManager;
using sizzle::SettingPopup;
using sizzle::SoundManager;

// The tests follow what the popup shares with the rest of the game: the stored switches, the ForUI
// flag, the time scale and the volume of the effect channels. Opening and closing must change and
// restore these together.
class SettingPopupTest : public LiveShowFixture {
  protected:
    AudioSource* MenuMusic() { return Object("BgSound")->GetComponent<AudioSource>(); }
    std::vector<AudioSource*> EffectChannels() {
        // The manager is looked up on each call, so the channels are the current ones even after
        // another scene has been loaded.
        SoundManager* sm = SoundManager::instance.Get();
        return {sm->effectSource, sm->loopSource, sm->loop2Source, sm->effectMessage,
                sm->effectShoot};
    }
    // This is not the opposite of EffectsSilent: if some channels are at 1 and others at 0, both
    // return false. The tests therefore ask for the state they expect and do not negate the other.
    bool EffectsAudible() {
        for (AudioSource* channel : EffectChannels())
            if (channel->volume != 1) return false;
        return true;
    }
    bool EffectsSilent() {
        for (AudioSource* channel : EffectChannels())
            if (channel->volume != 0) return false;
        return true;
    }
};

TEST_F(SettingPopupTest, FirstRunSwitchesMusicSoundAndVibrationOn) {
    OpenMenu();
    for (const char* key : {"IsFirstTime", "Music", "Volume", "Vibration"})
        EXPECT_EQ(store().GetInt(key), 1) << key;
    EXPECT_TRUE(EffectsAudible());
    EXPECT_TRUE(MenuMusic()->isPlaying());
    EXPECT_EQ(MenuMusic()->volume, 1);
    EXPECT_FALSE(Shown("SettingPanelPopup"));
    EXPECT_FALSE(ButtonNamed("SettingCloseButton")->interactable);
}

TEST_F(SettingPopupTest, OpenPanelStopsGameTimeButNotRealTime) {
    OpenMenu();
    GoLive();
    // The pause has to begin before the voice is due at one second, so that both the voice and the
    // button are still to come.
    Frames(30);  // half a second into the live screen
    ASSERT_TRUE(Press("SettingOpenButton"));
    EXPECT_TRUE(Shown("SettingPanelPopup"));
    EXPECT_TRUE(GameManager::Instance().ForUI);
    EXPECT_EQ(Time::timeScale(), 0);
    EXPECT_TRUE(EffectsSilent());

    double scaled = engine().time().scaledNow, real = engine().time().realNow;
    float musicAt = MenuMusic()->time();
    // Six real seconds are longer than the five the make button needs, so a timeline running on
    // real time would have shown it by now.
    Frames(6 * 60);
    EXPECT_DOUBLE_EQ(engine().time().scaledNow, scaled);
    EXPECT_NEAR(engine().time().realNow - real, 6.0, 0.01);
    EXPECT_TRUE(MenuMusic()->isPlaying());
    // The expected position wraps at the end of the clip, because the music loops. In a 30-second
    // clip, for instance, music at 27 would be at 33 modulo 30, which is 3.
    EXPECT_NEAR(MenuMusic()->time(), std::fmod(musicAt + 6.0f, MenuMusic()->clip->Length()), 0.05)
        << "the music plays on in real time";
    EXPECT_TRUE(PlayedAt("VoiceForBurgerSound").empty()) << "the live screen's timeline is frozen";
    EXPECT_FALSE(Shown("MakeBtn"));

    ASSERT_TRUE(Press("SettingCloseButton"));
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_FALSE(GameManager::Instance().ForUI);
    EXPECT_TRUE(EffectsAudible());
    // Half a second was played before the pause, so about four and a half remain, which fits the
    // limit of 5.
    EXPECT_TRUE(RunUntil([&] { return Shown("MakeBtn"); }, 5)) << "and carries on where it stopped";
    EXPECT_EQ(PlayedAt("VoiceForBurgerSound").size(), 1u);
}

TEST_F(SettingPopupTest, SoundSwitchedOffStaysOffAfterClosing) {
    OpenMenu();
    // Opening already silences the effects, so the silence that matters is the one after closing:
    // the popup must restore the stored switch and not simply full volume.
    ASSERT_TRUE(Press("SettingOpenButton"));
    ASSERT_TRUE(Press("VolumeButton"));
    EXPECT_EQ(store().GetInt("Volume"), 0);
    auto* popup = Find<SettingPopup>();
    EXPECT_EQ(popup->VolumeImage->sprite, popup->VolumeOff);
    ASSERT_TRUE(Press("SettingCloseButton"));
    EXPECT_TRUE(EffectsSilent());
    ASSERT_TRUE(Press("SpinWheelBtn"));
    EXPECT_EQ(LastPlay("NormalBtnSound")->volume, 0) << "clicks are silent";

    engine().LoadScene("0_MainMenu");  // and in the next scene too
    Frames(2);
    EXPECT_TRUE(EffectsSilent());

    ASSERT_TRUE(Press("SettingOpenButton"));
    ASSERT_TRUE(Press("VolumeButton"));
    ASSERT_TRUE(Press("SettingCloseButton"));
    EXPECT_EQ(store().GetInt("Volume"), 1);
    EXPECT_TRUE(EffectsAudible());
}

TEST_F(SettingPopupTest, MusicAndVibrationSwitches) {
    OpenMenu();
    ASSERT_TRUE(Press("SettingOpenButton"));
    ASSERT_TRUE(Press("MusicButton"));
    EXPECT_EQ(store().GetInt("Music"), 0);
    EXPECT_FALSE(MenuMusic()->isPlaying());
    // Half a second gives the music controller time to start the music again if it ignored the
    // switch.
    Frames(30);
    EXPECT_FALSE(MenuMusic()->isPlaying()) << "the music controller leaves it off";
    ASSERT_TRUE(Press("MusicButton"));
    EXPECT_TRUE(MenuMusic()->isPlaying());

    // Taken while vibration is on, so the two presses can be told apart: switching off adds
    // nothing and switching on adds one.
    uint32_t vibrations = session->haptics().VibrateCount();
    ASSERT_TRUE(Press("VibrationButton"));
    EXPECT_EQ(store().GetInt("Vibration"), 0);
    EXPECT_EQ(session->haptics().VibrateCount(), vibrations);
    ASSERT_TRUE(Press("VibrationButton"));
    EXPECT_EQ(store().GetInt("Vibration"), 1);
    EXPECT_EQ(session->haptics().VibrateCount(), vibrations + 1) << "switching it on buzzes once";
}

TEST_F(SettingPopupTest, OpeningIsRefusedWhileAnotherModalIsOpen) {
    OpenMenu();
    // Set by hand, the flag plays the part of another open modal. The button still takes the
    // press; it is the popup that refuses, and it must leave the time scale at 1.
    GameManager::Instance().ForUI = true;
    ASSERT_TRUE(Press("SettingOpenButton"));
    EXPECT_FALSE(Shown("SettingPanelPopup"));
    EXPECT_EQ(Time::timeScale(), 1);
}

TEST_F(SettingPopupTest, HomeFromThePausedLiveScreenReturnsToTheMenu) {
    OpenMenu();
    GoLive();
    ASSERT_TRUE(Press("SettingOpenButton"));
    ASSERT_TRUE(Press("HomeButton"));
    // Time and the flag are restored at the press, before the scene changes, so the next scene
    // does not start frozen or with its popup refused.
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_FALSE(GameManager::Instance().ForUI);
    EXPECT_EQ(sizzle::LoadingScene::SceneName, "0_MainMenu");
    for (auto& b : Find<SettingPopup>()->AllButtons) EXPECT_FALSE(b->interactable);
    double pressed = PlayedAt("LevelsBtnSound").back();
    ASSERT_TRUE(RunUntilScene("LoadingScene", 1));
    // Measured in real time from the button sound: the switch follows 0.3 seconds later.
    EXPECT_NEAR(engine().time().realNow - pressed, 0.3, 0.05);
    EXPECT_TRUE(RunUntilScene("0_MainMenu", 5));
}

TEST_F(SettingPopupTest, BackButtonLoadsTheSecondSceneOfTheBuildDirectly) {
    OpenMenu();
    GoLive();
    ASSERT_TRUE(Press("SettingOpenButton"));
    // Called directly, not through a button. One frame is enough because the scene is loaded at
    // its end, with no loading screen in between.
    Find<SettingPopup>()->BackBtnPress();
    Frames(1);
    EXPECT_EQ(Scene(), "0_MainMenu");
    EXPECT_FALSE(GameManager::Instance().ForUI);
    EXPECT_EQ(Time::timeScale(), 1);
}

}  // namespace liveshow_test
