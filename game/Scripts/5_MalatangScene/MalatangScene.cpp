// The malatang station: water, sauce and chilli into the pot, the stove lit, vegetables dropped in, the soup stirred and served in a bowl.
#include "game/Scripts/5_MalatangScene/MalatangScene.h"

#include <string>

#include <spdlog/spdlog.h>

#include "engine/anim/Animation.h"
#include "engine/core/Resources.h"
#include "engine/tween/Tween.h"
#include "game/Scripts/5_MalatangScene/MalatangButtonScript.h"
#include "game/Scripts/5_MalatangScene/MalatangDrag.h"
#include "game/Scripts/5_MalatangScene/MalatangSteps.h"
#include "game/Scripts/SceneNames.h"
#include "game/Scripts/StationFrame/StationMoves.h"
#include "game/Scripts/Utils/SoundManager.h"

namespace sizzle {

using namespace engine;
using namespace moves;

namespace {

// Lets callers address an object's parts by position without checking first: a null parent or too
// few children gives null. Child(jar, 2), for example, is the lid, or null on a jar with two
// children.
GameObject* Child(GameObject* o, int index) {
    if (!o || index >= o->transform().childCount()) return nullptr;
    return &o->transform().GetChild(index)->gameObject();
}

ParticleSystem* Effect(GameObject* o) { return o ? o->GetComponentInChildren<ParticleSystem>(true) : nullptr; }

// Accepts null, so a station without this effect goes through the same sequence silently.
void PlayEffect(ParticleSystem* effect) {
    if (effect) effect->Play();
}
void StopEffect(ParticleSystem* effect) {
    if (effect) effect->Stop();
}

/// Plays the object's default clip and returns its length (0 without one).
float PlayDefault(GameObject* o) {
    // The 0 matters to callers that wait on the result: with no object, component or default clip,
    // the wait is for zero seconds and the sequence carries on.
    auto* anim = o ? o->GetComponent<Animation>() : nullptr;
    if (!anim || anim->defaultClip.empty()) return 0;
    anim->Play(anim->defaultClip);
    return anim->ClipLength(anim->defaultClip);
}

SoundManager* Sounds() { return SoundManager::instance.Get(); }

// Takes a pointer to the SoundManager member rather than a clip, so the check for a missing
// manager is made here, before the clip is read. It shares its name with the particle lookup
// above; the argument type picks between them.
void Effect(AudioClipPtr SoundManager::*clip) {
    if (SoundManager* sm = Sounds()) sm->PlayEffect(sm->*clip);
}

/// A sprite's tint faded to `to` in `seconds`.
TweenRef FadeTo(SpriteRenderer& sr, Color to, float seconds) {
    // Both callbacks hold the Ref instead of the sprite's address, because the tween can outlast
    // the sprite. Once the sprite is gone the getter answers white and the setter does nothing.
    Ref<SpriteRenderer> ref(&sr);
    return Tween::Colour(
        sr, [ref] { return ref ? ref->color : Color::White(); },
        [ref](Color c) {
            if (ref) ref->color = c;
        },
        to, seconds, kLinear);
}

}  // namespace

MalatangScene::MalatangScene() { frame.UseSteps(MalatangSteps()); }

void MalatangScene::Start() {
    frame.StartScene(scenes::MalatangScene);
    if (NextBtn) NextBtn->SetActive(false);
    frame.HidePanels();
    if (SpoonObj) SpoonObj->SetActive(false);
    StartRoutine(Opening());
}

// Phases index the opening row, so this belongs to the time before FireLoop enters the vegetables.
// The component check keeps an object from carrying two tap tools, which would run its routine
// twice.
void MalatangScene::OfferTap(GameObject& object, int phase) {
    frame.EnterPhase(phase);
    if (!object.GetComponent<MalatangButtonScript>()) object.AddComponent<MalatangButtonScript>();
}

Routine MalatangScene::BringIn(GameObject* object, Vec3 to, int phase) {
    if (!object) {
        spdlog::error("Malatang station misses a work-area object for its phase {}; skipping it", phase);
        co_return;
    }
    // The tap is offered only after the move has finished, so an object cannot be used while it is
    // still sliding in.
    co_await Tween::Move(object->transform(), to, 1, kOutElastic).Done();
    OfferTap(*object, phase);
}

Routine MalatangScene::Opening() {
    co_await WaitSeconds{1};
    co_await BringIn(WagerJug.Get(), jugIn, kJugPhase);
}

// ---- Water ----

void MalatangScene::JugTapped() { StartRoutine(Water()); }

// Each awaited move has to end before the next begins. Apart from the water clip this takes 1 + 1
// + 1.2 + 1 = 4.2 s; with a 2 s clip the jar would start moving in after 6.2 s.
Routine MalatangScene::Water() {
    GameObject* jug = WagerJug.Get();
    if (!jug) co_return;
    co_await Tween::Rotate(jug->transform(), 98.943f, 1, kLinear).Done();
    Effect(&SoundManager::CandyWater);
    ParticleSystem* pour = Effect(Child(jug, 0));
    PlayEffect(pour);
    co_await WaitSeconds{1};
    // PlayDefault starts the water rising and its length becomes the wait, so the jug keeps
    // pouring until the layer's clip has ended.
    co_await WaitSeconds{PlayDefault(WaterLayer.Get())};
    StopEffect(pour);
    co_await Tween::Rotate(jug->transform(), 0, 1, {.ease = Ease::Linear, .delay = 0.2f}).Done();
    co_await Tween::Move(jug->transform(), jugOut, 1, kInElastic).Done();
    co_await BringIn(JarObj.Get(), jarIn, kJarPhase);
}

// ---- Sauce ----

void MalatangScene::JarTapped() { StartRoutine(Sauce()); }

Routine MalatangScene::Sauce() {
    GameObject* jar = JarObj.Get();
    if (!jar) co_return;
    if (GameObject* lid = Child(jar, 2)) {
        // The fade is not awaited: it runs beside the one-second lift below, so the lid is
        // transparent when it reaches the top.
        if (auto* sr = lid->GetComponent<SpriteRenderer>()) FadeTo(*sr, {1, 1, 1, 0}, 1);
        co_await Tween::LocalMove(lid->transform(), {0, 2.5f, 0}, 1, kLinear).Done();
    }
    co_await Tween::Rotate(jar->transform(), 180, 1, kLinear).Done();
    // From here two timelines run side by side. The stream below slides for 2 s and then stops the
    // particles, while SauceRoutine waits 0.5 + 2 = 2.5 s before turning the jar back. The pour
    // therefore ends half a second before the jar moves; keep that margin when changing either
    // time.
    StartRoutine(SauceRoutine());
    PlayEffect(SauceParticles.Get());
    if (GameObject* stream = Child(jar, 0)) {
        Ref<ParticleSystem> particles = SauceParticles;
        Tween::LocalMove(stream->transform(), {0, 2.78f, 0}, 2, kLinear).OnComplete([particles] {
            StopEffect(particles.Get());
        });
    }
}

Routine MalatangScene::SauceRoutine() {
    GameObject* jar = JarObj.Get();
    co_await WaitSeconds{0.5f};
    Effect(&SoundManager::SauceJarSound);
    PlayDefault(SauceLayer.Get());
    co_await WaitSeconds{2};
    if (!jar) co_return;
    co_await Tween::Rotate(jar->transform(), 0, 1, kLinear).Done();
    co_await Tween::Move(jar->transform(), jarOut, 1, kInElastic).Done();
    co_await BringIn(ChilliObj.Get(), chilliIn, kChilliPhase);
}

// ---- Chilli ----

void MalatangScene::ChilliTapped() { StartRoutine(Chilli()); }

Routine MalatangScene::Chilli() {
    GameObject* shaker = ChilliObj.Get();
    if (!shaker) co_return;
    co_await Tween::Rotate(shaker->transform(), 180, 1, kLinear).Done();
    Effect(&SoundManager::ChilliSound);
    PlayEffect(ChiliParticles.Get());
    co_await WaitSeconds{1};
    StopEffect(ChiliParticles.Get());
    co_await Tween::Rotate(shaker->transform(), 0, 1, kLinear).Done();
    co_await Tween::Move(shaker->transform(), chilliOut, 1, kInElastic).Done();
    // The knob is offered where it stands, without BringIn, since it has no way in to travel.
    if (GameObject* knob = StoveBtn.Get())
        OfferTap(*knob, kStovePhase);
    else
        spdlog::error("Malatang station has no stove knob; the stove cannot be lit");
}

// ---- The stove ----

void MalatangScene::StoveBtnOn() {
    PlayDefault(StoveBtn.Get());
    StartRoutine(StoveLighting());
}

Routine MalatangScene::StoveLighting() {
    co_await WaitSeconds{1};
    if (SoundManager* sm = Sounds()) sm->SingleLoopSoundEffect(sm->StoveLightingSound);
    // The length of the lighting clip is handed to FireLoop as its wait, so the burning loop takes
    // over when the lighting ends, or at once if there is no clip.
    float lighting = PlayDefault(StoveFire.Get());
    co_await FireLoop(lighting);
}

// Starts two separate sound loops, the fire and the boiling water; SpoonBack has to stop both.
// Entering the vegetable step at the end is what makes VegesBtnPress accept presses.
Routine MalatangScene::FireLoop(float wait) {
    co_await WaitSeconds{wait};
    if (SoundManager* sm = Sounds()) sm->PlayLoop(sm->StoveFireSound);
    PlayClip(StoveFire.Get(), "StoveFireAnimLoop");
    PlayEffect(SmokeEffect.Get());
    PlayEffect(BubbleEffect.Get());
    if (SoundManager* sm = Sounds()) sm->Play2Loop(sm->BoilingWaterSound);
    // The vegetables: the row's slide target (-573), its hint and its panel.
    frame.EnterStep(kVegesStep);
    frame.OpenStep();
}

// ---- Vegetables ----

void MalatangScene::VegesBtnPress(int VegesNumber) {
    if (frame.step() != kVegesStep) {
        spdlog::warn("Vegetable press {} while not on the vegetables; ignored", VegesNumber);
        return;
    }
    Effect(&SoundManager::LevelsBtnSound);
    frame.PlayHint(frame.Step().hint, frame.Step().HintRestClip());
    // The number indexes two lists that are filled separately, so it must fit both. The row's
    // variants start at 0, so its seven buttons send 0 to 6.
    if (VegesNumber < 0 || VegesNumber >= static_cast<int>(buttonDataArray.size()) ||
        VegesNumber >= static_cast<int>(Veges.size())) {
        spdlog::error("Vegetable button {} has no record or template ({} records, {} templates); nothing dropped",
                      VegesNumber, buttonDataArray.size(), Veges.size());
        return;
    }
    VegesButtonData& record = buttonDataArray[VegesNumber];
    // A used-up vegetable still gives its sound and hint, but returns before the template is
    // called, so nothing is made and the count never goes below zero.
    if (record.currentCount <= 0) return;

    GameObject& vege = Veges[VegesNumber]();
    vege.transform().SetPosition(vegeDropAt);
    vege.transform().SetRotation(0);
    StartRoutine(VegeLanding());

    record.currentCount -= 1;
    frame.TriedVariant(VegesNumber);
    // The label shows what is left: a record at 5 of 5 reads "4/5" after one press.
    if (Text* label = record.counterText.Get())
        label->text = std::to_string(record.currentCount) + "/" + std::to_string(record.maxCount);
    // MalatangDrag fades the sprites in this list while stirring, so a vegetable has to be entered
    // here to melt into the soup.
    if (auto* sr = vege.GetComponentInChildren<SpriteRenderer>(true)) GeneratedVeges.emplace_back(sr);
    if (NextBtn) NextBtn->SetActive(true);
}

Routine MalatangScene::VegeLanding() {
    // Each press has its own landing, so quick presses splash one after the other.
    co_await WaitSeconds{0.7f};
    HapticPulse();
    Effect(&SoundManager::VegeMoveInWaterSound);
}

// ---- Next ----

void MalatangScene::NextBtnPress() {
    // Set once the hand-over begins, so a second press cannot hand the bowl over again.
    if (leaving_) return;
    frame.NextFeedback();
    if (frame.Advance()) {
        SpoonObjShow();
        return;
    }
    // The bowl is checked before leaving_ is set, so a missing bowl leaves Next working.
    GameObject* bowl = MalatangBowl.Get();
    if (!bowl) {
        spdlog::error("Malatang station has no bowl to hand over; staying on the station");
        return;
    }
    leaving_ = true;
    frame.HandOver(*bowl, scenes::MalatangScene, 0, "Next");
}

// ---- The spoon ----

void MalatangScene::SpoonObjShow() {
    // Only the bubbles stop here; the smoke, the fire and the boiling sound last until SpoonBack.
    StopEffect(BubbleEffect.Get());
    StartRoutine(SpoonIn());
}

Routine MalatangScene::SpoonIn() {
    GameObject* spoon = SpoonObj.Get();
    if (!spoon) {
        spdlog::error("Malatang station has no spoon; the soup is served unstirred");
        // Goes straight to the end of the stirring, so the player still reaches the bowl.
        SpoonBack();
        co_return;
    }
    spoon->SetActive(true);
    if (auto* sr = spoon->GetComponent<SpriteRenderer>()) FadeTo(*sr, Color::White(), 1);
    // The spoon settles on MalatangDrag's rail: y equals kHeight and x 0.4 lies between kLeft and
    // kRight. Change them together, or the spoon jumps when the drag begins. The tool is attached
    // only after this move, so the two do not fight over the position.
    co_await Tween::LocalMove(spoon->transform(), {0.4f, 3.84f, 0}, 1, kLinear).Done();
    frame.EnterPhase(kSpoonPhase);
    if (!spoon->GetComponent<MalatangDrag>()) spoon->AddComponent<MalatangDrag>();
}

// Reached from MalatangDrag when the water is used up, or from SpoonIn without a spoon. It undoes
// what StoveLighting and FireLoop started, then leaves the timed moves to Clearing.
void MalatangScene::SpoonBack() {
    frame.EndPhase();
    if (SoundManager* sm = Sounds()) sm->StopLoop();
    PlayClip(StoveFire.Get(), "StoveFireOffAnim");
    Effect(&SoundManager::StoveBtnSound);
    PlayClip(StoveBtn.Get(), "StoveBtnOff");
    if (SoundManager* sm = Sounds()) sm->Stop2Loop();
    StopEffect(SmokeEffect.Get());
    StartRoutine(Clearing());
}

Routine MalatangScene::Clearing() {
    if (GameObject* spoon = SpoonObj.Get()) {
        if (auto* sr = spoon->GetComponent<SpriteRenderer>()) FadeTo(*sr, {1, 1, 1, 0}, 1);
        // The spoon rises from wherever the stirring left it: let go at x 1.5, it goes to (1.5,
        // 6.58).
        Vec3 at = spoon->transform().localPosition;
        co_await Tween::LocalMove(spoon->transform(), {at.x, 6.58f, 0}, 1, kLinear).Done();
    }
    // Spoon, stove and bowl move one after the other, a second each. A missing one is passed over
    // and the bowl panel still opens.
    if (GameObject* stove = Stove.Get()) co_await Tween::Move(stove->transform(), stoveAway, 1, kLinear).Done();
    if (GameObject* bowl = MalatangBowl.Get()) co_await Tween::Move(bowl->transform(), bowlIn, 1, kOutElastic).Done();
    // The bowl colours: the row's slide target (-405), its hint and its panel.
    frame.EnterStep(kBowlStep);
    frame.OpenStep();
}

// ---- Bowl colour ----

void MalatangScene::BowlColorBtns(int bowlColorsNum) {
    if (frame.step() != kBowlStep) {
        spdlog::warn("Bowl colour {} pressed before the bowl is in; ignored", bowlColorsNum);
        return;
    }
    frame.BeginVariantPress(bowlColorsNum);
    GameObject* bowl = MalatangBowl.Get();
    if (!bowl) return;
    // One number picks both halves, so back and front match: colour 3 loads "BowlBack3" and
    // "BowlFront3" from the bowl folder.
    std::string n = std::to_string(bowlColorsNum);
    if (auto* back = bowl->GetComponent<SpriteRenderer>())
        back->sprite = Resources::LoadSprite(frame.Step().variantPath + n);
    if (GameObject* front = Child(bowl, 1))
        if (auto* sr = front->GetComponent<SpriteRenderer>()) sr->sprite = Resources::LoadSprite(kBowlFrontPath + n);
    // The bowl's own clip is the placement; its wait gives the bowl buttons back.
    frame.Place(bowl->GetComponent<Animation>());
}

void MalatangScene::MoveRight() { frame.MoveRight(); }
void MalatangScene::MoveLeft() { frame.MoveLeft(); }

}  // namespace sizzle
