// Routines that await a tween, a clip's end or any signal: resumed with the completion, stopped when what they wait for is gone.
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/tween/Tween.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

struct Recorder : Behaviour {
    std::vector<std::string> log;
    uint64_t resumedAt = 0;
};

class AwaitTest : public testing_support::EngineFixture {
protected:
    Recorder* rec = nullptr;
    GameObject* box = nullptr;
    Animation* anim = nullptr;
    void SetUp() override {
        LoadScene([this](Scene&) {
            rec = &GameObject::Create("Station").AddComponent<Recorder>();
            box = &GameObject::Create("Box");
            anim = &box->AddComponent<Animation>();
            anim->playAutomatically = false;
            // Both clips have no tracks, so they move nothing; only the length and the loop flag
            // matter to the routines that wait for them.
            anim->AddClip(std::make_shared<AnimationClip>(AnimationClip{"Drop", 0.5f, false, {}}));
            anim->AddClip(std::make_shared<AnimationClip>(AnimationClip{"Wobble", 0.4f, true, {}}));
        });
    }
    uint64_t FrameNow() { return engine->time().frame; }
    size_t Routines() { return engine->routines().Count(); }
};

/// "Move there; when it arrives, move back; when that arrives, done", top to bottom.
Routine GoAndComeBack(Recorder& r, Transform& box, uint64_t* firstArrival) {
    // Everything before the first co_await runs inside StartRoutine, so the test can read "go"
    // without running a frame.
    r.log.push_back("go");
    co_await Tween::Move(box, {3, 0, 0}, 0.5f, {.ease = Ease::Linear}).Done();
    *firstArrival = Engine::Current().time().frame;
    // Adding 0.5 before the cast rounds to the nearest whole number, so 2.9999 is still logged as
    // 3.
    r.log.push_back("arrived at " + std::to_string(static_cast<int>(box.position().x + 0.5f)));
    // This tween is created only after the first await has resumed, so it starts from where the
    // first one left the box.
    co_await Tween::Move(box, {0, 0, 0}, 0.5f, {.ease = Ease::OutElastic}).Done();
    r.log.push_back("back");
}

// The tween handle is taken by value so that the suspended routine keeps its own copy. The
// recorder is only a reference, so the body must not go on once its owner is destroyed.
Routine AwaitTween(Recorder& r, TweenRef tween) {
    co_await tween.Done();
    r.resumedAt = Engine::Current().time().frame;
    r.log.push_back("after");
}

// The clip name is a by-value copy because it is used again after the wait; a reference to the
// caller's temporary string would dangle by then.
Routine AwaitClip(Recorder& r, Animation& a, std::string clip) {
    a.Play(clip);
    co_await a.End(clip);
    r.resumedAt = Engine::Current().time().frame;
    r.log.push_back("after " + clip);
}

Routine AwaitSignal(Recorder& r, SignalPtr s, const char* tag) {
    co_await Waiting(s);
    r.log.push_back(tag);
}

}  // namespace

TEST_F(AwaitTest, AChainedMoveReadsTopToBottomAndResumesInTheFrameTheTweenCompletes) {
    uint64_t callbackFrame = 0, arrival = 0;
    // A completion callback on a tween of the same length shows the frame of completion.
    Tween::Delay(*box, 0.5f, [&] { callbackFrame = FrameNow(); });
    rec->StartRoutine(GoAndComeBack(*rec, box->transform(), &arrival));
    EXPECT_EQ(rec->log, (std::vector<std::string>{"go"}));
    Run(0.4f);
    EXPECT_EQ(rec->log.size(), 1u) << "still on its way";
    Run(0.2f);
    ASSERT_EQ(rec->log.size(), 2u);
    EXPECT_EQ(rec->log[1], "arrived at 3") << "the rest runs once the box is there";
    EXPECT_EQ(arrival, callbackFrame) << "same frame as a completion callback, not one later";
    // The runs add up to 1.2 seconds, enough for two moves of 0.5 seconds each.
    Run(0.6f);
    EXPECT_EQ(rec->log.back(), "back");
    EXPECT_NEAR(box->transform().position().x, 0, 1e-4f);
    EXPECT_EQ(Routines(), 0u);
}

TEST_F(AwaitTest, KillReleasesTheWaiterAndCompleteResumesItAtOnce) {
    struct Case {
        const char* what;
        bool complete;
        bool resumes;
    };
    for (Case c : {Case{"Kill()", false, false}, Case{"Kill(true)", true, true}}) {
        SCOPED_TRACE(c.what);
        rec->log.clear();
        // The second case starts wherever the first left the box; that is harmless, as only the
        // log and the routine count are checked.
        TweenRef move = Tween::Move(box->transform(), {5, 0, 0}, 1.0f);
        rec->StartRoutine(AwaitTween(*rec, move));
        Run(0.2f);
        move.Kill(c.complete);
        // No frame runs between Kill and this check, so a resumed waiter must have run inside the
        // call.
        EXPECT_EQ(rec->log.size(), c.resumes ? 1u : 0u) << "settled by the call itself";
        // This outlasts what was left of the one-second move, so a completion arriving late would
        // show up in the log.
        Run(1.5f);
        EXPECT_EQ(rec->log.size(), c.resumes ? 1u : 0u) << "the rest of a released routine never runs";
        EXPECT_EQ(Routines(), 0u) << "a released routine does not linger";
    }
}

TEST_F(AwaitTest, DestroyingTheTargetReleasesTweenAndClipWaiters) {
    rec->StartRoutine(AwaitTween(*rec, Tween::Move(box->transform(), {5, 0, 0}, 1.0f)));
    rec->StartRoutine(AwaitClip(*rec, *anim, "Drop"));
    Run(0.2f);
    // Both waits hang on the box, one through its transform and the other through its Animation,
    // while the routines' owner stays alive. An empty log therefore means the waits were released,
    // not completed.
    Destroy(*box);
    Run(1.5f);
    EXPECT_TRUE(rec->log.empty());
    EXPECT_EQ(Routines(), 0u);
}

TEST_F(AwaitTest, AClipEndResumesWhenItsLastPoseIsReachedAndALoopOnlyWhenReplaced) {
    rec->StartRoutine(AwaitClip(*rec, *anim, "Drop"));
    // The clip lasts 0.5 seconds: at 0.45 the waiter must still be held, and at 0.55 it must have
    // gone on.
    Run(0.45f);
    EXPECT_TRUE(rec->log.empty());
    Run(0.1f);
    ASSERT_EQ(rec->log, (std::vector<std::string>{"after Drop"}));
    EXPECT_FALSE(anim->IsPlaying());

    rec->StartRoutine(AwaitClip(*rec, *anim, "Wobble"));
    // Two seconds cover five rounds of the 0.4 second loop, and none of the wraps may count as an
    // end.
    Run(2);
    EXPECT_EQ(rec->log.size(), 1u) << "a looping clip has no end of its own";
    anim->Play("Drop");
    // The waiter goes on inside Play itself, since no frame has run since the clip was replaced.
    EXPECT_EQ(rec->log.back(), "after Wobble") << "replaced is over";
}

TEST_F(AwaitTest, AnOwnerDestroyedWhileWaitingStopsSafely) {
    // The tween and clip outlive the routine's owner and settle after it is gone.
    TweenRef move = Tween::Move(box->transform(), {5, 0, 0}, 0.5f);
    rec->StartRoutine(AwaitTween(*rec, move));
    rec->StartRoutine(AwaitClip(*rec, *anim, "Drop"));
    // Both routines hold a reference to this recorder, so resuming either one when the move or the
    // clip ends would write to a dead object. The run below lasts long enough for both to end.
    Destroy(rec->gameObject());
    Run(1);
    EXPECT_NEAR(box->transform().position().x, 5, 1e-4f) << "the tween itself went on";
    EXPECT_EQ(Routines(), 0u);
}

TEST_F(AwaitTest, AlreadySettledSignalsGoOnOrStopAtOnce) {
    // Each signal is settled before a routine waits on it, so there is no later event that could
    // wake the waiter.
    auto fired = Signal::Make();
    fired->Fire();
    auto released = Signal::Make();
    released->Release();
    // An empty pointer counts as nothing to wait for, so its routine carries on just like the
    // fired one.
    SignalPtr none;
    rec->StartRoutine(AwaitSignal(*rec, fired, "fired"));
    rec->StartRoutine(AwaitSignal(*rec, released, "released"));
    rec->StartRoutine(AwaitSignal(*rec, none, "empty"));
    // The log is read before a frame runs: two routines went straight through, and the released
    // one stopped without reaching its push_back.
    EXPECT_EQ(rec->log, (std::vector<std::string>{"fired", "empty"}));
    Frames(2);
    EXPECT_EQ(Routines(), 0u);
}
