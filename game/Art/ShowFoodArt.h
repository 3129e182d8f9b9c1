// Small pictures of the five dishes, for buttons and badges, each named by its dish's row.
#pragma once

#include "game/Art/Painter.h"

namespace sizzle {

// Each paints its dish inside a circle of radius `r` about `centre`.
void PaintBurgerIcon(Painter& p, engine::Vec2 centre, float r);
void PaintPizzaIcon(Painter& p, engine::Vec2 centre, float r);
void PaintTanghuluIcon(Painter& p, engine::Vec2 centre, float r);
void PaintMalatangIcon(Painter& p, engine::Vec2 centre, float r);
void PaintJuiceIcon(Painter& p, engine::Vec2 centre, float r);

}  // namespace sizzle
