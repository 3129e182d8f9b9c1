// Turns a hint hand's gesture into the finger's move on what the hand points at.
#pragma once

#include <optional>
#include <string>

#include "engine/ui/Button.h"
#include "game/Bot/BotPlan.h"
#include "game/Bot/HintReader.h"

namespace sizzle::bot {

/// The name of the ring a held piece is dropped on, where a station shows one.
inline constexpr const char* kDropRingName = "DistanceCircles";
/// Seconds a move read from a hint may take before it counts as a wrong gesture.
inline constexpr float kGuidedGiveUpSeconds = 20;

/// The move a world hint asks for, on the object under the fingertip: a tap or a hold
/// on it, a slide to and fro along the hand's path, a stroke over the paint canvas the
/// path ends on (until the tool is taken away), a carry to where the path ends, or a
/// swipe over the screen when nothing to hold is under the hand. Empty when the hand
/// points at nothing a finger could work.
std::optional<PlanStep> MoveForWorldHint(const HintGesture& hint);

/// A panel hint's drag: the piece pulled out of `button` onto the drop ring the screen
/// shows (empty when no ring shows).
std::optional<PlanStep> DragFromButton(const engine::Button& button);

/// The object a touch at the world point would reach (its collider under the point, or
/// the nearest one close by), or null.
engine::GameObject* TouchableNear(engine::Vec2 world);

}  // namespace sizzle::bot
