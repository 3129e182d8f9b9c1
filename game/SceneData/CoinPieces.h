// The balance plate the wheel and the locked items share.
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Graphic.h"

namespace sizzle {

/// A dark plate `name` with a coin and a label `textName` showing the stored balance as a
/// plain number in light ink, readable on light cards and dark rooms alike; the label
/// shows the balance anew each time it comes into view.
engine::Text& MakeCoinPlate(engine::GameObject& parent, const std::string& name, const std::string& textName,
                            engine::Vec2 at, engine::Vec2 size);

}  // namespace sizzle
