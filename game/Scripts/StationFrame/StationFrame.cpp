// The frame every cooking station shares: room dressing, step panels, strip slides, placement waits, Next and the dish hand-over.
#include "game/Scripts/StationFrame/StationFrame.h"

#include <spdlog/spdlog.h>

#include "engine/anim/Animation.h"
#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "engine/store/SettingsStore.h"
#include "engine/tween/Tween.h"
#include "game/Ads Resources/Scripts/GameAnalytics.h"
#include "game/Ads Resources/Scripts/MobAdsNetwork.h"
#include "game/Scripts/Channel/ChannelProgress.h"
#include "game/Scripts/Channel/ChannelRound.h"
#include "game/Scripts/DishCatalogue.h"
#include "game/Scripts/FoodSaver.h"
#include "game/Scripts/LoadingScene.h"
#include "game/Scripts/SceneNames.h"
#include "game/Scripts/Utils/RoomDresser.h"
#include "game/Scripts/Utils/SoundManager.h"

namespace sizzle {

using namespace engine;

namespace {

// A null clip or an absent SoundManager makes this do nothing, which lets PressFeedback pass
// nullptr for a row without a sound.
void PlayEffect(const AudioClipPtr& clip) {
    if (!clip) return;
    if (SoundManager* sm = SoundManager::instance.Get()) sm->PlayEffect(clip);
}

/// A header label says `text` on its backing plate, which is the object shown or hidden
/// (hidden too while there is nothing to say).
void ShowOnPlate(Text* label, std::string text, bool shown) {
    // The text is stored even when `shown` is false, so hiding a label still refreshes what it
    // says. A label without a parent has no plate and is switched itself.
    if (!label) return;
    label->text = std::move(text);
    Transform* plate = label->transform().parent();
    (plate ? plate->gameObject() : label->gameObject()).SetActive(shown && !label->text.empty());
}

}  // namespace

void PlayClip(GameObject* object, const std::string& clip) {
    if (!object) return;
    if (auto* anim = object->GetComponent<Animation>()) anim->Play(clip);
}

namespace {
// Only one station scene runs at a time; its controller's destructor clears this.
StationFrame* playing = nullptr;
}  // namespace

StationFrame::~StationFrame() {
    // Clears the pointer only while it still names this frame: if another station has already run
    // StartScene, `playing` is that station's and must survive this destructor.
    if (playing == this) playing = nullptr;
}

StationFrame* StationFrame::Playing() { return playing; }

std::function<void(const std::string&, float)> StationFrame::pictureMoment;

void StationFrame::PictureMoment(const std::string& label, float afterSeconds) {
    if (pictureMoment) pictureMoment(label, afterSeconds);
}

void StationFrame::StartScene(const std::string& stageLabel) {
    playing = this;
    ChannelRound::StationStarted(Engine::Current().ActiveSceneName());
    if (MobAdsNetwork* ads = MobAdsNetwork::instance.Get()) {
        ads->ShowBanner();
        ads->HideBannerB2();
    }
    if (GameAnalytics* analytics = GameAnalytics::instance.Get()) analytics->LevelStarted(stageLabel);

    // The station shows the room the player dressed, read as every other scene reads it.
    DressRoom(background.Get(), table.Get(), Engine::Current().store());
    // The labels are shown directly, not through StepReached, so starting a scene asks for no
    // picture of the first row. UseSteps has to come first: without a table the title is empty and
    // the plate stays hidden. The first row's panel is not opened here; that takes a call to
    // OpenStep.
    ShowStepLabel();
    ShowPhaseLabel();
}

const StationStep& StationFrame::StepAt(int row) const {
    static const StationStep kNone;
    // The fallback row is static, so the returned reference stays valid. Its defaults name no
    // panel, hint or title, so callers can use the result without a check.
    return stepAt_ && row >= 0 && row < stepCount_ ? stepAt_(row) : kNone;
}

void StationFrame::EnterStep(int row, bool raiseCounter) {
    // The current row is accepted again, which clears its phase and can raise the counter once
    // more. On row 2 of a 7-row table, rows 2 to 6 pass while 1 and 7 are refused. No panel opens
    // here; the caller follows with OpenStep.
    if (row < step_ || row >= stepCount_) {
        spdlog::error("Station cannot go from step {} to step {} of {}; staying", step_, row, stepCount_);
        return;
    }
    step_ = row;
    if (raiseCounter) ++counter;
    StepReached();
}

void StationFrame::EnterPhase(int index) {
    const auto phases = Step().phases;
    if (index < 0 || index >= static_cast<int>(phases.size())) {
        spdlog::error("Station step {} has no phase {} (it has {}); no sub-title", step_ + 1, index, phases.size());
        // The old phase is dropped so its title cannot linger under a wrong index. The world hint
        // is not touched and keeps the clip it had.
        phase_ = kNoIndex;
        ShowPhaseLabel();
        return;
    }
    phase_ = index;
    ShowPhaseLabel();
    // A phase with an empty hint leaves the world hint on its previous clip.
    if (*phases[index].hint) PlayClip(worldHint.Get(), phases[index].hint);
    // PictureMoment makes the same check; testing here avoids building the label when nobody
    // listens. Row 0, phase 1 gives "-Step01-Phase2" after the scene name.
    if (pictureMoment)
        // At once: the picture shows the move as the player is asked for it.
        PictureMoment(fmt::format("{}-Step{:02}-Phase{}", Engine::Current().ActiveSceneName(), step_ + 1, index + 1), 0);
}

void StationFrame::EndPhase() {
    // Cleared before the label is refreshed, because PhaseLabelText reads `phase_`. Calling this
    // with no phase entered is harmless: it only plays the rest clip.
    phase_ = kNoIndex;
    ShowPhaseLabel();
    PlayClip(worldHint.Get(), "IndicationIdel");
}

const StepPhase* StationFrame::Phase() const {
    const auto phases = Step().phases;
    // The pointer leads into the row's own phase list, so it is not tied to later changes of
    // `phase_`.
    return phase_ >= 0 && phase_ < static_cast<int>(phases.size()) ? &phases[phase_] : nullptr;
}

std::string StationFrame::PhaseLabelText() const {
    const StepPhase* phase = Phase();
    return phase && phase->title ? phase->title : "";
}

void StationFrame::ShowPhaseLabel(bool shown) const { ShowOnPlate(phaseLabel.Get(), PhaseLabelText(), shown); }

std::string StationFrame::StepLabelText() const {
    const char* title = Step().title;
    if (!title || !*title) return "";
    return fmt::format("{} \u00b7 {}/{}", title, step_ + 1, stepCount_);
}

void StationFrame::ShowStepLabel(bool shown) const { ShowOnPlate(stepLabel.Get(), StepLabelText(), shown); }

void StationFrame::StepReached() {
    // The index belongs to the row just left. Kept, it would pick the phase with the same number
    // on the new row and show that title before EnterPhase was called.
    phase_ = kNoIndex;
    ShowStepLabel();
    ShowPhaseLabel();
    // Each step starts on the work area the step before left, so its picture shows what
    // the player has made so far.
    if (!pictureMoment) return;
    PictureMoment(fmt::format("{}-Step{:02}", Engine::Current().ActiveSceneName(), step_ + 1));
}

void StationFrame::OpenStep(bool playHint) {
    const StationStep& row = Step();
    ShowPanel(row.panel);
    // A row without a panel leaves the previous slide target in place.
    if (row.panel != kNoIndex) rightSlideTarget = row.slideTo;
    if (playHint) PlayHint(row.hint, row.HintClip());
}

void StationFrame::ShowPanel(int index) {
    // kNoIndex is -1 and matches no entry, so every panel is switched off; so does an index past
    // the end.
    for (int i = 0; i < static_cast<int>(panels.size()); ++i)
        if (GameObject* p = panels[i].Get()) p->SetActive(i == index);
}

void StationFrame::HidePanels() { ShowPanel(kNoIndex); }

void StationFrame::PlayHint(int index, const std::string& clip) { PlayClip(EntryAt(stepHints, index), clip); }

void StationFrame::SlideStrip(int panel, float toX) {
    RectTransform* strip = EntryAt(strips, panel);
    if (!strip) return;
    // A slide started during another one takes over from where the strip is now.
    Tween::Kill(*strip);
    // The callbacks run over later frames, when the strip may be gone. The Ref lets them notice:
    // the getter then returns 0 and the setter does nothing. The duration is fixed, so a slide
    // taken over at -200 still needs the full `moveDuration` to reach 0.
    Ref<RectTransform> ref(strip);
    Tween::Float(
        *strip, [ref] { return ref ? ref->anchoredPosition.x : 0.0f; },
        [ref](float x) {
            if (ref) ref->anchoredPosition.x = x;
        },
        toX, moveDuration);
}

void StationFrame::MoveRight() {
    int panel = Step().panel;
    // The arrows change at once, not when the slide ends, so the opposite arrow can be pressed
    // midway; SlideStrip then takes over from the strip's current place.
    if (Button* left = EntryAt(leftArrows, panel)) {
        left->interactable = true;
        PlayClip(&left->gameObject(), "LeftBtnAnim");
    }
    if (Button* right = EntryAt(rightArrows, panel)) {
        right->interactable = false;
        PlayClip(&right->gameObject(), "RightBtnIdelAnim");
    }
    SlideStrip(panel, rightSlideTarget);
}

void StationFrame::MoveLeft() {
    int panel = Step().panel;
    if (Button* left = EntryAt(leftArrows, panel)) {
        left->interactable = false;
        PlayClip(&left->gameObject(), "LeftBtnIdelAnim");
    }
    if (Button* right = EntryAt(rightArrows, panel)) {
        right->interactable = true;
        PlayClip(&right->gameObject(), "RightBtnAnim");
    }
    // The first page sits at x 0 whatever the row's `slideTo`, so only the right slide needs a
    // target per row.
    SlideStrip(panel, 0);
}

void StationFrame::Feedback(const AudioClipPtr& sound, bool hapticFirst) {
    if (hapticFirst) HapticPulse();
    PlayEffect(sound);
    if (!hapticFirst) HapticPulse();
}

std::vector<Ref<Button>>* StationFrame::Buttons(int group) {
    // The special values are negative and cannot clash with a group index. kNoIndex and groups
    // past the end give null, which SetButtonsInteractable takes as nothing to do.
    if (group == kAllButtons) return &variantButtons;
    if (group >= 0 && group < static_cast<int>(buttonGroups.size())) return &buttonGroups[group];
    return nullptr;
}

void StationFrame::SetButtonsInteractable(int group, bool on) {
    if (auto* buttons = Buttons(group))
        for (auto& b : *buttons)
            if (b) b->interactable = on;
}

void StationFrame::PressFeedback() {
    const StationStep& row = Step();
    SoundManager* sm = SoundManager::instance.Get();
    // `row.sound` is a pointer to member: the static table names which clip, and the live
    // SoundManager supplies it at each press. Without either, the pulse is still requested.
    Feedback(sm && row.sound ? sm->*row.sound : nullptr, row.hapticFirst);
}

void StationFrame::LockForPlacement() {
    const StationStep& row = Step();
    PlayHint(row.hint, row.HintRestClip());
    bool nextAtOnce = row.placement == Placement::NextAtOnce || row.placement == Placement::Adds;
    // AfterClip and NextAtOnce rows get these buttons back from the placement wait. A ByStation
    // row passes here too but starts no wait; with `buttons` at kNoIndex nothing is disabled.
    if (row.placement != Placement::Adds) SetButtonsInteractable(row.buttons, false);
    if (nextButton) nextButton->SetActive(nextAtOnce);
}

void StationFrame::BeginVariantPress(int variant) {
    PressFeedback();
    LockForPlacement();
    // The variant is recorded against the current row, so this must run before Advance or
    // EnterStep moves on.
    TriedVariant(variant);
}

void StationFrame::TriedVariant(int variant) {
    // The dish is found by the active scene's name; a scene with no dish in the catalogue records
    // nothing.
    if (const Dish* dish = FindDishByStation(Engine::Current().ActiveSceneName()))
        ChannelProgress(Engine::Current().store()).MarkTried(*dish, Step(), variant);
}

float StationFrame::Place(Animation* animation) {
    const StationStep& row = Step();
    float length = 0;
    if (animation && *row.placementClip) {
        animation->Play(row.placementClip);
        length = animation->ClipLength(row.placementClip);
    }
    // Called even with length 0, so a missing animation or an empty clip name still ends in the
    // wait that re-enables the buttons LockForPlacement disabled.
    StartPlacementWait(length);
    return length;
}

void StationFrame::StartPlacementWait(float seconds) {
    Placement p = Step().placement;
    if (p == Placement::AfterClip || p == Placement::NextAtOnce) owner_.StartRoutine(WaitForAnimationEnd(seconds));
}

Routine StationFrame::WaitForAnimationEnd(float duration) {
    // The row is taken now: the wait gives back what its own press took.
    const StationStep& row = Step();
    // A count, not a flag, because waits can overlap: with two running it goes 2, 1, 0, and
    // PlacementWaitRunning stays true until the last one ends.
    ++waits_;
    co_await WaitSeconds{duration};
    --waits_;
    SetButtonsInteractable(row.buttons, true);
    // NextAtOnce rows stop here, since LockForPlacement already showed their Next.
    if (row.placement != Placement::AfterClip) co_return;
    if (row.popupWhenPlaced)
        if (SoundManager* sm = SoundManager::instance.Get()) sm->PlayEffect(sm->BtnPopup);
    if (nextButton) nextButton->SetActive(true);
}

void StationFrame::NextFeedback() {
    SoundManager* sm = SoundManager::instance.Get();
    Feedback(sm ? sm->NextBtnSound : nullptr, Step().next.hapticFirst);
}

bool StationFrame::Advance() {
    // Taken before `step_` moves: the row being left decides everything below, while Step() after
    // the increment means the new row.
    const NextRule rule = Step().next;
    if (nextButton) nextButton->SetActive(false);
    // The last row ends the station even without `completes`: with 7 rows, `step_` 6 gives 7 >= 7.
    // On this path `step_` and `counter` stay as they are, and HandOver is left to hide the
    // labels.
    if (rule.completes || step_ + 1 >= stepCount_) {
        HidePanels();
        return false;
    }
    if (rule.raiseCounter) ++counter;
    ++step_;
    StepReached();
    if (rule.hideAll) {
        // OpenStep is skipped, so `rightSlideTarget` keeps its old value until the station calls
        // OpenStep for this row.
        HidePanels();
        if (rule.playHint) PlayHint(Step().hint, Step().HintClip());
    } else {
        OpenStep(rule.playHint);
    }
    return true;
}

void StationFrame::HandOver(GameObject& dish, const std::string& stageLabel, float loadDelay,
                            const std::string& logLine) {
    // Playing() still returns this frame after the hand-over, until the controller is destroyed.
    ChannelRound::StationDone();
    HidePanels();
    ShowStepLabel(false);
    ShowPhaseLabel(false);
    if (nextButton) nextButton->SetActive(false);
    // The scene is on its way out: nothing is left to pause or leave.
    if (settingsGear) settingsGear->SetActive(false);
    dish.transform().SetParent(nullptr, true);
    // A dish that already carries one must not meet a second carrier: it would destroy
    // itself as a duplicate of itself.
    if (!dish.GetComponent<FoodSaver>()) dish.AddComponent<FoodSaver>();
    // Asked for after the panels, labels, Next and gear are hidden, so they stay out of the
    // picture, and before the loading scene is requested.
    PictureMoment(Engine::Current().ActiveSceneName() + "-Dish", 0);
    if (GameAnalytics* analytics = GameAnalytics::instance.Get()) analytics->LevelCompleted(stageLabel);
    // A zero or negative delay loads at once. The delayed load is a routine of the controller, so
    // the controller has to live until the delay has passed.
    if (loadDelay > 0)
        owner_.StartRoutine(LoadingScene::GoToAfter(loadDelay, scenes::FinalScene));
    else
        LoadingScene::GoTo(scenes::FinalScene);
    spdlog::debug("{}", logLine);
}

}  // namespace sizzle
