// Timed routines: waits on scaled and real time, nesting, stopping, and owners that go away.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineScheduler.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// Starts coroutines on a component and learns from the strings or values they write when each was
// resumed. A started routine runs at once to its first wait; after that it moves on only while the
// test advances frames. The tests change the time scale, stop routines, or destroy and deactivate
// owners between those frames, then compare what was written. Most routines write through a
// reference, so the thing written to has to outlive every resumption.
struct Recorder : Behaviour {
    std::vector<std::string> log;
};

// The coroutine keeps a reference to the recorder, not a copy, so it may only be resumed while the
// recorder is alive.
Routine WaitScaled(Recorder& r, float s) {
    co_await WaitSeconds{s};
    r.log.push_back("scaled");
}
Routine WaitReal(Recorder& r, float s) {
    co_await WaitRealSeconds{s};
    r.log.push_back("real");
}

class RoutineTest : public testing_support::EngineFixture {
protected:
    Recorder* rec = nullptr;
    void SetUp() override {
        LoadScene([this](Scene&) { rec = &GameObject::Create("R").AddComponent<Recorder>(); });
    }
};

}  // namespace

TEST_F(RoutineTest, TimeScaleZeroFreezesScaledWaitsButNotRealOnes) {
    rec->StartRoutine(WaitScaled(*rec, 0.5f));
    rec->StartRoutine(WaitReal(*rec, 0.5f));
    Time::SetTimeScale(0);
    Run(1.0f);
    EXPECT_EQ(rec->log, (std::vector<std::string>{"real"}));
    Time::SetTimeScale(1);
    // The scaled wait made no progress while frozen and still has its whole 0.5 s to go; the extra
    // 0.1 s leaves room for frame rounding.
    Run(0.6f);
    EXPECT_EQ(rec->log, (std::vector<std::string>{"real", "scaled"}));
}

TEST_F(RoutineTest, RunsAtOnceUntilItsFirstWait) {
    auto r = [](Recorder& rec) -> Routine {
        rec.log.push_back("start");
        co_await NextFrame{};
        rec.log.push_back("next");
    };
    rec->StartRoutine(r(*rec));
    EXPECT_EQ(rec->log, (std::vector<std::string>{"start"}));
    Frames(1);
    EXPECT_EQ(rec->log.size(), 2u);
}

TEST_F(RoutineTest, ChainedWaitsCarryTheirOvershootInsteadOfDrifting) {
    // Ten waits of 0.1 s at 1/60 s frames: a drifting scheduler ends a frame late each time.
    double endedAt = -1;
    auto r = [](double& at) -> Routine {
        for (int i = 0; i < 10; ++i) co_await WaitSeconds{0.1f};
        at = Time::time();
    };
    rec->StartRoutine(r(endedAt));
    Run(1.2f);
    ASSERT_GT(endedAt, 0);
    // One frame of error is allowed for the whole chain. If each 0.1 s wait took seven frames
    // instead of six, the end would come after 70 frames, about 1.17 s: still inside the run, but
    // well outside this tolerance.
    EXPECT_NEAR(endedAt, 1.0, 1.0 / 60 + 1e-6);
}

TEST_F(RoutineTest, NestedRoutineAndWaitingForAnotherRoutine) {
    auto inner = [](Recorder& rec) -> Routine {
        co_await WaitSeconds{0.2f};
        rec.log.push_back("inner");
    };
    // Captures live in the lambda object and are not copied into the coroutine, unlike parameters;
    // outer is a local of the test and so outlives the routine made from it.
    auto outer = [inner](Recorder& rec) -> Routine {
        co_await inner(rec);
        rec.log.push_back("outer");
    };
    RoutineHandle h = rec->StartRoutine(outer(*rec));
    auto waiter = [](Recorder& rec, RoutineHandle other) -> Routine {
        co_await other;
        rec.log.push_back("waiter");
    };
    rec->StartRoutine(waiter(*rec, h));
    Run(0.1f);
    EXPECT_TRUE(rec->log.empty());
    Run(0.2f);
    // The order follows the chain: the inner routine ends at 0.2 s, which resumes the outer one,
    // and only when that has ended is the waiter on its handle let go.
    EXPECT_EQ(rec->log, (std::vector<std::string>{"inner", "outer", "waiter"}));
}

TEST_F(RoutineTest, StoppedRoutineReleasesItsWaiters) {
    RoutineHandle h = rec->StartRoutine(WaitScaled(*rec, 10));
    auto waiter = [](Recorder& rec, RoutineHandle other) -> Routine {
        co_await other;
        rec.log.push_back("released");
    };
    rec->StartRoutine(waiter(*rec, h));
    rec->StopRoutine(h);
    Frames(2);
    // Two frames are far less than the 10 s wait, so the waiter was released by the stop. The
    // absence of "scaled" shows that the stopped routine didn't run its remaining code.
    EXPECT_EQ(rec->log, (std::vector<std::string>{"released"}));
}

TEST_F(RoutineTest, RoutineOfDestroyedOrDeactivatedOwnerNeverRunsAgain) {
    auto& other = GameObject::Create("Other").AddComponent<Recorder>();
    // Kept outside the recorders because one of them is destroyed below, and its own log would go
    // with it.
    std::vector<std::string> shared;
    auto r = [](std::vector<std::string>& out, std::string tag) -> Routine {
        while (true) {
            co_await NextFrame{};
            out.push_back(tag);
        }
    };
    rec->StartRoutine(r(shared, "a"));
    other.StartRoutine(r(shared, "b"));
    Frames(1);
    EXPECT_EQ(shared.size(), 2u);
    Destroy(rec->gameObject());
    other.gameObject().SetActive(false);
    // Emptied after the destroy and the deactivation, so a single later entry would betray a
    // routine that still runs.
    shared.clear();
    Frames(5);
    EXPECT_TRUE(shared.empty());
    other.gameObject().SetActive(true);
    Frames(2);
    EXPECT_TRUE(shared.empty()) << "deactivation stops routines for good";
    EXPECT_EQ(engine->routines().Count(), 0u);
}

TEST_F(RoutineTest, RoutineThatDestroysItsOwnerStopsAtItsNextWait) {
    int steps = 0;
    auto r = [](Recorder& self, int& steps) -> Routine {
        ++steps;
        Destroy(self.gameObject());
        co_await NextFrame{};
        ++steps;  // must never run: the owner is gone
    };
    // The routine has no wait before its Destroy call, so the owner is destroyed from inside
    // StartRoutine; the three frames then give the second step its chance to run wrongly.
    rec->StartRoutine(r(*rec, steps));
    Frames(3);
    EXPECT_EQ(steps, 1);
}

TEST_F(RoutineTest, StartingOnAnInactiveObjectIsRefused) {
    rec->gameObject().SetActive(false);
    // A refused start shows as a handle that converts to false.
    EXPECT_FALSE(rec->StartRoutine(WaitScaled(*rec, 0)));
}

TEST_F(RoutineTest, ASleepingLoopIsToldWhenTheFirstTimedWaitIsDue) {
    auto& routines = engine->routines();
    EXPECT_GT(routines.SecondsToNextTimedWake(), 100.0) << "nothing waits on time";
    rec->StartRoutine(WaitReal(*rec, 2.0f));
    rec->StartRoutine(WaitScaled(*rec, 0.5f));
    // The nearest of the pending waits counts: 0.5 s of game time at normal speed comes before 2 s
    // of real time.
    EXPECT_NEAR(routines.SecondsToNextTimedWake(), 0.5, 1e-3);
    // At half speed the game-time wait lasts twice as long in real time: the real one wins.
    Time::SetTimeScale(0.2f);
    // At scale 0.2 the 0.5 s game wait would need 0.5 / 0.2 = 2.5 s of real time, so the real
    // wait, due in 2 s, is now the nearer one.
    EXPECT_NEAR(routines.SecondsToNextTimedWake(), 2.0, 1e-3);
    // Frozen game time never wakes anyone.
    Time::SetTimeScale(0);
    Run(1.0f);
    EXPECT_NEAR(routines.SecondsToNextTimedWake(), 1.0, 0.02);
    Run(1.1f);
    EXPECT_EQ(rec->log, (std::vector<std::string>{"real"}));
    // The scaled wait is still pending here, but with time frozen it has no due moment and must
    // not shorten the sleep.
    EXPECT_GT(routines.SecondsToNextTimedWake(), 100.0);
    Time::SetTimeScale(1);
}
