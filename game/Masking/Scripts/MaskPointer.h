// What the paint canvas needs to know about the single pointer in one frame.
#pragma once

#include <optional>

#include "engine/core/Math.h"

namespace game {

/// One frame of the mouse or single finger. `held` is true on the press frame too and
/// false on the release frame. `hit` is the canvas pixel the paint ray hit this frame
/// (MaskCanvas::UvToPixel of the texture coordinate), empty on a miss; one ray per frame
/// serves every step of the frame.
struct MaskPointer {
    bool pressed = false;
    bool held = false;
    bool released = false;
    std::optional<engine::Vec2> hit;
};

}  // namespace game
