// The pizza station: rolled dough, a painted sauce, cheese, the vegetable catch, two topping panels and the oven.
#include "game/Scripts/3_PizzaScene/PizzaMaking.h"

#include <algorithm>
#include <string>

#include <spdlog/spdlog.h>

#include "engine/anim/Animation.h"
#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/QuadRenderer.h"
#include "engine/store/SettingsStore.h"
#include "engine/tween/Tween.h"
#include "game/Masking/Scripts/Masking.h"
#include "game/Scripts/3_PizzaScene/PizzaMakingDrag.h"
#include "game/Scripts/3_PizzaScene/OvenTapArea.h"
#include "game/Scripts/3_PizzaScene/PizzaSteps.h"
#include "game/Scripts/SceneNames.h"
#include "game/Scripts/StationFrame/StationMoves.h"
#include "game/Scripts/StoredKeys.h"
#include "game/Scripts/Utils/GameManager.h"
#include "game/Scripts/Utils/MaskingHandler.h"
#include "game/Scripts/Utils/SoundManager.h"

namespace sizzle {

using namespace engine;
using namespace moves;

namespace {

// Runs the station as a chain of short routines. A routine brings an object in and gives it a drag
// tool; when the tool reaches its goal it calls back, for example to RollerBackMove or
// CheeseBowlRotate, and that starts the next routine. Sauce, topping and Next presses are checked
// against the frame's current step, and a press that does not belong to it is ignored with a
// warning. Update polls what has no callback: the sauce's coverage while MaskingCompleted is set,
// and taps on the oven, whose meaning depends on three flags.
std::vector<Ref<Button>>& Group(StationFrame& frame, int group) {
    if (static_cast<int>(frame.buttonGroups.size()) <= group) frame.buttonGroups.resize(group + 1);
    return frame.buttonGroups[group];
}

void Effect(AudioClipPtr SoundManager::*clip) {
    if (SoundManager* sm = SoundManager::instance.Get()) sm->PlayEffect(sm->*clip);
}

AudioClipPtr Clip(AudioClipPtr SoundManager::*clip) {
    SoundManager* sm = SoundManager::instance.Get();
    return sm ? sm->*clip : nullptr;
}

void SetActive(const Ref<GameObject>& o, bool on) {
    if (o) o->SetActive(on);
}

void SetAlpha(const Ref<SpriteRenderer>& sr, float a) {
    if (sr) sr->color = {1, 1, 1, a};
}

}  // namespace

PizzaMaking::PizzaMaking()
    : PizzaVegeButtons(Group(frame, kVegeButtons)), PizzaToppingButtons(Group(frame, kToppingButtons)) {
    frame.UseSteps(PizzaSteps());
}

void PizzaMaking::Start() {
    OvenActive = OvenActiveForClose = BakedPizzaReady = MaskingCompleted = false;
    Counter = 0;
    frame.StartScene(scenes::PizzaScene);
    frame.HidePanels();
    SetActive(NextBtn, false);
    // The three oven flags were cleared above, so this turns the oven's touch area off until
    // ToTheOven sets the first of them.
    OvenAwaitsTap();
    StartRoutine(BringTool(DoughRoller, kRollerIn, "DoughAnim"));
}

// The tool goes on only after the slide has ended, so a finger and the tween never compete for the
// object's position.
Routine PizzaMaking::BringTool(Ref<GameObject> object, Vec3 to, std::string hint) {
    if (!object) co_return;
    co_await Tween::Move(object->transform(), to, 1, kOutElastic).Done();
    PlayClip(Indication.Get(), hint);
    AttachTool(object.Get());
}

PizzaMakingDrag* PizzaMaking::AttachTool(GameObject* object) {
    if (!object) return nullptr;
    // A goal takes the object's touch area with its tool; the tray is carried twice (into
    // the oven and out of it), so a later tool brings the area back or the baked pizza
    // could never be picked up.
    if (!object->GetComponent<Collider>()) {
        auto& area = object->AddComponent<Collider>();
        if (auto* sr = object->GetComponent<SpriteRenderer>(); sr && sr->sprite) area.size = sr->sprite->WorldSize();
    }
    // The tool settles its kind in its Awake from the object's name or tag, so both must be right
    // before this call. That is why OvenTap changes the tray's tag first.
    auto& tool = object->AddComponent<PizzaMakingDrag>();
    tool.worldHint = Indication;
    switch (tool.kind()) {
        case PizzaMakingDrag::Kind::Roller: tool.dragHintClip = "DoughAnim"; break;
        case PizzaMakingDrag::Kind::Spoon: tool.dragHintClip = "SauceAnim"; break;
        case PizzaMakingDrag::Kind::CheeseBowl: tool.dragHintClip = "CheeseAnim"; break;
        case PizzaMakingDrag::Kind::RawTray: tool.dragHintClip = "PizzaIndicaiton"; break;
        case PizzaMakingDrag::Kind::BakedTray: tool.dragHintClip = "PizzaOutAnim"; break;
        case PizzaMakingDrag::Kind::None: break;
    }
    return &tool;
}

void PizzaMaking::RollerBackMove() { StartRoutine(RollerBack()); }

Routine PizzaMaking::RollerBack() {
    if (DoughRoller) co_await Tween::Move(DoughRoller->transform(), kRollerOut, 1, kInElastic).Done();
    // The step is entered only once the roller is out of the way; until then SaucesBtnPress
    // refuses every press.
    frame.EnterStep(kSauceStep);
    frame.OpenStep();
}

// ---- Sauce ----

MaskingHandler* PizzaMaking::Coverage() const { return SauceLayer ? SauceLayer->GetComponent<MaskingHandler>() : nullptr; }

void PizzaMaking::RemoveSpoonTool() {
    if (!SauceSpoon) return;
    // The spoon keeps its touch area: a later sauce gives it a new tool.
    if (auto* tool = SauceSpoon->GetComponent<PizzaMakingDrag>()) Destroy(*tool);
}

// Each accepted press starts the sauce over, whatever state the last one was in: the finished
// layer turns clear, the canvas is initialised again, and the bowl and spoon go back to their
// starting places. The number is the suffix of the pictures, so 2 loads BowlInnerLayer2 and
// BowlFront2.
void PizzaMaking::SaucesBtnPress(int SaucesBtnNum) {
    if (frame.step() != kSauceStep) {
        spdlog::warn("Sauce {} pressed away from the sauce step; ignored", SaucesBtnNum);
        return;
    }
    frame.PressFeedback();
    SouceLayerNumber = SaucesBtnNum;
    frame.LockForPlacement();
    frame.TriedVariant(SaucesBtnNum);
    const std::string n = std::to_string(SaucesBtnNum);
    if (SauceInBowl) SauceInBowl->sprite = Resources::LoadSprite("3_Pizza/Sauces/BowlInnerLayer" + n);
    if (BowlFront) BowlFront->sprite = Resources::LoadSprite("3_Pizza/Sauces/BowlFront" + n);
    SpritePtr sauce = Resources::LoadSprite(PizzaSteps()[kSauceStep].variantPath + n);
    if (SpoonLayer) SpoonLayer->sprite = sauce;
    SetAlpha(FinalSauce, 0);

    // The last sauce may have left a report below -30. Without this reset the next Update would
    // take the new sauce for finished before it was painted.
    if (MaskingHandler* coverage = Coverage()) coverage->value = kSauceFresh;
    // True means that painting is under way, not that it is over: Update looks at the coverage
    // only while this is set, and SauceDone clears it.
    MaskingCompleted = true;
    // Next stays hidden until SauceGoesAway shows it, so a newly chosen sauce cannot be confirmed
    // unpainted.
    SetActive(NextBtn, false);
    SetActive(SauceLayer, true);
    if (auto* canvas = SauceLayer ? SauceLayer->GetComponent<Masking>() : nullptr) {
        auto* quad = SauceLayer->GetComponent<QuadRenderer>();
        if (quad && quad->material && sauce) quad->material->SetTexture(canvas->targetTexture, sauce->texture);
        canvas->InitializeEverything();
    }

    // Whatever the last sauce was doing stops: its bowl and spoon start from rest.
    if (sauce_) StopRoutine(sauce_);
    RemoveSpoonTool();
    if (SauceBowl) {
        // A tween still running would drag the bowl away from the position set on the next line,
        // so it is killed first.
        Tween::Kill(*SauceBowl);
        SauceBowl->transform().SetPosition(kBowlAway);
        if (auto* anim = SauceBowl->GetComponent<Animation>()) anim->Stop();
    }
    SetAlpha(SpoonLayer, 0);
    if (SauceSpoon) {
        Tween::Kill(*SauceSpoon);
        SauceSpoon->transform().localRotation = {};
        // The spoon is a child of the bowl, so its rest is a local position and holds wherever the
        // bowl travels.
        SauceSpoon->transform().localPosition = kSpoonRest;
    }
    sauce_ = StartRoutine(SauceComesIn());
    if (SauceProgress) {
        // The fade begun by SauceDone may still be running, and its completion would hide the ring
        // in the middle of the new painting. The colour is restored because that fade takes the
        // alpha down to 0.
        Tween::Kill(*SauceProgress);
        SauceProgress->color = Color::White();
        SauceProgress->gameObject().SetActive(true);
    }
    ShowSauceProgress();
}

// Maps the canvas report from 100 (fresh) down to -30 (done) onto 0 to 1: a report of 35 gives
// (100 - 35) / 130 = 0.5, and anything below -30 is clamped to 1. With no canvas, or with the
// layer switched off, the flag alone decides: 0 while painting, 1 otherwise.
float PizzaMaking::SauceShare() const {
    auto* canvas = SauceLayer ? SauceLayer->GetComponent<Masking>() : nullptr;
    if (!canvas || !SauceLayer->activeInHierarchy()) return MaskingCompleted ? 0.0f : 1.0f;
    return std::clamp((kSauceFresh - canvas->CountCoverage()) / (kSauceFresh - kSauceDoneBelow), 0.0f, 1.0f);
}

void PizzaMaking::ShowSauceProgress() {
    SpriteRenderer* ring = SauceProgress.Get();
    if (!ring) return;
    // Full only once the sauce is done: the count of the canvas may run a few stamps
    // ahead of its last report, which decides.
    const int top = MaskingCompleted ? kSauceRingSteps - 1 : kSauceRingSteps;
    // The cast rounds down, so a ring step appears only once it has been fully earned.
    const int n = std::min(top, static_cast<int>(SauceShare() * kSauceRingSteps));
    // Update calls this each frame while painting; the sprite is loaded only when the step has
    // changed or the ring has no picture yet.
    if (n == sauceRingShown_ && ring->sprite) return;
    ring->sprite = Resources::LoadSprite("3_Pizza/SauceRing" + std::to_string(n));
    sauceRingShown_ = n;
}

Routine PizzaMaking::SauceComesIn() {
    if (!SauceBowl) co_return;
    co_await Tween::Move(SauceBowl->transform(), kBowlIn, 1, kOutElastic).Done();
    Effect(&SoundManager::PizzaSauceSpoonBowlSound);
    auto* anim = SauceBowl->GetComponent<Animation>();
    if (anim) anim->Play("SauceSpoonAnim");
    // Awaited here rather than started on its own, so the whole entrance stays one sequence under
    // sauce_. A bowl without an animation gives a wait of 0.
    co_await SpoonDrag(anim ? anim->ClipLength("SauceSpoonAnim") : 0);
}

// The wait is the length of the bowl's clip, so the spoon cannot be picked up before the clip has
// had time to play through.
Routine PizzaMaking::SpoonDrag(float timeDelay) {
    co_await WaitSeconds{timeDelay};
    if (SauceBowl)
        if (auto* anim = SauceBowl->GetComponent<Animation>()) anim->Stop();
    PlayClip(Indication.Get(), "SauceAnim");
    AttachTool(SauceSpoon.Get());
}

void PizzaMaking::Update() {
    // The sauce is checked every frame, also while a popup covers the scene.
    if (MaskingCompleted) {
        // The comparison is strict: at exactly -30 the share is already 1 but painting goes on,
        // and the ring stays one step short of full.
        if (MaskingHandler* coverage = Coverage(); coverage && coverage->value < kSauceDoneBelow)
            SauceDone();
        else
            ShowSauceProgress();
    }
    // This return must stay below the sauce check: ForUI holds back oven taps, not the painting.
    if (GameManager::Instance().ForUI || !Input::PointerDown(0)) return;
    if (Camera* cam = Camera::main()) {
        Vec2 screen = Input::Position(0);
        OvenTap(cam->ScreenToWorldPoint({screen.x, screen.y, 0}).xy());
    }
}

void PizzaMaking::SauceDone() {
    HapticPulse();
    if (FinalSauce) {
        // The finished picture is made visible before the painted layer is switched off, so the
        // dough is not left bare in between.
        FinalSauce->sprite = Resources::LoadSprite(PizzaSteps()[kSauceStep].variantPath + std::to_string(SouceLayerNumber));
        SetAlpha(FinalSauce, 1);
    }
    SetActive(SauceLayer, false);
    RemoveSpoonTool();
    // Cleared before the ring is refreshed: with the flag down and the layer off, SauceShare gives
    // 1 and the cap of one step below full is lifted.
    MaskingCompleted = false;
    // The ring shows itself full a moment, then fades.
    ShowSauceProgress();
    if (SpriteRenderer* ring = SauceProgress.Get()) {
        Tween::Kill(*ring);
        // The ring stays full for 0.5 s and fades over 0.4 s, and only then is its object switched
        // off.
        Tween::Colour(*ring, [ring] { return ring->color; }, [ring](Color c) { ring->color = c; }, Color{1, 1, 1, 0}, 0.4f,
                      {.ease = Ease::Linear, .delay = 0.5f})
            .OnComplete([ring] { ring->gameObject().SetActive(false); });
    }
    // The bowl leaves from wherever it is, even if it was still coming in.
    if (sauce_) StopRoutine(sauce_);
    if (SauceBowl) {
        Tween::Kill(*SauceBowl);
        if (auto* anim = SauceBowl->GetComponent<Animation>()) anim->Stop();
    }
    sauce_ = StartRoutine(SauceGoesAway());
}

Routine PizzaMaking::SauceGoesAway() {
    // The spoon returns to its place in the bowl first, because as a child it then leaves with it.
    // Next appears after both moves, about 0.9 s in total, so it cannot be pressed while they are
    // still leaving.
    if (SauceSpoon) co_await Tween::LocalMove(SauceSpoon->transform(), kSpoonRest, 0.5f, kLinear).Done();
    if (SauceBowl) co_await Tween::Move(SauceBowl->transform(), kBowlAway, 0.4f, kLinear).Done();
    SetActive(NextBtn, true);
}

// ---- Next, cheese and the catch game ----

void PizzaMaking::NextBtnPress() {
    // Kept from before Advance, which moves the frame on, so the branches below go by the step
    // just confirmed. The vegetable step starts no routine here.
    const int step = frame.step();
    if (step != kSauceStep && step != kVegeToppingStep && step != kToppingStep) {
        spdlog::warn("Pizza Next on step {}, which has nothing to confirm; ignored", step);
        return;
    }
    frame.NextFeedback();
    frame.Advance();
    if (step == kToppingStep)
        StartRoutine(ToTheOven());
    else if (step == kSauceStep)
        StartRoutine(BringTool(CheeseBowl, kCheeseIn, "CheeseAnim"));
}

void PizzaMaking::CheeseBowlRotate() { StartRoutine(Sprinkle()); }

Routine PizzaMaking::Sprinkle() {
    if (!CheeseBowl) co_return;
    Transform& bowl = CheeseBowl->transform();
    // The order is tilt, pour, tilt back, leave: 0.5 s, then 2.5 s for the layer to grow including
    // its delay, then 0.5 s and 1 s, so the popup comes about 4.5 s after the goal.
    co_await Tween::Rotate(bowl, 120, 0.5f, kLinear).Done();
    Effect(&SoundManager::PizzaCheeseSound);
    if (CheeseParticles) CheeseParticles->Play();
    // Not awaited: the cheese in the bowl shrinks while the layer on the dough grows.
    if (bowl.childCount() > 0) Tween::Scale(*bowl.GetChild(0), 0.0f, 2, kLinear);
    if (CheeseLayerOnDough) {
        TweenOptions grow = kLinear;
        grow.delay = 0.5f;
        co_await Tween::Scale(CheeseLayerOnDough->transform(), Vec3{1, 1, 1}, 2, grow).Done();
    }
    if (CheeseParticles) CheeseParticles->Stop();
    co_await Tween::Rotate(bowl, 0, 0.5f, kLinear).Done();
    co_await Tween::Move(bowl, kCheeseAway, 1, kOutElastic).Done();
    // The step is entered without OpenStep; the instruction popup takes over, and ReadyBtn opens
    // the game from there.
    frame.EnterStep(kMiniGameStep);
    SetActive(MiniGameInstructionPopup, true);
}

void PizzaMaking::ReadyBtn() {
    StationFrame::Feedback(Clip(&SoundManager::NormalBtnSound), false);
    SetActive(MiniGameInstructionPopup, false);
    SetActive(MiniGameBg, true);
    SetActive(MiniGamePanal, true);
    SetActive(StationTitle, false);
    StartRoutine(CatchGamePicture());
}

Routine PizzaMaking::CatchGamePicture() {
    // Once a few vegetables are on their way down.
    co_await WaitSeconds{2};
    StationFrame::PictureMoment(std::string(scenes::PizzaScene) + "-CatchGame");
}

void PizzaMaking::MiniGameCompletePoupShow() { StartRoutine(FinalPoupShowDelay()); }

Routine PizzaMaking::FinalPoupShowDelay() {
    co_await WaitSeconds{1.5f};
    HapticPulse();
    // These three lines reverse what ReadyBtn switched, so a change to one list belongs in the
    // other as well.
    SetActive(MiniGameBg, false);
    SetActive(MiniGamePanal, false);
    SetActive(StationTitle, true);
    SetActive(MiniGameCompletePopup, true);
}

void PizzaMaking::OkBtnPress() {
    Effect(&SoundManager::NormalBtnSound);
    SetActive(MiniGameCompletePopup, false);
    // Until OK is pressed the station is still on the catch game's step, and PressList refuses
    // vegetable toppings.
    frame.EnterStep(kVegeToppingStep);
    frame.OpenStep();
}

// ---- Toppings ----

void PizzaMaking::PressList(int step, int variant, std::vector<Ref<GameObject>>& list) {
    if (frame.step() != step) {
        spdlog::warn("Pizza press for step {} while on step {}; ignored", step, frame.step());
        return;
    }
    // Variants count from 0: with 4 entries, 0 to 3 pass. Both checks come before
    // BeginVariantPress, so a refused press changes nothing in the frame.
    if (variant < 0 || variant >= static_cast<int>(list.size()) || !list[variant]) {
        spdlog::warn("Pizza step {} has no variant {}; ignored", step, variant);
        return;
    }
    frame.BeginVariantPress(variant);
    // Only the chosen entry stays active, so a second choice replaces the first instead of lying
    // on top of it.
    for (int i = 0; i < static_cast<int>(list.size()); ++i) SetActive(list[i], i == variant);
    frame.Place(list[variant]->GetComponent<Animation>());
}

void PizzaMaking::VegesToppingBtnPress(int VegesBtnNum) { PressList(kVegeToppingStep, VegesBtnNum, VegetableToppings); }
void PizzaMaking::ToppingBtnPress(int ToppingsBtnNum) {
    PressList(kToppingStep, ToppingsBtnNum, Toppings);
    StationFrame::PictureMoment(std::string(scenes::PizzaScene) + "-Pizza");
}

void PizzaMaking::MoveRight() { frame.MoveRight(); }
void PizzaMaking::MoveLeft() { frame.MoveLeft(); }

// ---- Oven ----

Routine PizzaMaking::ToTheOven() {
    // Not awaited, so the tray and the oven slide together, each for 1 s.
    if (PizzaTray) Tween::Move(PizzaTray->transform(), kTrayToOven, 1, kOutElastic);
    if (OvenObj) co_await Tween::Move(OvenObj->transform(), kOvenIn, 1, kOutElastic).Done();
    PlayClip(Indication.Get(), "OvenOpenIndication");
    // Set only after the oven has arrived; a tap while it is still sliding in does nothing.
    OvenActive = true;
    OvenAwaitsTap();
}

// The touch area is derived from the three flags, so this has to be called after each change to
// them, or the oven would keep its earlier state.
void PizzaMaking::OvenAwaitsTap() {
    if (auto* area = OvenObj ? OvenObj->GetComponent<OvenTapArea>() : nullptr)
        area->SetEnabled(OvenActive || OvenActiveForClose || BakedPizzaReady);
}

void PizzaMaking::OvenTap(Vec2 p) {
    auto* oven = OvenObj ? OvenObj->GetComponent<SpriteRenderer>() : nullptr;
    if (!oven || !oven->Bounds().Contains(p)) return;
    // The three stages are open, close and open again. Each clears its own flag, and the next flag
    // is raised later by a routine, so one tap does not run through two stages.
    if (OvenActive) {
        SettingsStore& store = Engine::Current().store();
        if (store.GetInt(keys::PizzaIndication4) == 0) store.SetInt(keys::PizzaIndication4, 1);
        PlayClip(Indication.Get(), "PizzaIndicaiton");
        Effect(&SoundManager::OvenDoorOpenSound);
        oven->sprite = OvenOpen;
        AttachTool(PizzaTray.Get());
        OvenActive = false;
    }
    if (OvenActiveForClose) {
        Effect(&SoundManager::OvenDoorCloseSound);
        oven->sprite = OvenClose;
        SetActive(PizzaTray, false);
        OvenActiveForClose = false;
        PlayClip(Indication.Get(), "IndicationIdel");
        PlayClip(OvenObj.Get(), "OvenWorkingANim");
        if (SoundManager* sm = SoundManager::instance.Get()) sm->PlayLoop(sm->OvenSound);
        StartRoutine(PizzaBaked());
    }
    if (BakedPizzaReady) {
        oven->sprite = OvenOpen;
        Effect(&SoundManager::OvenDoorOpenSound);
        if (PizzaTray) {
            // The tag must change before AttachTool: with the old one the tray would get the tool
            // for going into the oven and not the one for coming out.
            PizzaTray->tag = "PizzaBaked";
            PizzaTray->SetActive(true);
        }
        PlayClip(Indication.Get(), "PizzaOutAnim");
        AttachTool(PizzaTray.Get());
        BakedPizzaReady = false;
    }
    OvenAwaitsTap();
}

void PizzaMaking::PizzaBoardSet() { StartRoutine(TrayInOven()); }

Routine PizzaMaking::TrayInOven() {
    if (PizzaTray) co_await Tween::Scale(PizzaTray->transform(), kTrayInOvenScale, 0.5f, kLinear).Done();
    PlayClip(Indication.Get(), "OvenOpenIndication");
    // Raised after the tray has shrunk to its size in the oven, so the door cannot be closed on it
    // halfway.
    OvenActiveForClose = true;
    OvenAwaitsTap();
}

void PizzaMaking::Bake() {
    if (Dough && BakedDough)
        if (auto* sr = Dough->GetComponent<SpriteRenderer>()) sr->sprite = BakedDough;
    if (CheeseLayerOnDough && BakedCheese)
        if (auto* sr = CheeseLayerOnDough->GetComponent<SpriteRenderer>()) sr->sprite = BakedCheese;
    // The tint is assigned, not multiplied, so baking twice would look the same as once. Its alpha
    // is 1, which makes this layer opaque; by now the sauce has been painted.
    if (FinalSauce) FinalSauce->color = kBakedTint;
    for (auto* list : {&VegetableToppings, &Toppings})
        for (auto& o : *list)
            if (auto* sr = o ? o->GetComponent<SpriteRenderer>() : nullptr) sr->color = kBakedTint;
}

Routine PizzaMaking::PizzaBaked() {
    // Counted from the closing tap, the pizza changes and the beep sounds at 2 s, and the oven can
    // be opened from 3 s. The oven's working animation runs on through that last second.
    co_await WaitSeconds{2};
    // Behind the closed door the pizza is done: it comes out looking it.
    Bake();
    if (SoundManager* sm = SoundManager::instance.Get()) {
        sm->StopLoop();
        sm->PlayEffect(sm->OvenBeepSound);
    }
    co_await WaitSeconds{1};
    PlayClip(OvenObj.Get(), "OvenWorkingANimIdel");
    PlayClip(Indication.Get(), "OvenOpenIndication");
    BakedPizzaReady = true;
    OvenAwaitsTap();
}

void PizzaMaking::OvenBackMove() { StartRoutine(Serve()); }

Routine PizzaMaking::Serve() {
    // HandOver needs a real tray, so without one the station stays where it is.
    if (!PizzaTray) {
        spdlog::error("Pizza station has no tray to hand over; staying on the station");
        co_return;
    }
    Transform& tray = PizzaTray->transform();
    // The tray grows back from its size in the oven while it moves. All three tweens last 1 s, so
    // waiting for the tray's move is enough to hand it over at full size.
    Tween::Scale(tray, Vec3{1, 1, 1}, 1, kLinear);
    if (OvenObj) Tween::Move(OvenObj->transform(), kOvenAway, 1, kLinear);
    co_await Tween::Move(tray, kTrayServed, 1, kLinear).Done();
    frame.HandOver(*PizzaTray, scenes::PizzaScene, 0, "Next Scene");
}

}  // namespace sizzle
