// Playing the live screen: the voice line, the make button and the five dishes of the rotation.
#include <gtest/gtest.h>

#include "engine/ui/Graphic.h"
#include "game/Ads Resources/Scripts/MobAdsNetwork.h"
#include "game/Scripts/1_LIveScreen/LiveScreen.h"
#include "game/Scripts/LoadingScene.h"
#include "support/LiveShowFixture.h"

namespace liveshow_test {

using testing_support::LiveShowFixture;

using namespace engine;
using sizzle::LiveScreen;
using sizzle::LoadingScene;

// The tests reach the live screen in two ways: GoLive plays the path from the menu, while
// EnterLiveScreen loads the scene directly and so passes no loading screen. Both return a start
// time in real seconds, which the tests subtract from the times PlayedAt gives.
class LiveScreenTest : public LiveShowFixture {
  protected:
    /// Opens the live screen directly, as the final live screen's next button does.
    double EnterLiveScreen() {
        engine().LoadScene("1_LiveScreen");
        Frames(1);  // the scene is loaded at the end of this frame
        // The clock is read after the frame that loads the scene and before the one that follows,
        // so delays measured from it count from the load and not from the request.
        double loadedAt = engine().time().realNow;
        Frames(1);
        return loadedAt;
    }
    Image* MakeButtonImage() { return Object("MakeBtn")->GetComponent<Image>(); }
};

TEST_F(LiveScreenTest, GoingLiveAnnouncesTheBurgerAtOneSecondAndShowsMakeAtFive) {
    OpenMenu();
    double start = GoLive();
    EXPECT_EQ(Param(Events("Scene").back(), "Number"), "1_LiveScene");
    EXPECT_TRUE(Find<LiveScreen>()->CharacterLips->IsPlaying("Talk"));

    // The limit of 3 seconds only bounds the wait. The size check below tells a voice that never
    // came from one that played twice, and it must stay fatal because the next line reads element
    // 0.
    RunUntil([&] { return !PlayedAt("VoiceForBurgerSound").empty(); }, 3);
    ASSERT_EQ(PlayedAt("VoiceForBurgerSound").size(), 1u);
    // At 60 frames a second the tolerance of 0.05 is three frames.
    EXPECT_NEAR(PlayedAt("VoiceForBurgerSound")[0] - start, 1.0, 0.05);
    EXPECT_FALSE(Shown("MakeBtn"));

    // The wait started about one second in, so the button is due after about four of these six
    // seconds.
    RunUntil([&] { return Shown("MakeBtn"); }, 6);
    EXPECT_NEAR(engine().time().realNow - start, 5.0, 0.05);
    EXPECT_NEAR(PlayedAt("BtnPopup").back() - start, 5.0, 0.05);
    EXPECT_EQ(MakeButtonImage()->sprite->name, "LiveScreen/MakeBtn0");
}

TEST_F(LiveScreenTest, SixRoundsFollowTheRotation) {
    struct Round {
        int foods;
        const char* voice;
        const char* station;
    };
    // The sixth row repeats index 0, so the burger is also checked after the four other dishes
    // have been played in the same session.
    const Round rounds[] = {{0, "VoiceForBurgerSound", "2_BurgerScene"},
                            {1, "VoiceForPizzaSound", "3_PizzaScene"},
                            {2, "VoiceForTanghuluCandySound", "4_TanghuluCandyScene"},
                            {3, "VoiceForMalatangSound", "5_MalatangScene"},
                            {4, "VoiceForJuiceSound", "6_JuiceScene"},
                            {0, "VoiceForBurgerSound", "2_BurgerScene"}};
    OpenMenu();
    for (const Round& round : rounds) {
        SCOPED_TRACE(round.station);
        // The index has to be stored before the scene is entered, because the voice and the button
        // picture of the round are chosen from it.
        store().SetInt("Foods", round.foods);  // what the final live screen's next button leaves
        double start = EnterLiveScreen();
        ASSERT_TRUE(RunUntil([&] { return Shown("MakeBtn"); }, 6));
        auto voice = PlayedAt(round.voice);
        ASSERT_FALSE(voice.empty());
        // The burger voice is due in the first and the sixth round, so the latest play is the one
        // that belongs to this round.
        EXPECT_NEAR(voice.back() - start, 1.0, 0.05);
        Image* picture = MakeButtonImage();
        EXPECT_EQ(picture->sprite->name, "LiveScreen/MakeBtn" + std::to_string(round.foods));
        Vec2 native = sizzle::NativeSize(*picture->sprite);
        // The button takes the size of its picture, so a sprite with other proportions is not
        // stretched. For index 3 the sprite is LiveScreen/MakeBtn3 and sizeDelta must equal its
        // native size.
        EXPECT_EQ(Object("MakeBtn")->GetComponent<RectTransform>()->sizeDelta, native);

        ASSERT_TRUE(Press("MakeBtn"));
        // The target is set by the press itself, while the live screen is still up; the loading
        // screen comes about 0.4 seconds later.
        EXPECT_EQ(LoadingScene::SceneName, round.station);
        EXPECT_EQ(Param(Events("LiveScene").back(), "Number"), round.station);
        ASSERT_TRUE(RunUntilScene("LoadingScene", 1));
        EXPECT_NEAR(engine().time().realNow - PlayedAt("MakeBtnPressSound").back(), 0.4, 0.05)
            << "the switch waits for the make sound";
    }
    // One event for each of the six rounds: the events are counted over the whole test, not per
    // scene.
    EXPECT_EQ(Events("LiveScene").size(), 6u);
    ASSERT_TRUE(RunUntilScene("2_BurgerScene", 5)) << "the loading screen opens the station";
}

TEST_F(LiveScreenTest, MakeCanBePressedOnlyOnceAndTheStationShowsItsInterstitial) {
    OpenMenu();
    GoLive();
    ASSERT_TRUE(RunUntil([&] { return Shown("MakeBtn"); }, 6));
    ASSERT_TRUE(Press("MakeBtn"));
    for (auto& b : Find<LiveScreen>()->AllButtons) EXPECT_FALSE(b->interactable);
    // The result is ignored on purpose, since the buttons are locked by now. What counts is that
    // no second event is sent.
    Press("MakeBtn");
    EXPECT_EQ(Events("LiveScene").size(), 1u);

    // Unlike going live from the menu, this loading screen asks for its interstitial.
    bool overlaySeen = false;
    // The overlay may be up for just a few frames, so it is sampled while waiting and the flag
    // stays set once it has been seen. The ads object and its panel are tested for null before
    // they are read.
    RunUntil([&] {
        if (auto* ads = sizzle::MobAdsNetwork::instance.Get(); ads && ads->AdPanal)
            overlaySeen |= ads->AdPanal->activeSelf();
        return Scene() == "2_BurgerScene";
    });
    EXPECT_TRUE(overlaySeen);
}

TEST_F(LiveScreenTest, IndexZeroKeepsTheRoomAsTheSceneBuiltIt) {
    OpenMenu();
    EnterLiveScreen();
    EXPECT_EQ(SpriteOf("Background"), "MainScene/BgsDeco/Bg0");
    EXPECT_EQ(SpriteOf("Table"), "MainScene/TablesDeco/Table0");
    EXPECT_FLOAT_EQ(Object("Table")->transform().position().y, -4.37f);

    // The scene is entered a second time because the choices are read from the store on entry. No
    // head is stored, so Head1 must stay hidden while the body and the dress appear.
    store().SetInt("BgSprite", 4);
    store().SetInt("TableSprite", 3);
    store().SetInt("CharacterBodyColor", 1);
    store().SetInt("CharacterDress", 2);
    EnterLiveScreen();
    EXPECT_EQ(SpriteOf("Background"), "MainScene/BgsDeco/Bg4");
    EXPECT_EQ(SpriteOf("Table"), "MainScene/TablesDeco/Table3");
    EXPECT_FLOAT_EQ(Object("Table")->transform().position().y, -4.45f);
    EXPECT_TRUE(Shown("Body1"));
    EXPECT_TRUE(Shown("Dress2"));
    EXPECT_FALSE(Shown("Head1"));
}

TEST_F(LiveScreenTest, CustomisingOnAirSwapsTheBackgroundAtOnceWithoutClicks) {
    OpenMenu();
    EnterLiveScreen();
    size_t clicks = PlayedAt("NormalBtnSound").size();
    ASSERT_TRUE(Press("DecorationsPanalBtn"));
    ASSERT_TRUE(Press("BgBtn5"));
    // Checked straight after the press, with no wait: here the background does not go through the
    // clip that delays it in the main menu.
    EXPECT_EQ(SpriteOf("Background"), "MainScene/BgsDeco/Bg5");
    EXPECT_EQ(store().GetInt("BgSprite"), 5);
    ASSERT_TRUE(Press("DecorationTab1"));
    // Table 1 comes first to move the table from -4.37 to -5.34. Without it, a kept height and
    // table 0's own height would be the same number and the check below could not tell them apart.
    ASSERT_TRUE(Press("TableBtn1"));
    ASSERT_TRUE(Press("TableBtn0"));
    EXPECT_FLOAT_EQ(Object("Table")->transform().position().y, -5.34f)
        << "table 0 keeps the height here";
    EXPECT_EQ(PlayedAt("NormalBtnSound").size(), clicks);
}

TEST_F(LiveScreenTest, DamagedStoredIndicesAreClampedAndLogged) {
    OpenMenu({{"Foods", 9},
              {"CharacterDress", 99},
              {"BgSprite", -3},
              {"TableSprite", 42},
              {"CharacterBodyColor", -1},
              {"CharacterHead", 7}});
    // Each index is pulled to the nearest end of its list: body -1 to 0, dress 99 to 4, head 7 to
    // 4, background -3 to 0 and table 42 to 6.
    EXPECT_TRUE(Shown("Body0"));
    EXPECT_TRUE(Shown("Dress4"));
    EXPECT_TRUE(Shown("Head4"));
    EXPECT_EQ(SpriteOf("Background"), "MainScene/BgsDeco/Bg0");
    EXPECT_EQ(SpriteOf("Table"), "MainScene/TablesDeco/Table6");
    EXPECT_TRUE(log.Contains("Stored CharacterDress = 99"));
    EXPECT_TRUE(log.Contains("Stored BgSprite = -3"));

    GoLive();
    ASSERT_TRUE(RunUntil([&] { return Shown("MakeBtn"); }, 6));
    // Foods does not follow the nearest-end rule: 9 becomes 0, not the last dish, 4.
    EXPECT_EQ(PlayedAt("VoiceForBurgerSound").size(), 1u)
        << "a food outside the rotation reads as the burger";
    EXPECT_TRUE(log.Contains("Stored Foods = 9"));
    ASSERT_TRUE(Press("MakeBtn"));
    EXPECT_EQ(LoadingScene::SceneName, "2_BurgerScene");
}

}  // namespace liveshow_test
