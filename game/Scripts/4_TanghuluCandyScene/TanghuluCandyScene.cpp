// The tanghulu station: a stick, four fruits stacked on it, sugar and water boiled to syrup, and the fruits glazed in it.
#include "game/Scripts/4_TanghuluCandyScene/TanghuluCandyScene.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <spdlog/spdlog.h>

#include "engine/anim/Animation.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "game/Scripts/4_TanghuluCandyScene/ButtonScript.h"
#include "game/Scripts/4_TanghuluCandyScene/TanghuluCandyDrag.h"
#include "game/Scripts/4_TanghuluCandyScene/TanghuluSteps.h"
#include "game/Scripts/Eating/BiteMark.h"
#include "game/Scripts/Eating/BitesHandler.h"
#include "game/Scripts/SceneNames.h"
#include "game/Scripts/StationFrame/StationMoves.h"
#include "game/Scripts/Utils/GameManager.h"
#include "game/Scripts/Utils/SoundManager.h"

namespace sizzle {

using namespace engine;
using namespace moves;

namespace {

// The fruit button's number is appended to both paths: button 2 shows CandyUnCooked2 in the hand
// and puts CookedCandy2 in the coating. The two sprite sets must therefore be numbered alike.
constexpr const char* kRawFruit = "TanghuluCandy/Fruits/CandyUnCooked";
constexpr const char* kCookedFruit = "TanghuluCandy/Fruits/CookedCandy";

Animation* AnimOf(const Ref<GameObject>& o) { return o ? o->GetComponent<Animation>() : nullptr; }

/// Plays the default clip of `anim`; returns its length (0 without one).
float PlayDefault(Animation* anim) {
    // The result feeds WaitSeconds, so a missing animation or clip gives a wait of 0 and the
    // sequence goes on.
    if (!anim || anim->defaultClip.empty()) return 0;
    anim->Play(anim->defaultClip);
    return anim->ClipLength(anim->defaultClip);
}

// The particles are looked for on the first child only. Null comes back for a missing object, no
// child or no particle system there, and the pouring routines then run without a stream.
ParticleSystem* Pourer(const Ref<GameObject>& o) {
    if (!o || o->transform().childCount() < 1) return nullptr;
    return o->transform().GetChild(0)->gameObject().GetComponent<ParticleSystem>();
}

SoundManager* Sounds() { return SoundManager::instance.Get(); }

Vec3 FingerWorld() {
    Camera* cam = Camera::main();
    Vec2 screen = Input::Position(0);
    // Depth 0 goes into the conversion. Without a main camera the finger counts as being at the
    // world origin.
    return cam ? cam->ScreenToWorldPoint({screen.x, screen.y, 0}) : Vec3{};
}

}  // namespace

TanghuluCandyScene::TanghuluCandyScene() {
    frame.UseSteps(TanghuluSteps());
}

void TanghuluCandyScene::Start() {
    maxCandyDone = false;
    frame.StartScene(scenes::TanghuluCandyScene);
    if (NextBtn) NextBtn->SetActive(false);
    frame.OpenStep();
}

void TanghuluCandyScene::MoveRight() { frame.MoveRight(); }
void TanghuluCandyScene::MoveLeft() { frame.MoveLeft(); }

void TanghuluCandyScene::StickBtnPress(int StickNum) {
    // The sprite path below comes from the current step's row, so a press arriving on another step
    // would load from that row's path.
    if (frame.step() != kStickStep) {
        spdlog::warn("Stick press while on step {}; ignored", frame.step());
        return;
    }
    frame.BeginVariantPress(StickNum);
    if (SpriteRenderer* sr = Stick.Get()) {
        sr->color = Color::White();
        sr->sprite = Resources::LoadSprite(frame.Step().variantPath + std::to_string(StickNum));
    }
    frame.Place(AnimOf(StickObj));
}

void TanghuluCandyScene::NextBtnPress() {
    frame.NextFeedback();
    // The step is read before Advance() can change it. BeginCooking() runs after it, because the
    // phases entered there belong to the cooking row.
    const bool cooking = frame.step() == kFruitStep;
    frame.Advance();
    if (cooking) BeginCooking();
}

// ---- The fruits ----

bool TanghuluCandyScene::TakesFruit() const {
    // The count closes the stick as soon as the last fruit is placed; maxCandyDone follows only at
    // the next Update().
    return frame.step() == kFruitStep && !maxCandyDone && static_cast<int>(placedCandies.size()) < maxCandyCount;
}

void TanghuluCandyScene::PointerDownPress(int SpriteNum) {
    if (GameManager::Instance().ForUI) return;
    frame.PlayHint(TanghuluSteps()[kFruitStep].hint, TanghuluSteps()[kFruitStep].HintRestClip());
    candyNumber = SpriteNum;
    // Pick() is also told whether the stick has room: with a maximum of 4, true for 0 to 3 placed
    // fruits and false at 4.
    held.Pick(Resources::LoadSprite(kRawFruit + std::to_string(SpriteNum)),
              static_cast<int>(placedCandies.size()) < maxCandyCount);
}

void TanghuluCandyScene::PointerUpPress() {
    if (GameManager::Instance().ForUI) return;
    if (held.Release()) PlaceCandy();
}

void TanghuluCandyScene::Update() {
    // While ForUI is set, the held fruit stops following the finger and a full stick is not yet
    // noticed; both resume on the first frame after it clears.
    if (GameManager::Instance().ForUI) return;
    held.Follow(FingerWorld());
    // maxCandyDone makes this run once. placedCandies stays full during the cooking, so without
    // the flag each frame would show Next again after BeginCooking() has hidden it.
    if (!maxCandyDone && static_cast<int>(placedCandies.size()) >= maxCandyCount) {
        HeldPiece::LockButtons(AllCandies, true);
        if (NextBtn) NextBtn->SetActive(true);
        maxCandyDone = true;
    }
    held.ShowTarget(TakesFruit());
}

// Turns the fruit just released into a candy on the stick. It copies position and sprite from
// DragableCandy, so it has to run right after the release, before another fruit is picked.
void TanghuluCandyScene::PlaceCandy() {
    if (static_cast<int>(placedCandies.size()) >= maxCandyCount) return;
    GameObject* stick = StickObj.Get();
    if (!CandyPrefab || !stick || !DragableCandy || !StickBottomPosition) {
        spdlog::error("Tanghulu station lacks its candy, stick or stick bottom; the fruit is not placed");
        return;
    }
    // Counted only after the checks above, so a fruit that could not be placed is not recorded as
    // tried.
    frame.TriedVariant(candyNumber);
    GameObject& candy = CandyPrefab();
    candy.transform().SetPosition(DragableCandy->transform().position());
    candy.transform().localRotation = 0;
    auto* own = candy.GetComponent<SpriteRenderer>();
    if (own) own->sprite = DragableCandy->sprite;
    const SpritePtr cooked = Resources::LoadSprite(kCookedFruit + std::to_string(candyNumber));
    if (candy.transform().childCount() > 0)
        if (auto* coating = candy.transform().GetChild(0)->gameObject().GetComponent<SpriteRenderer>())
            coating->sprite = cooked;
    // The bite area takes the glazed fruit's shape: one bite eats the whole fruit.
    if (candy.transform().childCount() > 1 && own)
        if (auto* bite = candy.transform().GetChild(1)->gameObject().GetComponent<BiteMark>()) {
            // Half the diagonal makes the circle reach the sprite's corners, and 0.05 is added as
            // a margin. A sprite of 3 by 4 has a diagonal of 5, so the radius is 2.55.
            const Vec2 size = own->DrawSize();
            bite->radius = 0.5f * std::hypot(size.x, size.y) + 0.05f;
        }

    // The first candy sits on the stick's bottom point; each later one rests on the one
    // below. The one below may still be sliding into place, so its top edge is taken
    // where it will rest, not where it is now.
    Vec3 target = StickBottomPosition->transform().position();
    // The first candy, or one without a sprite renderer, keeps the stick's bottom point as its
    // target.
    if (!placedCandies.empty() && placedCandies.back() && own) {
        GameObject& last = *placedCandies.back();
        // Bounds top minus current position is the fruit's top offset, which does not change as it
        // slides; added to the resting y it gives the resting top. With a target y of 1.0, a
        // current y of 3.0 and a top at 3.4, lastTop is 1.4. A new fruit 0.6 high then gets its
        // centre at 1.7.
        const float lastTop = candyTargets_.back().y + last.GetComponent<SpriteRenderer>()->Bounds().y +
                              last.GetComponent<SpriteRenderer>()->Bounds().h - last.transform().position().y;
        target = {target.x, lastTop + own->Bounds().h / 2, 0};
    }
    // The candy joins after the stick's two fixed children, so the first one has index 2, which is
    // where TanghuluCandyDrag starts glazing. Another fixed child would shift that index.
    candy.transform().SetParent(&stick->transform(), true);
    if (SoundManager* sm = Sounds()) sm->PlayEffect(sm->CandyPutOnStick);
    StartRoutine(CandyToStick(&candy, target));

    // The last candy placed is the first one bitten.
    if (stick->transform().childCount() > 1 && candy.transform().childCount() > 1)
        if (auto* bites = stick->transform().GetChild(1)->gameObject().GetComponent<BitesHandler>())
            bites->BitesObjects.insert(bites->BitesObjects.begin(), &candy.transform().GetChild(1)->gameObject());
    // The two lists grow together, since the next placement reads the back of both as the same
    // candy. They are extended last; done earlier, this candy would be stacked on itself.
    placedCandies.emplace_back(&candy);
    candyTargets_.push_back(target);
}

// The slide takes 0.4 seconds, and the sound and haptic pulse mark its end. The parameters are
// taken by value because the routine outlives the call that started it.
Routine TanghuluCandyScene::CandyToStick(Ref<GameObject> candy, Vec3 target) {
    if (!candy) co_return;
    co_await Tween::Move(candy->transform(), target, 0.4f, kLinear).Done();
    if (SoundManager* sm = Sounds()) sm->PlayEffect(sm->CandyHitOnStick);
    HapticPulse();
}

// ---- The cooking ----

std::vector<SpriteRenderer*> TanghuluCandyScene::StickSprites() const {
    // Child 0 is skipped, as it only marks the bottom point. Coatings are children of the candies
    // and are not collected, so fading the stick in and out leaves their alpha alone. Including
    // them would let the fade to white in PutOutStove() complete the glaze before any dragging.
    std::vector<SpriteRenderer*> out;
    if (SpriteRenderer* sr = Stick.Get()) out.push_back(sr);
    if (GameObject* stick = StickObj.Get())
        for (int i = 1; i < stick->transform().childCount(); ++i)
            if (auto* sr = stick->transform().GetChild(i)->gameObject().GetComponent<SpriteRenderer>()) out.push_back(sr);
    return out;
}

void TanghuluCandyScene::BeginCooking() {
    if (NextBtn) NextBtn->SetActive(false);
    frame.HidePanels();
    if (Stove) Stove->SetActive(true);
    // Next comes as the fourth candy is placed, while it may still be sliding to its
    // place: it lands first, or it would slide on to where the stick no longer is.
    for (auto& candy : placedCandies)
        if (candy) Tween::Kill(*candy, true);
    // The stick waits above the pot, upside down and fully transparent, while the syrup is made.
    // PutOutStove() fades it in and lowers it at the same x, from y 3.65 to 1.14.
    if (GameObject* stick = StickObj.Get()) {
        Transform& t = stick->transform();
        t.SetPosition({-0.2f, 3.65f, 0});
        t.localScale = {0.69064f, 0.69064f, 1};
        t.localRotation = 180;
        for (SpriteRenderer* sr : StickSprites()) sr->color = {1, 1, 1, 0};
    }
    StartRoutine(SugarArrives());
    spdlog::debug("Next");
}

void TanghuluCandyScene::AwaitTap(GameObject* object, int phase) {
    frame.EnterPhase(phase);
    // An object that still carries its tap script does not get a second one, so one tap cannot
    // start the same action twice. The knob passes through here twice, once for each tap.
    if (object && !object->GetComponent<ButtonScript>()) object->AddComponent<ButtonScript>();
}

// The cooking is a chain in which each routine arms a tap or starts the next: sugar arrives, tap,
// pour, jug arrives, tap, pour, knob on, knob off. A missing sugar pack ends the chain here.
Routine TanghuluCandyScene::SugarArrives() {
    if (!SugarPack) co_return;
    co_await Tween::Move(SugarPack->transform(), {-1.14f, 4.24f, 0}, 1, kOutElastic).Done();
    AwaitTap(SugarPack.Get(), kSugarPhase);
}

// The routine is started on the station, so it does not depend on the tap script that called it.
void TanghuluCandyScene::SugarTapped() { StartRoutine(PourSugar()); }

Routine TanghuluCandyScene::PourSugar() {
    if (!SugarPack) co_return;
    Transform& pack = SugarPack->transform();
    co_await Tween::Rotate(pack, -114.2f, 1, kLinear).Done();
    if (SoundManager* sm = Sounds()) sm->PlayEffect(sm->CandySuger);
    ParticleSystem* pour = Pourer(SugarPack);
    if (pour) pour->Play();
    // The stream lasts as long as the sugar layer takes to grow, 1 second. With the tilt before it
    // and the turn and exit after it, the jug sets off about 4 seconds after the tap.
    if (SugarLayer) co_await Tween::Scale(SugarLayer->transform(), Vec3{1, 1, 1}, 1, kLinear).Done();
    if (pour) pour->Stop();
    co_await Tween::Rotate(pack, 0, 1, kLinear).Done();
    co_await Tween::Move(pack, {-8.97f, 4.24f, 0}, 1, kInElastic).Done();
    StartRoutine(JugArrives());
}

Routine TanghuluCandyScene::JugArrives() {
    if (!WagerJug) co_return;
    co_await Tween::Move(WagerJug->transform(), {2.58f, 4.379175f, 0}, 1, kOutElastic).Done();
    AwaitTap(WagerJug.Get(), kWaterPhase);
}

void TanghuluCandyScene::JugTapped() { StartRoutine(PourWater()); }

Routine TanghuluCandyScene::PourWater() {
    if (!WagerJug) co_return;
    Transform& jug = WagerJug->transform();
    co_await Tween::Rotate(jug, 98.943f, 1, kLinear).Done();
    if (SoundManager* sm = Sounds()) sm->PlayEffect(sm->CandyWater);
    ParticleSystem* pour = Pourer(WagerJug);
    if (pour) pour->Play();
    co_await WaitSeconds{1};
    // The water runs for 1 second before the pot starts to fill, then for the length of the fill
    // clip. A missing layer or clip gives 0 and the pour stops at once.
    const float fill = PlayDefault(WaterLayer ? WaterLayer->gameObject().GetComponent<Animation>() : nullptr);
    co_await WaitSeconds{fill};
    if (pour) pour->Stop();
    co_await Tween::Rotate(jug, 0, 1, {.ease = Ease::Linear, .delay = 0.2f}).Done();
    co_await Tween::Move(jug, {9.61f, 4.379175f, 0}, 1, kInElastic).Done();
    AwaitTap(StoveBtn.Get(), kStoveOnPhase);
}

void TanghuluCandyScene::StoveBtnOn() { StartRoutine(LightStove()); }

Routine TanghuluCandyScene::LightStove() {
    PlayDefault(AnimOf(StoveBtn));
    co_await WaitSeconds{1};
    if (SoundManager* sm = Sounds()) sm->SingleLoopSoundEffect(sm->StoveLightingSound);
    // Not awaited: the fire carries on by itself while this routine goes on to arm the knob 2
    // seconds later, however long the lighting clip is.
    StartRoutine(FireLoop(PlayDefault(AnimOf(StoveFire))));
    co_await WaitSeconds{2};
    if (!StoveBtn) co_return;
    // ButtonScript chooses its action by the object's name, so this rename is what makes the
    // second tap put the fire out. It must come before the tap is armed, or that tap would light
    // the stove again.
    StoveBtn->name = "StoveBtnOff";
    AwaitTap(StoveBtn.Get(), kStoveOffPhase);
}

// The wait is the length of the lighting clip, so the burning loop does not cut it off.
Routine TanghuluCandyScene::FireLoop(float after) {
    co_await WaitSeconds{after};
    SoundManager* sm = Sounds();
    if (sm) sm->PlayLoop(sm->StoveFireSound);
    PlayClip(StoveFire.Get(), "StoveFireAnimLoop");
    if (SmokeEffect) SmokeEffect->Play();
    if (BubbleEffect) BubbleEffect->Play();
    // The boiling sound is started through a different call from the fire's, and PutOutStove()
    // stops only the fire's loop.
    if (sm) sm->Play2Loop(sm->BoilingWaterSound);
    // The water's tint and the sugar's fade both take 2 seconds, so the sugar is gone just as the
    // water reaches its syrup colour.
    if (SpriteRenderer* water = WaterLayer.Get())
        Tween::Colour(*water, [water] { return water->color; }, [water](Color c) { water->color = c; },
                      {0.5756726f, 0.990566f, 0.3317462f, 0.75f}, 2, kLinear);
    if (SpriteRenderer* sugar = SugarLayer.Get())
        Tween::Colour(*sugar, [sugar] { return sugar->color; }, [sugar](Color c) { sugar->color = c; }, {1, 1, 1, 0}, 2,
                      kLinear);
}

void TanghuluCandyScene::StoveBtnOff() { StartRoutine(PutOutStove()); }

Routine TanghuluCandyScene::PutOutStove() {
    Animation* knob = AnimOf(StoveBtn);
    if (knob) knob->Play("StoveBtnOff");
    // The fire goes out only once the knob has finished turning; without a knob animation the wait
    // is 0.
    co_await WaitSeconds{knob ? knob->ClipLength("StoveBtnOff") : 0};
    // Only the fire stops: the syrup, its steam and its bubbles boil on to the end.
    if (SoundManager* sm = Sounds()) sm->StopLoop();
    PlayClip(StoveFire.Get(), "StoveFireOffAnim");
    spdlog::debug("Cooked");
    // These fades are not awaited. They take 0.5 seconds and so finish during the 1-second descent
    // below.
    for (SpriteRenderer* sr : StickSprites())
        Tween::Colour(*sr, [sr] { return sr->color; }, [sr](Color c) { sr->color = c; }, Color::White(), 0.5f, kLinear);
    GameObject* stick = StickObj.Get();
    if (!stick) co_return;
    // The end height equals TanghuluCandyDrag::kSyrupY, the height of the drag rail. If the two
    // differed, the stick would jump at the first drag.
    co_await Tween::Move(stick->transform(), {-0.2f, 1.14f, 0}, 1, kOutElastic).Done();
    frame.EnterPhase(kCoatingPhase);
    // The tool is added only after the descent, because a release returns the stick to where it
    // settled and a drag during the move would compete with the tween.
    stick->AddComponent<TanghuluCandyDrag>();
    Collider* area = stick->GetComponent<Collider>();
    if (!area) area = &stick->AddComponent<Collider>();
    area->size = {1.96f, 7.65f};
}

void TanghuluCandyScene::SceneDone() {
    // A second call would start another rise and hand the stick over twice.
    if (done_) return;
    done_ = true;
    frame.EndPhase();
    StartRoutine(RiseAndHandOver());
}

Routine TanghuluCandyScene::RiseAndHandOver() {
    GameObject* stick = StickObj.Get();
    if (!stick) {
        spdlog::error("Tanghulu station has no stick to hand over; staying on the station");
        co_return;
    }
    // The handover waits for the rise, so the stick is passed on at its final position.
    co_await Tween::Move(stick->transform(), {0, 3.2f, 0}, 1, kLinear).Done();
    frame.HandOver(*stick, scenes::TanghuluCandyScene, 0, "NextScene");
}

}  // namespace sizzle
