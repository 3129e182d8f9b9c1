// The lucky wheel on the wheel panel's card: the wheel that turns, its pointer, spin button and coins.
#pragma once

#include "engine/core/GameObject.h"

namespace sizzle {

/// The two wheels the panel can carry.
enum class WheelKind { Eased, Curve };

/// Which wheel the lucky-wheel panels of scenes built from now on carry: the eased wheel
/// unless a tester picks the curve wheel. Scene data, not player state.
WheelKind& LuckyWheelKind();

/// Builds on `card` the rotating "Wheel" (with its wheel component and its own artwork),
/// the fixed "Pointer" above it, the "SpinBtn" bound to the wheel, a coin label
/// "WheelCoinsText" and a coin burst "WheelCoins".
void BuildLuckyWheel(engine::GameObject& card);

}  // namespace sizzle
