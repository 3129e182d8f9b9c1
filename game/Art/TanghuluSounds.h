// The tanghulu station's sounds, synthesised: the wooden stick, fruit on the skewer, sugar and water pouring, the stove and the boiling syrup.
#pragma once

#include <string>

#include "engine/audio/AudioClip.h"

namespace sizzle {

/// The clip for one of the station's sound names ("CandySuger", "StoveFireSound"...),
/// or null for any other name. The fire and the boiling are seamless loops.
engine::AudioClipPtr MakeTanghuluClip(const std::string& name);

}  // namespace sizzle
