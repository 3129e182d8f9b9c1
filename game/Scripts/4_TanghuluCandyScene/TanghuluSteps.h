// The tanghulu station's steps, each written once: the stick choice, the fruits and the hands-on cooking.
#pragma once

#include <array>

#include "game/Scripts/StationFrame/StationStep.h"

namespace sizzle {

/// Row indices of TanghuluSteps().
enum TanghuluStep { kStickStep = 0, kFruitStep = 1, kCookingStep = 2 };

/// The cooking row's phases, in playing order.
enum TanghuluCookingPhase { kSugarPhase, kWaterPhase, kStoveOnPhase, kStoveOffPhase, kCoatingPhase };

/// Stick choice (panel 0), fruit placement (panel 1, fruits dragged from its buttons;
/// Next comes with the fourth candy and starts the cooking without raising the counter),
/// and the cooking and coating (no panel).
const std::array<StationStep, 3>& TanghuluSteps();

}  // namespace sizzle
