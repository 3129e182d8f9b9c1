// Tweens and easing: end points, time scale, delays, sequences, kill and complete, dying targets.
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "support/EngineFixture.h"

using namespace engine;

// Checks the easing curves as plain functions, then tweens that move, scale or shake a scene
// object while frames run. Tweens are started through static calls and advance with the engine's
// frames, so each test starts them, lets time pass and reads the transform. Completion callbacks
// raise counters or append names, which shows whether they fired, how often and in what order.
// Those callbacks capture test locals by reference and must not fire after the test has returned.
TEST(Ease, EveryCurveStartsAtZeroAndEndsAtOne) {
    // Walks the enum by number, so it relies on Linear coming first, InOutBounce last and no gaps
    // between; a curve placed after InOutBounce would go untested.
    for (int e = static_cast<int>(Ease::Linear); e <= static_cast<int>(Ease::InOutBounce); ++e) {
        EaseParams params{1.70158f, 0.5f, 0.5f};
        EXPECT_NEAR(Evaluate(static_cast<Ease>(e), 0, params), 0, 1e-5) << e;
        EXPECT_NEAR(Evaluate(static_cast<Ease>(e), 1, params), 1, 1e-5) << e;
        EXPECT_NEAR(Evaluate(static_cast<Ease>(e), -3, params), 0, 1e-5) << "clamped below " << e;
    }
}

TEST(Ease, BackAndElasticLeaveTheUnitRange) {
    float maxBack = 0, minInElastic = 0, maxOutElastic = 0;
    EaseParams elastic{1.70158f, 0.5f, 0.5f};
    // Samples t from 0.01 to 0.99 and leaves out the end points, where the curves are pinned to 0
    // and 1.
    for (int i = 1; i < 100; ++i) {
        float t = i / 100.0f;
        maxBack = std::max(maxBack, Evaluate(Ease::OutBack, t));
        minInElastic = std::min(minInElastic, Evaluate(Ease::InElastic, t, elastic));
        maxOutElastic = std::max(maxOutElastic, Evaluate(Ease::OutElastic, t, elastic));
    }
    EXPECT_GT(maxBack, 1.05f);
    EXPECT_LT(minInElastic, -0.05f);
    EXPECT_GT(maxOutElastic, 1.05f);
    EXPECT_FLOAT_EQ(Evaluate(Ease::OutQuad, 0.5f), 0.75f);
    EXPECT_FLOAT_EQ(Evaluate(Ease::InOutQuad, 0.25f), 0.125f);
}

class TweenTest : public testing_support::EngineFixture {
protected:
    GameObject* obj = nullptr;
    void SetUp() override {
        LoadScene([this](Scene&) { obj = &GameObject::Create("T"); });
    }
};

TEST_F(TweenTest, MoveReachesItsTargetAndCallsBackOnce) {
    int done = 0;
    Tween::Move(obj->transform(), {3, 0, 0}, 0.5f, {.ease = Ease::Linear}).OnComplete([&] { ++done; });
    Run(0.25f);
    // Halfway in time is halfway in distance only because the ease is linear. The speed is 6 units
    // per second, or 0.1 per 1/60 s frame, so the tolerance is a little over half a frame.
    EXPECT_NEAR(obj->transform().position().x, 1.5f, 0.06f);
    Run(0.5f);
    EXPECT_FLOAT_EQ(obj->transform().position().x, 3);
    // The run went 0.25 s past the end, so a callback repeated on later frames would be counted
    // here.
    EXPECT_EQ(done, 1);
    EXPECT_EQ(Tween::ActiveCount(), 0);
}

TEST_F(TweenTest, TimeScaleZeroFreezesScaledTweensOnly) {
    Tween::Move(obj->transform(), {1, 0, 0}, 0.2f);
    auto& other = GameObject::Create("U");
    Tween::Move(other.transform(), {1, 0, 0}, 0.2f, {.unscaled = true});
    Time::SetTimeScale(0);
    Run(0.5f);
    EXPECT_FLOAT_EQ(obj->transform().position().x, 0);
    EXPECT_FLOAT_EQ(other.transform().position().x, 1);
}

TEST_F(TweenTest, StartValueIsReadAfterTheDelay) {
    Tween::MoveX(obj->transform(), 10, 0.1f, {.delay = 0.2f});
    Run(0.1f);
    obj->transform().localPosition.x = 5;  // moved by someone else before the tween starts
    Frames(1);
    // Only about 0.12 s of the 0.2 s delay has passed, so the waiting tween must not write x yet
    // and has to leave the 5 alone.
    EXPECT_GE(obj->transform().position().x, 5);
    Run(0.3f);
    EXPECT_FLOAT_EQ(obj->transform().position().x, 10);
}

TEST_F(TweenTest, KillSkipsTheCallbackAndCompleteFiresIt) {
    int a = 0, b = 0;
    Tween::Move(obj->transform(), {1, 0, 0}, 1).OnComplete([&] { ++a; });
    auto& other = GameObject::Create("U");
    Tween::Move(other.transform(), {2, 0, 0}, 1).OnComplete([&] { ++b; });
    EXPECT_EQ(Tween::Kill(*obj), 1);
    // With the second argument true the tween is finished instead of dropped: its target jumps to
    // the end value and its callback fires. Both calls return how many tweens they ended.
    EXPECT_EQ(Tween::Kill(other, true), 1);
    // Runs past the tweens' one second, so one that survived its kill would reach its end and
    // raise a.
    Run(1.5f);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);
    EXPECT_FLOAT_EQ(other.transform().position().x, 2);
    EXPECT_FLOAT_EQ(obj->transform().position().x, 0);
}

TEST_F(TweenTest, TweenDiesSilentlyWithItsTarget) {
    int done = 0;
    Tween::Scale(obj->transform(), 2, 0.5f).OnComplete([&] { ++done; });
    Tween::Delay(*obj, 0.2f, [&] { ++done; });
    Run(0.1f);
    // At 0.1 s both the scale tween and the delay are still pending, and both belong to the object
    // destroyed here.
    Destroy(*obj);
    Run(1.0f);
    EXPECT_EQ(done, 0);
    EXPECT_EQ(Tween::ActiveCount(), 0);
}

TEST_F(TweenTest, SequenceAppendsJoinsAndCallsInOrder) {
    std::vector<std::string> order;
    auto& other = GameObject::Create("U");
    Sequence seq = Tween::NewSequence(*obj);
    // Timeline: the move runs from 0 to 0.2 s with the joined move beside it until 0.1 s, the
    // interval lasts to 0.3 s, the callback fires there, and the scale runs from 0.3 to 0.4 s.
    seq.Append(Tween::MoveX(obj->transform(), 1, 0.2f).OnComplete([&] { order.push_back("move"); }))
        .Join(Tween::MoveX(other.transform(), 1, 0.1f).OnComplete([&] { order.push_back("join"); }))
        .AppendInterval(0.1f)
        .AppendCallback([&] { order.push_back("callback"); })
        .Append(Tween::Scale(obj->transform(), 2, 0.1f));
    seq.ref().OnComplete([&] { order.push_back("done"); });
    Run(0.25f);
    // The joined move comes first because it is the shorter one, although it was added second. At
    // 0.25 s the sequence is inside its interval, so the scale below is still untouched.
    EXPECT_EQ(order, (std::vector<std::string>{"join", "move"}));
    EXPECT_FLOAT_EQ(obj->transform().localScale.x, 1);
    Run(0.3f);
    EXPECT_EQ(order, (std::vector<std::string>{"join", "move", "callback", "done"}));
    EXPECT_FLOAT_EQ(obj->transform().localScale.x, 2);
}

TEST_F(TweenTest, ShakeEndsWhereItBegan) {
    obj->transform().localPosition = {1, 2, 0};
    float maxOff = 0;
    Tween::Shake(obj->transform(), Tween::ShakeKind::Position, 0.5f, {0.3f, 0.3f, 0});
    // Steps frame by frame to sample the largest offset on the way; 40 frames are about 0.67 s,
    // enough to outlast the 0.5 s shake.
    for (int i = 0; i < 40; ++i) {
        engine->Frame(1.0f / 60);
        maxOff = std::max(maxOff, Vec3::Distance(obj->transform().localPosition, {1, 2, 0}));
    }
    EXPECT_GT(maxOff, 0.05f);
    // Compared exactly: the start position has to be put back as it was, without rounding left
    // over from the offsets.
    EXPECT_EQ(obj->transform().localPosition, (Vec3{1, 2, 0}));
}

TEST_F(TweenTest, YoyoLoopsReturnToTheStart) {
    // Two loops mean one way out and one way back, 0.1 s each, so the end value is the start
    // value.
    Tween::MoveX(obj->transform(), 1, 0.1f, {.ease = Ease::Linear, .loops = 2, .loopType = LoopType::Yoyo});
    Run(0.1f);
    EXPECT_NEAR(obj->transform().position().x, 1, 0.05f);
    Run(0.2f);
    EXPECT_FLOAT_EQ(obj->transform().position().x, 0);
}
