// The malatang station's own sounds: water, sauce, chilli, the stove, boiling, splashes, the bowl and the spoon.
#pragma once

#include <string>

#include "engine/audio/AudioClip.h"

namespace sizzle {

/// The station's clip for `name`, or null when the name is not one of its sounds.
engine::AudioClipPtr MakeMalatangSound(const std::string& name);

}  // namespace sizzle
