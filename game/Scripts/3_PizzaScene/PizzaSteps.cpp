// The pizza's steps, each written once: what its controller does on the step and what its scene data builds for it.
#include "game/Scripts/3_PizzaScene/PizzaSteps.h"

#include "game/Scripts/Utils/SoundManager.h"

namespace sizzle {

const std::array<StationStep, kPizzaStepCount>& PizzaSteps() {
    using S = SoundManager;
    static const std::array<StationStep, kPizzaStepCount> steps = {{
        // The dough is rolled before any panel opens.
        {.title = "Roll the dough"},
        // A sauce press keeps the buttons (another sauce starts over) and hides Next
        // until the sauce is painted; Next hides the panel for the cheese.
        {.panelName = "SaucePanal", .panel = 0, .hint = 0, .buttons = kNoIndex, .sound = &S::NextBtnSound,
         .placement = Placement::ByStation, .variantPath = "3_Pizza/Sauces/SauceDoughLayer",
         .iconPath = "3_Pizza/Sauces/SauceIcon", .firstVariant = kFirstSauce, .variants = kSauceCount, .next = {.hideAll = true}, .title = "Spread the sauce"},
        // Cheese and the catch game share the vegetable topping's hint and counter; the
        // catch game's instruction popup is headed with its title.
        {.hint = 1, .title = "Add the cheese"},
        {.hint = 1, .title = "Catch the veggies"},
        {.panelName = "VegeToppingPanal", .panel = 1, .hint = 1, .buttons = kVegeButtons, .sound = &S::PizzaSaladSound,
         .hapticFirst = true, .placementClip = "VegeToppingAnim", .iconPath = "3_Pizza/VegeToppings/VegeIcon", .firstVariant = kFirstTopping, .variants = kToppingCount,
         .title = "Add vegetables"},
        // The topping's Next keeps the counter and sends the pizza to the oven.
        {.panelName = "ToppingPanal", .panel = 2, .hint = 2, .buttons = kToppingButtons, .sound = &S::PizzaOlivesSound,
         .hapticFirst = true, .placementClip = "ToppingAnim", .iconPath = "3_Pizza/Toppings/ToppingIcon", .firstVariant = kFirstTopping, .variants = kToppingCount,
         .next = {.raiseCounter = false, .hideAll = true, .playHint = false}, .title = "Add a topping"},
        {.title = "Bake the pizza"},
    }};
    return steps;
}

}  // namespace sizzle
