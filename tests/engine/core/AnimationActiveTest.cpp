// Clips that show and hide objects: an object's own Active track works like any other, also while the object is hidden.
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "support/EngineFixture.h"

using namespace engine;
using P = AnimTrack::Property;

namespace {

AnimTrack ActiveKeys(std::vector<AnimTrack::Key> keys, std::string path = "") {
    AnimTrack t;
    t.path = std::move(path);
    t.property = P::Active;
    t.keys = std::move(keys);
    return t;
}

AnimTrack Slide(float toX, float at) {
    AnimTrack t;
    t.property = P::LocalPosition;
    t.keys = {{0, {0, 0, 0}}, {at, {toX, 0, 0}}};
    return t;
}

/// A hint hand as scene data makes one: hidden, with clips that show it (at once or
/// later), one that hides it, and one that shows a child instead.
class AnimationActiveTest : public testing_support::EngineFixture {
protected:
    GameObject* parent = nullptr;
    GameObject* hand = nullptr;
    GameObject* finger = nullptr;
    Animation* anim = nullptr;

    void SetUp() override {
        LoadScene([this](Scene&) {
            parent = &GameObject::Create("Holder");
            hand = &GameObject::Create("Hand", *parent);
            finger = &GameObject::Create("Finger", *hand);
            anim = &hand->AddComponent<Animation>();
            anim->playAutomatically = false;
            auto clip = [](const char* name, float length, bool loop, std::vector<AnimTrack> tracks) {
                return std::make_shared<AnimationClip>(AnimationClip{name, length, loop, std::move(tracks)});
            };
            anim->AddClip(clip("Tap", 1, true, {ActiveKeys({{0, {1, 0, 0}}}), Slide(2, 1)}));
            anim->AddClip(clip("LateTap", 1, false, {ActiveKeys({{0, {0, 0, 0}}, {0.5f, {1, 0, 0}}}), Slide(2, 1)}));
            anim->AddClip(clip("Idle", 0.1f, false, {ActiveKeys({{0, {0, 0, 0}}})}));
            anim->AddClip(clip("FingerOnly", 0.5f, false, {ActiveKeys({{0, {0, 0, 0}}, {0.25f, {1, 0, 0}}}, "Finger")}));
            anim->AddClip(clip("Still", 1, false, {Slide(2, 1)}));
            hand->SetActive(false);
        });
        Frames(1);
    }
};

}  // namespace

TEST_F(AnimationActiveTest, AHiddenObjectsOwnClipShowsItAndMovesIt) {
    struct Case {
        const char* clip;
        float hiddenUntil;  // seconds after Play the hand is still hidden (0: shown at once)
    };
    for (Case c : {Case{"Tap", 0}, Case{"LateTap", 0.5f}}) {
        SCOPED_TRACE(c.clip);
        hand->SetActive(false);
        anim->Play(c.clip);
        if (c.hiddenUntil > 0) {
            EXPECT_FALSE(hand->activeSelf()) << "hidden until the clip's key says otherwise";
            Run(c.hiddenUntil - 0.1f);
            EXPECT_FALSE(hand->activeSelf());
            Run(0.2f);
        }
        EXPECT_TRUE(hand->activeInHierarchy()) << "the clip's own Active key shows the hand";
        const float x = hand->transform().localPosition.x;
        Run(0.2f);
        EXPECT_GT(hand->transform().localPosition.x, x) << "the shown hand moves as its clip says";
    }
}

TEST_F(AnimationActiveTest, TheOwnTrackHidesTheObjectAndTheNextClipShowsItAgain) {
    anim->Play("Tap");
    Run(0.3f);
    ASSERT_TRUE(hand->activeSelf());
    anim->Play("Idle");
    EXPECT_FALSE(hand->activeSelf()) << "the rest clip hides the hand";
    Run(0.3f);
    EXPECT_FALSE(hand->activeSelf());
    EXPECT_FALSE(anim->IsPlaying()) << "the rest clip ended although its object is hidden";
    anim->Play("Tap");
    EXPECT_TRUE(hand->activeSelf()) << "the next hint shows it again";
}

TEST_F(AnimationActiveTest, AHiddenObjectWhoseClipDoesNotShowItStaysAsItIs) {
    // A clip without its own Active key does not run on a hidden object.
    anim->Play("Still");
    Run(0.5f);
    EXPECT_FALSE(hand->activeSelf());
    EXPECT_FLOAT_EQ(hand->transform().localPosition.x, 0) << "a hidden object's clip waits until it is shown";

    // Under a hidden parent the hand's own clip does not fight the parent.
    parent->SetActive(false);
    anim->Play("LateTap");
    Run(0.8f);
    EXPECT_FALSE(hand->activeSelf()) << "the clip waits with its hidden parent";

    // A track for a child is an ordinary track: it runs while the hand is shown.
    parent->SetActive(true);
    hand->SetActive(true);
    anim->Play("FingerOnly");
    EXPECT_FALSE(finger->activeSelf());
    Run(0.4f);
    EXPECT_TRUE(finger->activeSelf());
    EXPECT_TRUE(hand->activeSelf());
}
