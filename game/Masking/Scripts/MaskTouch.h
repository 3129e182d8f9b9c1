// What the paint canvas needs to know about one finger in one frame of multi-touch input.
#pragma once

#include <optional>

#include "engine/core/Math.h"

namespace game {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// `fingerId` must be 0..19; `hit` is the canvas pixel under this finger, empty on a miss.
struct MaskTouch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    std::optional<engine::Vec2> hit;
};

}  // namespace game
