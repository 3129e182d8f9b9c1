// The stream effects: flash pauses and looks, blinking, and the streamer's tap reaction.
#include <vector>

#include "tests/game/chat/StreamerSceneFixture.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "game/Scripts/1_LIveScreen/CameraFlash.h"
#include "game/Scripts/1_LIveScreen/CharacterDetect.h"
#include "game/Scripts/Utils/BlinkEffect.h"
#include "engine/core/Log.h"

using namespace engine;
using namespace sizzle;

namespace {

// Watches the effects from outside, through object state and the sound log, while advancing frames
// by hand. The helpers read fx and rig, which describe the scene started last, so a scene must be
// started before they are used.
class StreamEffectsTest : public chat_test::StreamerSceneFixture {
protected:
    StreamEffects fx;
    // Length of a frame in seconds. StartEffects and the helpers step with it, and the time
    // tolerances are written in terms of it, so change it before starting the scene.
    float dt = 0.02f;

    // Builds and seeds the effects, then lets `tune` change them before the scene's first frame,
    // so that even the first pause uses the tuned values. Returns the scaled time of the start,
    // from which first pauses are measured.
    double StartEffects(const std::function<void(StreamEffects&)>& tune = {}) {
        return StartScene([&](GameObject& c) {
            fx = BuildStreamEffects(c, rig);
            fx.flash->rng.seed(3);
            if (fx.blink) fx.blink->rng.seed(4);
            for (CharacterDetect* tap : fx.taps) tap->rng.seed(6);
            if (tune) tune(fx);
        }, dt);
    }
    // Dereferences without checking, so it can be used only while flashObject is set and carries a
    // FadeGroup. Tests that take the panel away look at it by other means.
    FadeGroup& Panel() const { return *fx.flash->flashObject->GetComponent<FadeGroup>(); }
    SpriteRenderer& Sparkle() const { return *fx.flash->sparkleFlashObject->GetComponent<SpriteRenderer>(); }
    /// Scaled times at which the white panel lit up during the next `seconds`.
    std::vector<double> FlashStarts(double seconds) {
        // Counts the change from dark to lit, so a panel that stays white for several frames gives
        // one entry. The time is that of the first frame seen lit. A panel already lit when the
        // call begins counts as a start as well.
        std::vector<double> starts;
        bool lit = false;
        for (double end = Now() + seconds; Now() < end;) {
            engine->Frame(dt);
            bool now = Panel().alpha > 0.5f;
            if (now && !lit) starts.push_back(Now());
            lit = now;
        }
        return starts;
    }
    // Press and release go into separate frames, so a tap moves the clock on by two frames. The
    // world point is converted with the main camera, which must therefore exist.
    void Tap(Vec3 world) {
        Vec3 screen = Camera::main()->WorldToScreenPoint(world);
        engine->input().Inject({InputEvent::Kind::PointerDown, 0, {screen.x, screen.y}});
        engine->Frame(dt);
        engine->input().Inject({InputEvent::Kind::PointerUp, 0, {screen.x, screen.y}});
        engine->Frame(dt);
    }
    /// The world centre of the body sprite the player sees (body 0 when nothing is stored).
    Vec3 StreamerCentre() const {
        Rect b = rig.bodies[0]->GetComponent<SpriteRenderer>()->Bounds();
        return {b.Center().x, b.Center().y, 0};
    }
};

}  // namespace

TEST_F(StreamEffectsTest, FlashPausesStayWithinTheirBounds) {
    StartEffects();
    struct Case {
        float min, max;
    };
    // The last pair has its bounds swapped: 8 and 3 must still give pauses between 3 and 8.
    for (Case c : {Case{3, 8}, Case{0.5f, 1}, Case{8, 3}}) {
        fx.flash->minInterval = c.min;
        fx.flash->maxInterval = c.max;
        float lo = std::min(c.min, c.max), hi = std::max(c.min, c.max);
        // Each extreme begins at the opposite end, so the first draw already moves them towards
        // real values.
        float seenLo = hi, seenHi = lo;
        for (int i = 0; i < 5000; ++i) {
            float p = fx.flash->NextInterval();
            ASSERT_GE(p, lo) << c.min << ".." << c.max;
            ASSERT_LE(p, hi) << c.min << ".." << c.max;
            seenLo = std::min(seenLo, p);
            seenHi = std::max(seenHi, p);
        }
        // Spread over the whole range, not stuck at one end.
        EXPECT_LT(seenLo, lo + 0.01f * (hi - lo));
        // For 3 to 8, some pause must exceed 7.95 and, by the check above, some must be below
        // 3.05. If 5000 draws are spread evenly, about 50 fall in each of these margins.
        EXPECT_GT(seenHi, hi - 0.01f * (hi - lo));
    }
    fx.flash->minInterval = fx.flash->maxInterval = 4;
    EXPECT_EQ(fx.flash->NextInterval(), 4);
}

TEST_F(StreamEffectsTest, FlashesComeThreeToEightSecondsApartNeverAtOnce) {
    // Coarser frames cover the 120 s in 3000 steps; the checks below widen by the same dt.
    dt = 0.04f;
    double start = StartEffects();
    std::vector<double> starts = FlashStarts(120);
    ASSERT_GE(starts.size(), 15u);  // 120 s at 3 to 8 s a flash
    // A full pause comes before the first flash too: the scene does not open with one.
    EXPECT_GE(starts[0] - start, 3 - 1e-6);
    EXPECT_LE(starts[0] - start, 8 + dt + 1e-6);
    // Seen a frame late at most; the pauses themselves start exactly as a flash starts.
    for (size_t i = 1; i < starts.size(); ++i) {
        EXPECT_GE(starts[i] - starts[i - 1], 3 - dt) << i;
        EXPECT_LE(starts[i] - starts[i - 1], 8 + dt) << i;
    }
    // One camera sound per flash, no more and no fewer.
    EXPECT_EQ(PlayCount("CameraSound", "effectSource"), static_cast<int>(starts.size()));
}

TEST_F(StreamEffectsTest, NextPauseStartsAsAFlashStartsNotWhenItEnds) {
    double start = StartEffects([](StreamEffects& f) {
        f.flash->minInterval = f.flash->maxInterval = 3;
        f.flash->sparkleDuration = 1;  // a long sparkle must not stretch the pause
    });
    std::vector<double> starts = FlashStarts(13);
    // Flashes fall at about 3, 6, 9 and 12 s. If the pause began after the one-second sparkle they
    // would come at 3, 7 and 11, and only three would fit.
    ASSERT_EQ(starts.size(), 4u);
    EXPECT_NEAR(starts[0] - start, 3, dt + 1e-4);
    for (size_t i = 1; i < starts.size(); ++i) EXPECT_NEAR(starts[i] - starts[i - 1], 3, dt + 1e-4) << i;
}

TEST_F(StreamEffectsTest, FlashIsBrieflyWhiteWithAFadingSparkleOfRandomSize) {
    // The panel is checked 0.08 and 0.12 s after the flash, so frames have to be much shorter than
    // that gap.
    dt = 0.01f;
    StartEffects([](StreamEffects& f) { f.flash->minInterval = f.flash->maxInterval = 1; });
    EXPECT_EQ(Panel().alpha, 0);
    EXPECT_FALSE(Sparkle().visible);
    // The window ends just after the one-second pause, so the sparkle is looked at near its start.
    // If no flash came, at() throws and the test fails.
    double flash = FlashStarts(1.05).at(0);
    EXPECT_TRUE(Sparkle().visible);
    Vec3 s = Sparkle().transform().localScale;
    EXPECT_GE(s.x, 0.6f);
    EXPECT_LE(s.x, 1.2f);
    EXPECT_EQ(s.y, s.x);
    EXPECT_EQ(s.z, 1);

    RunUntil(flash + 0.08, dt);
    EXPECT_EQ(Panel().alpha, 1);
    RunUntil(flash + 0.12, dt);
    // White at 0.08 s and gone at 0.12 s: the panel goes dark while the sparkle is still fading.
    EXPECT_EQ(Panel().alpha, 0);
    float a1 = Sparkle().color.a;
    RunUntil(flash + 0.3, dt);
    EXPECT_LT(Sparkle().color.a, a1);
    // The sparkle fades evenly over half a second. One frame past 0.3 s gives 1 - 0.31 / 0.5 =
    // 0.38.
    EXPECT_NEAR(Sparkle().color.a, 1 - 0.31f / 0.5f, 0.05f);
    RunUntil(flash + 0.55, dt);
    EXPECT_FALSE(Sparkle().visible);
    // Once hidden, the sparkle has its full colour back, with nothing left over from the fade.
    EXPECT_EQ(Sparkle().color, Color::White());
}

TEST_F(StreamEffectsTest, EachHalfOfTheFlashWorksWithoutTheOther) {
    struct Case {
        bool panel, sparkle;
    };
    for (Case c : {Case{false, true}, Case{true, false}}) {
        GameObject* panel = nullptr;
        StartEffects([&](StreamEffects& f) {
            f.flash->minInterval = f.flash->maxInterval = 1;
            // The pointer is taken before the reference is cleared, so the test can still watch
            // the panel that the effect no longer knows about.
            panel = f.flash->flashObject.Get();
            if (!c.panel) f.flash->flashObject = nullptr;
            if (!c.sparkle) f.flash->sparkleFlashObject = nullptr;
        });
        // Both cases run in one test, so sounds are counted from this point on.
        int sounds = PlayCount("CameraSound", "effectSource");
        bool lit = false, sparkled = false;
        // 60 frames of 0.02 s make 1.2 s: enough for the flash at 1 s and too short for a second
        // one at 2 s.
        for (int i = 0; i < 60; ++i) {
            engine->Frame(dt);
            lit |= panel->GetComponent<FadeGroup>()->alpha > 0.5f;
            sparkled |= GameObject::Find("CameraSparkle")->GetComponent<SpriteRenderer>()->visible;
        }
        EXPECT_EQ(lit, c.panel);
        EXPECT_EQ(sparkled, c.sparkle);
        // The sound belongs to the sparkle: a flash with just the panel is silent.
        EXPECT_EQ(PlayCount("CameraSound", "effectSource") - sounds, c.sparkle ? 1 : 0);
    }
}

TEST_F(StreamEffectsTest, PanelWithoutFadeGroupGetsOne) {
    StartEffects([](StreamEffects& f) {
        f.flash->minInterval = f.flash->maxInterval = 1;
        f.flash->flashObject = &kit::MakeRect(*GameObject::Find("Canvas"), "BarePanel", {0, 0}, {10, 10}).gameObject();
    });
    // Stops shortly after the flash at 1 s, while the panel should still be white.
    RunUntil(Now() + 1.05, dt);
    auto* group = fx.flash->flashObject->GetComponent<FadeGroup>();
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->alpha, 1);
}

TEST_F(StreamEffectsTest, TapOnTheStreamerPlaysOneReactionAndIgnoresTapsUntilItEnds) {
    StartEffects();
    ASSERT_FALSE(fx.taps.empty());
    CharacterDetect& tap = *fx.taps[0];  // body 0 is the one shown
    Animation& anim = *fx.reactions;

    Tap({StreamerCentre().x + 4.5f, 7.5f, 0});  // the room's top corner, far from the streamer
    EXPECT_FALSE(anim.IsPlaying());
    EXPECT_FALSE(tap.isPlaying);

    Tap(StreamerCentre());
    ASSERT_TRUE(anim.IsPlaying());
    EXPECT_TRUE(tap.isPlaying);
    std::string clip = anim.CurrentClip();
    EXPECT_NE(std::find(tap.animationClipNames.begin(), tap.animationClipNames.end(), clip),
              tap.animationClipNames.end());

    float before = anim.ClipTime();
    Tap(StreamerCentre());  // during the reaction: no restart
    EXPECT_EQ(anim.CurrentClip(), clip);
    // The same clip name would not reveal a restart of that clip. The clip time would, since it
    // would fall back towards zero instead of growing.
    EXPECT_GT(anim.ClipTime(), before);

    // Waits for the clip's full length plus three frames in which its end can be noticed and
    // isPlaying cleared.
    RunUntil(Now() + anim.ClipLength(clip) + 3 * dt, dt);
    EXPECT_FALSE(anim.IsPlaying());
    EXPECT_FALSE(tap.isPlaying);
    Tap(StreamerCentre());
    EXPECT_TRUE(anim.IsPlaying());
}

TEST_F(StreamEffectsTest, OnlyTheShownBodyReactsAndNothingPlaysWithoutClips) {
    // Stored before the scene is built, because the streamer is dressed from the store at that
    // time.
    store.SetInt("CharacterBodyColor", 2);
    StartEffects();
    Tap(StreamerCentre());
    int playing = 0;
    for (size_t i = 0; i < fx.taps.size(); ++i) playing += fx.taps[i]->isPlaying;
    // Bodies share the place that is tapped, so the count shows that the hidden ones stay out of
    // it.
    EXPECT_EQ(playing, 1);
    EXPECT_TRUE(fx.taps[2]->isPlaying);

    // The first reaction has to be over before the next tap; otherwise IsPlaying would still
    // report it below.
    RunUntil(Now() + 1, dt);
    fx.taps[2]->animationClipNames.clear();
    Tap(StreamerCentre());
    EXPECT_FALSE(fx.reactions->IsPlaying());
    EXPECT_FALSE(fx.taps[2]->isPlaying);
}

TEST_F(StreamEffectsTest, EyesBlinkForATenthEachWayAfterOneToFourSeconds) {
    dt = 0.01f;
    double start = StartScene([&](GameObject& c) {
        // An uneven scale set before the effects are built shows that opening the eyes restores
        // their own size and not 1.
        rig.eyes->transform().localScale = {0.8f, 0.6f, 1};
        fx = BuildStreamEffects(c, rig);
        fx.blink->rng.seed(9);
    }, dt);
    Transform& eyes = rig.eyes->transform();
    std::vector<double> closings;
    // -1 means that the current blink has not fully closed yet. It makes the closed checks run
    // once per blink, and is reset when the eyes open.
    double closedSince = -1;
    bool shut = false;
    while (Now() < start + 25) {
        engine->Frame(dt);
        Vec3 s = eyes.localScale;
        bool open = std::abs(s.y - 0.6f) < 1e-5f;
        // The first frame that is no longer open marks a closing; `shut` still holds the state of
        // the frame before.
        if (!open && !shut) closings.push_back(Now());
        if (s.y < 1e-5f && closedSince < 0) {
            closedSince = Now();
            // Fully closed: the closed scale is absolute, so x and z are 1 as well.
            EXPECT_NEAR(s.x, 1, 1e-5);
            EXPECT_NEAR(s.z, 1, 1e-5);
            EXPECT_NEAR(closedSince - closings.back(), 0.1, dt + 1e-4);
        }
        if (open && shut) {
            EXPECT_NEAR(Now() - closings.back(), 0.2, dt + 1e-4);  // close and open, 0.1 s each
            EXPECT_NEAR(s.x, 0.8f, 1e-5);
            closedSince = -1;
        }
        // Updated last, because both edge checks above compare with the previous frame.
        shut = !open;
    }
    ASSERT_GE(closings.size(), 5u);  // 25 s at 1.2 to 4.2 s a blink
    EXPECT_GE(closings[0] - start, 1 - 1e-6);
    EXPECT_LE(closings[0] - start, 4 + dt + 1e-6);
    for (size_t i = 1; i < closings.size(); ++i) {
        // The pause starts when the previous blink has opened again.
        EXPECT_GE(closings[i] - closings[i - 1], 1.2 - dt) << i;
        // A gap is the pause of 1 to 4 s plus the 0.2 s blink before it, with a frame of
        // tolerance.
        EXPECT_LE(closings[i] - closings[i - 1], 4.2 + dt) << i;
    }
}
