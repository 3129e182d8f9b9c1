// The variants a dish offers (buns, sauces, fruits, glasses...), read from its station's step table.
#include "game/Scripts/Channel/DishVariants.h"

#include "game/Scripts/StationFrame/StationStep.h"

namespace sizzle {

std::vector<const StationStep*> StationRows(const Dish& dish) {
    return dish.stepRows ? dish.stepRows() : std::vector<const StationStep*>{};
}

std::string VariantName(const Dish& dish, const StationStep& row, int number) {
    return dish.foodName + "/" + row.panelName + "Btn" + std::to_string(number);
}

std::vector<DishVariant> VariantsOf(const Dish& dish) {
    std::vector<DishVariant> out;
    for (const StationStep* row : StationRows(dish)) {
        if (!*row->panelName) continue;
        for (int n = row->firstVariant; n < row->firstVariant + row->variants; ++n)
            out.push_back({row, n, VariantName(dish, *row, n), row->IconPath() + std::to_string(n)});
    }
    return out;
}

}  // namespace sizzle
