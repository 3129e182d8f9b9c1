// The coin pieces the wheel and the locked items share: a coin burst and a balance plate.
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Graphic.h"

namespace sizzle {

/// A one-shot burst of `coin` pictures falling from `at` (canvas units), not playing until asked.
engine::ParticleSystem& MakeCoinBurst(engine::GameObject& parent, const std::string& name, engine::Vec2 at,
                                      engine::SpritePtr coin);

/// A dark plate `name` with a coin and a label `textName` showing the stored balance as a
/// plain number in light ink, readable on light cards and dark rooms alike; the label
/// shows the balance anew each time it comes into view.
engine::Text& MakeCoinPlate(engine::GameObject& parent, const std::string& name, const std::string& textName,
                            engine::Vec2 at, engine::Vec2 size);

}  // namespace sizzle
