// How the final live screen places and serves each dish: its row of the dish table.
#include "game/Scripts/1_LIveScreen/FinalLiveDish.h"

namespace sizzle {

namespace {

// Holds fixed rows saying how each dish is placed and served, and picks one from the dish object
// found in the scene. Callers get a pointer to a constant that lasts for the whole run, so they
// neither free nor change it. The reward text is built separately from the food's name.
const FinalLiveDish kBurger{FoodKind::Burger, "BurgerEatScene", "Burger", {0, -2.36f, 0}, 0, 0.8f,
                            true, {0, 0.8655175f}, {4.05f, 4.241036f}, -1};
const FinalLiveDish kPizza{FoodKind::Pizza, "PizzaEatScene", "Pizza", {0.5f, -2.47f, 0}, 0, 1,
                           true, {0, -5.96e-8f}, {3.366143f, 2.707439f}, 0};
const FinalLiveDish kTanghulu{FoodKind::Tanghulu, "TanghuluCandyEatScene", "Tanghulu Candy", {0.78f, -2.35f, 0}, 40,
                              0.7f, true, {0, 0}, {2.02575f, 7.65f}, 1};
const FinalLiveDish kMalatang{FoodKind::Malatang, "MalatangEatScene", "Malatang", {0, -3.2f, 0}, 0, 1,
                              false, {}, {}, 2};
const FinalLiveDish kJuice{FoodKind::Juice, "JuiceDrinkingScene", "Juice", {0, -3.86f, 0}, 0, 0.7f, false, {}, {}, -2};
// Differs from the row above only in position and in its scale of 0.6 instead of 0.7.
const FinalLiveDish kJuiceTall{FoodKind::Juice, "JuiceDrinkingScene", "Juice", {1.56f, -3.64f, 0}, 0, 0.6f,
                               false, {}, {}, -2};

}  // namespace

const FinalLiveDish* FindFinalLiveDish(const engine::GameObject& dish) {
    if (dish.name == "BurgerBottomBun") return &kBurger;
    if (dish.name == "Board") return &kPizza;
    if (dish.name == "Stick") return &kTanghulu;
    if (dish.name == "MalatangBowl") return &kMalatang;
    // Juice is recognised by tag because its glasses have different names; only "Glass5" takes the
    // tall row. An unknown object gives null, which callers must expect.
    if (dish.tag == "JuiceGlass") return dish.name == "Glass5" ? &kJuiceTall : &kJuice;
    return nullptr;
}

std::string RewardPopupText(const std::string& foodName) {
    // The 100 is fixed wording; no balance changes here.
    return "Well done!<br> You\u2019ve crafted a perfect <color=red>" + foodName +
           "</color> with great skill and passion.<br> As a reward for your amazing work, you've earned "
           "<color=green>100</color> points!";
}

}  // namespace sizzle
