// Where things are on the screen for a player's finger: UI buttons a tap would reach and world objects.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Button.h"

namespace sizzle::bot {

/// The screen point (pixels, y down) at the centre of `button` when a tap there would
/// press it now: it is active and interactable, its centre is on the screen and inside
/// every clipping viewport above it, and the UI hit test at that point lands on it (no
/// popup covers it). Empty otherwise.
std::optional<engine::Vec2> TapPoint(const engine::Button& button);

/// Active buttons named `name` in the loaded scenes.
std::vector<engine::Button*> ButtonsNamed(const std::string& name);
/// The first button with one of `names` that a tap would press now; else the first
/// pressable button whose name contains `fallbackPart` (any case); else null.
engine::Button* FindPressable(const std::vector<std::string>& names, const std::string& fallbackPart = "");

/// Screen point of a world point through the main camera.
engine::Vec2 WorldToScreen(engine::Vec3 world);
/// World point of a screen point through the main camera (z 0).
engine::Vec3 ScreenToWorld(engine::Vec2 screen);
/// World centre of a box collider.
engine::Vec2 ColliderCenter(const engine::Collider& collider);
/// True when the screen point lies inside the camera's view.
bool OnScreen(engine::Vec2 screen);

}  // namespace sizzle::bot
