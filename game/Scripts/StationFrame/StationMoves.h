// The moves every station's work area shares: objects springing in and out of place.
#pragma once

#include "engine/tween/Tween.h"

namespace sizzle::moves {

/// An object arriving in place with a spring (OutElastic, amplitude 0.5, period 0.5).
inline constexpr engine::TweenOptions kOutElastic{.ease = engine::Ease::OutElastic, .amplitude = 0.5f, .period = 0.5f};
/// An object pulled away with a spring (InElastic, amplitude 0.5, period 0.5).
inline constexpr engine::TweenOptions kInElastic{.ease = engine::Ease::InElastic, .amplitude = 0.5f, .period = 0.5f};
/// A steady move (pours, fills, a juicer coming down).
inline constexpr engine::TweenOptions kLinear{.ease = engine::Ease::Linear};

}  // namespace sizzle::moves
