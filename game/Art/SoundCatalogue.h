// The game's sounds: short effects and music synthesised in code, voice lines from text.
#pragma once

#include <string>

#include "engine/audio/AudioClip.h"

namespace sizzle {

/// The clip for a sound name, or null when the catalogue has none.
engine::AudioClipPtr MakeClip(const std::string& name);

}  // namespace sizzle
