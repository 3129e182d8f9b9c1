// The burger's seven steps, each written once: what its controller does on the step and what its scene data builds for it.
#include "game/Scripts/2_BurgerScene/BurgerSteps.h"

#include "game/Scripts/Utils/SoundManager.h"

namespace sizzle {

namespace {

/// Variants per step, numbered 1..6: two strip pages of four buttons.
constexpr int kVariants = 6;

/// An ordinary burger step: every variant button locked until the layer's clip has
/// played, `BtnPopup` when it has, and Next opening the following panel.
StationStep Row(int index, const char* panelName, const char* path, engine::AudioClipPtr SoundManager::*sound,
                const char* clip) {
    return {.panelName = panelName, .panel = index, .hint = index, .sound = sound, .placementClip = clip,
            .popupWhenPlaced = true, .variantPath = path, .firstVariant = 1, .variants = kVariants};
}

}  // namespace

const std::array<BurgerStep, BurgerScene::kStepCount>& BurgerSteps() {
    using B = BurgerScene;
    using S = SoundManager;
    static const std::array<BurgerStep, BurgerScene::kStepCount> steps = [] {
        std::array<BurgerStep, BurgerScene::kStepCount> t = {{
            {Row(0, "BottomBunPanal", "2_Burger/BurgerBottom/BottomBun", &S::BunItemsPlaceSound, "0_BurgerBottomBunAnim"),
             &B::BottomBunBtnPress, &B::BottomBun, nullptr, "", "BottomBun", {0, -0.55f, 0}, 31},
            {Row(1, "PattyPanal", "2_Burger/Patties/Patty", &S::BunItemsPlaceSound, "1_BurgerPettyAnim"),
             &B::PattyBtnPress, &B::Patty, nullptr, "", "Patty", {0, 0.3f, 0}, 32},
            {Row(2, "VegetablePanal", "2_Burger/burgerVeges/Vegetable", &S::BunItemsPlaceSound, "2_BurgerVegetableAnim"),
             &B::VegetableBtnPress, &B::Vegetable, nullptr, "", "Vegetable", {0, 0.75f, 0}, 33},
            {Row(3, "CheesePanal", "2_Burger/Cheese/Cheese", &S::BunItemsPlaceSound, "3_BurgerCheeseAnim"),
             &B::CheeseBtnPress, &B::Cheese, nullptr, "", "Cheese", {0, 0.95f, 0}, 34},
            {Row(4, "SaucePanal", "2_Burger/Sauce/Sauce", &S::BurgerKetchupSound, "4_BurgerSouceAnim"),
             &B::SauceBtnPress, &B::Sauce, &B::SauceBottle, "2_Burger/Sauce/SauceBottle", "Sauce", {0, 1.2f, 0}, 35,
             BurgerLook::Squeeze},
            {Row(5, "BurgerTopPanal", "2_Burger/BurgerTopBun/BurgerTopBun", &S::BunItemsPlaceSound, "5_BurgerBunTopAnim"),
             &B::BurgerTopBtnPress, &B::BurgerTopBun, nullptr, "", "BurgerTopBun", {0, 1.95f, 0}, 36},
            {Row(6, "TopperPanal", "2_Burger/Toppers/Topper", &S::BurgerDecorationPinSound, "6_BurgerTopperAnim"),
             &B::TopperBtnPress, &B::Topper, nullptr, "", "Topper", {0, 2.9f, 0}, 37, BurgerLook::Pin},
        }};
        // The sauce's buttons show the bottles; the topper pulses before its sound; the
        // topper's Next hands the burger over.
        t[4].step.iconPath = "2_Burger/Sauce/SauceBottle";
        const char* titles[] = {"Pick a bun", "Add a patty", "Add the greens", "Add cheese",
                                "Add sauce", "Top the bun", "Add a topper"};
        for (size_t i = 0; i < t.size(); ++i) t[i].step.title = titles[i];
        t[6].step.hapticFirst = true;
        t[6].step.next.completes = true;
        return t;
    }();
    return steps;
}

}  // namespace sizzle
