// The pizza station's sounds: rolling, spoon and sauce, cheese, toppings, the oven's door, fan and beep, a caught vegetable.
#pragma once

#include <string>

#include "engine/audio/AudioClip.h"

namespace sizzle {

/// The pizza station's clip of that name, or null when it is not one of them.
engine::AudioClipPtr MakePizzaClip(const std::string& name);

}  // namespace sizzle
