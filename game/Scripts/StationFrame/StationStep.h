// One row of a station's step table: what the frame does on that step, read by the controller and by its scene data.
#pragma once

#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace sizzle {

class SoundManager;

/// Marks "no panel", "no hint" or "no buttons" in a step row.
inline constexpr int kNoIndex = -1;
/// A press disables every variant button of the station (the frame's `variantButtons`).
inline constexpr int kAllButtons = -2;

/// When Next may follow a variant press, and what the placement wait gives back.
enum class Placement {
    /// The step's buttons and Next wait for the placement clip; then both come back.
    AfterClip,
    /// Next is shown at once; the placement clip's wait only gives the buttons back.
    NextAtOnce,
    /// Nothing is locked and Next is shown at once (a press adds, it does not replace).
    Adds,
    /// Next is hidden and the station shows it when its own work is done (the press
    /// starts hands-on work: the buttons stay as they are).
    ByStation,
};

/// What Next does on a step, after its sound and haptic pulse.
struct NextRule {
    /// The step counter is raised by one (some steps share a counter value).
    bool raiseCounter = true;
    /// True: every step panel is hidden (the station opens the next one later, after
    /// work-area actions). False: the next step's panel is shown and every other hidden
    /// (all hidden when the next step has none).
    bool hideAll = false;
    /// The next step's hint plays its clip (also when its panel stays hidden).
    bool playHint = true;
    /// Next on this step ends the station: the controller hands the dish over.
    bool completes = false;
    /// The haptic pulse comes before the Next sound.
    bool hapticFirst = false;
};

/// One hands-on move within a step, in the order the player meets them: what the frame's
/// sub-title says while the move waits ("Tap the sugar"), and the clip of the world hint
/// that shows it.
struct StepPhase {
    const char* title = "";
    const char* hint = "";
};

/// One step of a station. A station's table is a list of these (or of its own rows
/// holding one as `step`); the frame walks it with Next and the station's own calls.
struct StationStep {
    /// Name of the step panel in the scene ("BottomBunPanal"); its buttons are named
    /// after it. Empty for a step without a panel.
    const char* panelName = "";
    /// Step panel index, or kNoIndex for a step without a panel (hands-on work).
    int panel = kNoIndex;
    /// Step hint index (several steps may share one), or kNoIndex.
    int hint = kNoIndex;
    /// The buttons of this step are dragged from: the hint plays "UiBtnDragIndication"
    /// and rests with "UiBtnDragIndicationIdel".
    bool dragHint = false;
    /// Anchored x a right slide takes the open strip to while this step's panel is open.
    float slideTo = -405;
    /// The buttons a press disables: kAllButtons, kNoIndex (none), or a group index
    /// into the frame's `buttonGroups`.
    int buttons = kAllButtons;
    /// The press's effect sound, a clip of the scene's SoundManager.
    engine::AudioClipPtr SoundManager::*sound = nullptr;
    /// The press's haptic pulse comes before its sound.
    bool hapticFirst = false;
    /// The placement clip a press plays (on the dish or the shown object), whose length
    /// is the placement wait.
    const char* placementClip = "";
    Placement placement = Placement::AfterClip;
    /// `BtnPopup` plays when the placement wait ends.
    bool popupWhenPlaced = false;
    /// Resource path a press loads with the variant number appended; also the icons of
    /// the step's buttons in scene data.
    const char* variantPath = "";
    /// Icons of the step's buttons in scene data, numbered as the variants (the
    /// variant path when empty).
    const char* iconPath = "";
    /// The variants the step's buttons offer, numbered from `firstVariant` in strip order
    /// (0: a step without variants). Scene data builds that many buttons; the cookbook
    /// counts them.
    int firstVariant = 1;
    int variants = 0;
    NextRule next;
    /// What the player does on this step, in a few words ("Pick a bun"); the frame shows
    /// it with the step's place in the table ("Pick a bun · 1/7"). Empty: no label.
    const char* title = "";
    /// The step's hands-on moves, in order, for a step where several happen (the
    /// station enters each with the frame's EnterPhase). Empty: none.
    std::span<const StepPhase> phases = {};

    const char* IconPath() const { return *iconPath ? iconPath : variantPath; }
    /// The hint clip that plays when the step opens.
    const char* HintClip() const { return dragHint ? "UiBtnDragIndication" : "UiBtnIndication"; }
    /// The hint clip that puts it at rest on the first press.
    const char* HintRestClip() const { return dragHint ? "UiBtnDragIndicationIdel" : "UiBtnIndicationIdel"; }
};

/// The StationStep of every row of a station's table (StationStep rows, or rows holding
/// one as `step`), in table order.
template <class Rows>
std::vector<const StationStep*> StepRowsOf(const Rows& rows) {
    std::vector<const StationStep*> out;
    for (const auto& row : rows) {
        if constexpr (std::is_same_v<std::decay_t<decltype(row)>, StationStep>)
            out.push_back(&row);
        else
            out.push_back(&row.step);
    }
    return out;
}

}  // namespace sizzle
