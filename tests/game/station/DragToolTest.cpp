// The drag tool base: pick up on top, follow the finger or a rail, put back, ignore touches under a popup, and the goal step.
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineScheduler.h"
#include "game/SceneData/SceneKit.h"
#include "game/Scripts/StationFrame/DragTool.h"
#include "game/Scripts/Utils/GameManager.h"
#include "support/EngineFixture.h"

using namespace engine;
using namespace sizzle;

namespace {

/// Stands in for a station controller: counts the goal calls its tools make.
class TestStation : public Behaviour {
public:
    // Raised by the callback a tool hands to ReachGoal, while the log below is written by the
    // routine that waits for the goal. Together they show both ways a station learns of it.
    int goals = 0;
    std::vector<std::string> log;
};

/// A tool as the station tools are made: its goal is the right half of the work area.
class BowlTool : public DragTool {
public:
    int downs = 0, moves = 0, ups = 0;
    void Awake() override {
        DragTool::Awake();
        // The counters show which touches got through to the tool, so a dropped touch can be told
        // from one that merely moved nothing.
        ActionDownEvent = [this] { ++downs; };
        ActionMoveEvent = [this] { ++moves; };
        ActionUpEvent = [this] { ++ups; };
    }

protected:
    void OnDragStep(const PointerEvent&) override {
        // The bowl starts at x = 1, so a drag to 2 stays short of the goal and one to 3 reaches
        // it, in the same frame as the move.
        if (transform().position().x > 2.5f)
            ReachGoal("in Rect", [this] {
                // The count is skipped if no station of this type is found.
                if (auto* s = Station<TestStation>()) ++s->goals;
            });
    }
};

// The entry after the wait is written only if the goal is reached, so the log tells how far the
// routine got. Both parameters are references held across the wait, so the station must outlive
// the routine.
Routine AfterTheGoal(TestStation& station, DragTool& tool) {
    station.log.push_back("waiting");
    co_await tool.Goal();
    station.log.push_back("goal");
}

class DragToolTest : public testing_support::EngineFixture {
protected:
    LogCapture log;
    TestStation* station = nullptr;
    GameObject* bowl = nullptr;
    BowlTool* tool = nullptr;
    SpriteRenderer *body = nullptr, *first = nullptr, *second = nullptr;
    GameObject* hint = nullptr;

    void SetUp() override {
        // The manager is shared between tests, so a popup flag left by one would make the tools of
        // the next ignore touches.
        GameManager::Reset();
        LoadScene([this](Scene&) {
            kit::MakeCamera(5);
            station = &GameObject::Create("Station").AddComponent<TestStation>();
            bowl = &GameObject::Create("CheeseBowl");
            bowl->transform().localPosition = {1, 0, 0};
            body = &bowl->AddComponent<SpriteRenderer>();
            // The orders 7, 8 and 9 follow each other, so a test can see that the raised pieces
            // keep their order among themselves and each get their own number back.
            body->sortingOrder = 7;
            first = &kit::MakeSprite("Inside", nullptr, {}, 8, &bowl->transform());
            second = &kit::MakeSprite("Front", nullptr, {}, 9, &bowl->transform());
            bowl->AddComponent<Collider>().size = {2, 2};
            hint = &GameObject::Create("Indication");
            auto& anim = hint->AddComponent<Animation>();
            anim.AddClip(kit::Clip("IndicationIdel", 0.1f));
            anim.AddClip(kit::Clip("CheeseAnim", 1, true));
            tool = &bowl->AddComponent<BowlTool>();
        });
        Frames(1);
        // These are set after Awake has run, so the tests rely on the tool reading them when a
        // touch comes.
        tool->raiseOrder = true;
        tool->raiseSecondChild = true;
        tool->worldHint = hint;
        tool->dragHintClip = "CheeseAnim";
    }
    void TearDown() override { GameManager::Reset(); }
    Vec2 Screen(Vec3 world) { return Camera::main()->WorldToScreenPoint(world).xy(); }
    void Pointer(InputEvent::Kind kind, Vec3 world) { Finger(kind, 0, world); }
    // Takes world coordinates, turns them into screen pixels and runs one frame per event. Down,
    // move and up therefore arrive in separate frames, and a loop of ten calls is ten frames.
    void Finger(InputEvent::Kind kind, int finger, Vec3 world) {
        engine->input().Inject({kind, finger, Screen(world)});
        Frames(1);
    }
    std::string HintClip() { return hint->GetComponent<Animation>()->CurrentClip(); }
    std::vector<int> Orders() { return {body->sortingOrder, first->sortingOrder, second->sortingOrder}; }
};

}  // namespace

TEST_F(DragToolTest, AHeldToolDrawsOnTopFollowsTheFingerAndGoesBackOnRelease) {
    // The tool has noted its home place and sorting order before any touch; the release below must
    // bring both back.
    EXPECT_EQ(tool->pos, Vec2(1, 0));
    EXPECT_EQ(tool->sort, 7);
    Pointer(InputEvent::Kind::PointerDown, {1.5f, 0.5f, 0});
    EXPECT_EQ(tool->downs, 1);
    EXPECT_EQ(Orders(), (std::vector<int>{50, 51, 52}));
    EXPECT_EQ(HintClip(), "IndicationIdel");
    // The offset is the tool's place minus the finger's: 1 - 1.5 = -0.5.
    EXPECT_FLOAT_EQ(tool->offset.x, -0.5f);

    Pointer(InputEvent::Kind::PointerMove, {2.5f, 2.5f, 0});
    // The finger at 2.5 plus the offset of -0.5 gives 2.0 on both axes. That is still left of the
    // goal at 2.5, so the release has something to put back.
    Vec3 p = tool->transform().position();
    EXPECT_NEAR(p.x, 2.0f, 1e-3f) << "the grip point stays under the finger";
    EXPECT_NEAR(p.y, 2.0f, 1e-3f);
    EXPECT_FLOAT_EQ(p.z, -1);
    // At least one, not exactly one, because a held tool also steps in frames where the finger
    // rests.
    EXPECT_GE(tool->moves, 1);

    Pointer(InputEvent::Kind::PointerUp, {2.5f, 2.5f, 0});
    // The depth returns to 0 as well, after the -1 it had while held.
    EXPECT_EQ(tool->transform().localPosition, Vec3(1, 0, 0));
    EXPECT_EQ(Orders(), (std::vector<int>{7, 8, 9}));
    EXPECT_EQ(HintClip(), "CheeseAnim") << "the hint to drag again";
    EXPECT_EQ(tool->ups, 1);
    EXPECT_EQ(station->goals, 0);
}

TEST_F(DragToolTest, ASecondFingerOnAHeldToolIsIgnoredUntilTheFirstLetsGo) {
    // Multi-touch is on here (the engine's start): the tool itself keeps to one finger.
    ASSERT_TRUE(engine->input().multiTouchEnabled);
    // Pressed at the bowl's own centre, so the offset is 0. Had the second finger taken over, it
    // would be -0.2.
    Finger(InputEvent::Kind::PointerDown, 0, {1, 0, 0});
    Finger(InputEvent::Kind::PointerDown, 1, {1.2f, 0.2f, 0});
    EXPECT_EQ(tool->downs, 1);
    EXPECT_FLOAT_EQ(tool->offset.x, 0) << "the grip of the first finger";
    // The second finger wanders past the goal; the first holds still.
    const int before = tool->moves;
    // The last move is at 1.2 + 0.25 * 9 = 3.45, far beyond the goal. The ten steps counted below
    // come from the first finger, which is still holding the tool.
    for (int i = 0; i < 10; ++i) Finger(InputEvent::Kind::PointerMove, 1, {1.2f + 0.25f * i, 0.2f, 0});
    EXPECT_EQ(tool->moves - before, 10) << "one step a frame";
    EXPECT_NEAR(tool->transform().position().x, 1, 1e-3f) << "under the first finger";
    ASSERT_EQ(station->goals, 0) << "the second finger carries nothing to the goal";

    Finger(InputEvent::Kind::PointerUp, 1, {3.5f, 0.2f, 0});
    EXPECT_TRUE(tool->held()) << "its lift lets nothing go";
    EXPECT_EQ(tool->ups, 0);
    Finger(InputEvent::Kind::PointerMove, 0, {1.5f, 0.5f, 0});
    EXPECT_NEAR(tool->transform().position().x, 1.5f, 1e-3f);
    // This release puts the bowl back at x = 1, which is where the next finger finds it.
    Finger(InputEvent::Kind::PointerUp, 0, {1.5f, 0.5f, 0});
    EXPECT_FALSE(tool->held());
    EXPECT_EQ(tool->ups, 1);

    // Once it is let go, any finger may take it.
    Finger(InputEvent::Kind::PointerDown, 1, {1, 0, 0});
    Finger(InputEvent::Kind::PointerMove, 1, {3, 0, 0});
    EXPECT_EQ(station->goals, 1);
}

TEST_F(DragToolTest, ARailHoldsTheObjectOnItsLineWhateverTheFingerDoes) {
    struct Case {
        const char* tool;
        DragTool::Rail rail;
        Vec3 finger;
        Vec3 expected;  // world for world rails, local for local ones
    };
    // The roller slides up and down, the stick and the spoon left and right.
    const Case cases[] = {
        {"roller, clamped above", {.min = -3.43f, .max = 0.47f, .fixed = -0.52f, .vertical = true}, {3, 4, 0},
         {-0.52f, 0.47f, 0}},
        {"stick, clamped left", {.min = -1.47f, .max = 1.29f, .fixed = 1.14f}, {-4, -3, 0}, {-1.47f, 1.14f, 0}},
        {"spoon, inside", {.min = -1.13f, .max = 2.06f, .fixed = 3.84f, .local = true}, {1.5f, -2, 0},
         {1.5f, 3.84f, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tool);
        tool->rail = c.rail;
        // The release that ends each row puts the bowl back, so each press can start from the same
        // place.
        Pointer(InputEvent::Kind::PointerDown, {1, 0, 0});
        Pointer(InputEvent::Kind::PointerMove, c.finger);
        Vec3 at = c.rail.local ? tool->transform().localPosition : tool->transform().position();
        EXPECT_NEAR(at.x, c.expected.x, 1e-3f);
        EXPECT_NEAR(at.y, c.expected.y, 1e-3f);
        // On a rail the depth stays 0, unlike the -1 of a free drag.
        EXPECT_FLOAT_EQ(at.z, 0);
        Pointer(InputEvent::Kind::PointerUp, c.finger);
    }
}

TEST_F(DragToolTest, TouchesUnderAPopupAreDropped) {
    GameManager::Instance().ForUI = true;
    Pointer(InputEvent::Kind::PointerDown, {1.5f, 0.5f, 0});
    // This move would reach the goal if the press had been taken.
    Pointer(InputEvent::Kind::PointerMove, {3.5f, 2.5f, 0});
    EXPECT_EQ(tool->downs, 0);
    EXPECT_EQ(tool->moves, 0);
    EXPECT_EQ(tool->transform().position(), Vec3(1, 0, 0));
    EXPECT_EQ(body->sortingOrder, 7);
    Pointer(InputEvent::Kind::PointerUp, {3.5f, 2.5f, 0});
    EXPECT_EQ(tool->ups, 0);
}

TEST_F(DragToolTest, TheGoalLogsRemovesToolAndTouchAreaCallsTheStationOnceAndResumesItsWaiter) {
    // The routine starts before the first touch so that it is already waiting when the goal comes.
    station->StartRoutine(AfterTheGoal(*station, *tool));
    Ref<BowlTool> ref(tool);
    Pointer(InputEvent::Kind::PointerDown, {1, 0, 0});
    // The event is injected directly and followed by a single engine frame, so the checks below
    // see the state right after the frame of the goal.
    engine->input().Inject({InputEvent::Kind::PointerMove, 0, Screen({3, 0, 0})});
    engine->Frame(1.0f / 60);
    EXPECT_EQ(station->goals, 1);
    EXPECT_TRUE(log.Contains("in Rect"));
    EXPECT_EQ(station->log, (std::vector<std::string>{"waiting", "goal"})) << "in the frame of the goal";
    Frames(1);
    EXPECT_FALSE(ref) << "the tool is gone at the end of the frame";
    EXPECT_EQ(bowl->GetComponent<Collider>(), nullptr) << "the object can no longer be touched";
    Pointer(InputEvent::Kind::PointerMove, {4, 0, 0});
    Pointer(InputEvent::Kind::PointerUp, {4, 0, 0});
    EXPECT_EQ(station->goals, 1) << "once per tool";
    EXPECT_NEAR(bowl->transform().position().x, 3, 1e-3f) << "no release puts it back";
}

TEST_F(DragToolTest, ASpoonKeepsItsTouchAreaAndADestroyedToolReleasesItsWaiter) {
    tool->keepCollider = true;
    Pointer(InputEvent::Kind::PointerDown, {1, 0, 0});
    Pointer(InputEvent::Kind::PointerMove, {3, 0, 0});
    Frames(1);
    EXPECT_NE(bowl->GetComponent<Collider>(), nullptr);
    // Lifts the finger so that it is not still down when the second tool is added to the same
    // bowl.
    Pointer(InputEvent::Kind::PointerUp, {3, 0, 0});

    // A second tool is taken away by its station before its goal.
    auto& next = bowl->AddComponent<BowlTool>();
    station->log.clear();
    station->StartRoutine(AfterTheGoal(*station, next));
    // Gives the routine a frame to be waiting on the tool before the tool is destroyed.
    Frames(1);
    Destroy(next);
    Frames(2);
    EXPECT_EQ(station->log, std::vector<std::string>{"waiting"}) << "the rest never runs";
    EXPECT_EQ(engine->routines().Count(), 0u) << "the waiter is released, not left hanging";
}
