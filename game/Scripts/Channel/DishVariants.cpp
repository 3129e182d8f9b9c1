// The variants a dish offers (buns, sauces, fruits, glasses...), read from its station's step table.
#include "game/Scripts/Channel/DishVariants.h"

#include <functional>
#include <string_view>

#include "game/Scripts/2_BurgerScene/BurgerSteps.h"
#include "game/Scripts/3_PizzaScene/PizzaSteps.h"
#include "game/Scripts/4_TanghuluCandyScene/TanghuluSteps.h"
#include "game/Scripts/5_MalatangScene/MalatangSteps.h"
#include "game/Scripts/6_JuiceScene/JuiceSteps.h"
#include "game/Scripts/SceneNames.h"

namespace sizzle {

namespace {

/// Each station scene's step table. A station's rows are its own (each table file); this
/// only says which table a station scene walks.
struct StationTable {
    std::string_view scene;
    std::function<std::vector<const StationStep*>()> rows;
};

const std::vector<StationTable>& Tables() {
    static const std::vector<StationTable> tables = {
        {scenes::BurgerScene, [] { return StepRowsOf(BurgerSteps()); }},
        {scenes::PizzaScene, [] { return StepRowsOf(PizzaSteps()); }},
        {scenes::TanghuluCandyScene, [] { return StepRowsOf(TanghuluSteps()); }},
        {scenes::MalatangScene, [] { return StepRowsOf(MalatangSteps()); }},
        {scenes::JuiceScene, [] { return StepRowsOf(JuiceSteps()); }},
    };
    return tables;
}

}  // namespace

std::vector<const StationStep*> StationRows(const Dish& dish) {
    for (const StationTable& t : Tables())
        if (t.scene == dish.stationScene) return t.rows();
    return {};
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
