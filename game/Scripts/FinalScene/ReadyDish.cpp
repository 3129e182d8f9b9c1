// How the food-ready scene shows each dish: its row of the recognition table.
#include "game/Scripts/FinalScene/ReadyDish.h"

namespace sizzle {

namespace {

// Shining effects: burger 0, tanghulu stick 1, pizza board 2, malatang bowl 3, juice glass 4.
constexpr ReadyDish kRows[] = {
    {"BurgerBottomBun", "BurgerReadyScene", 0, {0, -1.47f, 0}, 0, 1},
    {"Stick", "TanghuluCandyScene", 1, {0, 0, 0}, 40, 1},
    {"Board", "PizzaCandyScene", 2, {0, 0, 0}, 0, 1.2f},
    {"MalatangBowl", "MalatangScene", 3, {0, -1.7f, 0}, 0, 1.2f},
    {"Glass1", "JuiceScene", 4, {0, -3.86f, 0}, 0, 1.2f},
    {"Glass2", "JuiceScene", 4, {0, -3.86f, 0}, 0, 1.2f},
    {"Glass3", "JuiceScene", 4, {0, -3.86f, 0}, 0, 1.2f},
    {"Glass4", "JuiceScene", 4, {0, -3.86f, 0}, 0, 1.2f},
    {"Glass5", "JuiceScene", 4, {0, -4.53f, 0}, 0, 1.2f},
};

}  // namespace

const ReadyDish* FindReadyDish(const std::string& dishName) {
    for (const ReadyDish& row : kRows)
        if (dishName == row.name) return &row;
    return nullptr;
}

}  // namespace sizzle
