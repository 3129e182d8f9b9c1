// The juice station played through the real input path: drops of ice and fruit, the pour, the shake by swipe, the hand-over and drinking the glass.
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/store/SettingsStore.h"
#include "game/Scripts/1_LIveScreen/FinalLiveScreen.h"
#include "game/Scripts/6_JuiceScene/JuiceScene.h"
#include "game/Scripts/6_JuiceScene/JuiceSteps.h"
#include "game/Scripts/6_JuiceScene/ShakeDetector.h"
#include "game/Scripts/Eating/JuiceDringing.h"
#include "game/Scripts/FoodSaver.h"
#include "game/Scripts/Utils/HeldPiece.h"
#include "game/Scripts/Utils/PointerHooks.h"
#include "support/StationFixture.h"

using namespace engine;
using namespace sizzle;
using Kind = InputEvent::Kind;

namespace {

// Plays the station step by step with injected pointer events and then checks the glass, the
// buttons and the physics bodies inside it. The openers build on each other: ToIce picks a glass,
// ToJuice fills in four cubes and a fruit, and ToShake pours, covers and labels the glass and
// waits until swipes are accepted. A test starts from the opener for its step, and each opener
// asserts the step counter, so a break in an earlier step is reported there. The last test carries
// the glass on to the live screen and drinks it.
class JuiceStationTest : public testing_support::StationFixture<JuiceScene> {
protected:
    JuiceScene* juice = nullptr;

    void OpenStation() {
        StationFixture::OpenStation("6_JuiceScene");
        juice = station;
    }
    void Send(Kind kind, Vec2 screen) { engine().input().Inject({kind, 0, screen}); }
    // Dereferences the tap point, so the button must be reachable; DragPiece asserts that before
    // calling it.
    Vec2 ScreenOf(Button& b) { return *bot::TapPoint(b); }
    Vec2 ScreenOf(Vec3 world) { return bot::WorldToScreen(world); }

    /// Drags piece `variant` of the open ice or fruit step from its button to `to`
    /// (world) and lets go once the dragged piece has caught up with the finger.
    void DragPiece(int variant, Vec3 to) {
        Button* button = Variant(variant);
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(bot::TapPoint(*button)) << "piece " << variant << " cannot be pressed";
        Vec2 from = ScreenOf(*button), goal = ScreenOf(to);
        Send(Kind::PointerDown, from);
        Frames(1);
        // Twenty small moves with a frame after each, as a finger would glide; at step 10 it is
        // halfway to the goal.
        for (int i = 1; i <= 20; ++i) {
            Send(Kind::PointerMove, Vec2::Lerp(from, goal, i / 20.0f));
            Frames(1);
        }
        // The piece trails behind the finger, so lifting at once would let it go short of the
        // goal.
        Frames(60);
        Send(Kind::PointerUp, goal);
        Frames(1);
    }
    void DropPiece(int variant) { DragPiece(variant, juice->DistanceCircles->transform().position()); }

    /// Glass `glass`, then Next: the ice step is open.
    void ToIce(int glass = 0) {
        OpenStation();
        ASSERT_TRUE(PlayStep(glass));
        ASSERT_EQ(juice->Counter, kIceRow);
    }
    /// Ice (two drops), fruit (one piece), then Next: the juice step is open.
    void ToJuice(int glass = 0) {
        ToIce(glass);
        // Each drop places two cubes, so two drops fill the glass's limit of four.
        DropPiece(0);
        DropPiece(1);
        ASSERT_TRUE(PressNext());
        DropPiece(2);
        ASSERT_TRUE(PressNext());
        ASSERT_EQ(juice->Counter, kJuiceRow);
    }
    /// Juice, cover and sticker played: the glass moves to its shake place.
    void ToShake(int glass = 0) {
        ToJuice(glass);
        ASSERT_TRUE(PressVariant(0));
        // Next stays hidden while the juice pours, so it can be pressed only after this wait.
        Run(3);
        ASSERT_TRUE(PressNext());
        ASSERT_TRUE(PlayStep(1));
        ASSERT_TRUE(PlayStep(1));
        ASSERT_EQ(juice->Counter, kShakeRow);
        // Swipes count only once the glass has arrived; one sent earlier would be lost, which the
        // check below rules out.
        Run(0.6f);
        ASSERT_TRUE(juice->shakeDetector->canDetectSwipe);
    }
    /// A swipe of `delta` screen pixels from the middle of the screen.
    void Swipe(Vec2 delta) {
        Vec2 at{540, 700};
        Send(Kind::PointerDown, at);
        Frames(1);
        // Half of the way is covered by the move and the rest by the lift: a swipe of 300 to the
        // right goes from x 540 to 690 and ends at 840.
        Send(Kind::PointerMove, at + delta * 0.5f);
        Frames(1);
        Send(Kind::PointerUp, at + delta);
        Frames(1);
    }
    bool Locked(const std::vector<Ref<Button>>& buttons) {
        // A button counts as locked only when its pointer hooks are off and it is not
        // interactable; one that is still open in either way makes the whole row unlocked.
        for (auto& b : buttons)
            if (b->gameObject().GetComponent<PointerHooks>()->hooksOn || b->interactable) return false;
        return true;
    }
    int Pieces(const std::string& prefix) {
        int n = 0;
        GameObject* glass = juice->ChosenGlass();
        for (int i = 0; i < glass->transform().childCount(); ++i)
            n += glass->transform().GetChild(i)->gameObject().name.rfind(prefix, 0) == 0;
        return n;
    }
    bool Shown(const Ref<GameObject>& o) { return o && o->activeInHierarchy(); }
    /// The window is back; the player closes the app-open ad that may greet them.
    void ComeBack() {
        engine().input().Inject({Kind::FocusGained});
        Frames(2);
        // The ad is closed only when one has come up, so the helper works with or without it.
        if (session->ads().screen.IsBusy()) session->ads().screen.Close();
        Frames(3);
        ASSERT_FALSE(engine().IsAway());
    }
};

}  // namespace

TEST_F(JuiceStationTest, IceComesInTwoDropsOfTwoCubesAndLocksAtFourUntilRemoved) {
    ToIce();
    EXPECT_FALSE(NextShown());
    Frames(1);
    EXPECT_EQ(juice->DistanceCircles->color, HeldPiece::kRingWaiting) << "the ring over the glass shows before a drag";
    const int refused = Played("DropRefusedSound");
    // Far from the ring over the glass, so the drop has to be refused.
    DragPiece(0, {3.5f, 4, 0});
    EXPECT_TRUE(juice->placedIce.empty()) << "a drop far from the circle places nothing";
    EXPECT_EQ(Played("DropRefusedSound"), refused + 1) << "and says so";
    // Checked right after the lift: the refused cube must still be visible, or the player would
    // not see it fly back.
    EXPECT_GT(juice->DragableIce->color.a, 0.9f) << "the cube is seen springing back";
    // Waits out the spring and then the fade, with a little to spare, before checking that the
    // cube is home and invisible.
    Run(HeldPiece::kSpringSeconds + HeldPiece::kFadeSeconds + 0.1f);
    // The button belongs to the screen and the cube to the world, so the button's point is
    // converted before the two are compared.
    const Vec3 button = bot::ScreenToWorld(ScreenOf(*Variant(0)));
    EXPECT_NEAR(juice->DragableIce->transform().position().x, button.x, 0.05f) << "back at its button";
    EXPECT_NEAR(juice->DragableIce->transform().position().y, button.y, 0.05f);
    EXPECT_FLOAT_EQ(juice->DragableIce->color.a, 0);
    EXPECT_FALSE(NextShown());

    DropPiece(0);
    EXPECT_EQ(juice->placedIce.size(), 2u) << "one drop, two cubes";
    EXPECT_TRUE(NextShown());
    EXPECT_TRUE(Shown(juice->RemoveBtn));
    EXPECT_FALSE(Locked(juice->IceBtns)) << "room for one more drop";

    DropPiece(1);
    EXPECT_EQ(juice->placedIce.size(), 4u);
    EXPECT_TRUE(Locked(juice->IceBtns)) << "four cubes fill the step";
    EXPECT_FLOAT_EQ(juice->DistanceCircles->color.a, 0) << "a full step shows no ring";
    // The lock also means that no tap can reach a button, so a fifth cube cannot be started.
    EXPECT_FALSE(bot::TapPoint(*Variant(2)));

    ASSERT_TRUE(TapButton(juice->RemoveBtn));
    Frames(2);
    EXPECT_EQ(Pieces("Ice"), 0) << "Remove takes the cubes out of the glass";
    // The shake holds the bodies in this list, so removed cubes must leave it together with the
    // glass.
    EXPECT_TRUE(juice->shakeDetector->cubeRigidbodies.empty());
    EXPECT_FALSE(Locked(juice->IceBtns));
    EXPECT_FALSE(NextShown());
    EXPECT_FALSE(Shown(juice->RemoveBtn));
    DropPiece(3);
    EXPECT_EQ(Pieces("Ice3"), 2) << "the step can be played again";
    Run(2);
    // The cubes fall and come to rest inside the glass.
    GameObject* glass = juice->ChosenGlass();
    // The glass stands on its origin; its body's middle is half its height above.
    Vec3 g = glass->FindChild("Body")->transform().position();
    for (auto& p : juice->placedIce) {
        Vec3 at = p->transform().position();
        EXPECT_LT(std::fabs(at.x - g.x), 1.1f);
        EXPECT_LT(at.y, g.y) << "resting in the lower half of the glass";
        EXPECT_GT(at.y, g.y - 1.5f) << "not fallen through its floor";
        // The low speed shows that the cubes have come to rest and are not just passing through
        // these bounds.
        EXPECT_LT(p->GetComponent<Rigidbody>()->velocity.Length(), 0.2f);
    }
}

TEST_F(JuiceStationTest, OnePieceOfFruitLocksItsButtonsAndRemoveTakesOnlyTheFruit) {
    ToIce();
    DropPiece(0);
    DropPiece(1);
    ASSERT_TRUE(PressNext());
    EXPECT_FALSE(Shown(juice->RemoveBtn));
    DropPiece(2);
    EXPECT_EQ(Pieces("Fruit2"), 1);
    EXPECT_TRUE(Locked(juice->FruitsBtns));
    // Four cubes and one fruit, the full load that the shake has to hold.
    EXPECT_EQ(juice->shakeDetector->cubeRigidbodies.size(), 5u);

    // The same button emptied the ice step; in the fruit step it has to touch only what this step
    // added.
    ASSERT_TRUE(TapButton(juice->RemoveBtn));
    Frames(2);
    EXPECT_EQ(Pieces("Fruit"), 0);
    EXPECT_EQ(Pieces("Ice"), 4) << "the ice stays in the glass";
    EXPECT_EQ(juice->shakeDetector->cubeRigidbodies.size(), 4u) << "and stays held while the glass shakes";
    EXPECT_FALSE(Locked(juice->FruitsBtns));
}

TEST_F(JuiceStationTest, TheJuicerComesAndGoesWithoutCrossingTheHeader) {
    ToJuice(1);
    Camera* camera = Camera::main();
    ASSERT_NE(camera, nullptr);
    std::vector<RectTransform*> plates;
    for (GameObject* o : engine().AllObjects())
        if (o->name == "TitlePlate" || o->name == "StepLabelPlate") plates.push_back(o->GetComponent<RectTransform>());
    ASSERT_EQ(plates.size(), 2u) << "the title and the step label are shown";
    auto* machine = juice->JucierMachine->FindChild("Machine")->GetComponent<SpriteRenderer>();
    ASSERT_TRUE(PressVariant(0));
    bool poured = false;
    // Each frame of the four seconds is checked, because the juicer moves in and out and could
    // cross a plate for a moment only.
    for (int i = 0; i < 4 * 60; ++i) {
        Frames(1);
        // Remembered once seen, since the stream has stopped again by the end of the loop.
        poured = poured || juice->juiceParticles->isPlaying();
        // The machine's picture and each plate, in screen pixels (y down).
        Rect m = machine->Bounds();
        // World y points up and screen y down, so the top left and bottom right corners are
        // converted and their order is left to the min and max below.
        Vec3 a = camera->WorldToScreenPoint({m.x, m.y + m.h, 0}), b = camera->WorldToScreenPoint({m.x + m.w, m.y, 0});
        for (RectTransform* plate : plates) {
            std::array<Vec2, 4> c = plate->CanvasCorners();
            Vec2 p0 = plate->canvas()->CanvasToScreen(c[0]), p1 = plate->canvas()->CanvasToScreen(c[2]);
            // Two boxes are apart if they are separated along either axis. A machine from y 300 to
            // 600 and a plate from 100 to 300 merely touch, which still counts as apart.
            bool apart = std::max(a.x, b.x) <= std::min(p0.x, p1.x) || std::min(a.x, b.x) >= std::max(p0.x, p1.x) ||
                         std::max(a.y, b.y) <= std::min(p0.y, p1.y) || std::min(a.y, b.y) >= std::max(p0.y, p1.y);
            ASSERT_TRUE(apart) << "the juicer crosses " << plate->gameObject().name << " " << i << " frames after the press";
        }
    }
    EXPECT_TRUE(poured) << "the juicer came and poured";
    EXPECT_TRUE(NextShown());
}

TEST_F(JuiceStationTest, ASecondJuiceEmptiesTheGlassAndFillsItAgainInItsColour) {
    ToJuice(1);
    SpriteRenderer& level = *juice->JuiceGlasses[1];
    GameObject& juicer = *juice->JucierMachine;
    ASSERT_TRUE(PressVariant(0));
    Frames(2);
    // The level is the height of the juice picture, and the pour has not begun two frames after
    // the press.
    EXPECT_FLOAT_EQ(level.size.y, 0);
    EXPECT_FALSE(NextShown());
    Run(0.5f);
    EXPECT_NEAR(juicer.transform().position().y, JuiceScene::kJuicerPouring.y, 1e-3f) << "the juicer is down";
    EXPECT_TRUE(juice->juiceParticles->isPlaying());
    EXPECT_EQ(juice->juiceParticles->startColor, juice->JucieColor[0]);
    // The stream's lifetime depends on the glass, so index 1 here is the glass chosen above and
    // not the juice.
    EXPECT_FLOAT_EQ(juice->juiceParticles->startLifetime, juice->juiceParticlesStartLifetime[1]);
    Run(3);
    EXPECT_FLOAT_EQ(level.size.y, juice->MaxHeights[1]) << "full to the glass's height";
    EXPECT_FALSE(juice->juiceParticles->isPlaying());
    EXPECT_NEAR(juicer.transform().position().x, JuiceScene::kJuicerResting.x, 1e-3f) << "and back out of sight";
    EXPECT_NEAR(juicer.transform().position().y, JuiceScene::kJuicerResting.y, 1e-3f);
    EXPECT_TRUE(NextShown());

    ASSERT_TRUE(PressVariant(3));
    Frames(2);
    // The glass was full a moment ago, so a zero height shows that the second choice emptied it
    // instead of pouring on top.
    EXPECT_FLOAT_EQ(level.size.y, 0) << "the new juice starts from an empty glass";
    EXPECT_EQ(level.color, juice->JucieColor[3]);
    Run(3.5f);
    EXPECT_FLOAT_EQ(level.size.y, juice->MaxHeights[1]);
    EXPECT_EQ(level.color, juice->JucieColor[3]);
    EXPECT_TRUE(NextShown());
}

TEST_F(JuiceStationTest, EachGlassIsShakenAroundItsOwnPlaceAndNextFollowsEveryShake) {
    struct Case {
        int glass;
        Vec3 at;
    };
    // Two glasses with different shake places, so a glass returning to one fixed point for all
    // would fail for at least one of them.
    for (const Case& c : {Case{4, {0, -2.95f, 0}}, Case{2, {0, -2.03f, 0}}}) {
        ToShake(c.glass);
        GameObject& glass = *juice->ChosenGlass();
        EXPECT_EQ(glass.transform().position(), c.at) << "glass " << c.glass;
        EXPECT_FALSE(NextShown());
        Swipe({300, 0});
        EXPECT_TRUE(juice->shakeDetector->isShaking);
        float farthest = 0;
        for (int i = 0; i < 25; ++i) {
            // Keeps the largest distance over 25 frames, since a single sample could catch the
            // glass passing through its middle.
            farthest = std::max(farthest, Vec3::Distance(glass.transform().position(), c.at));
            Frames(1);
        }
        EXPECT_GT(farthest, 0.1f) << "glass " << c.glass << " moves";
        // A sideways swipe gives a strength of 0.8 along x and nothing along y, so 0.8 is the
        // farthest it may go; the small extra covers float rounding.
        EXPECT_LE(farthest, 0.8f + 1e-4f) << "within the shake's strength";
        Run(0.5f);
        EXPECT_EQ(glass.transform().position(), c.at) << "glass " << c.glass << " settles where it was shaken";
        EXPECT_TRUE(NextShown());
        ASSERT_TRUE(PressNext());
        Frames(3);
        // Sent while the glass is still on its way down: a shake begun here would pull it off its
        // path to the table.
        Swipe({300, 0});
        EXPECT_FALSE(juice->shakeDetector->isShaking) << "a swipe while the glass goes down for its straw does not stop it";
        Run(0.6f);
        // Down for its straw: standing on the table's top where it waited, its base not down
        // in front of the table.
        EXPECT_EQ(glass.transform().position(), JuiceScene::kGlassAt) << "glass " << c.glass;
        // The base has to lie within the depth of the table's top, between its back edge and its
        // front edge.
        EXPECT_LE(glass.transform().position().y, kTableTop);
        EXPECT_GE(glass.transform().position().y, kTableTop - kTableTopDepth);
        EXPECT_FALSE(juice->shakeDetector->canDetectSwipe);
        EXPECT_TRUE(Shown(juice->JuiceUIPanals[6]));
        // Called by hand so the next glass starts without stored progress; the test framework
        // calls it once more after the last glass.
        TearDown();  // the next glass in a fresh game
    }
}

TEST_F(JuiceStationTest, ShakeStrengthFollowsTheSwipesAngleAtTheBordersOfItsTable) {
    struct Case {
        Vec2 swipe;  // screen pixels, y down
        Vec3 strength;
    };
    // Builds a swipe 100 pixels long at the given angle; a sign of -1 mirrors it vertically, so 45
    // degrees becomes about (70.7, -70.7).
    auto at = [](float degrees, float sign = 1) {
        return Vec2{std::cos(degrees * kDegToRad) * 100, sign * std::sin(degrees * kDegToRad) * 100};
    };
    const Vec3 side{0.8f, 0, 0}, diagonal{0.8f, 0.8f, 0}, up{0, 0.8f, 0};
    // The borders fall as follows: below 30 degrees is sideways, 30 to 60 diagonal, above 60 and
    // below 120 upright, and from 120 on diagonal again, even at 180. A swipe of no length counts
    // as sideways.
    const Case cases[] = {
        {at(0), side},       {at(29.5f), side}, {at(30), diagonal},  {at(45, -1), diagonal}, {at(60), diagonal},
        {at(60.5f), up},     {at(90), up},      {at(90, -1), up},    {at(119.5f), up},       {at(120), diagonal},
        {at(180), diagonal}, {{0, 0}, side},
    };
    for (const Case& c : cases) {
        // Runs the swipe through both functions, so the borders are tested on the computed angle,
        // rounding included.
        Vec3 s = ShakeDetector::StrengthFor(ShakeDetector::AngleOf(c.swipe));
        EXPECT_EQ(s, c.strength) << "swipe (" << c.swipe.x << ", " << c.swipe.y << ") at "
                                 << ShakeDetector::AngleOf(c.swipe) << " degrees";
    }
}

TEST_F(JuiceStationTest, AFiftyPixelSwipeDoesNotShakeAndASwipeDuringAShakeIsIgnored) {
    ToShake();
    EXPECT_EQ(store().GetInt("juiceIndicationShake", 0), 0);
    Swipe({50, 0});
    EXPECT_FALSE(juice->shakeDetector->isShaking) << "exactly 50 pixels is not a swipe";
    EXPECT_EQ(Played("JuiceShakeSound"), 0);
    EXPECT_EQ(store().GetInt("juiceIndicationShake", 0), 0);

    // One pixel over the limit, and vertical, so the distance counts in either direction.
    Swipe({0, -51});
    EXPECT_TRUE(juice->shakeDetector->isShaking);
    EXPECT_EQ(store().GetInt("juiceIndicationShake", 0), 1) << "the shake hint is not shown again";
    for (const auto& rb : juice->shakeDetector->cubeRigidbodies) EXPECT_TRUE(rb->freezePositionY) << "pieces ride along";
    // Puts the next swipe in the middle of the running shake.
    Frames(5);
    Swipe({-300, 0});
    EXPECT_EQ(Played("JuiceShakeSound"), 1) << "a swipe during a shake changes nothing";
    // Long enough for the first shake to finish; had the second swipe restarted it, the glass
    // would still be shaking.
    Run(0.6f);
    EXPECT_FALSE(juice->shakeDetector->isShaking);
    for (const auto& rb : juice->shakeDetector->cubeRigidbodies) EXPECT_FALSE(rb->freezePositionY) << "released after";
    EXPECT_TRUE(NextShown());
    Swipe({300, 0});
    EXPECT_FALSE(NextShown()) << "a new shake hides Next until it ends";
    EXPECT_EQ(Played("JuiceShakeSound"), 2);
}

TEST_F(JuiceStationTest, AQuickSwipeCountsFromItsPressPointEvenWithinTheFrameOfThePress) {
    ToShake();
    const Vec2 at{540, 700};
    struct Case {
        const char* swipe;
        std::vector<std::vector<std::pair<Kind, Vec2>>> frames;  // the events of each frame
    };
    // 100 pixels each: most of it before the first frame sees the press, or all of it.
    const Case cases[] = {
        {"60 px in the frame of the press, 40 in the next",
         {{{Kind::PointerDown, at}, {Kind::PointerMove, at + Vec2{60, 0}}}, {{Kind::PointerUp, at + Vec2{100, 0}}}}},
        {"a flick: press, move and lift within one frame",
         {{{Kind::PointerDown, at}, {Kind::PointerMove, at + Vec2{0, -50}}, {Kind::PointerUp, at + Vec2{0, -100}}}}},
    };
    // Goes up by one for each case, so a swipe that shook the glass twice would fail as well as
    // one that did not.
    int shakes = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.swipe);
        for (const auto& events : c.frames) {
            // All events of a group are queued before the frame runs, so the station sees them
            // together. Measured from where the finger is after the first frame, the first case
            // would cover only 40 pixels and the flick none, both under the limit of 50.
            for (const auto& [kind, where] : events) Send(kind, where);
            Frames(1);
        }
        EXPECT_TRUE(juice->shakeDetector->isShaking) << "a 100 pixel swipe shakes the glass";
        EXPECT_EQ(Played("JuiceShakeSound"), ++shakes);
        // Lets the shake end, because a swipe during a shake is ignored and the next case would
        // fail.
        Run(0.6f);
    }
}

TEST_F(JuiceStationTest, LeavingTheGameMidSwipeNeitherShakesTheGlassNorSticks) {
    ToShake();
    const Vec2 at{540, 700};
    Send(Kind::PointerDown, at);
    Frames(1);
    // Already 300 pixels from the press, far over the limit, so only the missing lift keeps this
    // from being a swipe.
    Send(Kind::PointerMove, at + Vec2{300, 0});
    Frames(1);
    engine().input().Inject({Kind::FocusLost});
    Frames(1);
    EXPECT_FALSE(juice->shakeDetector->isShaking) << "the touch was taken away, not swiped";
    ComeBack();
    Send(Kind::PointerUp, at + Vec2{300, 0});  // a lift the window layer no longer follows
    Frames(1);
    EXPECT_FALSE(juice->shakeDetector->isShaking);
    EXPECT_EQ(Played("JuiceShakeSound"), 0);

    // Shows that the interrupted touch left nothing behind that would block or lengthen the next
    // one.
    Swipe({300, 0});
    EXPECT_TRUE(juice->shakeDetector->isShaking) << "the next swipe counts as usual";
}

TEST_F(JuiceStationTest, LeavingTheGameWhileCarryingIceDropsNothing) {
    ToIce();
    Button* button = Variant(0);
    ASSERT_NE(button, nullptr);
    const Vec2 from = ScreenOf(*button), glass = ScreenOf(juice->DistanceCircles->transform().position());
    Send(Kind::PointerDown, from);
    Frames(1);
    for (int i = 1; i <= 20; ++i) {
        Send(Kind::PointerMove, Vec2::Lerp(from, glass, i / 20.0f));
        Frames(1);
    }
    Frames(60);  // the piece has caught up with the finger over the glass
    // Focus is lost with the cube right over the glass, where an ordinary lift would have placed
    // two cubes.
    engine().input().Inject({Kind::FocusLost});
    Frames(1);
    ComeBack();
    EXPECT_EQ(juice->placedIce.size(), 0u) << "nothing was let go over the glass";
    EXPECT_FALSE(juice->IceActive) << "and nothing stays on the finger";
    EXPECT_FLOAT_EQ(juice->DragableIce->color.a, 0);

    DropPiece(0);
    EXPECT_EQ(juice->placedIce.size(), 2u) << "the next drop lands as usual";
}

TEST_F(JuiceStationTest, TheFinishedGlassIsCarriedWithEverythingInItAndDrunkInPortions) {
    ToShake(3);
    Swipe({300, 0});
    Run(0.7f);
    ASSERT_TRUE(PressNext());
    Run(0.6f);
    // Taken now because the station goes away with its scene while the glass travels on.
    Ref<GameObject> glass = juice->ChosenGlass();
    ASSERT_TRUE(PlayStep(2));  // the straw's Next hands the glass over and leaves the station
    ASSERT_TRUE(glass);
    // Glasses are chosen from 0 but named from 1, so choice 3 is Glass4.
    EXPECT_EQ(glass->name, "Glass4");
    EXPECT_EQ(glass->tag, "JuiceGlass");
    EXPECT_NE(glass->GetComponent<FoodSaver>(), nullptr);
    // The glass must stand at the top of the hierarchy, or it would go down with the station it
    // was part of.
    EXPECT_EQ(glass->transform().parent(), nullptr);
    EXPECT_EQ(Stages().back(), "Completed:6_JuiceScene");
    ASSERT_TRUE(RunUntilScene("FinalScene"));
    ASSERT_TRUE(glass);
    int ice = 0, fruit = 0;
    for (int i = 0; i < glass->transform().childCount(); ++i) {
        const std::string& name = glass->transform().GetChild(i)->gameObject().name;
        ice += name.rfind("Ice", 0) == 0;
        fruit += name.rfind("Fruit", 0) == 0;
    }
    EXPECT_EQ(ice, 4);
    EXPECT_EQ(fruit, 1);
    for (const char* part : {"Cover", "Sticker", "Straw"})
        EXPECT_NE(glass->FindChild(part)->GetComponent<SpriteRenderer>()->sprite, nullptr) << part;

    ASSERT_TRUE(RunUntilNoAdCovers());  // the loading screen's interstitial pauses the game
    Open("7_LiveScreen");
    auto* screen = engine().FindObjectOfType<FinalLiveScreen>();
    ASSERT_NE(screen, nullptr);
    Run(3.6f);
    ASSERT_TRUE(TapButton(screen->OkBtnShow));
    // The juice level is found as the glass's first child, so the order of the children matters
    // here.
    SpriteRenderer& level = *glass->transform().GetChild(0)->gameObject().GetComponent<SpriteRenderer>();
    const float full = level.size.y;
    ASSERT_GT(full, 1.0f);
    Collider& zone = *screen->JuiceColliderObj->GetComponent<Collider>();
    Collider& tip = *glass->FindChild("Straw")->FindChild("StrawTip")->GetComponent<Collider>();
    // The lid is used as a wrong spot: it can touch the face while the tip of the straw is
    // elsewhere.
    const Vec2 lid = glass->FindChild("Cover")->transform().position().xy();
    Vec2 finger = ScreenOf(glass->transform().position());
    // Holds the glass with `part` (world, where it is now) brought to the mouth.
    auto holdAt = [&](Vec2 part, float seconds) {
        Send(Kind::PointerDown, finger);
        Frames(1);
        // The finger moves by the gap between the chosen part and the mouth, which brings that
        // part of the glass onto it.
        Vec2 miss = bot::ColliderCenter(zone) - part;
        Vec2 held = ScreenOf(bot::ScreenToWorld(finger) + Vec3(miss));
        Send(Kind::PointerMove, held);
        Run(seconds);
        Send(Kind::PointerUp, held);
        Frames(1);
    };
    auto hold = [&](float seconds) { holdAt(bot::ColliderCenter(tip), seconds); };
    holdAt(lid, 1.0f);
    EXPECT_FLOAT_EQ(level.size.y, full) << "the lid against the face, the straw over the head: nothing to drink";
    hold(1.0f);
    const float afterFirst = level.size.y;
    // The level falls by 0.3 for each second at the mouth: a glass of height 3 would stand at
    // about 2.7 now.
    EXPECT_NEAR(afterFirst, full - 0.3f, 0.05f) << "a sip of a second";
    Run(1);
    EXPECT_FLOAT_EQ(level.size.y, afterFirst) << "away from the mouth the level stays";
    EXPECT_FALSE(screen->NextBtn->activeSelf());
    // The rest of the glass, h ÷ 0.3 s of contact in all, and a little more.
    hold((full - 0.3f) / JuiceDringing::kDrainPerSecond - 0.1f);
    EXPECT_GT(level.size.y, 0) << "not empty before its time";
    hold(0.3f);
    EXPECT_FLOAT_EQ(level.size.y, 0);
    // Goes on holding the empty glass, so a completion reported on every contact would be counted
    // more than once below.
    hold(0.5f);
    auto stages = Stages();
    EXPECT_EQ(std::count(stages.begin(), stages.end(), "Completed:JuiceDrinkingScene"), 1);
    EXPECT_TRUE(screen->NextBtn->activeSelf());
}
