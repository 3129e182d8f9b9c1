// The streamer's drink zone: while the straw's tip stays in it, the juice level sinks.
#include "game/Scripts/Eating/JuiceDringing.h"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "engine/anim/Animation.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "game/Ads Resources/Scripts/GameAnalytics.h"
#include "game/Art/HandArt.h"
#include "game/Scripts/1_LIveScreen/FinalLiveScreen.h"
#include "game/Scripts/DishCatalogue.h"
#include "game/Scripts/Utils/GameManager.h"
#include "game/Scripts/Utils/SoundManager.h"

namespace sizzle {

using namespace engine;

namespace {

// Averages the corners, which also gives the middle of a rotated box: (0,0), (2,0), (2,1) and
// (0,1) sum to (4,2) and give (1,0.5). No corners give zero instead of a division by zero.
Vec2 Centre(const Collider& c) {
    Vec2 sum;
    auto corners = c.WorldCorners();
    for (Vec2 p : corners) sum += p;
    return corners.empty() ? Vec2{} : sum / static_cast<float>(corners.size());
}

/// Where the hint hand's fingertip is drawn, from its middle, in world units (the hand at
/// its own size).
constexpr Vec2 kFingertip{kHandFingertip.x * kHandWorldSide, kHandFingertip.y * kHandWorldSide};

}  // namespace

void JuiceDringing::Start() {
    if (!finalLiveScreen) finalLiveScreen = Engine::Current().FindObjectOfType<FinalLiveScreen>();
}

// Searches the carried glass for the first collider tagged "Juice", the same tag the trigger
// methods react to. Null means there is no glass or no such collider.
Collider* JuiceDringing::StrawTip() const {
    GameObject* glass = finalLiveScreen ? finalLiveScreen->FinalReadyItem.Get() : nullptr;
    if (!glass) return nullptr;
    for (Collider* c : glass->GetComponentsInChildren<Collider>())
        if (c->gameObject().tag == "Juice") return c;
    return nullptr;
}

// The shift that brings the straw's tip to the middle of the zone: a zone at (1,3) and a tip at
// (0.5,1) give (0.5,2). It is zero when either collider is missing.
Vec2 JuiceDringing::LiftToMouth() const {
    const Collider* tip = StrawTip();
    const Collider* zone = gameObject().GetComponent<Collider>();
    return tip && zone ? Centre(*zone) - Centre(*tip) : Vec2{};
}

void JuiceDringing::Update() {
    FinalLiveScreen* screen = finalLiveScreen.Get();
    if (!screen || isGlassEmpty || GameManager::Instance().ForUI) return;
    // While the glass is rising or being drunk by itself, no hint is shown and no waiting time is
    // counted.
    if (helping_) {
        // The player takes the rising glass: it is theirs again.
        if (screen->ObjectInDragableState) {
            // Without this the tween would go on moving the glass against the player's finger.
            if (GameObject* glass = screen->FinalReadyItem.Get()) Tween::Kill(*glass);
            helping_ = false;
        }
        return;
    }
    // Holding or drinking sets the wait back to zero, so only an unbroken idle time of
    // kHelpAfterSeconds brings help.
    if (screen->ObjectInDragableState || juiceDrainCoroutine) {
        waited_ = 0;
        HideHint();
        return;
    }
    if (!StrawTip()) return;
    // Called on every idle frame; hintShown_ makes it build and start the clip only once until
    // HideHint clears it.
    ShowHint();
    waited_ += Time::deltaTime();
    if (waited_ >= kHelpAfterSeconds) {
        spdlog::info("The juice has waited {} s: the streamer drinks it herself", kHelpAfterSeconds);
        StartRoutine(RiseToMouth());
    }
}

void JuiceDringing::ShowHint() {
    if (hintShown_ || !finalLiveScreen) return;
    GameObject* hint = finalLiveScreen->Indication.Get();
    GameObject* glass = finalLiveScreen->FinalReadyItem.Get();
    auto* anim = hint ? hint->GetComponent<Animation>() : nullptr;
    if (!anim || !glass) return;
    // The finger takes the glass by its middle and lifts it as far as the straw must go.
    const Collider* area = glass->GetComponent<Collider>();
    const Vec2 grab = area ? Centre(*area) : glass->transform().position().xy();
    const Vec2 root = hint->transform().position().xy();
    // The clip moves "Hand" in the hint's local space, so the root is subtracted, which holds
    // while the root is neither scaled nor rotated. Subtracting the fingertip puts the finger, not
    // the hand's middle, on the glass: grab (1,2), root (0,0) and fingertip (-0.2,0.5) give
    // (1.2,1.5).
    const Vec2 from = grab - root - kFingertip, to = from + LiftToMouth();
    auto clip = std::make_shared<AnimationClip>();
    clip->name = kHintClip;
    clip->length = 1.8f;
    clip->loop = true;
    AnimTrack move{.path = "Hand", .property = AnimTrack::Property::LocalPosition};
    // The hand rests for 0.3 s, lifts for 1 s and stays up for 0.5 s.
    move.keys = {{0, {from.x, from.y, 0}}, {0.3f, {from.x, from.y, 0}}, {1.3f, {to.x, to.y, 0}}, {1.8f, {to.x, to.y, 0}}};
    AnimTrack fade{.path = "Hand", .property = AnimTrack::Property::Alpha};
    // Alpha is in the first component. The hand has faded out by 1.8 s, so its jump back to the
    // start of the loop is not seen.
    fade.keys = {{0, {0, 0, 0}}, {0.2f, {1, 0, 0}}, {1.5f, {1, 0, 0}}, {1.8f, {0, 0, 0}}};
    clip->tracks = {move, fade};
    // A clip from an earlier showing is replaced, because its keys were worked out for where the
    // glass lay then.
    std::erase_if(anim->clips, [](const AnimationClipPtr& c) { return c && c->name == kHintClip; });
    anim->AddClip(clip);
    anim->Play(kHintClip);
    hintShown_ = true;
}

void JuiceDringing::HideHint() {
    // Leaves the indication alone unless this component's own hint is playing on it.
    if (!hintShown_) return;
    hintShown_ = false;
    if (GameObject* hint = finalLiveScreen ? finalLiveScreen->Indication.Get() : nullptr)
        if (auto* anim = hint->GetComponent<Animation>()) anim->Play("IndicationIdel");
}

Routine JuiceDringing::RiseToMouth() {
    GameObject* glass = finalLiveScreen ? finalLiveScreen->FinalReadyItem.Get() : nullptr;
    if (!glass) co_return;
    helping_ = true;
    HideHint();
    // Measured before the glass moves. Glass and straw travel together, so adding the tip's shift
    // to the glass's position brings the tip to the zone.
    const Vec2 lift = LiftToMouth();
    const Vec3 at = glass->transform().position();
    // The glass rises until the straw is in the mouth and stays there; the zone then
    // drinks it as it would for a held glass, and the screen takes it back when empty.
    co_await Tween::Move(glass->transform(), {at.x + lift.x, at.y + lift.y, at.z}, kHelpRiseSeconds,
                         {.ease = Ease::InOutQuad})
        .Done();
}

// Runs for as long as the straw overlaps the zone; the juiceDrainCoroutine check keeps a second
// drain from starting beside the first.
void JuiceDringing::OnTriggerStay(Collider& other) {
    if (gameObject().name != "JuiceCollider" || other.gameObject().tag != "Juice") return;
    if (isGlassEmpty || juiceDrainCoroutine || !finalLiveScreen) return;
    finalLiveScreen->PlayLips(4);
    juiceDrainCoroutine = StartRoutine(SmoothJuiceDrain());
}

void JuiceDringing::OnTriggerExit(Collider& other) {
    if (other.gameObject().tag != "Juice") return;
    if (SoundManager* sm = SoundManager::instance.Get()) sm->StopLoop();
    // Stopping the drain leaves the juice at its present height, so the next sip goes on from
    // there.
    if (juiceDrainCoroutine) {
        StopRoutine(juiceDrainCoroutine);
        juiceDrainCoroutine = {};
    }
    // The same lips as in EatingFoodDrag: 1 while the glass is held, 0 once it is let go.
    if (!isGlassEmpty && finalLiveScreen) finalLiveScreen->PlayLips(finalLiveScreen->ObjectInDragableState ? 1 : 0);
    // Taken away from the mouth (by the player): she waits for it again.
    helping_ = false;
}

Routine JuiceDringing::SmoothJuiceDrain() {
    GameObject* glass = finalLiveScreen ? finalLiveScreen->FinalReadyItem.Get() : nullptr;
    SpriteRenderer* juice = nullptr;
    if (glass && glass->transform().childCount() > 0)
        juice = glass->transform().GetChild(0)->gameObject().GetComponent<SpriteRenderer>();
    if (!juice) {
        spdlog::warn("Drink zone found no juice to drink in the carried glass");
        juiceDrainCoroutine = {};
        co_return;
    }
    Ref<SpriteRenderer> level(juice);
    if (SoundManager* sm = SoundManager::instance.Get()) sm->PlayLoop(sm->DrinkSound);
    // The drain works on the custom size, so it starts from the drawn size to keep the picture
    // from jumping. On a later sip the flag is already set and the lowered level is kept.
    if (!juice->useCustomSize) {
        juice->size = juice->DrawSize();
        juice->useCustomSize = true;
    }
    while (level && level->size.y > 0) {
        // Scaling by the frame time makes the speed independent of the frame rate. The clamp ends
        // the loop at exactly 0: a height of 0.01 less a step of 0.02 gives 0, not -0.01.
        level->size.y = std::max(level->size.y - kDrainPerSecond * Time::deltaTime(), 0.0f);
        co_await NextFrame{};
    }
    if (!isGlassEmpty) {
        HapticPulse();
        SoundManager* sm = SoundManager::instance.Get();
        if (sm) sm->StopLoop();
        // The stage label comes from the catalogue: each row eaten in the Drink style is reported
        // as completed.
        if (GameAnalytics* analytics = GameAnalytics::instance.Get())
            for (const Dish& dish : Dishes())
                if (dish.eating.style == EatingStyle::Drink) analytics->LevelCompleted(dish.stages.eat);
        spdlog::debug("Glass Empty");
        if (sm) sm->PlayEffect(sm->CatHappySound);
        if (finalLiveScreen) finalLiveScreen->JuiceGlassBackSet();
        // From here on Update returns early, no new drain starts, and OnTriggerExit no longer
        // changes the lips.
        isGlassEmpty = true;
    }
    juiceDrainCoroutine = {};
}

}  // namespace sizzle
