// The hint hand's picture, which shows the player where to touch: its size and its fingertip.
#pragma once

#include "engine/core/Math.h"

namespace sizzle {

/// "UI/Station/Hand": a square picture of this many pixels, at this many per world unit.
inline constexpr int kHandSide = 96;
inline constexpr float kHandPixelsPerUnit = 100;
/// The fingertip's centre in the picture (pixels, y down): the ring drawn there.
inline constexpr engine::Vec2 kHandFingertipPixel{41, 12};
/// The fingertip from the picture's middle, as a share of its size (y up).
inline constexpr engine::Vec2 kHandFingertip{(kHandFingertipPixel.x - kHandSide / 2.0f) / kHandSide,
                                             (kHandSide / 2.0f - kHandFingertipPixel.y) / kHandSide};
/// The picture's side in world units at scale 1.
inline constexpr float kHandWorldSide = kHandSide / kHandPixelsPerUnit;

}  // namespace sizzle
