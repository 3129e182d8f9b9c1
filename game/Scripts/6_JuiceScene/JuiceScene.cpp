// The juice station: a glass with ice and fruit dropped in, filled at the juicer, covered, stickered, shaken and given a straw.
#include "game/Scripts/6_JuiceScene/JuiceScene.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <spdlog/spdlog.h>

#include "engine/anim/Animation.h"
#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/store/SettingsStore.h"
#include "engine/tween/Tween.h"
#include "game/Scripts/6_JuiceScene/JuiceSteps.h"
#include "game/Scripts/6_JuiceScene/ShakeDetector.h"
#include "game/Scripts/SceneNames.h"
#include "game/Scripts/StoredKeys.h"
#include "game/Scripts/Utils/GameManager.h"
#include "game/Scripts/Utils/SoundManager.h"

namespace sizzle {

using namespace engine;

namespace {

Animation* AnimOf(const Component* c) { return c ? c->gameObject().GetComponent<Animation>() : nullptr; }
Animation* AnimOf(GameObject* o) { return o ? o->GetComponent<Animation>() : nullptr; }

void SetInteractable(std::vector<Ref<Button>>& buttons, bool on) {
    for (auto& b : buttons)
        if (b) b->interactable = on;
}

void Show(const Ref<GameObject>& o, bool on) {
    if (o) o->SetActive(on);
}

/// Loads `path` + n into `sr` and shows it opaque white.
void Dress(SpriteRenderer* sr, const char* path, int n) {
    if (!sr) return;
    sr->sprite = Resources::LoadSprite(path + std::to_string(n));
    sr->color = Color::White();
}

}  // namespace

JuiceScene::JuiceScene() {
    frame.UseSteps(JuiceSteps());
}

void JuiceScene::Start() {
    frame.StartScene(scenes::JuiceScene);
    maxIceDone = false;
    Show(NextBtn, false);
    Show(RemoveBtn, false);
    Show(shakePanal, false);
    frame.OpenStep();
}

GameObject* JuiceScene::ChosenGlass() const { return EntryAt(MainGlass, GlassNumber); }

Vec3 JuiceScene::ShakePosition(int glass) { return glass == 4 ? kTallShakeAt : kShakeAt; }

void JuiceScene::FreezePieces(bool frozen) {
    if (shakeDetector) FreezeBodies(shakeDetector->cubeRigidbodies, frozen);
}

// ---- Glass ----

void JuiceScene::GlassBtnPress(int GlassNum) {
    if (frame.step() != kGlassRow) return;
    if (GlassNum < 0 || GlassNum >= static_cast<int>(MainGlass.size())) {
        spdlog::warn("Juice station has no glass {}; keeping glass {}", GlassNum, GlassNumber);
        return;
    }
    frame.BeginVariantPress(GlassNum);
    GlassNumber = GlassNum;
    for (int i = 0; i < static_cast<int>(MainGlass.size()); ++i) Show(MainGlass[i], i == GlassNum);
    frame.Place(AnimOf(ChosenGlass()));
}

// ---- Ice and fruit ----

std::vector<Ref<Button>>& JuiceScene::CurrentPieceButtons() { return IceAndFruit == 0 ? IceBtns : FruitsBtns; }

void JuiceScene::LockPieceButtons(bool locked) { HeldPiece::LockButtons(CurrentPieceButtons(), locked); }

bool JuiceScene::TakesPieces() const {
    return (frame.step() == kIceRow || frame.step() == kFruitRow) && !maxIceDone &&
           static_cast<int>(placedIce.size()) < maxObjectCount;
}

void JuiceScene::PointerDownPress(int IceNum) {
    if (frame.step() != kIceRow && frame.step() != kFruitRow) return;
    const StationStep& row = frame.Step();
    frame.PlayHint(row.hint, row.HintRestClip());
    iceNumber = IceNum;
    held.Pick(Resources::LoadSprite(row.variantPath + std::to_string(IceNum)),
              static_cast<int>(placedIce.size()) < maxObjectCount);
}

void JuiceScene::Update() {
    if (GameManager::Instance().ForUI) return;
    if (Camera* cam = Camera::main()) held.Follow(cam->ScreenToWorldPoint({Input::Position(0).x, Input::Position(0).y, 0}));
    if (!maxIceDone && static_cast<int>(placedIce.size()) >= maxObjectCount &&
        (frame.step() == kIceRow || frame.step() == kFruitRow)) {
        LockPieceButtons(true);
        maxIceDone = true;
    }
    held.ShowTarget(TakesPieces());
}

void JuiceScene::PointerUpPress() {
    isDragging = false;
    if (held.Release()) PlaceIceOnStick();
}

void JuiceScene::PointerCancelled() {
    isDragging = false;
    held.Cancel();
}

void JuiceScene::PlaceIceOnStick() {
    if (static_cast<int>(placedIce.size()) >= maxObjectCount) {
        spdlog::debug("sadfsadf");
        return;
    }
    GameObject* glass = ChosenGlass();
    const auto& templates = IceAndFruit == 1 ? FruitsPrefab : IcePrefab;
    if (!glass || iceNumber < 0 || iceNumber >= static_cast<int>(templates.size())) {
        spdlog::warn("Juice station cannot drop piece {} (no such piece or no glass); nothing placed", iceNumber);
        return;
    }
    Show(RemoveBtn, true);
    Show(NextBtn, true);
    frame.TriedVariant(iceNumber);
    const Vec3 at = DragableIce ? DragableIce->transform().position() : glass->transform().position();
    for (int i = 0; i < TotalGenerateObjects; ++i) {
        // Side by side, so two cubes dropped together do not start inside each other.
        const float spread = (i - (TotalGenerateObjects - 1) * 0.5f) * 0.45f;
        GameObject& piece = templates[iceNumber].Make({at.x + spread, at.y, 0}, &glass->transform());
        placedIce.emplace_back(&piece);
        if (shakeDetector) shakeDetector->cubeRigidbodies.emplace_back(piece.GetComponent<Rigidbody>());
    }
    if (SoundManager* sm = SoundManager::instance.Get())
        StartRoutine(VoiceDelay(IceAndFruit == 1 ? sm->FruitsSliceFallingSound : sm->IceCubeFallingSound));
}

Routine JuiceScene::VoiceDelay(AudioClipPtr audioClip) {
    co_await WaitSeconds{0.25f};
    if (SoundManager* sm = SoundManager::instance.Get()) sm->PlayEffect(audioClip);
}

void JuiceScene::RemoveBtnPress() {
    if (frame.step() != kIceRow && frame.step() != kFruitRow) return;
    HapticPulse();
    // Only this step's pieces leave the shake's list: the ice dropped before the fruit
    // stays in it, so it is still held while the glass shakes.
    if (shakeDetector) {
        auto& bodies = shakeDetector->cubeRigidbodies;
        bodies.erase(std::remove_if(bodies.begin(), bodies.end(),
                                    [this](const Ref<Rigidbody>& rb) {
                                        if (!rb) return true;
                                        for (auto& p : placedIce)
                                            if (p.Get() == &rb->gameObject()) return true;
                                        return false;
                                    }),
                     bodies.end());
    }
    for (auto& p : placedIce)
        if (p) Destroy(*p);
    LockPieceButtons(false);
    placedIce.clear();
    Show(NextBtn, false);
    Show(RemoveBtn, false);
    maxIceDone = false;
}

// ---- Juice ----

void JuiceScene::JuiceBtn(int JuiceNum) {
    if (frame.step() != kJuiceRow) return;
    if (JuiceNum < 0 || JuiceNum >= static_cast<int>(JucieColor.size())) {
        spdlog::warn("Juice station has no juice {}; nothing poured", JuiceNum);
        return;
    }
    frame.BeginVariantPress(JuiceNum);
    if (SpriteRenderer* juice = EntryAt(JuiceGlasses, GlassNumber)) {
        juice->useCustomSize = true;
        juice->size.y = 0;
        juice->color = JucieColor[JuiceNum];
    }
    StartRoutine(PourJuice(JuiceNum));
}

Routine JuiceScene::PourJuice(int juiceNum) {
    GameObject* juicer = JucierMachine.Get();
    if (juicer) {
        float seconds = Vec3::Distance(juicer->transform().position(), kJuicerPouring) / kJuicerSpeed;
        co_await Tween::Move(juicer->transform(), kJuicerPouring, seconds, {.ease = Ease::Linear}).Done();
        if (juicer->transform().childCount() > 1)
            co_await Tween::LocalRotate(*juicer->transform().GetChild(1), kTapOpen, 0.2f, {.ease = Ease::Linear}).Done();
    }
    if (ParticleSystem* stream = juiceParticles.Get()) {
        stream->startColor = JucieColor[juiceNum];
        // The drops keep their juice's colour all the way down.
        stream->endColor = JucieColor[juiceNum];
        if (GlassNumber < static_cast<int>(juiceParticlesStartLifetime.size()))
            stream->startLifetime = juiceParticlesStartLifetime[GlassNumber];
        stream->Play();
    }
    StartRoutine(FillJuice(GlassNumber, kFillSeconds));
}

Routine JuiceScene::FillJuice(int juiceIndex, float duration) {
    co_await WaitSeconds{0.2f};
    spdlog::debug("juice filling {}", juiceIndex);
    Ref<SpriteRenderer> juice(EntryAt(JuiceGlasses, juiceIndex));
    const float full = juiceIndex >= 0 && juiceIndex < static_cast<int>(MaxHeights.size()) ? MaxHeights[juiceIndex] : 0;
    float elapsed = 0;
    while (elapsed < duration) {
        elapsed += Time::deltaTime();
        if (juice) juice->size.y = full * std::clamp(elapsed / duration, 0.0f, 1.0f);
        if (elapsed > kStreamSeconds && juiceParticles) juiceParticles->Stop();
        co_await NextFrame{};
    }
    if (juice) juice->size.y = full;
    if (juiceParticles) juiceParticles->Stop();
    if (GameObject* juicer = JucierMachine.Get()) {
        if (juicer->transform().childCount() > 1)
            co_await Tween::LocalRotate(*juicer->transform().GetChild(1), kTapClosed, 0.2f, {.ease = Ease::Linear}).Done();
        float seconds = Vec3::Distance(juicer->transform().position(), kJuicerResting) / kJuicerSpeed;
        co_await Tween::Move(juicer->transform(), kJuicerResting, seconds, {.ease = Ease::Linear}).Done();
    }
    SetInteractable(JuiceBtns, true);
    Show(NextBtn, true);
}

// ---- Cover, sticker, straw ----

void JuiceScene::CoverBtnPress(int CoverNum) {
    if (frame.step() != kCoverRow) return;
    frame.BeginVariantPress(CoverNum);
    SpriteRenderer* cover = EntryAt(GlassCover, GlassNumber);
    Dress(cover, frame.Step().variantPath, CoverNum);
    frame.Place(AnimOf(cover));
}

void JuiceScene::StickerBtnPress(int StickerNum) {
    if (frame.step() != kStickerRow) return;
    frame.BeginVariantPress(StickerNum);
    SpriteRenderer* sticker = EntryAt(Stickers, GlassNumber);
    Dress(sticker, frame.Step().variantPath, StickerNum);
    Animation* anim = AnimOf(sticker);
    float clip = 0;
    if (anim) {
        anim->Play(frame.Step().placementClip);
        clip = anim->ClipLength(frame.Step().placementClip);
    }
    // The glass gives a little hop once the sticker is on, and Next waits for it.
    frame.StartPlacementWait(clip + 0.5f);
    StartRoutine(WaitForStickerAnimationEnd(clip));
}

Routine JuiceScene::WaitForStickerAnimationEnd(float duration) {
    co_await WaitSeconds{duration};
    if (Animation* glass = AnimOf(ChosenGlass())) glass->Play(JuiceSteps()[kGlassRow].step.placementClip);
}

void JuiceScene::StrawBtnPress(int StickerNum) {
    if (frame.step() != kStrawRow) return;
    frame.BeginVariantPress(StickerNum);
    SpriteRenderer* straw = EntryAt(Straws, GlassNumber);
    Dress(straw, frame.Step().variantPath, StickerNum);
    if (Animation* glass = AnimOf(ChosenGlass())) glass->Play(JuiceSteps()[kGlassRow].step.placementClip);
    frame.Place(AnimOf(straw));
}

// ---- Next ----

void JuiceScene::NextBtnPress() {
    frame.NextFeedback();
    if (!frame.Advance()) {
        GameObject* glass = ChosenGlass();
        if (!glass) {
            spdlog::error("Juice station has no glass to hand over; staying on the station");
            return;
        }
        frame.HandOver(*glass, scenes::JuiceScene, 0, "Next");
        return;
    }
    Show(RemoveBtn, false);
    switch (frame.step()) {
        case kIceRow:
            TotalGenerateObjects = 2;
            maxObjectCount = 4;
            IceAndFruit = 0;
            break;
        case kFruitRow:
            // The ice stays in the glass (and in the shake's list); only the count restarts.
            placedIce.clear();
            maxIceDone = false;
            maxObjectCount = 1;
            TotalGenerateObjects = 1;
            IceAndFruit = 1;
            break;
        case kShakeRow: StartRoutine(MoveGlassForShake()); break;
        case kStrawRow: StartRoutine(MoveGlassForStraw()); break;
        default: break;
    }
    spdlog::debug("{}", Counter);
}

Routine JuiceScene::MoveGlassForShake() {
    Show(shakePanal, true);
    GameObject* glass = ChosenGlass();
    ShakeDetector* detector = shakeDetector.Get();
    if (!glass || !detector) co_return;
    detector->glassTransform = glass;
    FreezePieces(true);
    detector->originalPosition = ShakePosition(GlassNumber);
    co_await Tween::Move(glass->transform(), detector->originalPosition, 0.5f, {.ease = Ease::Linear}).Done();
    if (Engine::Current().store().GetInt(keys::juiceIndicationShake, 0) == 0) PlayClip(Indication.Get(), "ShakeIndication");
    detector->canDetectSwipe = true;
    ShowShakeArrows(true);
    FreezePieces(false);
}

Routine JuiceScene::MoveGlassForStraw() {
    ShowShakeArrows(false);
    Show(shakePanal, false);
    // From here on the pieces stay locked: the glass is carried with them inside.
    FreezePieces(true);
    GameObject* glass = ChosenGlass();
    if (shakeDetector) shakeDetector->canDetectSwipe = false;
    if (glass) {
        Tween::Kill(*glass, true);
        co_await Tween::Move(glass->transform(), kStrawAt, 0.5f, {.ease = Ease::Linear}).Done();
    }
    if (shakeDetector) shakeDetector->canDetectSwipe = false;
    frame.OpenStep();
}

void JuiceScene::ShowShakeArrows(bool on) {
    if (GameObject* arrows = shakePanal ? shakePanal->FindChild(kShakeArrows) : nullptr) arrows->SetActive(on);
}

void JuiceScene::MoveRight() { frame.MoveRight(); }
void JuiceScene::MoveLeft() { frame.MoveLeft(); }

}  // namespace sizzle
