// The bot's hands-on steps against small work areas: slides, carries, paint, taps, holds, swipes and the basket.
#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/QuadRenderer.h"
#include "game/Bot/BotPlayer.h"
#include "game/Bot/HandsOnPlayer.h"
#include "game/Masking/Scripts/Masking.h"
#include "game/Scripts/Utils/PointerHooks.h"
#include "game/SceneData/SceneKit.h"
#include "support/EngineFixture.h"

using namespace engine;
using namespace sizzle;
using Kind = bot::PlanStep::Kind;

namespace {

/// What a grabbed tool went through; kept outside the tool, which may remove itself.
struct Track {
    int downs = 0, drags = 0, ups = 0;
    // Set when the goal holds, just before the tool asks for its own removal. releasedAt is
    // written only by a pointer up, so check ups before reading it.
    bool reached = false;
    std::vector<Vec2> visited;
    Vec2 releasedAt;

    float MinX() const { return Extreme([](Vec2 a, Vec2 b) { return a.x < b.x; }).x; }
    float MaxX() const { return Extreme([](Vec2 a, Vec2 b) { return a.x > b.x; }).x; }
    // Returns the first element in the order less gives, so MaxX passes a reversed comparison to
    // get the largest x. For visited x of -1.2, 0.5 and 1, MinX gives -1.2 and MaxX gives 1. With
    // nothing visited it returns a default Vec2 instead of dereferencing the end.
    template <typename Less>
    Vec2 Extreme(Less less) const {
        return visited.empty() ? Vec2{} : *std::min_element(visited.begin(), visited.end(), less);
    }
};

/// A work-area tool as the stations make them: the object follows the finger from where
/// it was grabbed, kept inside `within`; `goal` runs on every drag update and, once it
/// holds, the tool removes itself and its touch area.
struct GrabTool : Behaviour {
    // The rectangle starts at its lowest x and y. A zero width or height locks that axis: {-0.52,
    // -3.43, 0, 3.9} holds x at -0.52 and lets y run from -3.43 to 0.47.
    Rect within{-100, -100, 200, 200};
    // May be left empty; the tool then follows the finger without ever finishing. A goal that adds
    // deltaTime makes progress only while drag events arrive.
    std::function<bool(GrabTool&)> goal;
    Vec2 offset;
    std::shared_ptr<Track> track = std::make_shared<Track>();

    bool HandlesPointer() const override { return true; }
    void OnPointerDown(const PointerEvent& e) override {
        // The gap between object and finger at the grab is kept for the whole drag, so the object
        // does not jump to centre itself on the finger. Grabbed at (2.1, -3.4), an object at (2,
        // -3.5) has offset (-0.1, -0.1) and stays that far from the finger until within stops it.
        offset = transform().position().xy() - e.worldPosition.xy();
        ++track->downs;
    }
    void OnPointerDrag(const PointerEvent& e) override {
        Vec2 p = e.worldPosition.xy() + offset;
        p.x = std::clamp(p.x, within.x, within.x + within.w);
        p.y = std::clamp(p.y, within.y, within.y + within.h);
        transform().SetPosition({p.x, p.y, 0});
        track->visited.push_back(p);
        ++track->drags;
        // Checked after the move, so the goal sees the new position and visited already holds it.
        // The tool needs a Collider on the same object, since the pointer found is dereferenced;
        // removing it as well leaves nothing to grab.
        if (goal && goal(*this)) {
            track->reached = true;
            Destroy(*gameObject().GetComponent<Collider>());
            Destroy(*this);
        }
    }
    void OnPointerUp(const PointerEvent&) override {
        ++track->ups;
        track->releasedAt = transform().position().xy();
    }
};

/// Counts taps, as a work-area object that reacts to a tap does.
struct TapTarget : Behaviour {
    int taps = 0;
    bool HandlesPointer() const override { return true; }
    void OnPointerTap(const PointerEvent&) override { ++taps; }
};

/// Reads whole strokes from the pointer state, as the glass's shake detector does.
struct StrokeReader : Behaviour {
    Vec2 start;
    std::vector<Vec2> strokes;  // screen pixels, y down
    void Update() override {
        if (Input::PointerDown(0)) start = Input::Position(0);
        if (Input::PointerUp(0)) strokes.push_back(Input::Position(0) - start);
    }
};

/// The basket: while the pointer is held it heads for the pointer's x, moved in the
/// physics step; its catch zone takes what falls into it.
struct Basket : Behaviour {
    float targetX = 0;
    int caught = 0;
    void Update() override {
        if (Input::PointerHeld(0)) targetX = std::clamp(Camera::main()->ScreenToWorldPoint({Input::Position(0).x, Input::Position(0).y, 0}).x, -2.5f, 2.5f);
    }
    void FixedUpdate() override {
        Vec2 p = transform().position().xy();
        // Each physics step covers a fifth of the remaining way: from 0 towards 2.5 it goes to
        // 0.5, then 0.9. The basket therefore lags behind the finger, and the player has to aim
        // early.
        gameObject().GetComponent<Rigidbody>()->MovePosition({p.x + (targetX - p.x) * 0.2f, p.y});
    }
    void OnTriggerEnter(Collider& other) override {
        if (other.gameObject().tag != "Vegitable") return;
        ++caught;
        Destroy(other.gameObject());
    }
};

/// Drops a falling object every `every` seconds at the next x of `columns`; what falls
/// past the bottom is missed.
struct Dropper : Behaviour {
    std::vector<float> columns;
    float every = 0.9f, next = 0.2f;
    size_t dropped = 0;
    int missed = 0;
    void Update() override {
        next -= Time::deltaTime();
        if (next <= 0 && dropped < columns.size()) {
            next = every;
            auto& veg = GameObject::Create("Vegetable" + std::to_string(dropped));
            veg.tag = "Vegitable";
            veg.transform().localPosition = {columns[dropped++], 4.5f, 0};
            veg.AddComponent<Collider>().size = {0.4f, 0.4f};
            auto& body = veg.AddComponent<Rigidbody>();
            // With gravity off the fall is a steady 3 units a second. From 4.5 down to a basket at
            // -3.5 takes about 2.7 seconds, so at one drop every 0.9 seconds several objects are
            // in the air together.
            body.gravityScale = 0;
            body.velocity = {0, -3};
        }
        // An object already marked for destruction may still be found by its tag; skipping it
        // keeps one vegetable from being counted twice.
        for (GameObject* v : GameObject::FindGameObjectsWithTag("Vegitable"))
            if (!v->IsDestroying() && v->transform().position().y < -5) {
                ++missed;
                Destroy(*v);
            }
    }
};

/// A button a piece is dragged out of, as the juice's ice buttons are: pointer down
/// shows the piece, which then trails the finger; pointer up records where it was.
struct DragOutButton : Behaviour {
    Ref<GameObject> piece;
    bool held = false;
    int ups = 0;
    Vec2 releasedAt;
    bool HandlesUIPointer() const override { return true; }
    void OnUIPointerDown(const PointerEvent&) override { held = true; }
    void OnUIPointerUp(const PointerEvent&) override {
        held = false;
        ++ups;
        releasedAt = piece->transform().position().xy();
    }
    // Each frame closes 15% of the gap, so the piece is behind a moving finger. After 20 frames on
    // a still finger about 4% of the gap is left (0.85 to the 20th); letting go the moment the
    // finger arrives would leave the piece short.
    void Update() override {
        if (!held) return;
        Vec3 w = Camera::main()->ScreenToWorldPoint({Input::Position(0).x, Input::Position(0).y, 0});
        Vec3 p = piece->transform().position();
        piece->transform().SetPosition(p + (Vec3{w.x, w.y, 0} - p) * 0.15f);
    }
};

// Tests build a small scene, hand the player a plan and then alternate one player step with one
// engine frame. hands can take the engine in its initialiser because the base fixture is
// constructed first.
class HandsOnPlayerTest : public testing_support::EngineFixture {
protected:
    /// Builds the work area in a scene with the 10-unit-high camera of the stations.
    void Build(const std::function<void()>& content) {
        LoadScene([&](Scene&) {
            kit::MakeCamera(5);
            content();
        });
        Frames(1);
    }
    GameObject& Thing(const std::string& name, Vec2 at, Vec2 size) {
        auto& o = GameObject::Create(name);
        o.transform().localPosition = {at.x, at.y, 0};
        o.AddComponent<Collider>().size = size;
        return o;
    }
    /// Plays `plan` frame by frame until it is done or `seconds` have passed; then lets
    /// the last release land.
    void Play(const bot::BotPlan& plan, float seconds = 30) {
        // Begin is given the plan's address, so the plan has to outlive the steps. A braced list
        // passed to Play does: it lives until Play returns.
        hands.Begin(&plan);
        // The limit counts frames at 60 a second, so 30 seconds are 1800 steps. A plan that never
        // ends stops here and leaves the checks after Play to fail.
        for (int f = 0; f < seconds * 60 && !hands.PlanDone(); ++f) {
            hands.Step();
            Frames(1);
        }
        Frames(2);
    }
    bool FingerUp() { return !engine->input().GetPointer(0); }

    HandsOnPlayer hands{*engine};
};

}  // namespace

// The dough grows by 0.3 a second and only while the roller is over the tray, y from -2.5 to -0.5.
// Going from 0.5 to 1 takes about 1.7 seconds there. The rail runs from 0.3 to -3.2, so part of
// each slide adds nothing and the player keeps sliding until the tool removes itself.
TEST_F(HandsOnPlayerTest, SlidesARollerUpAndDownItsRailUntilTheDoughIsFull) {
    std::shared_ptr<Track> roller;
    float dough = 0.5f;
    const Rect tray{-1.5f, -2.5f, 2, 2};
    Build([&] {
        auto& tool = Thing("Rolling", {-0.52f, 0.3f}, {1.6f, 0.4f}).AddComponent<GrabTool>();
        roller = tool.track;
        tool.within = {-0.52f, -3.43f, 0, 3.9f};  // vertical only
        tool.goal = [&](GrabTool& t) {
            if (tray.Contains(t.transform().position().xy())) dough += 0.3f * Time::deltaTime();
            return dough >= 1;
        };
    });
    Play({{.kind = Kind::DragAlongRail, .object = "Rolling", .from = {-0.52f, 0.3f}, .to = {-0.52f, -3.2f}}});
    EXPECT_TRUE(roller->reached);
    EXPECT_GE(dough, 1.0f);
    const auto [low, high] = std::minmax_element(roller->visited.begin(), roller->visited.end(),
                                                 [](Vec2 a, Vec2 b) { return a.y < b.y; });
    EXPECT_LT(low->y, -3.0f) << "the roller went to the rail's lower end";
    EXPECT_GT(high->y, 0.2f) << "and back up again";
    EXPECT_EQ(hands.StepsDone(), 1u);
    EXPECT_EQ(hands.GaveUp(), 0);
    EXPECT_TRUE(FingerUp());
}

TEST_F(HandsOnPlayerTest, CarriesAnObjectOntoAColliderOrIntoARectangleAndLetsGo) {
    std::shared_ptr<Track> bowl, glass;
    const Rect oven{-1.2f, 1, 2.4f, 1.5f};
    Build([&] {
        Thing("Pizza", {0, -0.5f}, {2, 2}).GetComponent<Collider>()->isTrigger = true;
        auto& cheese = Thing("CheeseBowl", {2, -3.5f}, {0.8f, 0.8f}).AddComponent<GrabTool>();
        bowl = cheese.track;
        // The goal's box matches the Pizza collider: 2 by 2 about (0, -0.5) spans x -1 to 1 and y
        // -1.5 to 0.5. The bowl starts outside it at (2, -3.5), so it has to be carried there.
        cheese.goal = [](GrabTool& t) {
            Vec2 p = t.transform().position().xy();
            return p.x > -1 && p.x < 1 && p.y > -1.5f && p.y < 0.5f;
        };
        // A tool that never removes itself: it is put down where the finger lets go.
        glass = Thing("Tray", {-2, -3}, {1, 0.6f}).AddComponent<GrabTool>().track;
    });
    Play({{.kind = Kind::DragTo, .object = "CheeseBowl", .target = "Pizza"},
          {.kind = Kind::DragTo, .object = "Tray", .area = oven}});
    EXPECT_EQ(hands.StepsDone(), 2u);
    EXPECT_EQ(hands.GaveUp(), 0);
    EXPECT_TRUE(bowl->reached) << "the bowl's goal removed its tool";
    ASSERT_EQ(glass->ups, 1);
    EXPECT_TRUE(oven.Contains(glass->releasedAt)) << glass->releasedAt.x << ", " << glass->releasedAt.y;
    EXPECT_TRUE(FingerUp());
}

TEST_F(HandsOnPlayerTest, DragsAPieceOutOfAButtonOntoItsGoalOnceTheButtonCanBePressed) {
    DragOutButton* source = nullptr;
    Button* button = nullptr;
    Build([&] {
        Thing("Circle", {0, 2}, {0.8f, 0.8f}).GetComponent<Collider>()->isTrigger = true;
        auto& piece = GameObject::Create("Piece");
        piece.transform().localPosition = {0, 0, 0};
        auto& canvas = kit::MakeCanvas("Canvas");
        button = &kit::MakeButton(canvas, "CubeBtn", nullptr, {-300, -700}, {180, 180});
        source = &button->gameObject().AddComponent<DragOutButton>();
        source->piece = &piece;
    });
    button->interactable = false;
    const bot::BotPlan plan = {{.kind = Kind::DragTo, .object = "Piece", .target = "Circle", .button = "CubeBtn"}};
    hands.Begin(&plan);
    EXPECT_FALSE(hands.Ready()) << "a locked button cannot be dragged from";
    button->interactable = true;
    EXPECT_TRUE(hands.Ready());
    Play(plan);
    EXPECT_EQ(hands.StepsDone(), 1u);
    EXPECT_EQ(hands.GaveUp(), 0);
    ASSERT_EQ(source->ups, 1) << "the finger went down on the button and let go once";
    // The piece eases after the finger, so being within 0.2 of the goal at release shows that the
    // player waited for the piece and not just for its finger.
    EXPECT_LT(Vec2::Distance(source->releasedAt, {0, 2}), 0.2f)
        << "the trailing piece was over the goal when the finger let go: " << source->releasedAt.x << ", "
        << source->releasedAt.y;
    EXPECT_TRUE(FingerUp());
}

TEST_F(HandsOnPlayerTest, PaintsTheCanvasUntilItsCoverageGoalWithTheFingerOrACarriedSpoon) {
    for (bool withSpoon : {false, true}) {
        SCOPED_TRACE(withSpoon ? "spoon" : "finger");
        Masking* canvas = nullptr;
        std::shared_ptr<Track> spoon;
        auto material = std::make_shared<Material>();
        auto sauce = std::make_shared<Texture>(64, 64, "Sauce");
        sauce->Fill(200, 30, 20, 255);
        material->SetTexture("_MainTex", sauce);
        Build([&] {
            auto& layer = GameObject::Create("SauceLayer");
            auto& quad = layer.AddComponent<QuadRenderer>();
            quad.size = {3, 3};
            quad.material = material;
            canvas = &layer.AddComponent<Masking>();
            canvas->isInitialAlphaZero = true;
            canvas->paintColor = {0, 0, 0, 255};
            canvas->brushSize = 4;
            canvas->brushSizeDiv4 = 1;
            if (withSpoon) {
                // The spoon is grabbed by its handle, off its tip where the paint lands.
                auto& s = Thing("SauceSpoon", {2, -3}, {0.6f, 0.6f});
                // The touch area spans x 2.1 to 2.7 and y -2.9 to -2.3, so the spoon's own
                // position (2, -3) lies outside it. The player must press on the collider yet
                // steer by the object's position.
                s.GetComponent<Collider>()->offset = {0.4f, 0.4f};
                spoon = s.AddComponent<GrabTool>().track;
                canvas->isFollowObject = true;
                canvas->objectToFollow = &s;
            }
        });
        // Coverage counts down: a clear layer reads 100 and painting lowers it. The step's
        // coverage of -40 is thus a value to get down to, and the check afterwards is
        // less-or-equal.
        ASSERT_FLOAT_EQ(canvas->CountCoverage(), 100.0f) << "the layer starts clear";
        Play({{.kind = Kind::Paint, .object = withSpoon ? "SauceSpoon" : "", .target = "SauceLayer", .coverage = -40}});
        EXPECT_LE(canvas->CountCoverage(), -40.0f);
        EXPECT_EQ(hands.StepsDone(), 1u);
        EXPECT_EQ(hands.GaveUp(), 0);
        if (spoon) {
            EXPECT_EQ(spoon->ups, 1) << "the spoon was held throughout";
        }
        EXPECT_TRUE(FingerUp());
    }
}

// The Oven has the tap handler but no collider; the Door has the collider, centred at (1, 0.5) and
// 0.6 high. The oven's own position (1, 1) is above the door's top edge at 0.8, so the player has
// to aim at the child's touch area, and the tap has to reach the parent's handler.
TEST_F(HandsOnPlayerTest, TapsAWorkAreaObjectWhoseTouchAreaIsOnAChild) {
    TapTarget* oven = nullptr;
    Build([&] {
        auto& o = GameObject::Create("Oven");
        o.transform().localPosition = {1, 1, 0};
        oven = &o.AddComponent<TapTarget>();
        auto& door = GameObject::Create("Door", o);
        door.transform().localPosition = {0, -0.5f, 0};
        door.AddComponent<Collider>().size = {1, 0.6f};
    });
    Play({{.kind = Kind::Tap, .object = "Oven"}});
    EXPECT_EQ(oven->taps, 1);
    EXPECT_TRUE(FingerUp());
}

TEST_F(HandsOnPlayerTest, TapsAPopupsButtonByNameOnlyOnceItIsShown) {
    int presses = 0;
    GameObject* popup = nullptr;
    Build([&] {
        auto& canvas = kit::MakeCanvas("Canvas");
        auto& card = kit::MakeImage(canvas, "Popup", nullptr, {0, 100}, {600, 400});
        kit::MakeButton(card.gameObject(), "ReadyBtn", nullptr, {0, -100}, {300, 120}, "Ready").AddListener([&] { ++presses; });
        popup = &card.gameObject();
        popup->SetActive(false);
    });
    bot::BotPlan plan{{.kind = Kind::Tap, .object = "ReadyBtn"}};
    hands.Begin(&plan);
    for (int f = 0; f < 30; ++f) {
        EXPECT_EQ(hands.Step(), HandsOnPlayer::Result::Idle) << "a hidden popup's button is not there to tap";
        Frames(1);
    }
    popup->SetActive(true);
    Play(plan, 2);
    EXPECT_EQ(presses, 1);
    EXPECT_TRUE(FingerUp());
}

TEST_F(HandsOnPlayerTest, HoldsStillOrMovesWhileHeldUntilTheCoatingIsDoneOrForItsSeconds) {
    struct Case {
        bool moving;
        float seconds;
        bool goalReached;
    };
    // The coating needs 0.2 more at 0.1 a second, so about 2 seconds of drag updates finish it.
    // The two cases with seconds 0 run until that happens; the third lets go after 1 second, at
    // about 0.9, and the goal stays unreached.
    for (Case c : {Case{false, 0, true}, Case{true, 0, true}, Case{false, 1, false}}) {
        SCOPED_TRACE(testing::Message() << "moving " << c.moving << ", seconds " << c.seconds);
        std::shared_ptr<Track> stick;
        float coating = 0.8f;
        double heldFrom = 0, heldTo = 0;
        Build([&] {
            auto& tool = Thing("Stick", {0, 1.14f}, {0.3f, 2}).AddComponent<GrabTool>();
            stick = tool.track;
            tool.within = {-1.47f, 1.14f, 2.76f, 0};  // slides along the syrup
            // The goal runs only on drag events, so the still case also shows that a finger that
            // does not move keeps sending them.
            tool.goal = [&](GrabTool&) {
                coating += 0.1f * Time::deltaTime();
                return coating >= 1;
            };
        });
        bot::BotPlan plan{{.kind = Kind::Hold, .object = "Stick", .from = {-1.2f, 1.14f}, .to = {1, 1.14f},
                           .seconds = c.seconds, .moving = c.moving}};
        hands.Begin(&plan);
        for (int f = 0; f < 10 * 60 && !hands.PlanDone(); ++f) {
            hands.Step();
            Frames(1);
            if (engine->input().GetPointer(0)) {
                // heldFrom of 0 means not yet held. The two times mark the first and the last
                // frame with the finger down, and the tolerance of 0.05 below allows about three
                // frames at 60 a second.
                if (heldFrom == 0) heldFrom = engine->time().realNow;
                heldTo = engine->time().realNow;
            }
        }
        Frames(2);
        EXPECT_EQ(hands.StepsDone(), 1u);
        EXPECT_EQ(stick->reached, c.goalReached);
        EXPECT_EQ(coating >= 1, c.goalReached);
        if (c.seconds > 0) {
            EXPECT_NEAR(heldTo - heldFrom, c.seconds, 0.05);
        }
        if (c.moving) {
            EXPECT_LT(stick->MinX(), -1.1f);
            EXPECT_GT(stick->MaxX(), 0.9f);
        } else {
            EXPECT_FLOAT_EQ(stick->MinX(), stick->MaxX()) << "a still finger leaves the stick where it is";
        }
        EXPECT_TRUE(FingerUp());
    }
}

TEST_F(HandsOnPlayerTest, SwipesOneQuickStrokeAcrossTheGlass) {
    StrokeReader* reader = nullptr;
    Build([&] {
        auto& glass = GameObject::Create("Glass1");
        glass.transform().localPosition = {0, -2, 0};
        reader = &glass.AddComponent<StrokeReader>();
    });
    // From (-1, 0) to (1, 0.2) is 2 units across and 0.2 up: 2 * 192 = 384 pixels in x, and 0.2 *
    // 192 = 38.4 in y, negative because screen y runs down.
    Play({{.kind = Kind::Swipe, .object = "Glass1", .from = {-1, 0}, .to = {1, 0.2f}}});
    ASSERT_EQ(reader->strokes.size(), 1u);
    // 192 screen pixels a world unit under this camera.
    EXPECT_NEAR(reader->strokes[0].x, 384, 2);
    EXPECT_NEAR(reader->strokes[0].y, -38.4f, 2);
    EXPECT_TRUE(FingerUp());
}

TEST_F(HandsOnPlayerTest, SteersTheBasketUnderEveryFallingVegetableUntilTheGameCloses) {
    Basket* basket = nullptr;
    Dropper* dropper = nullptr;
    GameObject* panel = nullptr;
    Build([&] {
        panel = &GameObject::Create("MiniGamePanal");
        dropper = &panel->AddComponent<Dropper>();
        // The columns make the basket cross most of its range between drops, as from -2.2 to 2.2.
        // Its half width of 0.6 plus the vegetable's 0.2 lets it touch anything within 0.8 of its
        // centre, and even 2.4 is inside the basket's limit of 2.5.
        dropper->columns = {-2.2f, 2.2f, 0.3f, -1.5f, 2.4f, -2.4f};
        auto& b = GameObject::Create("Basket");
        b.transform().localPosition = {0, -3.5f, 0};
        auto& zone = b.AddComponent<Collider>();
        zone.size = {1.2f, 0.5f};
        zone.isTrigger = true;
        b.AddComponent<Rigidbody>().bodyType = BodyType::Kinematic;
        basket = &b.AddComponent<Basket>();
    });
    bot::BotPlan plan{{.kind = Kind::SteerBasket, .object = "Basket", .target = "Vegitable", .until = "MiniGamePanal"}};
    hands.Begin(&plan);
    // The step does not end while the panel is open, so the loop stops when all six vegetables are
    // accounted for, caught or missed, or after 20 seconds.
    for (int f = 0; f < 20 * 60 && basket->caught + dropper->missed < 6; ++f) {
        hands.Step();
        Frames(1);
    }
    EXPECT_EQ(basket->caught, 6);
    EXPECT_EQ(dropper->missed, 0);
    EXPECT_TRUE(hands.Running()) << "the finger stays on while the game is open";
    panel->SetActive(false);  // the game closes
    for (int f = 0; f < 5 && hands.Running(); ++f) {
        hands.Step();
        Frames(1);
    }
    EXPECT_EQ(hands.StepsDone(), 1u);
    Frames(1);
    EXPECT_TRUE(FingerUp());
}

// A GrabTool without a goal never removes itself, so the slide can end only by its own limit of 2
// seconds. The plan then goes on: the tap on the Oven must still happen within the 10 seconds
// given to Play.
TEST_F(HandsOnPlayerTest, AStationThatNeverReactsIsGivenUpOnAndTheNextStepStillRuns) {
    LogCapture log;
    TapTarget* oven = nullptr;
    Build([&] {
        Thing("Rolling", {0, 0}, {1, 0.4f}).AddComponent<GrabTool>();  // no goal: never done
        oven = &Thing("Oven", {1.5f, 2}, {1, 1}).AddComponent<TapTarget>();
    });
    Play({{.kind = Kind::DragAlongRail, .object = "Rolling", .from = {0, 1}, .to = {0, -1}, .giveUpSeconds = 2},
          {.kind = Kind::Tap, .object = "Oven"}},
         10);
    EXPECT_EQ(hands.GaveUp(), 1);
    EXPECT_TRUE(log.Contains("Bot: gave up on 'slide Rolling'"));
    EXPECT_EQ(oven->taps, 1);
}

// Here BotPlayer does the stepping and fetches the plan by scene name. The first second runs with
// OvenReady inactive, so neither step may start; activating it releases the tap and then the
// carry, which checks both the waiting and the order.
TEST(BotPlayerPlan, BotPlaysTheRunningScenesPlanOnceEachStepIsReady) {
    NullBackend backend{{1080, 1920}};
    Engine engine(backend);
    bot::BotPlan plan{{.kind = Kind::Tap, .object = "Oven", .waitFor = "OvenReady"},
                      {.kind = Kind::DragTo, .object = "Tray", .target = "Board"}};
    std::vector<std::string> asked;
    BotPlayer bot(engine, {.planFor = [&](const std::string& scene) -> const bot::BotPlan* {
                      // Each request is recorded, so the later comparison with a single "Test"
                      // shows that the plan is asked for once, not on each of the 60 frames.
                      asked.push_back(scene);
                      return scene == "Test" ? &plan : nullptr;
                  }});
    TapTarget* oven = nullptr;
    std::shared_ptr<Track> tray;
    GameObject* tray_ = nullptr;
    GameObject* ready = nullptr;
    engine.RegisterScene("Test", [&](Scene&) {
        kit::MakeCamera(5);
        auto& o = GameObject::Create("Oven");
        o.AddComponent<Collider>();
        oven = &o.AddComponent<TapTarget>();
        ready = &GameObject::Create("OvenReady");
        ready->SetActive(false);
        auto& t = GameObject::Create("Tray");
        t.transform().localPosition = {-2, -3, 0};
        t.AddComponent<Collider>();
        tray = t.AddComponent<GrabTool>().track;
        tray_ = &t;
        auto& board = GameObject::Create("Board");
        board.transform().localPosition = {1.5f, 3, 0};
        board.AddComponent<Collider>().size = {1.5f, 1.5f};
    });
    engine.LoadScene("Test");
    auto run = [&](float seconds) {
        for (int f = 0; f < seconds * 60; ++f) {
            bot.Step();
            engine.Frame(1.0f / 60);
        }
    };
    run(1);
    EXPECT_EQ(asked, std::vector<std::string>{"Test"});
    EXPECT_EQ(oven->taps, 0) << "the oven is not tapped before it is ready";
    EXPECT_EQ(tray->downs, 0) << "steps are taken in order";
    ready->SetActive(true);
    run(4);
    EXPECT_EQ(oven->taps, 1);
    EXPECT_EQ(bot.PlanStepsDone(), 2u);
    EXPECT_GT(tray_->transform().position().x, 0.7f) << "the tray went onto the board";
    EXPECT_EQ(tray->ups, 1);
}

TEST_F(HandsOnPlayerTest, HoldsAPieceFromItsButtonAndLetsGoOnceTheTrailingPieceRestsOnTheTarget) {
    // A fruit button: held, it makes the piece trail the finger (eased, as the tanghulu's
    // fruit does); the release records where the piece was.
    struct Trail : Behaviour {
        bool held = false;
        int downs = 0, ups = 0;
        Vec2 releasedAt;
        // The share of the gap closed depends on the frame time: at 60 frames a second it is 1/6,
        // so a gap of 6 units takes 23 frames to shrink below 0.1. The clamp stops a frame longer
        // than 0.1 seconds from overshooting the finger.
        void Update() override {
            if (!held) return;
            Vec3 w = Camera::main()->ScreenToWorldPoint({Input::Position(0).x, Input::Position(0).y, 0});
            Vec3 p = transform().position();
            float k = std::clamp(10 * Time::deltaTime(), 0.0f, 1.0f);
            transform().SetPosition({p.x + (w.x - p.x) * k, p.y + (w.y - p.y) * k, 0});
        }
    };
    Trail* piece = nullptr;
    Build([&] {
        piece = &GameObject::Create("Piece").AddComponent<Trail>();
        piece->transform().localPosition = {0, -3.5f, 0};
        Thing("Target", {1.5f, 2.5f}, {0.2f, 0.2f});
        auto& canvas = kit::MakeCanvas("Canvas");
        auto& button = kit::MakeButton(canvas, "FruitBtn1", nullptr, {-300, -700}, {180, 180});
        auto& hooks = button.gameObject().AddComponent<PointerHooks>();
        // The hooks copy the piece pointer, so they are set up after the piece exists. The piece
        // itself has no collider: pressing the button is the way to pick it up.
        hooks.onDown = [piece] { piece->held = true; ++piece->downs; };
        hooks.onUp = [piece] {
            piece->held = false;
            ++piece->ups;
            piece->releasedAt = piece->transform().position().xy();
        };
    });
    Play({{.kind = Kind::DragTo, .target = "Target", .button = "FruitBtn1"}});
    EXPECT_EQ(piece->downs, 1) << "the finger went down on the button";
    EXPECT_EQ(piece->ups, 1);
    EXPECT_LT(Vec2::Distance(piece->releasedAt, {1.5f, 2.5f}), 0.1f) << "let go with the piece on the target";
    EXPECT_TRUE(FingerUp());
}

TEST_F(HandsOnPlayerTest, ACarryMovesAtAHandsSpeedInGameTimeWhateverTheFrameRate) {
    // A tray carried 6 units (over half the screen's height) to an area: a person takes
    // well over half a second for that, at 60 frames a second as at 30 or 120.
    for (float dt : {1.0f / 60, 1.0f / 30, 1.0f / 120}) {
        SCOPED_TRACE("frame of " + std::to_string(dt) + " s");
        std::shared_ptr<Track> tray;
        Build([&] { tray = Thing("Tray", {0, -3}, {1, 0.6f}).AddComponent<GrabTool>().track; });
        const Rect shelf{-0.5f, 2.5f, 1, 1};
        bot::BotPlan plan{{.kind = Kind::DragTo, .object = "Tray", .area = shelf}};
        hands.Begin(&plan);
        float gameSeconds = 0, fastest = 0;
        Vec2 last{0, -3};
        for (int f = 0; f < 20 / dt && !hands.PlanDone(); ++f) {
            hands.Step();
            Frames(1, dt);
            gameSeconds += dt;
            if (!tray->visited.empty()) {
                // Speed is the distance from the last recorded position over the frame time, so
                // one limit serves each rate: 12 units a second is 0.2 units in a frame at 1/60
                // and 0.4 at 1/30. Covering the 6 units at that speed throughout would take half a
                // second, the lower bound checked below.
                fastest = std::max(fastest, Vec2::Distance(tray->visited.back(), last) / dt);
                last = tray->visited.back();
            }
        }
        ASSERT_TRUE(hands.PlanDone());
        ASSERT_EQ(tray->ups, 1);
        EXPECT_TRUE(shelf.Contains(tray->releasedAt));
        EXPECT_GT(gameSeconds, 0.5f) << "the tray flew there faster than a hand";
        EXPECT_LT(gameSeconds, 2.0f) << "the tray crawled";
        EXPECT_LE(fastest, 12.0f) << "the tray jumped in a frame (world units a second)";
        EXPECT_GT(tray->visited.size(), 20u) << "the window shows the tray on its way";
    }
}
