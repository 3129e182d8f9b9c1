// The malatang's steps, each written once: what its controller does on the step and what its scene data builds for it.
#pragma once

#include <array>

#include "game/Scripts/StationFrame/StationStep.h"

namespace sizzle {

/// Rows of MalatangSteps(), in playing order.
enum MalatangStep : int {
    kOpeningStep,   ///< jug, jar, chilli and knob tapped (no panel; a phase each)
    kVegesStep,     ///< panel 0: a press adds a vegetable; Next hides the panels
    kStirStep,      ///< the spoon stirs until the water is used up (no panel)
    kBowlStep,      ///< panel 1: Next shown at once, the bowl's clip giving its buttons back
    kMalatangStepCount,
};

/// The opening row's phases, in playing order.
enum MalatangOpeningPhase { kJugPhase, kJarPhase, kChilliPhase, kStovePhase };
/// The stirring row's one phase.
inline constexpr int kSpoonPhase = 0;

/// The station's rows; the step counter is 0 until the vegetables' Next and 1 afterwards.
const std::array<StationStep, kMalatangStepCount>& MalatangSteps();

/// The group of the frame's `buttonGroups` that holds the bowl colour buttons.
inline constexpr int kBowlButtonGroup = 0;

/// The bowl's front, loaded with the same colour number as its back (the row's variant path).
inline constexpr char kBowlFrontPath[] = "MalatangScene/Bowl/BowlFront";

}  // namespace sizzle
