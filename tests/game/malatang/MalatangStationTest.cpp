// The malatang station played by touch: the opening taps, the vegetable buttons and their counters, the stirring, the clearing, the bowl colour and the hand-over.
#include <functional>

#include "engine/anim/Animation.h"
#include "engine/physics/Physics.h"
#include "game/Scripts/5_MalatangScene/MalatangButtonScript.h"
#include "game/Scripts/5_MalatangScene/MalatangDrag.h"
#include "game/Scripts/5_MalatangScene/MalatangScene.h"
#include "game/Scripts/FoodSaver.h"
#include "game/Scripts/LoadingScene.h"
#include "game/Scripts/Utils/GameManager.h"
#include "support/StationFixture.h"

using namespace engine;
using namespace sizzle;

namespace {

// Each helper that reaches a later stage runs the one before it: ReachBowl calls ReachStirring,
// which calls ReachVegetables. All of them read malatang, so a test must call OpenStation first.
// Taps go through the input system rather than straight to the scripts, so a helper gets on only
// when the station accepts the touch.
class MalatangStationTest : public testing_support::StationFixture<MalatangScene> {
protected:
    MalatangScene* malatang = nullptr;

    // Hides the base method of the same name and keeps the base's station pointer under a second
    // name. The copy does not follow a Reopen, so tests that reopen the scene must assign malatang
    // again before they use a helper.
    void OpenStation() {
        StationFixture::OpenStation("5_MalatangScene");
        malatang = station;
    }
    /// Runs until `done` holds, at most `timeout` seconds of game time.
    bool RunUntil(const std::function<bool()>& done, float timeout = 10) {
        // A second counts as 60 frames, so a timeout of 0.25 allows 15 of them. The condition is
        // tested before each frame, so one that already holds costs no game time, and once more
        // after the last frame.
        for (int i = 0; i < static_cast<int>(timeout * 60); ++i) {
            if (done()) return true;
            Frames(1);
        }
        return done();
    }
    // Both components have to be there before a tap is sent: the script takes the tap and the
    // collider lets the touch find the object. An empty reference gives false, so this can be
    // polled before the object exists.
    static bool Tappable(const Ref<GameObject>& o) {
        return o && o->GetComponent<MalatangButtonScript>() && o->GetComponent<Collider>();
    }
    Vec2 ScreenOf(const GameObject& o) { return sizzle::bot::WorldToScreen(o.transform().position()); }
    /// A tap where a player would touch the object.
    void TapObject(const Ref<GameObject>& o) { Tap(ScreenOf(*o)); }
    /// Waits for `o` to offer its tap, then taps it.
    bool TapWhenOffered(const Ref<GameObject>& o) {
        // Returns false instead of asserting, so that the ASSERT_TRUE at the call names the object
        // that was never offered.
        if (!RunUntil([&] { return Tappable(o); }, 15)) return false;
        TapObject(o);
        return true;
    }
    std::string Clip(const Ref<GameObject>& o) { return o->GetComponent<Animation>()->CurrentClip(); }
    bool PanelShown(int i) { return malatang->MalatangUIPanals[i]->activeSelf(); }
    Text& Label(int button) { return *malatang->buttonDataArray[button].counterText; }

    /// The jug, the jar, the shaker and the knob tapped as they are offered, up to the
    /// open vegetable panel.
    void ReachVegetables() {
        // The order is the station's own: each object becomes tappable only as the recipe reaches
        // it, so every step waits for the offer instead of a fixed time. The knob comes last, and
        // the panel opens some time after its tap, hence the final wait.
        ASSERT_TRUE(TapWhenOffered(malatang->WagerJug));
        ASSERT_TRUE(TapWhenOffered(malatang->JarObj));
        ASSERT_TRUE(TapWhenOffered(malatang->ChilliObj));
        ASSERT_TRUE(TapWhenOffered(malatang->StoveBtn));
        ASSERT_TRUE(RunUntil([&] { return PanelShown(0); }));
    }

    // The drag component is there only while the spoon can be used, so tests read null in two
    // ways: the spoon has not settled over the pot yet, or the water is used up.
    MalatangDrag* Spoon() { return malatang->SpoonObj ? malatang->SpoonObj->GetComponent<MalatangDrag>() : nullptr; }
    /// One vegetable, Next, and the spoon in place with its tool.
    void ReachStirring() {
        ReachVegetables();
        ASSERT_TRUE(TapButton(*Variant(0)));
        ASSERT_TRUE(PressNext());
        ASSERT_TRUE(RunUntil([&] { return Spoon() != nullptr; }));
    }
    // Where pointer 0 was last sent. HoldSpoon, MoveFinger and LetGo share it, so the finger lifts
    // exactly where its last move left it.
    Vec2 finger;
    // Presses without lifting, and the press stays down over any later Run until LetGo. The frame
    // at the end lets the game take in the event before the test looks at the result.
    void HoldSpoon() {
        finger = ScreenOf(*malatang->SpoonObj);
        engine().input().Inject({InputEvent::Kind::PointerDown, 0, finger});
        Frames(1);
    }
    void MoveFinger(Vec2 to) {
        finger = to;
        engine().input().Inject({InputEvent::Kind::PointerMove, 0, finger});
        Frames(1);
    }
    void LetGo() {
        engine().input().Inject({InputEvent::Kind::PointerUp, 0, finger});
        Frames(1);
    }
    // The measure of stirring progress: 1 when the pot is full, falling while the spoon is held,
    // and 0 or less when the stirring is over.
    float WaterAlpha() { return malatang->WaterLayer->GetComponent<SpriteRenderer>()->color.a; }
    /// Stirring until the water is gone, then the clearing up to the open bowl panel.
    void ReachBowl() {
        ReachStirring();
        HoldSpoon();
        // Holding still is enough to stir. Water fades by 0.08 a second, so a full pot takes 12.5
        // s and the 20 s limit leaves room to spare.
        ASSERT_TRUE(RunUntil([&] { return Spoon() == nullptr; }, 20));
        LetGo();
        ASSERT_TRUE(RunUntil([&] { return PanelShown(1); }));
    }
};

}  // namespace

// Follows the opening in order and checks after each tap that the object stops being tappable,
// that the hint goes idle and that its sound is played once. The end positions of the jug, jar and
// shaker are checked together, once the knob is offered.
TEST_F(MalatangStationTest, TheOpeningTapsFillThePotAndLightTheStoveOneTapEach) {
    OpenStation();
    EXPECT_FALSE(PanelShown(0));
    EXPECT_FALSE(PanelShown(1));
    EXPECT_FALSE(malatang->SpoonObj->activeSelf());
    Run(0.9f);
    EXPECT_FALSE(malatang->WagerJug->GetComponent<MalatangButtonScript>()) << "the jug waits 1 s, then comes in";
    ASSERT_TRUE(RunUntil([&] { return Tappable(malatang->WagerJug); }, 2));
    EXPECT_EQ(malatang->WagerJug->transform().position(), malatang->jugIn);
    EXPECT_EQ(Clip(malatang->Indication), "JugTapAnim");

    // A tap under a popup is dropped, and the jug still waits for the player's own.
    GameManager::Instance().ForUI = true;
    TapObject(malatang->WagerJug);
    EXPECT_TRUE(Tappable(malatang->WagerJug));
    GameManager::Instance().ForUI = false;

    TapObject(malatang->WagerJug);
    EXPECT_FALSE(Tappable(malatang->WagerJug)) << "one tap per attachment";
    EXPECT_EQ(Clip(malatang->Indication), "IndicationIdel");
    // Sent without waiting for an offer, so the touch really lands on the jug after its script has
    // gone. A second pour would show as a count of 2 below.
    TapObject(malatang->WagerJug);
    ASSERT_TRUE(RunUntil([&] { return Played("CandyWater") > 0; }, 2));
    EXPECT_EQ(Played("CandyWater"), 1) << "a second tap on the jug does nothing";

    ASSERT_TRUE(TapWhenOffered(malatang->JarObj));
    EXPECT_EQ(Clip(malatang->Indication), "IndicationIdel");
    GameObject& lid = *malatang->JarObj->FindChild("Lid");
    Run(1.05f);
    EXPECT_LE(lid.GetComponent<SpriteRenderer>()->color.a, 0.01f) << "the lid has lifted off and faded";
    EXPECT_EQ(lid.transform().localPosition, Vec3(0, 2.5f, 0));
    ASSERT_TRUE(TapWhenOffered(malatang->ChilliObj));
    ASSERT_TRUE(RunUntil([&] { return Tappable(malatang->StoveBtn); }, 15));
    EXPECT_EQ(Clip(malatang->Indication), "StoveTapAnim");
    EXPECT_EQ(malatang->WagerJug->transform().position(), malatang->jugOut);
    EXPECT_EQ(malatang->JarObj->transform().position(), malatang->jarOut);
    EXPECT_EQ(malatang->ChilliObj->transform().position(), malatang->chilliOut);
    EXPECT_EQ(Played("SauceJarSound"), 1);
    EXPECT_EQ(Played("ChilliSound"), 1);
    EXPECT_FLOAT_EQ(WaterAlpha(), 1) << "the water has filled the pot";

    TapObject(malatang->StoveBtn);
    EXPECT_EQ(Played("StoveBtnSound"), 1);
    EXPECT_FALSE(PanelShown(0));
    // The panel is closed right after the knob's tap and opens within 3 s, so the fire, bubbles,
    // smoke and both sounds are checked only when it is up.
    ASSERT_TRUE(RunUntil([&] { return PanelShown(0); }, 3));
    EXPECT_EQ(Clip(malatang->StoveFire), "StoveFireAnimLoop");
    EXPECT_TRUE(malatang->BubbleEffect->isPlaying());
    EXPECT_TRUE(malatang->SmokeEffect->isPlaying());
    EXPECT_EQ(Played("StoveFireSound"), 1);
    EXPECT_EQ(Played("BoilingWaterSound"), 1);
    EXPECT_EQ(Clip(malatang->IndicationsUi[0]), "UiBtnIndication");
    EXPECT_FALSE(NextShown()) << "Next waits for the first vegetable";
}

// MoveTo is one field that serves both strips, and its value depends on which panel is open: -405
// for the bowls and -573 for the vegetables. The bowl panel is tested first, and the scene is then
// reopened to get back to the vegetables.
TEST_F(MalatangStationTest, TheVegetableStripSlidesTo573AndTheBowlStripTo405) {
    OpenStation();
    ReachBowl();
    EXPECT_FLOAT_EQ(malatang->MoveTo, -405);
    ASSERT_TRUE(TapButton(*malatang->RightBtn[1]));
    // The extra 0.05 s is three frames, enough for the slide to finish before its exact end
    // position is compared.
    Run(malatang->moveDuration + 0.05f);
    EXPECT_FLOAT_EQ(malatang->UIButtonObj[1]->anchoredPosition.x, -405);

    Reopen("5_MalatangScene");
    // Reopening creates a new station, so the cached pointer has to be replaced before
    // ReachVegetables reads it.
    malatang = station;
    ReachVegetables();
    EXPECT_FLOAT_EQ(malatang->MoveTo, -573);
    ASSERT_TRUE(TapButton(*malatang->RightBtn[0]));
    Run(malatang->moveDuration + 0.05f);
    EXPECT_FLOAT_EQ(malatang->UIButtonObj[0]->anchoredPosition.x, -573);
    EXPECT_TRUE(sizzle::bot::TapPoint(*Variant(6))) << "the last vegetable is in view";
}

// Presses one button four times against an allowance of three, then another button once. The
// fourth press must still click but leave the counter, the label and the list of dropped
// vegetables alone.
TEST_F(MalatangStationTest, EachVegetableButtonDropsThreeVegetablesAndCountsThemDown) {
    OpenStation();
    ReachVegetables();
    EXPECT_EQ(Label(2).text, "3/3") << "the label shows what the scene put there";
    // A marker text the game would not write itself: if a press refreshed every label, this one
    // would turn back into a count.
    Label(4).text = "as authored";

    ASSERT_TRUE(TapButton(*Variant(2)));
    EXPECT_EQ(Label(2).text, "2/3");
    EXPECT_EQ(Label(4).text, "as authored") << "only the pressed button's counter changes";
    EXPECT_EQ(Clip(malatang->IndicationsUi[0]), "UiBtnIndicationIdel");
    ASSERT_EQ(malatang->GeneratedVeges.size(), 1u);
    EXPECT_EQ(malatang->GeneratedVeges[0]->gameObject().parent()->name, "Tofu");

    ASSERT_TRUE(TapButton(*Variant(2)));
    ASSERT_TRUE(TapButton(*Variant(2)));
    EXPECT_EQ(Label(2).text, "0/3");
    // Earlier presses have already played this clip, so the check compares against the count so
    // far rather than against 1.
    int clicks = Played("LevelsBtnSound");
    ASSERT_TRUE(TapButton(*Variant(2))) << "an exhausted button can still be pressed";
    EXPECT_EQ(Played("LevelsBtnSound"), clicks + 1) << "it plays the click";
    EXPECT_EQ(Label(2).text, "0/3");
    EXPECT_EQ(malatang->buttonDataArray[2].currentCount, 0);
    EXPECT_EQ(malatang->GeneratedVeges.size(), 3u) << "and drops nothing";

    // Another button still has its own three.
    ASSERT_TRUE(PressVariant(5));
    EXPECT_EQ(Label(5).text, "2/3");
    EXPECT_EQ(malatang->GeneratedVeges.size(), 4u);
    // One second is longer than the 0.7 s fall, so all four vegetables, three from button 2 and
    // one from button 5, have landed before the sounds are counted.
    Run(1);
    EXPECT_EQ(Played("VegeMoveInWaterSound"), 4) << "one landing per vegetable, none for the empty press";
}

// Two falls overlap here, so each must keep its own timer. Counted from the first press, the
// second comes at about 0.23 s. The checks then fall at about 0.63, 0.75, 0.87 and 1.02 s, which
// for the second vegetable is 0.4, 0.52, 0.64 and 0.79 s after its press. With a 0.7 s fall the
// landings read 0, 1, 1 and 2.
TEST_F(MalatangStationTest, EachVegetableLandsInTheWater07sAfterItsOwnPress) {
    OpenStation();
    ReachVegetables();
    ASSERT_TRUE(TapButton(*Variant(1)));  // the tap's up is two frames after its down
    Run(0.2f);
    ASSERT_TRUE(TapButton(*Variant(3)));
    Run(0.4f);
    EXPECT_EQ(Played("VegeMoveInWaterSound"), 0);
    Run(0.12f);
    EXPECT_EQ(Played("VegeMoveInWaterSound"), 1) << "the first landing";
    Run(0.12f);
    EXPECT_EQ(Played("VegeMoveInWaterSound"), 1) << "the second is still falling";
    Run(0.15f);
    EXPECT_EQ(Played("VegeMoveInWaterSound"), 2);
}

// Tries the first, a middle and the last button, each on a fresh visit, because after one
// vegetable Next is already shown and the next button would prove nothing. The last visit then
// goes on to the spoon.
TEST_F(MalatangStationTest, NextComesWithTheFirstVegetableWhicheverButtonItCameFrom) {
    OpenStation();
    for (int button : {0, 3, 6}) {
        if (button != 0) {
            Reopen("5_MalatangScene");
            malatang = station;
        }
        ReachVegetables();
        EXPECT_EQ(Label(0).text, "3/3") << "every visit starts with the allowance scene data gives";
        // Button 0 was used up by one on the first visit, so finding 3 again on the later ones
        // shows that counts do not carry over.
        EXPECT_EQ(malatang->buttonDataArray[0].currentCount, 3);
        EXPECT_FALSE(NextShown()) << button;
        ASSERT_TRUE(PressVariant(button)) << button;
        EXPECT_TRUE(NextShown()) << button;
    }
    // Next sends the spoon in over the pot and stops the bubbling.
    ASSERT_TRUE(PressNext());
    EXPECT_FALSE(PanelShown(0));
    EXPECT_FALSE(NextShown());
    EXPECT_EQ(malatang->Counter, 1);
    EXPECT_FALSE(malatang->BubbleEffect->isPlaying());
    ASSERT_TRUE(RunUntil([&] { return Spoon() != nullptr; }, 2));
    EXPECT_EQ(malatang->SpoonObj->transform().localPosition, Vec3(0.4f, 3.84f, 0));
    EXPECT_FLOAT_EQ(malatang->SpoonObj->GetComponent<SpriteRenderer>()->color.a, 1);
    EXPECT_EQ(Clip(malatang->Indication), "SpoonDragAnim");
}

// The spoon settles at x 0.4 and can slide between -1.13 and 2.06, while its height stays at 3.84.
TEST_F(MalatangStationTest, TheSpoonSlidesOnlyAlongItsRail) {
    OpenStation();
    ReachStirring();
    HoldSpoon();
    EXPECT_EQ(Clip(malatang->Indication), "IndicationIdel");
    struct Case {
        Vec2 fingerMove;  // screen pixels from where the finger went down
        float localX;
    };
    // Moves of 2000 pixels overshoot both ends and must stop at the limits, and a purely vertical
    // move must leave x at 0.4. In the last row, 0 is a marker and not a position: it selects the
    // range check, since a 60 pixel move ends somewhere between the left limit and the start.
    const Case cases[] = {{{-2000, 0}, -1.13f}, {{2000, 700}, 2.06f}, {{0, -900}, 0.4f}, {{-60, 300}, 0}};
    // MoveFinger overwrites finger, so the starting point is kept apart. Without it the offsets of
    // the rows would add up.
    Vec2 down = finger;
    for (const Case& c : cases) {
        MoveFinger(down + c.fingerMove);
        Vec3 at = malatang->SpoonObj->transform().localPosition;
        if (c.localX != 0) {
            EXPECT_NEAR(at.x, c.localX, 1e-4f) << c.fingerMove.x;
        } else {
            EXPECT_GT(at.x, -1.13f);
            EXPECT_LT(at.x, 0.4f) << "a small move left moves the spoon a little";
        }
        EXPECT_FLOAT_EQ(at.y, 3.84f) << "whatever the finger's height";
    }
    LetGo();
    EXPECT_EQ(malatang->SpoonObj->transform().localPosition, Vec3(0.4f, 3.84f, 0)) << "back where it settled";
    EXPECT_EQ(Clip(malatang->Indication), "SpoonDragAnim") << "the hint to stir again";
}

// Finger 0 takes the spoon, then finger 1 lands on the same spot and slides 300 pixels left. The
// spoon must neither follow it nor stir at double rate. Each pass holds for about 2.5 s, so both
// together use some 0.4 of the water and the spoon is still usable in the second.
TEST_F(MalatangStationTest, ASecondFingerOnTheSpoonNeitherStirsFasterNorTakesTheSpoon) {
    OpenStation();
    ReachStirring();
    Transform& spoon = malatang->SpoonObj->transform();
    const Vec3 settled = spoon.localPosition;
    // Multi-touch as the menu leaves it (off), and on, as a tool must not rely on it.
    for (bool multiTouch : {false, true}) {
        SCOPED_TRACE(multiTouch ? "multi-touch on" : "multi-touch off");
        engine().input().multiTouchEnabled = multiTouch;
        const Vec2 at = ScreenOf(*malatang->SpoonObj), elsewhere = at + Vec2{-300, 0};
        Touch(InputEvent::Kind::PointerDown, 0, at);
        Touch(InputEvent::Kind::PointerDown, 1, at);
        Touch(InputEvent::Kind::PointerMove, 1, elsewhere);
        // Read after the three touch events, so the frames they take do not count towards the two
        // seconds measured.
        const float start = WaterAlpha();
        Run(2);
        EXPECT_NEAR(start - WaterAlpha(), MalatangDrag::kWaterFade * 2, 0.01f) << "one finger's rate";
        EXPECT_NEAR(spoon.localPosition.x, settled.x, 1e-3f) << "the spoon stays under the finger that took it";

        Touch(InputEvent::Kind::PointerUp, 1, elsewhere);
        const float afterSecond = WaterAlpha();
        Run(0.5f);
        EXPECT_LT(WaterAlpha(), afterSecond) << "lifting the second finger lets nothing go";
        // The finger that holds the spoon goes up last, which leaves it free and settled for the
        // next pass.
        Touch(InputEvent::Kind::PointerUp, 0, at);
    }
}

// The holds last 5 s, 5 s and then 2.4 s, with a pause between the first two. At 0.08 a second the
// water reads 0.6, still 0.6 after the pause, 0.2, and then just above 0 at 12.4 s. The last 0.1 s
// empties it.
TEST_F(MalatangStationTest, HoldingTheSpoonUsesTheWaterUpIn12AndAHalfSecondsOverSeveralHolds) {
    OpenStation();
    ReachVegetables();
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(TapButton(*Variant(i)));
    ASSERT_TRUE(PressNext());
    ASSERT_TRUE(RunUntil([&] { return Spoon() != nullptr; }, 3));
    // The vegetables have landed at full colour; the sauce poured in below its top.
    for (auto& v : malatang->GeneratedVeges) EXPECT_FLOAT_EQ(v->color.a, 1);
    Transform& sauce = malatang->SauceLayer->transform();
    // Makes the later check mean something: a sauce already at its top would pass without having
    // risen.
    ASSERT_LT(sauce.localScale.y, MalatangDrag::kSauceTop);

    // Held still: it stirs as fast as moving it.
    HoldSpoon();
    Run(2.05f);
    for (auto& v : malatang->GeneratedVeges) EXPECT_LE(v->color.a, 0) << "the vegetables melt in 2 s";
    Run(2.95f);
    LetGo();
    EXPECT_NEAR(WaterAlpha(), 1 - 0.08f * 5, 0.01f);
    EXPECT_GE(sauce.localScale.y, MalatangDrag::kSauceTop);
    // The narrow band above the top allows the last growth step to overshoot slightly, but not the
    // sauce to keep growing for the rest of the 5 s hold.
    EXPECT_LT(sauce.localScale.y, MalatangDrag::kSauceTop + 0.002f) << "the sauce stops at its top";
    EXPECT_FLOAT_EQ(sauce.localScale.x, 1);

    Run(2);  // not held: nothing is used
    EXPECT_NEAR(WaterAlpha(), 0.6f, 0.01f);

    HoldSpoon();
    // Sixty moves of one frame each add up to one second, and with the 4 s run after them the hold
    // lasts 5 s. The moves alternate 40 pixels left and right, so the finger ends where it began.
    for (int i = 0; i < 60; ++i) MoveFinger(finger + Vec2{i % 2 ? 40.0f : -40.0f, 0});
    Run(4);
    LetGo();
    EXPECT_NEAR(WaterAlpha(), 1 - 0.08f * 10, 0.01f);
    EXPECT_NE(Spoon(), nullptr);

    HoldSpoon();
    Run(2.4f);
    EXPECT_NE(Spoon(), nullptr) << "12.4 s of holding leave some water";
    EXPECT_GT(WaterAlpha(), 0);
    // A limit of 0.25 s is 15 frames, so this fails if the water lasts noticeably longer than 12.5
    // s of holding.
    ASSERT_TRUE(RunUntil([&] { return Spoon() == nullptr; }, 0.25f)) << "the water is gone after 12.5 s";
    EXPECT_LE(WaterAlpha(), 0);
    EXPECT_EQ(malatang->SpoonObj->GetComponent<Collider>(), nullptr) << "the spoon cannot be held any more";
    EXPECT_EQ(Clip(malatang->StoveFire), "StoveFireOffAnim");
    EXPECT_EQ(Clip(malatang->StoveBtn), "StoveBtnOff");
    EXPECT_EQ(Played("StoveBtnSound"), 2) << "the knob is turned on and off";
    LetGo();
}

TEST_F(MalatangStationTest, TheStoveIsClearedAwayAndTheBowlComesInForItsColour) {
    OpenStation();
    ReachBowl();
    // Compares with a tolerance because a move can end a rounding error away from its target.
    auto near = [](Vec3 a, Vec3 b) { return Vec3::Distance(a, b) < 1e-4f; };
    EXPECT_TRUE(near(malatang->Stove->transform().position(), malatang->stoveAway));
    EXPECT_TRUE(near(malatang->MalatangBowl->transform().position(), malatang->bowlIn));
    EXPECT_FLOAT_EQ(malatang->SpoonObj->transform().localPosition.y, 6.58f);
    EXPECT_FLOAT_EQ(malatang->SpoonObj->GetComponent<SpriteRenderer>()->color.a, 0);
    EXPECT_FALSE(PanelShown(0));
    EXPECT_FALSE(NextShown());
    EXPECT_EQ(Clip(malatang->IndicationsUi[1]), "UiBtnIndication");
}

// Chooses colour 3 and lets its clip finish, then chooses colour 5 and presses Next while that
// clip is running. The hand-over must not wait for the clip, and the bowl must arrive with the
// later colour.
TEST_F(MalatangStationTest, ABowlColourOffersNextAtOnceAndNextDuringItsClipHandsTheBowlOver) {
    OpenStation();
    ReachBowl();
    ASSERT_TRUE(PressVariant(3));
    GameObject& bowl = *malatang->MalatangBowl;
    EXPECT_EQ(bowl.GetComponent<SpriteRenderer>()->sprite->name, "MalatangScene/Bowl/BowlBack3");
    EXPECT_EQ(bowl.FindChild("BowlFront")->GetComponent<SpriteRenderer>()->sprite->name,
              "MalatangScene/Bowl/BowlFront3");
    EXPECT_EQ(Played("BowlSelectSound"), 1);
    EXPECT_TRUE(NextShown()) << "Next does not wait for the bowl's clip";
    // The buttons are locked while the clip plays, so a second colour can be chosen only after
    // WaitForPlacement.
    for (auto& b : malatang->BowlsButtons) EXPECT_FALSE(b->interactable);
    ASSERT_TRUE(WaitForPlacement());
    for (auto& b : malatang->BowlsButtons) EXPECT_TRUE(b->interactable) << "the clip gives the buttons back";

    ASSERT_TRUE(PressVariant(5));
    EXPECT_TRUE(bowl.GetComponent<Animation>()->IsPlaying());
    // Taken before Next, because the station and its pointers do not outlast the scene change.
    // This reference lets the test follow the same bowl into the next scene.
    Ref<GameObject> dish(&bowl);
    ASSERT_TRUE(PressNext());
    EXPECT_EQ(Stages().back(), "Completed:5_MalatangScene") << "completed while the clip still plays";
    ASSERT_TRUE(dish);
    // The bowl must have left the station's hierarchy, since a child would go away together with
    // its parent when the scene closes.
    EXPECT_EQ(dish->parent(), nullptr);
    EXPECT_NE(dish->GetComponent<FoodSaver>(), nullptr);
    EXPECT_EQ(LoadingScene::SceneName, "FinalScene");
    ASSERT_TRUE(RunUntilScene("FinalScene", 10));
    ASSERT_TRUE(dish) << "the bowl is carried to the food-ready scene";
    EXPECT_EQ(dish->name, "MalatangBowl");
    EXPECT_EQ(dish->GetComponent<SpriteRenderer>()->sprite->name, "MalatangScene/Bowl/BowlBack5");
}
