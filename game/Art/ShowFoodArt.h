// Small pictures of the five dishes, for buttons and badges.
#pragma once

#include "game/Art/Painter.h"

namespace sizzle {

/// Paints dish `food` (0 burger, 1 pizza slice, 2 tanghulu skewer, 3 malatang bowl,
/// 4 juice glass) inside a circle of radius `r` about `centre`.
void PaintFood(Painter& p, int food, engine::Vec2 centre, float r);

}  // namespace sizzle
