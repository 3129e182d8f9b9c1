// The frame every cooking station shares: room dressing, the step table's panels and hints, strip slides, placement waits, Next and the dish hand-over.
#pragma once

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/Scripts/StationFrame/StationStep.h"

namespace engine {
class Animation;
}

namespace sizzle {

/// Owned by a station controller as a member; the controller is the owner of every
/// routine and tween the frame starts, so they all stop with the station. The
/// controller exposes the frame's parts under its own member names (`BugerUIPanals`,
/// `Counter`...), which scene data fills.
///
/// The frame walks the station's step table (UseSteps): `step` is the row the player
/// is on, `counter` the station's step counter, raised only where a row's Next says so.
/// Panel, hint, buttons, sounds and what Next does come from the current row, so a
/// station's controller holds only what is truly its own.
///
/// A step panel i has a variant strip `strips[i]`, arrows `leftArrows[i]` and
/// `rightArrows[i]` (each with an Animation holding its two clips); a step hint h is
/// `stepHints[h]` (an Animation with the hint clips). Missing parts are skipped.
class StationFrame {
public:
    explicit StationFrame(engine::Behaviour& owner) : owner_(owner) {}
    ~StationFrame();
    StationFrame(const StationFrame&) = delete;
    StationFrame& operator=(const StationFrame&) = delete;

    // ---- Scene content ----
    engine::Ref<engine::SpriteRenderer> background;
    engine::Ref<engine::SpriteRenderer> table;
    std::vector<engine::Ref<engine::GameObject>> panels;
    std::vector<engine::Ref<engine::RectTransform>> strips;
    std::vector<engine::Ref<engine::Button>> leftArrows;
    std::vector<engine::Ref<engine::Button>> rightArrows;
    std::vector<engine::Ref<engine::GameObject>> stepHints;
    engine::Ref<engine::GameObject> nextButton;
    /// Shows the current row's title and its place ("Pick a bun · 1/7"); it stands on a
    /// backing plate (its parent), hidden on a row without a title and at the hand-over.
    engine::Ref<engine::Text> stepLabel;
    /// The sub-title under the step label: the current phase's title, on its own backing
    /// plate (its parent), hidden while the step has no phase entered.
    engine::Ref<engine::Text> phaseLabel;
    /// The settings gear (the scene's settings popup opens from it), hidden at the hand-over.
    engine::Ref<engine::GameObject> settingsGear;
    /// The work area's world hint (the station's `Indication`); a phase plays its clip on it.
    engine::Ref<engine::GameObject> worldHint;
    /// Every variant button of the station (a row's `buttons` = kAllButtons).
    std::vector<engine::Ref<engine::Button>> variantButtons;
    /// Button groups for rows that disable only their own buttons.
    std::vector<std::vector<engine::Ref<engine::Button>>> buttonGroups;

    // ---- Tuning ----
    /// Seconds a strip slide takes.
    float moveDuration = 0.3f;
    /// Anchored x of a strip slid to its second page; the row's `slideTo` when its
    /// panel opens.
    float rightSlideTarget = -405;

    /// The station's step counter; only grows.
    int counter = 0;

    // ---- The step table ----
    /// Uses `rows` (a static table: StationStep rows, or rows holding one as `step`).
    template <class Rows>
    void UseSteps(const Rows& rows) {
        using Row = std::decay_t<decltype(rows[0])>;
        const Rows* table = &rows;
        stepCount_ = static_cast<int>(std::size(rows));
        if constexpr (std::is_same_v<Row, StationStep>)
            stepAt_ = [table](int i) -> const StationStep& { return (*table)[i]; };
        else
            stepAt_ = [table](int i) -> const StationStep& { return (*table)[i].step; };
    }
    int StepCount() const { return stepCount_; }
    /// The row the player is on (0 when the scene starts).
    int step() const { return step_; }
    const StationStep& Step() const { return StepAt(step_); }
    const StationStep& StepAt(int row) const;
    /// The label of the current row: its title, " · ", its number from 1 and the number
    /// of rows ("Add a patty · 2/7"); empty for a row without a title.
    std::string StepLabelText() const;
    /// Moves on to `row` without Next (after hands-on work), raising the counter when
    /// asked. Rows only grow; an earlier row is logged and ignored.
    void EnterStep(int row, bool raiseCounter = false);
    /// The current row's hands-on move `index` (its `phases`) now waits for the player:
    /// its title shown as the sub-title and its clip played on the world hint. An index
    /// the row does not have is logged and leaves the sub-title hidden.
    void EnterPhase(int index);
    /// The player has made the phase's move: the world hint rests ("IndicationIdel") and
    /// the sub-title is hidden until the next phase.
    void EndPhase();
    /// The phase entered on the current row, or null (none yet, or the row has none).
    const StepPhase* Phase() const;
    /// The current phase's title, empty without one.
    std::string PhaseLabelText() const;

    // ---- Scene start ----
    /// Banners, the started stage and the room from "BgSprite" / "TableSprite"; from
    /// now on this is the station being played (Playing()).
    void StartScene(const std::string& stageLabel);
    /// The frame of the station whose scene has started and not yet gone, or null.
    /// Valid until that station's controller is destroyed.
    static StationFrame* Playing();
    /// Told of a moment of the station worth a picture (its label names the picture);
    /// the run's screenshot camera listens when pictures are asked for, else nobody.
    /// `afterSeconds` is how long the picture should wait (game time), so a moment can be
    /// shown once it has settled, or at once when the scene is about to go.
    static std::function<void(const std::string& label, float afterSeconds)> pictureMoment;
    /// Tells `pictureMoment` (when set) of `label`. The frame itself asks for one each time
    /// it moves to a step ("<scene>-StepNN", half a second on) and at the hand-over
    /// ("<scene>-Dish", in the same frame, before the loading screen covers it), and at
    /// each phase a step enters ("<scene>-StepNN-PhaseM", at once).
    static void PictureMoment(const std::string& label, float afterSeconds = 0.5f);

    // ---- Panels, hints and strips ----
    /// Opens the current row: only its panel shown (all hidden when it has none), its
    /// slide target taken, and its hint playing its opening clip when `playHint`.
    void OpenStep(bool playHint = true);
    /// Shows only panel `index` (every panel hidden for kNoIndex).
    void ShowPanel(int index);
    void HidePanels();
    /// Plays `clip` on step hint `index` (nothing for kNoIndex).
    void PlayHint(int index, const std::string& clip);
    /// Slides the open panel's strip to its second page (the right arrow is spent).
    void MoveRight();
    /// Slides the open panel's strip back to its first page (the left arrow is spent).
    void MoveLeft();

    // ---- Feedback ----
    /// The sound on the effect channel and a light haptic pulse when "Vibration" is 1,
    /// the pulse first when `hapticFirst`.
    static void Feedback(const engine::AudioClipPtr& sound, bool hapticFirst);

    // ---- Variant press ----
    /// The current row's press feedback: its sound and pulse in its order.
    void PressFeedback();
    /// The frame's part of a press after the feedback: the step hint at rest, the row's
    /// buttons disabled and Next hidden or shown as its Placement says.
    void LockForPlacement();
    /// PressFeedback then LockForPlacement, and variant `variant` of the current row
    /// recorded as tried (TriedVariant): a whole ordinary press before the variant is applied.
    void BeginVariantPress(int variant);
    /// Variant `variant` of the current row went onto the dish: the channel's cookbook
    /// records it as tried for this station's dish (a press that is not a BeginVariantPress,
    /// or a piece dropped from a button, calls it itself).
    void TriedVariant(int variant);
    /// Plays the row's placement clip on `animation` (when it has one) and starts the
    /// placement wait of its length; returns that length (0 when missing).
    float Place(engine::Animation* animation);
    /// Starts the placement wait of `seconds` for the current row (rows whose
    /// Placement has no wait ignore it).
    void StartPlacementWait(float seconds);
    /// The placement wait: after `duration` the row's buttons are enabled again and, for
    /// AfterClip rows, `BtnPopup` (when the row asks) and Next shown.
    engine::Routine WaitForAnimationEnd(float duration);
    bool PlacementWaitRunning() const { return waits_ > 0; }

    // ---- Next and completion ----
    /// `NextBtnSound` and the pulse in the current row's Next order.
    void NextFeedback();
    /// What the current row's Next does: Next hidden; unless the row completes the
    /// station (the result is false, every panel hidden), the counter raised when the
    /// row says so, the next row entered and its panel opened or every panel hidden,
    /// and its hint played when the row says so. True while steps remain.
    bool Advance();
    /// The dish hand-over: panels, labels, the settings gear and Next hidden, `dish` detached to the top level and
    /// given a FoodSaver unless it has one, the completed stage reported, and
    /// "LoadingScene" loaded towards "FinalScene" after `loadDelay` seconds (at once
    /// when 0). `logLine` goes to the debug log.
    void HandOver(engine::GameObject& dish, const std::string& stageLabel, float loadDelay,
                  const std::string& logLine);

private:
    /// The step just reached: its label shown, and a picture asked for ("<scene>-StepNN").
    void StepReached();
    /// The label (and its plate) for the current row, or hidden when `shown` is false.
    void ShowStepLabel(bool shown = true) const;
    /// The sub-title for the current phase, or hidden when `shown` is false.
    void ShowPhaseLabel(bool shown = true) const;
    std::vector<engine::Ref<engine::Button>>* Buttons(int group);
    void SetButtonsInteractable(int group, bool on);
    void SlideStrip(int panel, float toX);
    engine::Behaviour& owner_;
    std::function<const StationStep&(int)> stepAt_;
    int stepCount_ = 0;
    int step_ = 0;
    int phase_ = kNoIndex;
    int waits_ = 0;
};

/// Plays `clip` on the Animation of `object` (nothing when either is missing).
void PlayClip(engine::GameObject* object, const std::string& clip);

/// Entry `index` of a station's scene-data list, or null when out of range or gone.
template <typename T>
T* EntryAt(const std::vector<engine::Ref<T>>& list, int index) {
    return index >= 0 && index < static_cast<int>(list.size()) ? list[index].Get() : nullptr;
}

}  // namespace sizzle
