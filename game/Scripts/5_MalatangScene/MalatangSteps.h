// The malatang's two panel steps, each written once: what its controller does on the step and what its scene data builds for it.
#pragma once

#include <array>

#include "game/Scripts/StationFrame/StationStep.h"

namespace sizzle {

/// Row 0: the vegetables (panel 0), a press adds a vegetable; Next hides the panels and
/// the stirring follows. Row 1: the bowl colour (panel 1), Next shown at once, the
/// bowl's clip giving the bowl buttons back; its Next hands the bowl over.
const std::array<StationStep, 2>& MalatangSteps();

/// The group of the frame's `buttonGroups` that holds the bowl colour buttons.
inline constexpr int kBowlButtonGroup = 0;

/// The bowl's front, loaded with the same colour number as its back (the row's variant path).
inline constexpr char kBowlFrontPath[] = "MalatangScene/Bowl/BowlFront";

}  // namespace sizzle
