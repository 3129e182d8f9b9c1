// Which food an eating component sits on, told by the object's name or tag.
#include "game/Scripts/Eating/FoodKind.h"

#include "game/Scripts/DishCatalogue.h"

namespace sizzle {

FoodKind DraggedFoodKind(const engine::GameObject& o) {
    const Dish* dish = FindEatenDish(o, true);
    return dish ? dish->kind : FoodKind::None;
}

FoodKind BittenFoodKind(const engine::GameObject& o) {
    const Dish* dish = FindEatenDish(o, false);
    return dish ? dish->kind : FoodKind::None;
}

}  // namespace sizzle
