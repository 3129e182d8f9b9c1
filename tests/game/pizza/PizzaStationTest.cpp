// The pizza station played through the real input path: sauce painting, the roller, the cheese bowl's goal, the vegetable catch and the oven.
#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <set>

#include <spdlog/spdlog.h>

#include "engine/anim/Animation.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/render/Texture.h"
#include "engine/store/SettingsStore.h"
#include "game/Bot/HandsOnPlayer.h"
#include "game/Bot/ScreenLocator.h"
#include "game/Bot/StationPlans.h"
#include "game/Masking/Scripts/Masking.h"
#include "game/Scripts/3_PizzaScene/MiniGame/BasketController.h"
#include "game/Scripts/3_PizzaScene/MiniGame/FallingObject.h"
#include "game/Scripts/3_PizzaScene/MiniGame/VegetableCollector.h"
#include "game/Scripts/3_PizzaScene/MiniGame/VegitablesGenerate.h"
#include "game/Scripts/3_PizzaScene/PizzaMaking.h"
#include "game/Scripts/3_PizzaScene/PizzaMakingDrag.h"
#include "game/Scripts/3_PizzaScene/PizzaSteps.h"
#include "game/Scripts/DishCatalogue.h"
#include "game/Scripts/FoodSaver.h"
#include "game/Scripts/Utils/GameManager.h"
#include "game/Scripts/Utils/MaskingHandler.h"
#include "support/StationFixture.h"

using namespace engine;
using namespace sizzle;
using Kind = InputEvent::Kind;

namespace {

/// The bot plan's steps by what they do, so a test plays just the hands-on part it needs.
enum PlanPart { kRoll, kPaint, kCheese, kReady, kSteer, kOk, kOpenOven, kCarryIn, kCloseOven, kOpenBaked, kCarryOut };

// Plays the pizza station from rolling the dough to handing over the baked pizza, mostly with real
// pointer events. A test opens the station, brings it to the step it needs by playing slices of
// the bot's plan, and then acts by hand and checks the controller's public objects. OpenStation
// must come first, since the helpers read the station pointer that it stores. Waiting is done by
// running frames until a condition holds, as the station's animations and delays take time. Tools
// count as ready once they carry their drag component.
class PizzaStationTest : public testing_support::StationFixture<PizzaMaking> {
protected:
    PizzaMaking* pizza = nullptr;

    // Hides the base class's version of the same name to fix the scene and keep the station under
    // a shorter name.
    void OpenStation() {
        StationFixture::OpenStation("3_PizzaScene");
        pizza = station;
    }
    /// Runs frames until `done` holds (at most `seconds`); true when it did.
    bool RunUntil(const std::function<bool()>& done, float seconds = 10) {
        // The condition is tested before each frame and once after the last, so one that already
        // holds costs no frame. Ten seconds are 600 frames at most.
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            if (done()) return true;
            Frames(1);
        }
        return done();
    }
    /// Plays the bot's plan's steps `first`..`last` through the pointer stream.
    void PlayPlan(int first, int last, float seconds = 60) {
        // The PlanPart values are used as indices into this plan, so the enum must keep the plan's
        // order and have one entry for each step.
        const bot::BotPlan& all = *bot::PlanForStation("3_PizzaScene");
        // Both ends are included, hence the + 1: kReady to kOk copies three steps, the steering
        // between them too.
        plan_.assign(all.begin() + first, all.begin() + last + 1);
        if (!hands_) hands_ = std::make_unique<HandsOnPlayer>(engine());
        hands_->Begin(&plan_);
        // The time limit keeps a plan that gets stuck from hanging the test; the assertion below
        // then reports it.
        for (int i = 0; i < static_cast<int>(seconds * 60) && !hands_->PlanDone(); ++i) {
            hands_->Step();
            Frames(1);
        }
        Frames(2);
        // A failed ASSERT leaves only this helper, not the test that called it, so the caller runs
        // on with the failure recorded.
        ASSERT_TRUE(hands_->PlanDone()) << "the plan's steps " << first << ".." << last << " did not finish";
        ASSERT_EQ(hands_->GaveUp(), 0);
    }
    void Pointer(InputEvent::Kind kind, Vec2 world) {
        // World positions are turned into screen pixels, so the event takes the same way in as a
        // finger. Each call runs one frame, which makes a loop of moves a drag with one position a
        // frame.
        engine().input().Inject({kind, 0, bot::WorldToScreen(world)});
        Frames(1);
    }
    // False for an empty reference as well as for an object that is inactive itself or through a
    // parent.
    bool Has(const Ref<GameObject>& o) { return o && o->activeInHierarchy(); }
    // Null means that the object is not a tool just now: the station adds the drag component when
    // it may be picked up and removes it when its job is done.
    PizzaMakingDrag* ToolOn(const Ref<GameObject>& o) { return o ? o->GetComponent<PizzaMakingDrag>() : nullptr; }
    MaskingHandler& Coverage() { return *pizza->SauceLayer->GetComponent<MaskingHandler>(); }
    /// Mean lightness (0..1) of the outer tenth of a round picture: its crust.
    static float CrustLightness(const Sprite& picture) {
        const Texture& t = *picture.texture;
        const auto& px = t.Pixels();
        // Half the width serves as the radius and as both centre coordinates, so the picture has
        // to be square.
        const float c = t.Width() / 2.0f;
        double sum = 0;
        int n = 0;
        for (int y = 0; y < t.Height(); ++y)
            for (int x = 0; x < t.Width(); ++x) {
                const float r = std::hypot(x + 0.5f - c, y + 0.5f - c);
                const uint8_t* p = &px[(static_cast<size_t>(y) * t.Width() + x) * 4];
                // With a width of 200, pixels 90 to 98 from the centre count. Those with alpha
                // below 200 are left out, so the soft edge does not distort the mean.
                if (r < 0.9f * c || r > 0.98f * c || p[3] < 200) continue;
                // The usual luma weights add up to 1, so a white pixel counts as 1 and a black one
                // as 0.
                sum += (0.3 * p[0] + 0.59 * p[1] + 0.11 * p[2]) / 255.0;
                ++n;
            }
        // A picture without crust pixels counts as white. As the baked picture it then fails the
        // "browned" check instead of passing it.
        return n ? static_cast<float>(sum / n) : 1.0f;
    }

    /// The dough rolled and sauce `sauce` painted, Next showing.
    void UpToSauceDone(int sauce = 1) {
        PlayPlan(kRoll, kRoll);
        // The step number and the panel are both awaited, because the sauce buttons can be pressed
        // only once their panel shows.
        ASSERT_TRUE(RunUntil([&] { return frame().step() == kSauceStep && Has(pizza->PizzaUIPanals[0]); }));
        ASSERT_TRUE(PressVariant(sauce));
        PlayPlan(kPaint, kPaint);
        ASSERT_TRUE(RunUntil([&] { return NextShown(); }, 3));
    }
    /// Everything up to the oven coming in.
    void UpToTheOven() {
        UpToSauceDone();
        ASSERT_TRUE(PressNext());
        PlayPlan(kCheese, kCheese);
        ASSERT_TRUE(RunUntil([&] { return Has(pizza->MiniGameInstructionPopup); }, 8));
        // Getting ready, steering the basket and confirming depend on falling vegetables, so this
        // slice gets a longer limit.
        PlayPlan(kReady, kOk, 90);
        ASSERT_EQ(frame().step(), kVegeToppingStep);
        // Plays the toppings on from the first one; the step it returns must be the oven's.
        ASSERT_EQ(PlaySteps(kFirstTopping + 1), kOvenStep);
        ASSERT_TRUE(RunUntil([&] { return pizza->OvenActive; }, 3));
    }

private:
    // The player is given this member's address, so the steps must outlive the PlayPlan call and
    // must not be changed while a plan runs.
    bot::BotPlan plan_;
    std::unique_ptr<HandsOnPlayer> hands_;  // made once the game runs
};

}  // namespace

TEST_F(PizzaStationTest, NextWaitsForMoreThanTwoThirdsOfTheSauceAndAnotherSauceMustBePaintedAgain) {
    OpenStation();
    PlayPlan(kRoll, kRoll);
    ASSERT_TRUE(RunUntil([&] { return Has(pizza->PizzaUIPanals[0]); }));
    ASSERT_TRUE(PressVariant(1));
    // Pressing a sauce does not hand over the spoon at once, so the test waits for its drag
    // component before touching anything.
    ASSERT_TRUE(RunUntil([&] { return ToolOn(pizza->SauceSpoon) != nullptr; }, 5)) << "the spoon comes with the sauce";
    EXPECT_FALSE(NextShown());
    EXPECT_TRUE(Has(pizza->SauceLayer));
    Masking& canvas = *pizza->SauceLayer->GetComponent<Masking>();
    EXPECT_FLOAT_EQ(canvas.CountCoverage(), 100) << "a new sauce starts unpainted";
    // A finger over the dough without the spoon puts no sauce on: it goes where the spoon is.
    Pointer(InputEvent::Kind::PointerDown, {-1, -1.6f});
    // About twenty moves cross the dough at the height of the press, none of them starting on the
    // spoon.
    for (float x = -1; x < 1; x += 0.1f) Pointer(InputEvent::Kind::PointerMove, {x, -1.6f});
    Pointer(InputEvent::Kind::PointerUp, {1, -1.6f});
    EXPECT_FLOAT_EQ(canvas.CountCoverage(), 100);

    // Half painted is not enough.
    Coverage().value = -29;
    // The handler's value is set by hand in place of a report from the canvas, and the frames give
    // the station time to react to it. The scale goes below zero: -29 is still above the limit for
    // a finished sauce.
    Frames(10);
    EXPECT_FALSE(NextShown());
    // The flag is already true while Next stays hidden, so it must not be read as "the sauce is
    // done".
    EXPECT_TRUE(pizza->MaskingCompleted);

    PlayPlan(kPaint, kPaint);
    EXPECT_LT(Coverage().value, PizzaMaking::kSauceDoneBelow);
    ASSERT_TRUE(RunUntil([&] { return NextShown(); }, 3));
    EXPECT_FLOAT_EQ(pizza->FinalSauce->color.a, 1) << "the finished sauce shows on the dough";
    EXPECT_FALSE(Has(pizza->SauceLayer));
    // With its drag component gone, the finished spoon cannot be picked up again.
    EXPECT_EQ(ToolOn(pizza->SauceSpoon), nullptr);

    // A second sauce hides the finished one and asks for painting again.
    ASSERT_TRUE(PressVariant(2));
    Frames(1);
    EXPECT_FALSE(NextShown());
    EXPECT_FLOAT_EQ(pizza->FinalSauce->color.a, 0);
    EXPECT_TRUE(Has(pizza->SauceLayer));
    // The reference taken before the first sauce is still good: the same component is cleared, not
    // replaced.
    EXPECT_FLOAT_EQ(canvas.CountCoverage(), 100) << "the canvas is cleared";
    // Next was given three seconds to appear after the first painting, so the same time without it
    // shows that it is really held back.
    Run(3);
    EXPECT_FALSE(NextShown()) << "Next waits for the new sauce";
    PlayPlan(kPaint, kPaint);
    ASSERT_TRUE(RunUntil([&] { return NextShown(); }, 3));
    EXPECT_EQ(pizza->FinalSauce->sprite->name, "3_Pizza/Sauces/SauceDoughLayer2");
    EXPECT_EQ(frame().step(), kSauceStep);
    // Choosing another sauce stays within the step: neither the step nor the counter may move.
    EXPECT_EQ(pizza->Counter, 0);
}

TEST_F(PizzaStationTest, TheSaucePaintsUnderTheSpoonsBowlAndItsRingFillsUntilNextShows) {
    OpenStation();
    PlayPlan(kRoll, kRoll);
    ASSERT_TRUE(RunUntil([&] { return Has(pizza->PizzaUIPanals[0]); }));
    EXPECT_LT(pizza->CheeseLayerOnDough->GetComponent<SpriteRenderer>()->Bounds().w, 0.01f)
        << "no cheese shows on the dough before it is sprinkled";
    // The reference is checked before its object is taken, so a ring that does not exist counts as
    // not showing.
    EXPECT_FALSE(Has(pizza->SauceProgress.Get() ? &pizza->SauceProgress->gameObject() : nullptr))
        << "no ring before a sauce is chosen";
    ASSERT_TRUE(PressVariant(1));
    ASSERT_TRUE(RunUntil([&] { return ToolOn(pizza->SauceSpoon) != nullptr; }, 5));
    SpriteRenderer& ring = *pizza->SauceProgress;
    EXPECT_TRUE(ring.gameObject().activeInHierarchy());
    EXPECT_EQ(ring.sprite, Resources::LoadSprite("3_Pizza/SauceRing0")) << "a fresh sauce's ring is empty";

    // Carry the spoon by its handle from above the dough down onto it, then stroke right.
    Masking& canvas = *pizza->SauceLayer->GetComponent<Masking>();
    Transform& spoon = pizza->SauceSpoon->transform();
    Transform& bowl = pizza->SpoonLayer->transform();
    const Vec2 grab = spoon.position().xy();
    // The finger holds the spoon at one point while the bowl hangs at a fixed distance from it. To
    // bring the bowl to a target, the finger goes to the target minus this offset: with an offset
    // of (0, -1), the target (0.4, -1.4) needs the finger at (0.4, -0.4).
    const Vec2 bowlFromGrab = bowl.position().xy() - grab;
    const Vec2 start = bowl.position().xy();
    // The bowl moves to height 1.2, goes sideways to x -0.4, down onto the dough, and then strokes
    // right to 0.4.
    const std::vector<Vec2> bowlPath = {start, {start.x, 1.2f}, {-0.4f, 1.2f}, {-0.4f, -1.4f}, {0.4f, -1.4f}};
    Pointer(InputEvent::Kind::PointerDown, grab);
    // Each of the four legs is split into 20 moves of one frame, so the last one paints in steps
    // of 0.04 units.
    for (size_t leg = 1; leg < bowlPath.size(); ++leg)
        for (int i = 1; i <= 20; ++i)
            Pointer(InputEvent::Kind::PointerMove, Vec2::Lerp(bowlPath[leg - 1], bowlPath[leg], i / 20.0f) - bowlFromGrab);
    Frames(2);
    const Vec2 bowlAt = bowl.position().xy(), spoonAt = spoon.position().xy();
    auto alphaUnder = [&](Vec2 world) {
        // The ray is cast through the same screen point a finger would use. A point that misses
        // the canvas has no pixel and counts as unpainted.
        auto pixel = canvas.CastPaintRay(bot::WorldToScreen(world));
        return pixel ? canvas.AlphaAt(static_cast<int>(pixel->x), static_cast<int>(pixel->y)) : 0;
    };
    EXPECT_NEAR(bowlAt.x, 0.4f, 0.05f);
    EXPECT_GT(alphaUnder(bowlAt), 0) << "sauce under the bowl where the spoon touches the dough";
    // Paint here would mean that the layer follows the finger or the spoon's own origin instead of
    // the bowl.
    EXPECT_EQ(alphaUnder(spoonAt + Vec2{0, 0.05f}), 0) << "none up the handle, above the bowl";
    Pointer(InputEvent::Kind::PointerUp, bowlAt - bowlFromGrab);

    // The ring fills with the painting and is full when Next comes.
    PlayPlan(kPaint, kPaint);
    ASSERT_TRUE(RunUntil([&] { return NextShown(); }, 3));
    EXPECT_EQ(ring.sprite, Resources::LoadSprite("3_Pizza/SauceRing" + std::to_string(kSauceRingSteps)));
    // The ring does not vanish together with the painting; it stays a moment and leaves with the
    // spoon.
    Run(1.2f);
    EXPECT_FALSE(ring.gameObject().activeInHierarchy()) << "the ring leaves with the spoon";
}

TEST_F(PizzaStationTest, TheSauceRingShowsHowFarThePaintingHasGotAndIsFullOnlyWhenTheSauceIsDone) {
    OpenStation();
    PlayPlan(kRoll, kRoll);
    ASSERT_TRUE(RunUntil([&] { return Has(pizza->PizzaUIPanals[0]); }));
    ASSERT_TRUE(PressVariant(2));
    ASSERT_TRUE(RunUntil([&] { return ToolOn(pizza->SauceSpoon) != nullptr; }, 5));
    Masking& canvas = *pizza->SauceLayer->GetComponent<Masking>();
    // Paint a share of the canvas's pixels directly and read the ring.
    struct Case {
        float painted;  // share of the canvas's pixels with sauce
        int filling;    // the ring's filling, of kSauceRingSteps
    };
    const int w = canvas.TexWidth(), h = canvas.TexHeight();
    // The shares must rise, because the canvas is not cleared between cases and the rows add up.
    // Half filling at 0.325 puts a full ring at about 0.65, yet 0.7 still shows one step less than
    // full, since the last picture is kept for the finished sauce.
    for (Case c : {Case{0.0f, 0}, Case{0.325f, kSauceRingSteps / 2}, Case{0.7f, kSauceRingSteps - 1}}) {
        SCOPED_TRACE(c.painted);
        // Whole rows are painted from the bottom; with 64 rows, 0.325 gives 20.8, rounded to 21.
        const int rows = static_cast<int>(std::lround(c.painted * h));
        for (int y = 0; y < rows; ++y)
            for (int x = 0; x < w; ++x) canvas.DrawPoint(x, y);
        // One frame is enough for the ring, which therefore cannot depend on the canvas's less
        // frequent reports.
        Frames(1);
        EXPECT_EQ(pizza->SauceProgress->sprite, Resources::LoadSprite("3_Pizza/SauceRing" + std::to_string(c.filling)))
            << "the canvas's own report has not come yet: the ring is not full before Next";
        EXPECT_FALSE(NextShown());
    }
}

TEST_F(PizzaStationTest, TheDoughGrowsOnlyWhileTheRollerIsHeldAndKeepsItsSizeWhenLetGo) {
    OpenStation();
    ASSERT_TRUE(RunUntil([&] { return ToolOn(pizza->DoughRoller) != nullptr; }, 3));
    Transform& dough = pizza->Dough->transform();
    const float start = dough.localScale.x;
    // The press has to land on the roller, so its resting place is read from the scene.
    Vec2 at = pizza->DoughRoller->transform().position().xy();
    Pointer(InputEvent::Kind::PointerDown, at);
    Pointer(InputEvent::Kind::PointerMove, at + Vec2{0, 0.5f});
    Run(1);  // held still over the tray
    const float held = dough.localScale.x;
    // After one second the scale should have grown by 0.08. The tolerance of 0.02 covers the
    // frames spent on the press and the move.
    EXPECT_NEAR(held - start, PizzaMakingDrag::kDoughGrowth * 1, 0.02f) << "0.08 of its scale a second, also held still";
    // The clip belongs to the dough's parent, while the growth is read from the dough's own scale.
    Animation& clip = *pizza->Dough->transform().parent()->gameObject().GetComponent<Animation>();
    EXPECT_TRUE(clip.IsPlaying("DoughScalingAnim"));

    Pointer(InputEvent::Kind::PointerUp, at + Vec2{0, 0.5f});
    Run(1);
    // The scale was read before the release, so the exact match shows that neither the release
    // frame nor the second after it adds growth.
    EXPECT_FLOAT_EQ(dough.localScale.x, held) << "the dough keeps its size";
    // The clip is halted by its speed, so it can go on from the same place when the roller is held
    // again.
    EXPECT_FLOAT_EQ(clip.speed, 0) << "and its clip is frozen";
    EXPECT_NEAR(pizza->DoughRoller->transform().position().y, PizzaMaking::kRollerIn.y, 1e-4f) << "the roller is back";
    EXPECT_NE(ToolOn(pizza->DoughRoller), nullptr) << "the roller can be picked up again";
    // The sauce panel stays closed, because a second of rolling does not finish the dough.
    EXPECT_FALSE(Has(pizza->PizzaUIPanals[0]));

    // Held off the tray, nothing grows; the line that says so every frame stays below
    // the log file's level.
    pizza->PizzaTray->transform().SetPosition({8, -1.6f, 0});
    // Created only now, so it hears just the part with the tray out of reach.
    LogCapture log;
    Pointer(InputEvent::Kind::PointerDown, at);
    Pointer(InputEvent::Kind::PointerMove, at + Vec2{0, 0.5f});
    Run(0.5f);
    EXPECT_FLOAT_EQ(dough.localScale.x, held);
    EXPECT_FLOAT_EQ(clip.speed, 0);
    // The message must exist at trace level and be absent at debug level; both checks are needed
    // to pin its level down.
    EXPECT_TRUE(log.Has("abc", spdlog::level::trace));
    EXPECT_FALSE(log.Has("abc", spdlog::level::debug));
    Pointer(InputEvent::Kind::PointerUp, at + Vec2{0, 0.5f});
}

TEST_F(PizzaStationTest, ASecondFingerOnTheRollerNeitherRollsFasterNorTakesTheRoller) {
    OpenStation();
    ASSERT_TRUE(RunUntil([&] { return ToolOn(pizza->DoughRoller) != nullptr; }, 3));
    Transform& dough = pizza->Dough->transform();
    Transform& roller = pizza->DoughRoller->transform();
    // Multi-touch as the menu leaves it (off), and on, as a tool must not rely on it.
    for (bool multiTouch : {false, true}) {
        SCOPED_TRACE(multiTouch ? "multi-touch on" : "multi-touch off");
        engine().input().multiTouchEnabled = multiTouch;
        // Read again for each pass, since the roller goes back to its place when the first finger
        // lifts.
        const Vec2 rest = roller.position().xy();
        const Vec2 held = rest + Vec2{0, 0.5f};  // over the tray
        Touch(Kind::PointerDown, 0, bot::WorldToScreen(rest));
        Touch(Kind::PointerMove, 0, bot::WorldToScreen(held));
        // The second finger lands right on the held roller, where a tool that accepts any finger
        // would take it as a new grab.
        Touch(Kind::PointerDown, 1, bot::WorldToScreen(held));
        // It then moves two units down, so a roller that followed it would be far from the height
        // checked below.
        Touch(Kind::PointerMove, 1, bot::WorldToScreen(held + Vec2{0, -2}));
        const float start = dough.localScale.x;
        Run(1);
        // If each finger added growth, the scale would rise by 0.16 in the second, well outside
        // the tolerance around 0.08.
        EXPECT_NEAR(dough.localScale.x - start, PizzaMakingDrag::kDoughGrowth * 1, 0.02f) << "one finger's rate";
        EXPECT_NEAR(roller.position().y, held.y, 1e-3f) << "the roller stays under the finger that took it";

        Touch(Kind::PointerUp, 1, bot::WorldToScreen(held + Vec2{0, -2}));
        // Measured after the second finger has lifted, so any growth from here on comes from the
        // first one still holding.
        const float afterSecond = dough.localScale.x;
        Run(0.5f);
        EXPECT_GT(dough.localScale.x, afterSecond) << "lifting the second finger lets nothing go";
        EXPECT_NEAR(roller.position().y, held.y, 1e-3f);
        Touch(Kind::PointerUp, 0, bot::WorldToScreen(held));
        EXPECT_NEAR(roller.position().y, PizzaMaking::kRollerIn.y, 1e-4f) << "the first finger's lift puts it back";
    }
}

TEST_F(PizzaStationTest, TheCheeseBowlTipsOnlyStrictlyInsideThePizzaRectangle) {
    OpenStation();
    UpToSauceDone();
    ASSERT_TRUE(PressNext());
    // Next after the sauce moves the counter from 0 to 1, which brings in the cheese bowl.
    EXPECT_EQ(pizza->Counter, 1);
    ASSERT_TRUE(RunUntil([&] { return ToolOn(pizza->CheeseBowl) != nullptr; }, 3));
    PizzaMakingDrag& tool = *ToolOn(pizza->CheeseBowl);
    // Held with no offset, so the bowl is exactly where the finger is.
    PointerEvent e;
    // The press is placed exactly on the bowl, so no distance between finger and object is carried
    // into the drag. The edge values below would be shifted otherwise.
    e.worldPosition = pizza->CheeseBowl->transform().position();
    tool.OnPointerDown(e);
    // One point on each side of the rectangle, x -2.65..2.44 and y -3.54..0.21, with the other
    // coordinate well inside, so only the tested edge can decide.
    for (Vec2 edge : {Vec2{-2.65f, -1}, Vec2{2.44f, -1}, Vec2{0, -3.54f}, Vec2{0, 0.21f}}) {
        SCOPED_TRACE(testing::Message() << edge.x << ", " << edge.y);
        e.worldPosition = {edge.x, edge.y, 0};
        tool.OnPointerDrag(e);
        EXPECT_FALSE(tool.goalReached()) << "the edge is outside";
    }
    // A hundredth of a unit inside the left edge is already enough.
    e.worldPosition = {-2.64f, -1, 0};
    tool.OnPointerDrag(e);
    // Read before the next frame runs, because the tool component is removed then and the
    // reference to it is no longer valid.
    EXPECT_TRUE(tool.goalReached());
    Frames(1);
    EXPECT_EQ(ToolOn(pizza->CheeseBowl), nullptr);
    EXPECT_EQ(pizza->CheeseBowl->GetComponent<Collider>(), nullptr) << "the bowl cannot be touched again";
    // It tips, sprinkles, the cheese grows to full size, and the catch game is offered.
    ASSERT_TRUE(RunUntil([&] { return Has(pizza->MiniGameInstructionPopup); }, 8));
    EXPECT_FLOAT_EQ(pizza->CheeseLayerOnDough->transform().localScale.x, 1);
    EXPECT_GE(Played("PizzaCheeseSound"), 1);
}

// Adds the vegetable catch game to the station fixture. OpenGame goes straight to the game without
// playing the earlier steps and silences the spawner; Drop then releases one chosen vegetable at a
// chosen place, so a test decides what falls and when.
class VegetableCatchTest : public PizzaStationTest {
protected:
    VegitablesGenerate* spawner = nullptr;
    VegetableCollector* collector = nullptr;
    GameObject* basket = nullptr;
    std::vector<Ref<GameObject>> templates;

    /// The catch game open with the spawner's own drops stopped: the test drops.
    void OpenGame() {
        OpenStation();
        // The roller has left the work area by then, its touch area with it.
        ASSERT_TRUE(RunUntil([&] { return ToolOn(pizza->DoughRoller) != nullptr; }, 3));
        Destroy(*ToolOn(pizza->DoughRoller));
        // The collider is a component of its own, so removing the drag component alone would leave
        // the roller's touch area in place.
        Destroy(*pizza->DoughRoller->GetComponent<Collider>());
        pizza->MiniGameInstructionPopup->SetActive(true);  // as the cheese step ends
        ASSERT_TRUE(Press("ReadyBtn"));
        ASSERT_TRUE(Has(pizza->MiniGamePanal));
        ASSERT_FALSE(Has(pizza->MiniGameInstructionPopup));
        // The spawner is looked up after Ready has opened the game's panel.
        spawner = VegitablesGenerate::Instance.Get();
        ASSERT_NE(spawner, nullptr);
        // Disabling the component stops its own timing, while Vegienerate can still be called
        // directly.
        spawner->SetEnabled(false);
        collector = engine().FindObjectOfType<VegetableCollector>();
        basket = GameObject::Find("Basket");
        ASSERT_TRUE(collector && basket);
        // A copy is kept, because Drop overwrites the spawner's list and a catch takes its kind
        // out of it.
        templates = spawner->Vegitables;
        ASSERT_GE(templates.size(), 5u) << "at least five kinds";
    }
    /// Drops a vegetable of template `kind` at `x` (through the spawner).
    GameObject* Drop(size_t kind, float x) {
        // With a single entry in the list, the random choice can only give the wanted kind.
        spawner->Vegitables = {templates[kind]};
        spawner->Vegienerate();
        GameObject* dropped = nullptr;
        // Only a tagged object that has a body and is still above height 5 counts as the fresh
        // drop. If several do, the last one found is taken; if none does, the result is null and
        // callers check for it.
        for (GameObject* v : GameObject::FindGameObjectsWithTag("Vegitable"))
            if (v->GetComponent<Rigidbody>() && v->transform().position().y > 5) dropped = v;
        // Only x is replaced: the vegetable keeps the height at which the spawner released it.
        if (dropped) dropped->transform().SetPosition({x, dropped->transform().position().y, 0});
        return dropped;
    }
    int Caught() { return static_cast<int>(GameObject::Find("VegiCollect")->transform().childCount()); }
};

TEST_F(VegetableCatchTest, ASecondOfTheSameKindCountsForNothingAndAMissedKindComesAgain) {
    OpenGame();
    const float x = basket->transform().position().x;
    GameObject* first = Drop(0, x);
    ASSERT_NE(first, nullptr);
    Run(0.4f);
    // Drop puts kind 0 back in the list, so a second one can fall whether or not the first has
    // been caught.
    ASSERT_NE(Drop(0, x), nullptr);
    Run(5);
    EXPECT_EQ(Caught(), 2) << "both ride in the basket";
    // Two vegetables ride in the basket, but the collection is kept by kind and so holds one
    // entry.
    EXPECT_EQ(collector->collected.size(), 1u);
    EXPECT_EQ(collector->shadowIcons[0]->color, (Color{1, 1, 1, 1})) << "its icon is lit";
    EXPECT_NE(collector->shadowIcons[1]->color, (Color{1, 1, 1, 1}));
    EXPECT_TRUE(spawner->Vegitables.empty()) << "the caught kind left the list";

    // Kind 1 falls far from the basket: missed, destroyed, and still to be caught.
    spawner->Vegitables = {templates[1]};
    // The drop goes to the side away from the basket: with the basket at x 1 it falls at -3.2.
    GameObject* far = Drop(1, x > 0 ? -3.2f : 3.2f);
    ASSERT_NE(far, nullptr);
    // The reference turns false once the object is destroyed, whereas the plain pointer would
    // still hold the old address.
    Ref<GameObject> missed(far);
    Run(5);
    EXPECT_FALSE(missed) << "a missed vegetable is gone";
    EXPECT_EQ(collector->collected.count(VegetableType::Vegetable2), 0u);
    // The size is asserted first, because the next check reads element 0.
    ASSERT_EQ(spawner->Vegitables.size(), 1u);
    EXPECT_EQ(spawner->Vegitables[0].Get(), templates[1].Get()) << "its kind comes again";
    EXPECT_FALSE(Has(pizza->MiniGameCompletePopup));
}

TEST_F(VegetableCatchTest, TheDropsFollowTheRunsSeedSoARunWithOneSeedRepeats) {
    OpenGame();
    // A spawner made later in the run starts from the same seed, as the next run's would.
    auto& again = GameObject::Create("SpawnerAgain").AddComponent<VegitablesGenerate>();
    auto drops = [&](VegitablesGenerate& from) {
        std::vector<std::pair<std::string, float>> out;
        // Vegetables already in the scene are noted first, so only new ones are recorded. This
        // matters for the second run, when the first run's drops may still be there.
        std::set<GameObject*> seen;
        for (GameObject* v : GameObject::FindGameObjectsWithTag("Vegitable")) seen.insert(v);
        for (int i = 0; i < 8; ++i) {
            // The full list is put back before each drop, so both spawners choose among the same
            // kinds each time.
            from.Vegitables = templates;
            from.Vegienerate();
            for (GameObject* v : GameObject::FindGameObjectsWithTag("Vegitable"))
                if (seen.insert(v).second) out.emplace_back(v->name, v->transform().position().x);
        }
        return out;
    };
    // The first run finishes before the second begins. Equal lists mean that both name and
    // position repeat, so the second spawner neither shares nor continues the first one's random
    // sequence.
    std::vector<std::pair<std::string, float>> first = drops(*spawner), second = drops(again);
    ASSERT_EQ(first.size(), 8u);
    EXPECT_EQ(first, second);
    std::set<std::string> kinds;
    for (auto& [name, x] : first) kinds.insert(name);
    // Guards against the equality above holding merely because one kind was dropped each time.
    EXPECT_GT(kinds.size(), 1u) << "the kinds are still drawn at random";
}

TEST_F(VegetableCatchTest, TheGameCompletesOnceWhenEveryKindIsCaught) {
    OpenGame();
    EXPECT_FALSE(Has(pizza->StationTitle)) << "the title does not cover the vegetables' icons";
    for (size_t k = 0; k < collector->shadowIcons.size(); ++k) {
        // The loop index is cast to the kind, so the kinds must be numbered from 0 without gaps.
        // Even after the last one the popup must not show at once: the completion comes after a
        // delay.
        collector->Register(static_cast<VegetableType>(k));
        EXPECT_FALSE(Has(pizza->MiniGameCompletePopup));
    }
    Run(1.6f);
    ASSERT_TRUE(Has(pizza->MiniGameCompletePopup));
    EXPECT_FALSE(Has(pizza->MiniGamePanal));
    EXPECT_TRUE(Has(pizza->StationTitle));
    ASSERT_TRUE(Press("OkBtn"));
    EXPECT_FALSE(Has(pizza->MiniGameCompletePopup));
    EXPECT_TRUE(Has(pizza->PizzaUIPanals[1])) << "the vegetable topping opens";
    collector->Register(VegetableType::Vegetable1);  // a late catch
    // Longer than the 1.6 seconds the popup was given the first time, so a second completion would
    // have shown by now.
    Run(2);
    EXPECT_FALSE(Has(pizza->MiniGameCompletePopup)) << "the completion runs once";
}

TEST_F(VegetableCatchTest, TheBasketStopsWhereItIsOnReleaseAndKeepsItsTargetUnderAPopup) {
    OpenGame();
    auto x = [&] { return basket->transform().position().x; };
    Pointer(InputEvent::Kind::PointerDown, {3, -2});
    // Six frames are about a tenth of a second, enough to set off but too short to arrive. The two
    // bounds below check just that, as stopping at x 3 would otherwise look the same as having
    // reached it.
    Frames(6);
    Pointer(InputEvent::Kind::PointerUp, {3, -2});
    const float stopped = x();
    EXPECT_GT(stopped, 0.5f) << "it was on its way";
    EXPECT_LT(stopped, 2.9f);
    Run(1);
    EXPECT_NEAR(x(), stopped, 0.02f) << "released, it stays where it is";

    // The press sets the target to x -2 before the popup flag goes up; the later move to 3.4 must
    // not replace it.
    Pointer(InputEvent::Kind::PointerDown, {-2, -2});
    Frames(2);
    GameManager::Instance().ForUI = true;
    Pointer(InputEvent::Kind::PointerMove, {3.4f, -2});
    Run(1);
    EXPECT_NEAR(x(), -2, 0.05f) << "under a popup it keeps heading for its last target";
    Pointer(InputEvent::Kind::PointerUp, {3.4f, -2});
    // The flag lives in the shared game manager, so it has to be cleared before the basket will
    // listen to the next press.
    GameManager::Instance().ForUI = false;
    Pointer(InputEvent::Kind::PointerDown, {9, -2});
    Run(1);
    // The press at x 9 lies far outside the range, so the basket ends at its limit of 3.5 instead
    // of following the finger.
    EXPECT_NEAR(x(), 3.5f, 0.05f) << "the basket stays within its range";
}

TEST_F(PizzaStationTest, TheOvenIgnoresTapsWhileItBakesAndThePizzaIsHandedOver) {
    OpenStation();
    // Set to 0 beforehand, so the 1 read after the oven is opened must have been written by the
    // station.
    store().SetInt("PizzaIndication4", 0);
    UpToTheOven();
    SpriteRenderer& dough = *pizza->Dough->GetComponent<SpriteRenderer>();
    SpriteRenderer& cheese = *pizza->CheeseLayerOnDough->GetComponent<SpriteRenderer>();
    // The raw pictures are held here, because the renderers get other sprites during baking and
    // the comparison needs the old ones.
    const SpritePtr rawDough = dough.sprite, rawCheese = cheese.sprite;
    EXPECT_EQ(pizza->Counter, 2) << "the topping's Next keeps the counter";
    EXPECT_FALSE(Has(pizza->PizzaUIPanals[2]));

    PlayPlan(kOpenOven, kCloseOven);
    EXPECT_EQ(store().GetInt("PizzaIndication4"), 1) << "written on the first opening";
    SpriteRenderer& oven = *pizza->OvenObj->GetComponent<SpriteRenderer>();
    EXPECT_EQ(oven.sprite, pizza->OvenClose);
    EXPECT_FALSE(Has(pizza->PizzaTray)) << "the pizza bakes out of sight";
    // Both counts are taken after the door has been opened and closed, so any further sound must
    // come from the taps.
    const int opened = Played("OvenDoorOpenSound"), closed = Played("OvenDoorCloseSound");
    const Vec2 door = oven.Bounds().Center();
    // Five taps 0.45 seconds apart spread over more than two seconds of baking, so the door is
    // tried at different moments and not just once.
    for (int i = 0; i < 5; ++i) {
        Tap(bot::WorldToScreen(door));
        Run(0.45f);
    }
    EXPECT_EQ(oven.sprite, pizza->OvenClose) << "taps while it bakes do nothing";
    EXPECT_EQ(Played("OvenDoorOpenSound"), opened);
    EXPECT_EQ(Played("OvenDoorCloseSound"), closed);
    // Baking must end by itself, untouched by the taps.
    ASSERT_TRUE(RunUntil([&] { return pizza->BakedPizzaReady; }, 2));
    EXPECT_GE(Played("OvenBeepSound"), 1);

    PlayPlan(kOpenBaked, kOpenBaked);
    EXPECT_EQ(oven.sprite, pizza->OvenOpen);
    // Out of the oven it looks baked: a browner crust and the cheese melted.
    EXPECT_LT(CrustLightness(*dough.sprite), 0.8f * CrustLightness(*rawDough)) << "the crust is browned";
    EXPECT_NE(cheese.sprite, rawCheese) << "the cheese has melted";
    for (auto& topping : pizza->Toppings)
        if (topping->activeSelf()) {
            // Roasting shows as a tint on the renderer: less green than the untinted 1. Only
            // toppings in use are checked.
            EXPECT_LT(topping->GetComponent<SpriteRenderer>()->color.g, 1) << "roasted";
        }
    EXPECT_EQ(pizza->PizzaTray->tag, "PizzaBaked");
    EXPECT_NE(ToolOn(pizza->PizzaTray), nullptr) << "the baked pizza can be picked up";
    // Taken before the scene changes, because the station that holds the tray is left behind with
    // its scene. The reference would read as empty if the pizza were destroyed on the way.
    Ref<GameObject> board = pizza->PizzaTray;
    PlayPlan(kCarryOut, kCarryOut);
    ASSERT_TRUE(RunUntilScene("FinalScene", 15));
    ASSERT_TRUE(board) << "the pizza travels on";
    // The tray is the object that travels. It arrives under the name "Board" with the food as its
    // first child, "Pizza".
    EXPECT_EQ(board->name, "Board");
    EXPECT_NE(board->GetComponent<FoodSaver>(), nullptr);
    EXPECT_EQ(board->transform().GetChild(0)->gameObject().name, "Pizza");
    auto stages = Stages();
    // The station must also have reported its completion under its scene's name by the time the
    // final scene is open.
    EXPECT_NE(std::find(stages.begin(), stages.end(), "Completed:3_PizzaScene"), stages.end());
    EXPECT_EQ(store().GetInt("PizzaIndication4"), 1);
}
