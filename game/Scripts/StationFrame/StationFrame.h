// The frame every cooking station shares: room dressing, step panels, strip slides, placement waits, Next and the dish hand-over.
#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace sizzle {

/// Owned by a station controller as a member; the controller is the owner of every
/// routine and tween the frame starts, so they all stop with the station. The
/// controller exposes the frame's parts under its own member names (`BugerUIPanals`,
/// `Counter`...), which scene data fills.
///
/// A step panel i has a variant strip `strips[i]`, arrows `leftArrows[i]` and
/// `rightArrows[i]` (each with an Animation holding its two clips) and a step hint
/// `stepHints[i]` (an Animation with the hint clips). Missing parts are skipped.
class StationFrame {
public:
    explicit StationFrame(engine::Behaviour& owner) : owner_(owner) {}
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
    /// Every variant button of the station: a press disables them all.
    std::vector<engine::Ref<engine::Button>> variantButtons;

    // ---- Tuning ----
    /// Seconds a strip slide takes.
    float moveDuration = 0.3f;
    /// Anchored x of a strip slid to its second page.
    float rightSlideTarget = -405;
    /// Plays `BtnPopup` when a placement wait ends (the burger does).
    bool popupSoundWhenPlaced = false;

    /// The current step; only grows.
    int counter = 0;

    // ---- Scene start ----
    /// Banners, the started stage and the room from "BgSprite" / "TableSprite".
    void StartScene(const std::string& stageLabel);
    /// The table's y for a stored table index, or `current` when the index keeps it.
    static float TableHeight(int tableIndex, float current);

    // ---- Panels and strips ----
    /// Shows only panel `index` and plays `hintClip` on its step hint.
    void ShowPanel(int index, const std::string& hintClip = "UiBtnIndication");
    void HidePanels();
    /// Slides strip `panel` to its second page (the right arrow is spent).
    void MoveRight(int panel);
    /// Slides strip `panel` back to its first page (the left arrow is spent).
    void MoveLeft(int panel);

    // ---- Variant press ----
    /// The frame's part of a press on step `step`: the effect sound and haptic pulse
    /// (pulse first when `hapticFirst`), the step hint at rest, every variant button
    /// disabled and Next hidden. The station then applies the variant and starts
    /// the placement wait.
    void BeginVariantPress(int step, const engine::AudioClipPtr& sound, bool hapticFirst = false);
    /// Starts the placement wait of `seconds` (the placement clip's length).
    void StartPlacementWait(float seconds);
    /// The placement wait: after `duration` the variant buttons are enabled again and
    /// Next is shown.
    engine::Routine WaitForAnimationEnd(float duration);
    bool PlacementWaitRunning() const { return waits_ > 0; }

    // ---- Next and completion ----
    /// The Next sound and haptic pulse (pulse first when `hapticFirst`) and Next hidden.
    /// When a panel follows the current step, the counter is raised, that panel shown
    /// with `hintClip`, and the result is true; after the last panel the counter stays
    /// and the result is false: the station completes.
    bool Next(const std::string& hintClip = "UiBtnIndication", bool hapticFirst = false);
    /// The dish hand-over: panels and Next hidden, `dish` detached to the top level and
    /// given a FoodSaver unless it has one, the completed stage reported, and
    /// "LoadingScene" loaded towards "FinalScene" after `loadDelay` seconds (at once
    /// when 0). `logLine` goes to the debug log.
    void HandOver(engine::GameObject& dish, const std::string& stageLabel, float loadDelay,
                  const std::string& logLine);
    /// Waits `timeDelay` seconds, then loads "LoadingScene".
    engine::Routine DelayLoadScene(float timeDelay);

private:
    void SetStepButtonsInteractable(bool on);
    void SlideStrip(int panel, float toX);
    engine::Behaviour& owner_;
    int waits_ = 0;
};

/// Plays `clip` on the Animation of `object` (nothing when either is missing).
void PlayClip(engine::GameObject* object, const std::string& clip);

}  // namespace sizzle
