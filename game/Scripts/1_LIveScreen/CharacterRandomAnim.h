// A marker the streamer carries on the live screens; it has no settings and does nothing.
#pragma once

#include "engine/core/Component.h"

namespace sizzle {

/// Kept so the streamer's scene data lists the same components on every live screen.
class CharacterRandomAnim : public engine::Behaviour {};

}  // namespace sizzle
