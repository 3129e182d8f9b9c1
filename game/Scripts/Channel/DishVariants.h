// The variants a dish offers (buns, sauces, fruits, glasses...), read from its station's step table.
#pragma once

#include <string>
#include <vector>

#include "game/Scripts/DishCatalogue.h"
#include "game/Scripts/StationFrame/StationStep.h"

namespace sizzle {

/// One variant of a dish: the step row whose buttons offer it and its number there.
struct DishVariant {
    const StationStep* row = nullptr;
    int number = 0;
    /// Its stored name, `foodName` + "/" + the button's name: "Burger/SaucePanalBtn3".
    std::string name;
    /// Its picture on the step's buttons ("2_Burger/Sauce/SauceBottle3").
    std::string icon;
};

/// The rows of the station of `dish` (its `stationScene`), in table order; empty for a
/// station the game does not have.
std::vector<const StationStep*> StationRows(const Dish& dish);

/// Every variant of every step of `dish` with buttons, in table and strip order.
std::vector<DishVariant> VariantsOf(const Dish& dish);

/// The stored name of variant `number` of `row` at the station of `dish`.
std::string VariantName(const Dish& dish, const StationStep& row, int number);

}  // namespace sizzle
