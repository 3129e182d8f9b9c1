// Which food an eating component sits on, told by the object's name or tag.
#pragma once

#include "engine/core/GameObject.h"

namespace sizzle {

enum class FoodKind { None, Burger, Pizza, Tanghulu, Malatang, Juice };

/// The food a dragged object is, by the dish catalogue's eating rows: "BurgerBottomBun",
/// "Pizza", "Stick", "MalatangBowl", or a glass tagged "JuiceGlass".
FoodKind DraggedFoodKind(const engine::GameObject& object);
/// The food a bitten object is, by the same rows: "BurgerBottomBun", "Pizza", a candy
/// tagged "CandyDetect" or a portion tagged "MalatangEat".
FoodKind BittenFoodKind(const engine::GameObject& object);

}  // namespace sizzle
