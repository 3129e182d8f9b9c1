// The burger station played by taps: strip slides, placement waits, the seven layers, Next and the dish hand-over.
#include "engine/anim/Animation.h"
#include "engine/store/SettingsStore.h"
#include "game/Scripts/2_BurgerScene/BurgerScene.h"
#include "game/Scripts/LoadingScene.h"
#include "game/Services.h"
#include "platform/haptics/Haptics.h"
#include "support/StationFixture.h"

using namespace engine;
using namespace sizzle;

namespace {

// Plays the burger station by tapping its buttons and reads the outcome from the scene object:
// sprites, clips, sound counts and stored values. A step runs from a tapped variant, through the
// placement clip, to Next, which moves NextBtnCounter on; after the seventh step Next hands the
// finished burger over and starts the scene change. Most helpers come from the station fixture,
// and the burger pointer is only usable once a test has opened the station.
class BurgerStationTest : public testing_support::StationFixture<BurgerScene> {
protected:
    BurgerScene* burger = nullptr;

    // Hides the fixture's method of the same name to fix the scene and to copy the typed station
    // pointer into burger, which is null until then.
    void OpenStation() {
        StationFixture::OpenStation("2_BurgerScene");
        burger = station;
    }
    std::string Clip(const Ref<GameObject>& o) { return o->GetComponent<Animation>()->CurrentClip(); }
    std::string Clip(const Ref<Button>& b) { return b->gameObject().GetComponent<Animation>()->CurrentClip(); }
    // Gives an empty string for a lost renderer or one without a sprite, so a comparison fails
    // with a readable message and doesn't crash.
    static std::string SpriteName(const Ref<SpriteRenderer>& sr) { return sr && sr->sprite ? sr->sprite->name : ""; }
    // Works out the button's centre without asking whether it can be pressed. TapPoint yields
    // nothing for a blocked button, so a test that wants to touch one anyway needs this position.
    Vec2 ScreenOf(Button& b) {
        auto* rt = b.gameObject().GetComponent<RectTransform>();
        return rt->canvas()->CanvasToScreen(rt->CanvasCenter());
    }
};

}  // namespace

TEST_F(BurgerStationTest, ArrowsSlideTheStripBetweenItsTwoPagesAndSpendThemselves) {
    OpenStation();
    RectTransform& strip = *burger->UIButtonObj[0];
    EXPECT_FALSE(sizzle::bot::TapPoint(*burger->LeftBtn[0])) << "the first page has nothing to its left";
    EXPECT_EQ(Clip(burger->RightBtn[0]), "RightBtnAnim");
    EXPECT_FALSE(sizzle::bot::TapPoint(*Variant(6))) << "the last variants start on the second page";

    ASSERT_TRUE(TapButton(*burger->RightBtn[0]));
    // The extra 0.05 s carries the run past the end of the slide, so the exact resting position
    // can be compared.
    Run(burger->moveDuration + 0.05f);
    EXPECT_FLOAT_EQ(strip.anchoredPosition.x, -405);
    EXPECT_EQ(Clip(burger->LeftBtn[0]), "LeftBtnAnim");
    EXPECT_EQ(Clip(burger->RightBtn[0]), "RightBtnIdelAnim");
    EXPECT_FALSE(sizzle::bot::TapPoint(*burger->RightBtn[0])) << "the spent right arrow cannot be pressed again";
    EXPECT_TRUE(sizzle::bot::TapPoint(*Variant(6)));
    EXPECT_FALSE(sizzle::bot::TapPoint(*Variant(1)));

    // Back, but turned round halfway: the slide goes on from where the strip is.
    ASSERT_TRUE(TapButton(*burger->LeftBtn[0]));
    // Six frames are enough to leave -405 and too few to reach 0. The arrow clips have already
    // swapped by then, which shows that they follow the press and not the end of the slide.
    Frames(6);
    float midway = strip.anchoredPosition.x;
    EXPECT_GT(midway, -405);
    EXPECT_LT(midway, 0);
    EXPECT_EQ(Clip(burger->LeftBtn[0]), "LeftBtnIdelAnim");
    EXPECT_EQ(Clip(burger->RightBtn[0]), "RightBtnAnim");
    ASSERT_TRUE(TapButton(*burger->RightBtn[0]));
    Frames(1);
    // One frame after turning round, the strip must already be left of midway. A slide restarted
    // from page one would put it near 0, to the right of midway.
    EXPECT_LT(strip.anchoredPosition.x, midway) << "no jump back to the first page first";
    Run(burger->moveDuration + 0.05f);
    EXPECT_FLOAT_EQ(strip.anchoredPosition.x, -405);
}

TEST_F(BurgerStationTest, NextComesOnlyAfterThePlacementClipAndAPressDuringItIsImpossible) {
    OpenStation();
    EXPECT_FALSE(NextShown());
    EXPECT_EQ(Clip(burger->Indications[0]), "UiBtnIndication");
    // Sound counts run on from the opening of the station, so the test compares with this starting
    // count and not with zero.
    int popups = Played("BtnPopup");

    ASSERT_TRUE(TapButton(*Variant(2)));
    Animation& anim = *burger->BurgerObj->GetComponent<Animation>();
    EXPECT_EQ(anim.CurrentClip(), "0_BurgerBottomBunAnim");
    EXPECT_EQ(SpriteName(burger->BottomBun), "2_Burger/BurgerBottom/BottomBun2");
    EXPECT_EQ(Clip(burger->Indications[0]), "UiBtnIndicationIdel");
    EXPECT_EQ(Played("BunItemsPlaceSound"), 1);
    for (auto& b : burger->BugerButtons) EXPECT_FALSE(b->interactable);

    // A second press while the clip plays reaches a disabled button: nothing changes.
    EXPECT_FALSE(sizzle::bot::TapPoint(*Variant(3)));
    // Sends a raw touch to the button's place, because TapButton would need a tap point that the
    // disabled button doesn't have.
    Tap(ScreenOf(*Variant(3)));
    EXPECT_EQ(SpriteName(burger->BottomBun), "2_Burger/BurgerBottom/BottomBun2");
    EXPECT_EQ(Played("BunItemsPlaceSound"), 1);

    float clip = anim.ClipLength("0_BurgerBottomBunAnim");
    // The two runs stand on either side of the clip's end: with a clip of 1 s the first check
    // falls at 0.85 s and the second at 1.05 s.
    Run(clip - 0.15f);
    EXPECT_FALSE(NextShown()) << "Next waits for the whole placement clip";
    EXPECT_EQ(Played("BtnPopup"), popups);
    Run(0.2f);
    EXPECT_TRUE(NextShown());
    EXPECT_EQ(Played("BtnPopup"), popups + 1);
    for (auto& b : burger->BugerButtons) EXPECT_TRUE(b->interactable);

    // A new press replaces the layer, replays its clip, and the hint stays at rest.
    ASSERT_TRUE(TapButton(*Variant(4)));
    EXPECT_EQ(SpriteName(burger->BottomBun), "2_Burger/BurgerBottom/BottomBun4");
    EXPECT_FALSE(NextShown());
    // The clip has the same name as before, so only its time shows a replay: close to zero means
    // it began again.
    EXPECT_LT(anim.ClipTime(), 0.1f);
    Run(clip + 0.05f);
    EXPECT_EQ(Clip(burger->Indications[0]), "UiBtnIndicationIdel");
    EXPECT_TRUE(NextShown());
}

TEST_F(BurgerStationTest, EveryStepLoadsItsLayerWithThePressedNumberAndTheSauceChangesTwoSprites) {
    OpenStation();
    struct Case {
        // A pointer to a member lets each row name its own layer of BurgerScene, and the loop
        // reads it with burger->*c.layer.
        Ref<SpriteRenderer> BurgerScene::*layer;
        std::string sprite, clip, sound;
    };
    const Case cases[] = {
        {&BurgerScene::BottomBun, "2_Burger/BurgerBottom/BottomBun3", "0_BurgerBottomBunAnim", "BunItemsPlaceSound"},
        {&BurgerScene::Patty, "2_Burger/Patties/Patty3", "1_BurgerPettyAnim", "BunItemsPlaceSound"},
        {&BurgerScene::Vegetable, "2_Burger/burgerVeges/Vegetable3", "2_BurgerVegetableAnim", "BunItemsPlaceSound"},
        {&BurgerScene::Cheese, "2_Burger/Cheese/Cheese3", "3_BurgerCheeseAnim", "BunItemsPlaceSound"},
        {&BurgerScene::Sauce, "2_Burger/Sauce/Sauce3", "4_BurgerSouceAnim", "BurgerKetchupSound"},
        {&BurgerScene::BurgerTopBun, "2_Burger/BurgerTopBun/BurgerTopBun3", "5_BurgerBunTopAnim", "BunItemsPlaceSound"},
        {&BurgerScene::Topper, "2_Burger/Toppers/Topper3", "6_BurgerTopperAnim", "BurgerDecorationPinSound"},
    };
    Animation& anim = *burger->BurgerObj->GetComponent<Animation>();
    // The rows of cases stand in step order, since the step number is also the index into the
    // table, the panels and the indications.
    for (int step = 0; step < BurgerScene::kStepCount; ++step) {
        const Case& c = cases[step];
        ASSERT_EQ(burger->NextBtnCounter, step);
        ASSERT_TRUE(burger->BugerUIPanals[step]->activeSelf());
        for (int other = 0; other < BurgerScene::kStepCount; ++other)
            if (other != step) {
                EXPECT_FALSE(burger->BugerUIPanals[other]->activeSelf()) << step << " shows " << other;
            }
        EXPECT_EQ(Clip(burger->Indications[step]), "UiBtnIndication");
        // Several steps share BunItemsPlaceSound, so the count is taken afresh before each press
        // and must grow by exactly one.
        int sounds = Played(c.sound);
        ASSERT_TRUE(PressVariant(3));
        EXPECT_EQ(SpriteName(burger->*c.layer), c.sprite);
        EXPECT_EQ(anim.CurrentClip(), c.clip);
        EXPECT_EQ(Played(c.sound), sounds + 1) << c.clip;
        // Step 4, counted from 0, is the sauce. Its press also loads the bottle, which is checked
        // here because it's hidden by the end of the test.
        if (step == 4) {
            EXPECT_EQ(SpriteName(burger->SauceBottle), "2_Burger/Sauce/SauceBottle3");
        }
        Run(anim.ClipLength(c.clip) + 0.05f);
        ASSERT_TRUE(NextShown());
        // Next stays untouched on the last step: pressing it would hand the burger over, and the
        // checks after the loop need the station as it is.
        if (step < BurgerScene::kStepCount - 1) {
            ASSERT_TRUE(TapButton(burger->NextBtn));
        }
    }
    // The layers of earlier steps stay as chosen.
    EXPECT_EQ(SpriteName(burger->Patty), "2_Burger/Patties/Patty3");
    EXPECT_FALSE(burger->SauceBottle->gameObject().activeSelf()) << "the bottle leaves when the sauce is on";
}

TEST_F(BurgerStationTest, TheLastNextHandsTheBurgerOverAfterTheNextSoundWithNothingShown) {
    OpenStation();
    // Keeps its own reference, because the dish leaves the station at the hand-over and must still
    // be found after the scene has changed. The reference tests false once its object is
    // destroyed.
    Ref<GameObject> dish = burger->BurgerObj;
    ASSERT_EQ(PlaySteps(), BurgerScene::kStepCount - 1);
    // The counter starts at 0 and the last Next doesn't raise it, so seven steps end at 6.
    EXPECT_EQ(burger->NextBtnCounter, 6);
    ASSERT_TRUE(dish);
    EXPECT_EQ(dish->parent(), nullptr);
    EXPECT_EQ(FoodSaver::instance.Get(), dish->GetComponent<FoodSaver>());
    EXPECT_EQ(Stages().back(), "Completed:2_BurgerScene");
    EXPECT_TRUE(log.Contains("SceneCompleted"));
    // The destination is set at once, while the burger scene is still the current one; the switch
    // itself comes later.
    EXPECT_EQ(LoadingScene::SceneName, "FinalScene");
    for (auto& p : burger->BugerUIPanals) EXPECT_FALSE(p->activeSelf());
    EXPECT_FALSE(NextShown());

    Run(ClipLength("NextBtnSound") - 0.1f);
    EXPECT_EQ(Scene(), "2_BurgerScene") << "the switch waits for the Next sound";
    // Looks at every button in the engine, not just the station's own, so nothing can be pressed
    // while the change of scene is pending.
    for (auto* b : engine().FindObjectsOfType<Button>()) EXPECT_FALSE(sizzle::bot::TapPoint(*b)) << b->gameObject().name;
    // Together with the run above this ends 0.05 s after the Next sound.
    Run(0.15f);
    EXPECT_EQ(Scene(), "LoadingScene");
    EXPECT_TRUE(dish) << "the burger travels on";
    Run(0.1f);
    EXPECT_EQ(dish->transform().position(), Vec3(50, 50, 50)) << "parked out of view by the loading screen";
}

TEST_F(BurgerStationTest, ASecondFinishedBurgerDestroysItselfWhileTheFirstIsCarried) {
    OpenStation();
    Ref<GameObject> first = burger->BurgerObj;
    PlaySteps();
    Run(0.5f);
    Reopen("2_BurgerScene");  // the player came back without eating the first one
    Ref<GameObject> second = station->BurgerObj;
    // Makes sure that reopening built a new burger; with one shared object the checks below would
    // prove nothing.
    ASSERT_NE(first.Get(), second.Get());
    PlaySteps();
    EXPECT_TRUE(log.Contains("Duplicate detected, destroying: BurgerBottomBun"));
    // The log line is there at once, but the object is looked at one frame later, when its
    // destruction has taken effect.
    Frames(1);
    EXPECT_FALSE(second);
    ASSERT_TRUE(first);
    EXPECT_EQ(FoodSaver::instance.Get(), first->GetComponent<FoodSaver>());
}

TEST_F(BurgerStationTest, TheRoomFollowsTheStoredBackgroundAndTable) {
    // Only boots the game, as the stored values must be in place before each opening of the
    // station.
    Boot();
    struct Case {
        int table;
        float y;
    };
    // The station's own table height is the one the scene gives it: -4.37.
    for (Case c : {Case{0, -4.37f}, Case{3, -4.45f}, Case{1, -5.34f}, Case{2, -5.34f}, Case{4, -5.34f}, Case{5, -5.34f},
                   Case{6, -4.37f}}) {
        store().SetInt("TableSprite", c.table);
        store().SetInt("BgSprite", 2);
        Open("2_BurgerScene");
        burger = engine().FindObjectOfType<BurgerScene>();
        // Table 3 sits at -4.45 and tables 1, 2, 4 and 5 at -5.34, while 0 and 6 keep the scene's
        // own height. Opening the station anew for each row keeps one table's shift from reaching
        // the next.
        EXPECT_FLOAT_EQ(burger->Table->transform().position().y, c.y) << "table " << c.table;
        EXPECT_EQ(SpriteName(burger->Table), "MainScene/TablesDeco/Table" + std::to_string(c.table));
        EXPECT_EQ(SpriteName(burger->Background), "MainScene/BgsDeco/Bg2");
    }
    EXPECT_EQ(Stages().back(), "Started:2_BurgerScene");
}

TEST_F(BurgerStationTest, EveryPressAndEveryNextPulsesOnceWhileVibrationIsOn) {
    OpenStation();
    platform::Haptics& haptics = *sizzle::Services::Get().haptics;
    store().SetInt("Vibration", 1);
    uint32_t pulses = haptics.LightImpactCount();
    ASSERT_TRUE(PressVariant(1));
    EXPECT_EQ(haptics.LightImpactCount(), pulses + 1);
    // Next is hidden until the placement clip ends, so pressing it without this wait would fail.
    ASSERT_TRUE(WaitForPlacement());
    ASSERT_TRUE(PressNext());
    EXPECT_EQ(haptics.LightImpactCount(), pulses + 2);
    // Switched off while the station is open: the setting has to be read at each press and not
    // once at the start.
    store().SetInt("Vibration", 0);
    ASSERT_TRUE(PressVariant(2));
    EXPECT_EQ(haptics.LightImpactCount(), pulses + 2) << "no pulse with vibration off";
}

TEST_F(BurgerStationTest, TheStepLabelNamesEachStepAndItsPlaceAndLeavesTheWorkAreaClear) {
    OpenStation();
    const char* expected[] = {"Pick a bun · 1/7",  "Add a patty · 2/7", "Add the greens · 3/7", "Add cheese · 4/7",
                              "Add sauce · 5/7",   "Top the bun · 6/7", "Add a topper · 7/7"};
    Text* label = frame().stepLabel.Get();
    ASSERT_NE(label, nullptr) << "the station shows no step label";
    GameObject& plate = label->transform().parent()->gameObject();
    for (int step = 0; step < 7; ++step) {
        ASSERT_EQ(frame().step(), step);
        EXPECT_EQ(label->text, expected[step]);
        EXPECT_TRUE(plate.activeInHierarchy()) << expected[step];
        // Above the table top, where the burger is built: the label never covers the work.
        auto* rt = plate.GetComponent<RectTransform>();
        // Screen y grows downwards here, so being above means a smaller value. With the table top
        // at y 900, the plate's lower edge must lie above 700.
        float bottomOnScreen = rt->canvas()->CanvasToScreen(rt->CanvasCorners()[0]).y;
        Vec2 tableTop = sizzle::bot::WorldToScreen(burger->frame.table->transform().position() + Vec3{0, 2, 0});
        EXPECT_LT(bottomOnScreen, tableTop.y - 200) << expected[step] << " reaches down into the work area";
        // PlayStep also presses Next, so the last step is played by hand below, where the label
        // can be checked right after its Next.
        if (step < 6) {
            ASSERT_TRUE(PlayStep());
        }
    }
    ASSERT_TRUE(PressVariant(1));
    ASSERT_TRUE(WaitForPlacement());
    ASSERT_TRUE(PressNext());
    EXPECT_FALSE(plate.activeInHierarchy()) << "the label stays over the finished burger";
}
