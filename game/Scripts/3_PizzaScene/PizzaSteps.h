// The pizza's steps, each written once: what its controller does on the step and what its scene data builds for it.
#pragma once

#include <array>

#include "game/Scripts/StationFrame/StationStep.h"

namespace sizzle {

/// Rows of the pizza's step table, in playing order.
enum PizzaStep : int {
    kDoughStep,         ///< the roller over the tray (no panel)
    kSauceStep,         ///< panel 0: choose a sauce, then paint it
    kCheeseStep,        ///< the cheese bowl carried over the pizza (no panel)
    kMiniGameStep,      ///< the vegetable catch (no panel)
    kVegeToppingStep,   ///< panel 1
    kToppingStep,       ///< panel 2
    kOvenStep,          ///< into the oven and out again (no panel)
    kPizzaStepCount,
};

/// Button groups of the frame: the vegetable toppings' and the toppings' buttons.
inline constexpr int kVegeButtons = 0;
inline constexpr int kToppingButtons = 1;

/// Variants per panel. Sauces are numbered 1..4 (their resource paths); the vegetable
/// toppings and toppings 0..3 (their entries in the prepared lists).
inline constexpr int kSauceCount = 4;
inline constexpr int kFirstSauce = 1;
inline constexpr int kToppingCount = 4;
inline constexpr int kFirstTopping = 0;

/// The sauce's progress ring ("3_Pizza/SauceRing" + n) comes in this many fillings.
inline constexpr int kSauceRingSteps = 24;

const std::array<StationStep, kPizzaStepCount>& PizzaSteps();

}  // namespace sizzle
