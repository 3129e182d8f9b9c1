// A cooking station played from its step table through the real input path, so a station's tests say only what is its own.
#pragma once

#include <functional>
#include <string>

#include "engine/anim/Animation.h"
#include "engine/ui/Button.h"
#include "game/Scripts/StationFrame/StationFrame.h"
#include "support/MealFixture.h"

namespace testing_support {

/// `Station` is the scene's controller (it has a `frame`). Buttons are found as scene
/// data names them from the step table: the open panel's `panelName` + "Btn" + the
/// variant number; every press is a tap where a player would tap.
template <class Station>
class StationFixture : public MealFixture {
protected:
    Station* station = nullptr;

    /// Boots the game and opens `scene` with its controller started.
    void OpenStation(const std::string& scene) {
        Boot();
        Reopen(scene);
    }
    /// Opens `scene` again in the running game (a second visit).
    void Reopen(const std::string& scene) {
        Open(scene);
        station = engine().template FindObjectOfType<Station>();
        ASSERT_NE(station, nullptr) << scene << " has no station controller";
    }
    sizzle::StationFrame& frame() { return station->frame; }
    const sizzle::StationStep& Row() { return frame().Step(); }
    bool NextShown() { return frame().nextButton && frame().nextButton->activeInHierarchy(); }

    /// The button of the open step that passes `variant`, or null.
    engine::Button* Variant(int variant) {
        const sizzle::StationStep& row = Row();
        if (row.panel < 0 || row.panel >= static_cast<int>(frame().strips.size())) return nullptr;
        std::string name = std::string(row.panelName) + "Btn" + std::to_string(variant);
        for (auto& child : frame().strips[row.panel]->gameObject().children())
            if (child->name == name) return child->template GetComponent<engine::Button>();
        return nullptr;
    }
    /// Taps variant `variant` of the open step, first sliding the strip to its page with
    /// the arrow when the button is out of view. False when it cannot be pressed.
    bool PressVariant(int variant) {
        engine::Button* button = Variant(variant);
        if (!button) return false;
        if (!sizzle::bot::TapPoint(*button)) {
            int panel = Row().panel;
            auto* rt = button->gameObject().template GetComponent<engine::RectTransform>();
            bool toRight = rt && rt->CanvasCenter().x > 0;
            auto& arrows = toRight ? frame().rightArrows : frame().leftArrows;
            if (panel >= static_cast<int>(arrows.size()) || !arrows[panel] || !TapButton(*arrows[panel])) return false;
            Run(frame().moveDuration + 0.05f);
        }
        return TapButton(*button);
    }
    /// Runs until the placement wait of the last press is over (at most `timeout` s).
    bool WaitForPlacement(float timeout = 5) {
        for (int i = 0; i < static_cast<int>(timeout * 60) && frame().PlacementWaitRunning(); ++i) Frames(1);
        Frames(1);
        return !frame().PlacementWaitRunning();
    }
    /// Taps Next; false when it is not there to tap.
    bool PressNext() { return TapButton(frame().nextButton); }
    /// Plays the open step as a player does: variant `variant`, its placement, Next.
    bool PlayStep(int variant = 1) {
        int row = frame().step();
        if (!PressVariant(variant)) {
            ADD_FAILURE() << "variant " << variant << " of step " << row << " cannot be pressed";
            return false;
        }
        if (!WaitForPlacement() || !PressNext()) {
            ADD_FAILURE() << "Next does not come after step " << row;
            return false;
        }
        return true;
    }
    /// Plays every step from the open one while it has a panel (hands-on steps are the
    /// test's own) until the station completes. Returns the row it stopped at: the
    /// first without a panel, or the last one played when the station completed (the
    /// station may be gone then).
    int PlaySteps(int variant = 1) {
        for (;;) {
            int row = frame().step();
            if (Row().panel == sizzle::kNoIndex) return row;
            bool last = row + 1 >= frame().StepCount() || Row().next.completes;
            if (!PlayStep(variant) || last) return row;
        }
    }
};

}  // namespace testing_support
