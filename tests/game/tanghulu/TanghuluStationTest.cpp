// The tanghulu station played through the real input path: fruits dropped on the stick, the taps of the cooking, the coating and the hand-over.
#include <functional>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/physics/Physics.h"
#include "game/Scripts/1_LIveScreen/FinalLiveScreen.h"
#include "game/Scripts/4_TanghuluCandyScene/ButtonScript.h"
#include "game/Scripts/4_TanghuluCandyScene/TanghuluCandyDrag.h"
#include "game/Scripts/4_TanghuluCandyScene/TanghuluCandyScene.h"
#include "game/Scripts/Eating/BitesHandler.h"
#include "game/Scripts/Utils/SoundManager.h"
#include "game/Scripts/Utils/HeldPiece.h"
#include "support/StationFixture.h"

using namespace engine;
using namespace sizzle;
using Kind = InputEvent::Kind;

namespace {

/// Fruits of the strip's first page; the grapes are a smaller picture than the orange.
constexpr int kStrawberry = 1, kGrapes = 2, kKiwi = 3, kOrange = 4;

// Plays the tanghulu station by injecting pointer events at world positions and stepping frames,
// then reads the station's state, the sounds played and the stages recorded. The helpers form a
// chain: ToFruits picks a stick, ToCooking fills it, ToKnob passes the sugar and the water, and
// ToCoating works the knob twice and returns the drag tool. Each later helper calls the one before
// it, so a test calls OpenStation first and then just the furthest helper it needs. Later tests
// follow the finished stick out of the station into the scenes that take it over.
class TanghuluStationTest : public testing_support::StationFixture<TanghuluCandyScene> {
protected:
    void OpenStation() { StationFixture::OpenStation("4_TanghuluCandyScene"); }

    // Acts as finger 0 and runs one frame after the event, so a caller can read the outcome at
    // once. Every call therefore costs a frame of game time.
    void Send(Kind kind, Vec3 world) {
        engine().input().Inject({kind, 0, bot::WorldToScreen(world)});
        Frames(1);
    }
    /// Chooses stick 1 and opens the fruit panel.
    void ToFruits() {
        // A failed ASSERT leaves only this helper, not the test that called it. The caller runs
        // on, so the first failure reported is the one to look at.
        ASSERT_TRUE(PlayStep(1));
        ASSERT_EQ(frame().step(), 1);
    }
    Vec3 Marker() { return station->DistanceCircles->transform().position(); }
    /// Holds fruit `fruit` from its button, carries it over the work area until the held
    /// fruit rests at `at` (`carryFrames` later), and lets go there.
    bool Drop(int fruit, Vec3 at, int carryFrames = 90) {
        Button* button = Variant(fruit);
        // False means the press never began, because the button is missing or offers no point to
        // tap; that is how a dead button shows. True says only that the fruit was carried and
        // released, not that it was placed.
        if (!button) return false;
        auto point = bot::TapPoint(*button);
        if (!point) return false;
        engine().input().Inject({Kind::PointerDown, 0, *point});
        Frames(1);
        // The finger jumps to the target in one move; the frames after it are for the fruit, which
        // eases along behind. The default of 90 frames is a second and a half at 60 frames per
        // second.
        Send(Kind::PointerMove, at);
        Frames(carryFrames);
        // Exactly there: the eased follower only approaches the finger.
        station->DragableCandy->transform().SetPosition(at);
        Send(Kind::PointerUp, at);
        return true;
    }
    /// Four fruits on the stick and settled, then Next: the sugar pack comes in.
    void ToCooking() {
        ToFruits();
        for (int fruit : {kGrapes, kOrange, kStrawberry, kKiwi}) ASSERT_TRUE(Drop(fruit, Marker()));
        Run(0.5f);
        // Drop returning true does not prove a placement, but Next does, since it comes only with
        // the fourth candy.
        ASSERT_TRUE(NextShown());
        ASSERT_TRUE(PressNext());
    }
    // Steps the game until `done` holds, with the timeout in seconds at 60 frames each: the
    // default of 10 allows 600 frames. The condition is asked before each frame, so one that
    // already holds costs no time.
    bool RunUntil(const std::function<bool()>& done, float timeout = 10) {
        for (int i = 0; i < static_cast<int>(timeout * 60); ++i) {
            if (done()) return true;
            Frames(1);
        }
        // Asked once more, so that a condition met on the very last frame still counts.
        return done();
    }
    // The station's objects carry a ButtonScript only while they wait for a tap, so its presence
    // is what the helpers wait for. An empty reference counts as not tappable.
    static bool Tappable(const Ref<GameObject>& o) { return o && o->GetComponent<ButtonScript>() != nullptr; }
    // Taps wherever the object's position falls on the screen without asking Tappable first, which
    // lets a test also tap a knob that is not listening.
    void TapObject(const Ref<GameObject>& o) { Tap(bot::WorldToScreen(o->transform().position())); }
    /// Through the sugar and the water to the knob waiting for its first tap.
    void ToKnob() {
        ToCooking();
        ASSERT_TRUE(RunUntil([&] { return Tappable(station->SugarPack); }));
        TapObject(station->SugarPack);
        ASSERT_TRUE(RunUntil([&] { return Tappable(station->WagerJug); }));
        TapObject(station->WagerJug);
        ASSERT_TRUE(RunUntil([&] { return Tappable(station->StoveBtn); }));
    }
    /// The stick in the syrup with its drag tool.
    TanghuluCandyDrag* ToCoating() {
        ToKnob();
        TapObject(station->StoveBtn);
        // Both conditions are needed. Tappable alone does not tell the first wait from the second,
        // and the new name shows that the lighting is over. The result is not checked here: if a
        // wait runs out, the tool is missing and the caller sees null.
        RunUntil([&] { return station->StoveBtn->name == "StoveBtnOff" && Tappable(station->StoveBtn); });
        TapObject(station->StoveBtn);
        RunUntil([&] { return station->StickObj->GetComponent<TanghuluCandyDrag>() != nullptr; });
        return station->StickObj->GetComponent<TanghuluCandyDrag>();
    }
    // A candy's first child is the picture of its coating, whose alpha grows from 0 to 1 as the
    // syrup takes. The list follows the order in which the candies were placed.
    std::vector<SpriteRenderer*> Coatings() {
        std::vector<SpriteRenderer*> out;
        for (auto& candy : station->placedCandies)
            out.push_back(candy->transform().GetChild(0)->gameObject().GetComponent<SpriteRenderer>());
        return out;
    }
    /// Holds the stick for `seconds` at the middle of its rail, then lets go.
    void HoldStick(float seconds) {
        // Read anew for each hold, because the stick goes back to where it settled after a
        // release.
        Vec3 at = station->StickObj->transform().position();
        Send(Kind::PointerDown, at);
        Run(seconds);
        Send(Kind::PointerUp, at);
    }
};

}  // namespace

TEST_F(TanghuluStationTest, AFruitGoesOnTheStickOnlyNearTheRingAndAMissSpringsBackToItsButtonWithASound) {
    struct Case {
        float distance;
        bool placed;
    };
    OpenStation();
    // The limit lies just under half a unit: 0.49 from the ring is taken, while 0.5 is already
    // refused. The last case is far outside it.
    for (Case c : {Case{0.5f, false}, Case{0.49f, true}, Case{3.0f, false}}) {
        SCOPED_TRACE(c.distance);
        // A fresh station for each case starts with an empty stick, so the expected count is
        // simply 1 or 0. Sounds are compared as a difference instead, which keeps earlier refusals
        // out of the result.
        Reopen("4_TanghuluCandyScene");
        ToFruits();
        const int refusedBefore = Played("DropRefusedSound");
        // The button lives on a canvas, so its tap point is turned into a world position to be
        // comparable with the place where the refused fruit ends up.
        const Vec3 button = bot::ScreenToWorld(*bot::TapPoint(*Variant(kStrawberry)));
        ASSERT_TRUE(Drop(kStrawberry, Marker() + Vec3{c.distance, 0, 0}));
        EXPECT_EQ(station->placedCandies.size(), c.placed ? 1u : 0u);
        EXPECT_FALSE(station->CandyActive);
        EXPECT_EQ(Played("DropRefusedSound") - refusedBefore, c.placed ? 0 : 1) << "a refused drop is heard";
        if (c.placed) {
            EXPECT_FLOAT_EQ(station->DragableCandy->color.a, 0) << "the fruit is on the stick, not in the hand";
        } else {
            EXPECT_GT(station->DragableCandy->color.a, 0.9f) << "a refused fruit is seen going back";
            // The fruit first springs back and then fades, so both times are waited out, with a
            // tenth of a second to spare, before its position and alpha are read.
            Run(HeldPiece::kSpringSeconds + HeldPiece::kFadeSeconds + 0.1f);
            const Vec3 back = station->DragableCandy->transform().position();
            EXPECT_NEAR(back.x, button.x, 0.05f) << "it springs back to its button";
            EXPECT_NEAR(back.y, button.y, 0.05f);
            EXPECT_FLOAT_EQ(station->DragableCandy->color.a, 0) << "and is gone there";
        }
        EXPECT_EQ(station->DistanceCircles->color, HeldPiece::kRingWaiting) << "the stick still wants fruit";
    }
}

TEST_F(TanghuluStationTest, TheRingShowsWhereFruitGoesBeforeOneIsPickedUpAndLeavesWithTheFourthCandy) {
    OpenStation();
    EXPECT_FLOAT_EQ(station->DistanceCircles->color.a, 0) << "no ring while the stick is chosen";
    ToFruits();
    Frames(1);
    EXPECT_EQ(station->DistanceCircles->color, HeldPiece::kRingWaiting) << "the ring is there before any drag";

    // Held away from the stick the ring is dark; over it, it lights up: a release lands.
    Button* button = Variant(kGrapes);
    engine().input().Inject({Kind::PointerDown, 0, *bot::TapPoint(*button)});
    Frames(1);
    // Two units away is well beyond the half unit at which a release lands. The frames that follow
    // let the eased fruit catch up with the finger before the colour is read.
    Send(Kind::PointerMove, Marker() + Vec3{2, 0, 0});
    Frames(60);
    EXPECT_EQ(station->DistanceCircles->color, HeldPiece::kRingHeld);
    Send(Kind::PointerMove, Marker());
    Frames(90);
    EXPECT_EQ(station->DistanceCircles->color, HeldPiece::kRingOver);
    Send(Kind::PointerUp, Marker());
    ASSERT_EQ(station->placedCandies.size(), 1u);

    // With the grapes already on, these three make four, the count at which the ring goes.
    for (int fruit : {kOrange, kStrawberry, kKiwi}) ASSERT_TRUE(Drop(fruit, Marker()));
    Frames(1);
    EXPECT_FLOAT_EQ(station->DistanceCircles->color.a, 0) << "a full stick wants no more";
}

TEST_F(TanghuluStationTest, CandiesStackEdgeToEdgeFromTheStickBottomWhateverTheirSizes) {
    OpenStation();
    ToFruits();
    ASSERT_TRUE(Drop(kGrapes, Marker()));
    // The orange is dropped while the grapes are still sliding onto the stick.
    ASSERT_TRUE(Drop(kOrange, Marker() + Vec3{0.3f, 0.2f, 0}, 4));
    ASSERT_TRUE(Drop(kStrawberry, Marker()));
    Run(0.6f);
    ASSERT_EQ(station->placedCandies.size(), 3u);
    // Measured afresh on every call. The y of the bounds is the lower edge and h the height, so a
    // candy with y 2 and h 1.3 puts the lower edge of the next one at 3.3.
    auto bounds = [&](int i) { return station->placedCandies[i]->GetComponent<SpriteRenderer>()->Bounds(); };
    Vec3 bottom = station->StickBottomPosition->transform().position();
    Vec3 first = station->placedCandies[0]->transform().position();
    // The first candy is the anchor: its own position, not its lower edge, sits on the bottom
    // mark. The others are checked edge to edge from there.
    EXPECT_NEAR(first.x, bottom.x, 1e-4f);
    EXPECT_NEAR(first.y, bottom.y, 1e-4f);
    // Guards the test itself: with fruits of equal size, stacking by a fixed step would pass the
    // loop below as well.
    ASSERT_GT(bounds(1).h, bounds(0).h) << "the second fruit is the larger one";
    for (int i = 1; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(bounds(i).y, bounds(i - 1).y + bounds(i - 1).h, 1e-4f) << "resting on the one below";
        EXPECT_NEAR(station->placedCandies[i]->transform().position().x, bottom.x, 1e-4f);
    }
    for (auto& candy : station->placedCandies) EXPECT_EQ(candy->transform().parent(), &station->StickObj->transform());
}

TEST_F(TanghuluStationTest, NextComesWithTheFourthCandyAndTheFruitButtonsAreDeadAfterIt) {
    OpenStation();
    ToFruits();
    // Here n is both the number of the fruit and the count of candies on the stick after the drop.
    for (int n = 1; n <= 3; ++n) {
        ASSERT_TRUE(Drop(n, Marker()));
        Frames(2);
        EXPECT_FALSE(NextShown()) << "after candy " << n;
    }
    ASSERT_TRUE(Drop(4, Marker()));
    Frames(2);
    EXPECT_TRUE(NextShown());
    EXPECT_TRUE(frame().panels[1]->activeInHierarchy()) << "Next shows on the fruit panel";

    // The buttons no longer take a finger: a fifth fruit can neither be held nor placed.
    EXPECT_FALSE(Drop(5, Marker())) << "a dead fruit button cannot be pressed";
    // Drop gave up before any finger went down, so this presses the screen at the button's centre
    // directly to show that a real touch does nothing either.
    Button* fifth = Variant(5);
    auto* rt = fifth->gameObject().GetComponent<RectTransform>();
    engine().input().Inject({Kind::PointerDown, 0, rt->canvas()->CanvasToScreen(rt->CanvasCenter())});
    Frames(2);
    EXPECT_FALSE(station->CandyActive);
    EXPECT_FLOAT_EQ(station->DragableCandy->color.a, 0);
    // Released right over the ring, where a held fruit would have landed, so the count staying at
    // four shows that nothing was in the hand.
    Send(Kind::PointerUp, Marker());
    EXPECT_EQ(station->placedCandies.size(), 4u);

    // The streamer bites the last candy first.
    auto* bites = station->StickObj->transform().GetChild(1)->gameObject().GetComponent<BitesHandler>();
    ASSERT_EQ(bites->BitesObjects.size(), 4u);
    // Entry i is the second child of candy 3 - i: entry 0 belongs to candy 3, placed last, and
    // entry 3 to candy 0 at the bottom.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(bites->BitesObjects[i].Get(), &station->placedCandies[3 - i]->transform().GetChild(1)->gameObject());
}

TEST_F(TanghuluStationTest, TheKnobTakesOneTapForOnAndOneForOffAndIgnoresTapsWhileLighting) {
    OpenStation();
    ToKnob();
    ASSERT_TRUE(station->StoveFire);
    TapObject(station->StoveBtn);
    EXPECT_FALSE(Tappable(station->StoveBtn)) << "lighting: the knob waits";
    // The two waits straddle the end of the lighting. After about 1.5 s the knob still has its old
    // name and ignores taps; some 1.6 s later it is renamed and listens again.
    Run(1.5f);
    EXPECT_EQ(Played("StoveLightingSound"), 1);
    // A tap during the lighting changes nothing.
    int knobSounds = Played("StoveBtnSound");
    TapObject(station->StoveBtn);
    EXPECT_EQ(Played("StoveBtnSound"), knobSounds);
    EXPECT_EQ(station->StoveBtn->name, "StoveBtn");
    Run(1.6f);
    EXPECT_EQ(station->StoveBtn->name, "StoveBtnOff");
    ASSERT_TRUE(Tappable(station->StoveBtn)) << "the knob kept a collider for its second tap";
    EXPECT_NE(station->StoveBtn->GetComponent<Collider>(), nullptr);
    // The fire and the boiling play on separate sources, which is what lets the fire stop below
    // while the syrup goes on bubbling.
    SoundManager* sm = SoundManager::instance.Get();
    EXPECT_TRUE(sm->loop2Source->isPlaying()) << "the syrup boils";
    EXPECT_TRUE(sm->loopSource->isPlaying()) << "the fire burns";

    TapObject(station->StoveBtn);
    EXPECT_EQ(Played("StoveBtnSound"), knobSounds + 1);
    EXPECT_FALSE(Tappable(station->StoveBtn));
    Run(2.0f);
    EXPECT_FALSE(sm->loopSource->isPlaying()) << "the fire is out";
    ASSERT_TRUE(sm->loop2Source->isPlaying()) << "the syrup boils on after the stove is off";
    EXPECT_EQ(sm->loop2Source->clip->name, "BoilingWaterSound");
    EXPECT_TRUE(station->BubbleEffect->isPlaying());
    EXPECT_EQ(station->StoveFire->GetComponent<Animation>()->CurrentClip(), "StoveFireOffAnim");
    int taps = Played("StoveBtnSound");
    TapObject(station->StoveBtn);
    EXPECT_EQ(Played("StoveBtnSound"), taps) << "no third tap";
    // The stick came down into the syrup, visible, and takes the drag.
    ASSERT_NE(station->StickObj->GetComponent<TanghuluCandyDrag>(), nullptr);
    EXPECT_NEAR(station->StickObj->transform().position().y, 1.14f, 1e-3f);
    EXPECT_FLOAT_EQ(station->Stick->color.a, 1);
}

TEST_F(TanghuluStationTest, ASecondFingerOnTheStickNeitherCoatsFasterNorTakesTheStick) {
    OpenStation();
    ASSERT_NE(ToCoating(), nullptr);
    Transform& stick = station->StickObj->transform();
    const Vec3 settled = stick.position();
    auto coating = [&] { return Coatings().front()->color.a; };
    // Multi-touch as the menu leaves it (off), and on, as a tool must not rely on it.
    for (bool multiTouch : {false, true}) {
        SCOPED_TRACE(multiTouch ? "multi-touch on" : "multi-touch off");
        engine().input().multiTouchEnabled = multiTouch;
        // A spot near the left end of the rail but still on it, so a stick that followed the
        // second finger would visibly leave its settled x.
        const Vec3 elsewhere{TanghuluCandyDrag::kMinX + 0.2f, settled.y, 0};
        Touch(Kind::PointerDown, 0, bot::WorldToScreen(settled));
        Touch(Kind::PointerDown, 1, bot::WorldToScreen(settled));
        Touch(Kind::PointerMove, 1, bot::WorldToScreen(elsewhere));
        const float start = coating();
        Run(2);
        // A full coat takes ten seconds, so two seconds add about 0.2. If both fingers counted, it
        // would be about 0.4, far outside the tolerance.
        EXPECT_NEAR(coating() - start, TanghuluCandyDrag::kCoatPerSecond * 2, 0.01f) << "one finger's rate";
        EXPECT_NEAR(stick.position().x, settled.x, 1e-3f) << "the stick stays under the finger that took it";

        Touch(Kind::PointerUp, 1, bot::WorldToScreen(elsewhere));
        const float afterSecond = coating();
        Run(0.5f);
        EXPECT_GT(coating(), afterSecond) << "lifting the second finger lets nothing go";
        // Finger 0 has to be up before the next pass presses it again.
        Touch(Kind::PointerUp, 0, bot::WorldToScreen(settled));
    }
    EXPECT_NE(station->StickObj->GetComponent<TanghuluCandyDrag>(), nullptr) << "5 s of holding are not the 10 s it takes";
}

TEST_F(TanghuluStationTest, TheCoatingTakesTenSecondsOfHoldingInAllAndSurvivesReleases) {
    OpenStation();
    TanghuluCandyDrag* tool = ToCoating();
    ASSERT_NE(tool, nullptr);
    for (SpriteRenderer* c : Coatings()) EXPECT_FLOAT_EQ(c->color.a, 0);
    Vec3 settled = station->StickObj->transform().position();

    // The stick slides only along the syrup, whatever the finger does.
    Send(Kind::PointerDown, settled);
    // This lies past the end of the rail and above the syrup, so the stick must stop at the rail's
    // end in x and keep its height in y.
    Send(Kind::PointerMove, settled + Vec3{6, 3, 0});
    Frames(2);
    EXPECT_FLOAT_EQ(station->StickObj->transform().position().x, TanghuluCandyDrag::kMaxX);
    EXPECT_FLOAT_EQ(station->StickObj->transform().position().y, TanghuluCandyDrag::kSyrupY);
    Send(Kind::PointerUp, settled + Vec3{6, 3, 0});
    EXPECT_NEAR(station->StickObj->transform().position().x, settled.x, 1e-4f) << "back where it settled";

    // Held still or moved, in three holds: not done at 9.5 s in all, done after 10.
    HoldStick(4.5f);
    // The two holds make 9.4 s, and the drag above added a few frames, so the alpha stands near
    // 0.95, between the bounds checked below. The last hold of a second carries it past the goal.
    HoldStick(4.9f);
    for (SpriteRenderer* c : Coatings()) {
        EXPECT_GT(c->color.a, 0.9f);
        EXPECT_LT(c->color.a, 1.0f);
    }
    EXPECT_EQ(station->StickObj->GetComponent<TanghuluCandyDrag>(), tool);
    // Capturing starts just before the final hold, so the count below holds only scene loads that
    // follow the completion.
    engine::LogCapture log;
    HoldStick(1.0f);
    EXPECT_EQ(station->StickObj->GetComponent<TanghuluCandyDrag>(), nullptr) << "the tool goes at the goal";
    EXPECT_EQ(station->StickObj->GetComponent<Collider>(), nullptr);

    // Four coatings complete on one frame: one completion, one scene switch.
    ASSERT_TRUE(RunUntilScene("FinalScene", 10));
    int completed = 0;
    for (const std::string& s : Stages()) completed += s == "Completed:4_TanghuluCandyScene";
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(log.Count("Scene loaded: LoadingScene"), 1);
    GameObject* stick = GameObject::Find("Stick");
    ASSERT_NE(stick, nullptr) << "the stick is carried to the food-ready scene";
    // The stick's own two children plus the four candies.
    EXPECT_EQ(stick->transform().childCount(), 6);
}

TEST_F(TanghuluStationTest, NextRightAfterTheFourthCandyStillLandsItOnTheStack) {
    OpenStation();
    ToFruits();
    for (int fruit : {kGrapes, kOrange, kStrawberry}) ASSERT_TRUE(Drop(fruit, Marker()));
    // Four frames of carrying leave almost no time before Next is pressed, so the kiwi's slide has
    // to finish while the station is already moving on to the next step.
    ASSERT_TRUE(Drop(kKiwi, Marker(), 4));
    ASSERT_TRUE(PressNext()) << "Next is there while the kiwi is still sliding";
    Run(1.0f);
    // Every fruit at least a fruit's height (the smallest is 1.24) above the one below, on the stick.
    for (int i = 1; i < 4; ++i) {
        SCOPED_TRACE(i);
        // Local positions are compared because the candies are children of the stick, so they stay
        // valid when the stick itself moves for the cooking.
        const Vec3 below = station->placedCandies[i - 1]->transform().localPosition;
        const Vec3 above = station->placedCandies[i]->transform().localPosition;
        EXPECT_GT(above.y - below.y, 1.2f);
        EXPECT_NEAR(above.x, below.x, 1e-4f);
    }
}

TEST_F(TanghuluStationTest, OnTheLiveScreenTouchingAnyCandyPicksUpTheStick) {
    OpenStation();
    ASSERT_NE(ToCoating(), nullptr);
    HoldStick(10.1f);
    ASSERT_TRUE(RunUntilScene("FinalScene", 10));
    ASSERT_TRUE(RunUntilNoAdCovers());  // the loading screen's interstitial pauses the game
    Run(0.5f);
    Open("7_LiveScreen");
    auto* screen = engine().FindObjectOfType<FinalLiveScreen>();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(RunUntil([&] { return screen->OkBtnShow && screen->OkBtnShow->activeInHierarchy(); }, 5));
    ASSERT_TRUE(Press("OkBtnShow"));
    Run(0.5f);
    // Looked up by name, as the station has been left by now and only the stick was carried along.
    GameObject* stick = GameObject::Find("Stick");
    ASSERT_NE(stick, nullptr);
    // Each candy, the one furthest from the hand included, is where the finger takes the dish.
    for (int i = 2; i < stick->transform().childCount(); ++i) {
        SCOPED_TRACE(i);
        Vec3 candy = stick->transform().GetChild(i)->position();
        Send(Kind::PointerDown, candy);
        Frames(1);
        EXPECT_TRUE(screen->ObjectInDragableState);
        // The release has to clear the drag before the next round, so that each candy proves a
        // pick-up of its own.
        Send(Kind::PointerUp, candy);
        Frames(1);
        EXPECT_FALSE(screen->ObjectInDragableState);
    }
}
