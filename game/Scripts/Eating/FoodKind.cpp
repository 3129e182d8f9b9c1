// Which food an eating component sits on, told by the object's name or tag.
#include "game/Scripts/Eating/FoodKind.h"

namespace sizzle {

FoodKind DraggedFoodKind(const engine::GameObject& o) {
    if (o.name == "BurgerBottomBun") return FoodKind::Burger;
    if (o.name == "Pizza") return FoodKind::Pizza;
    if (o.name == "Stick") return FoodKind::Tanghulu;
    if (o.name == "MalatangBowl") return FoodKind::Malatang;
    if (o.tag == "JuiceGlass") return FoodKind::Juice;
    return FoodKind::None;
}

FoodKind BittenFoodKind(const engine::GameObject& o) {
    if (o.name == "BurgerBottomBun") return FoodKind::Burger;
    if (o.name == "Pizza") return FoodKind::Pizza;
    if (o.tag == "CandyDetect") return FoodKind::Tanghulu;
    if (o.tag == "MalatangEat") return FoodKind::Malatang;
    return FoodKind::None;
}

}  // namespace sizzle
