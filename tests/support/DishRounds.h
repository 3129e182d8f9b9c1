// One row per dish of the rotation as a player sees its round, written out as the game's own texts (the rotation and the dish round tests read it).
#pragma once

namespace testing_support {

/// What a player sees of one dish's round.
struct DishRound {
    const char* dish;        // a name for the test's output
    const char* station;     // the cooking scene
    const char* readyStage;  // the food-ready scene's stage
    const char* eatStage;    // the final live screen's stage
    int foods;               // the stored "Foods" that starts this dish
    int foodsAfter;          // the next round's dish
};

/// The rotation's order: after the juice it starts again with the burger.
inline constexpr DishRound kDishRounds[] = {
    {"Burger", "2_BurgerScene", "BurgerReadyScene", "BurgerEatScene", 0, 1},
    {"Pizza", "3_PizzaScene", "PizzaCandyScene", "PizzaEatScene", 1, 2},
    {"Tanghulu", "4_TanghuluCandyScene", "TanghuluCandyScene", "TanghuluCandyEatScene", 2, 3},
    {"Malatang", "5_MalatangScene", "MalatangScene", "MalatangEatScene", 3, 4},
    {"Juice", "6_JuiceScene", "JuiceScene", "JuiceDrinkingScene", 4, 0},
};

}  // namespace testing_support
