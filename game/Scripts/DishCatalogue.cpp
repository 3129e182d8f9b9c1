// The five dishes of the show, one row each: every fact a scene needs to announce, cook, show and eat a dish.
#include "game/Scripts/DishCatalogue.h"

#include <spdlog/spdlog.h>

#include "engine/store/SettingsStore.h"
#include "game/Scripts/SceneNames.h"
#include "game/Scripts/StoredKeys.h"
#include "game/Scripts/Utils/SoundManager.h"

namespace sizzle {

using engine::Vec2;
using engine::Vec3;

namespace {

// The food gets shorter from the top with every bite, so its touch area does too.
const std::vector<BiteArea> kBurgerBites = {
    {10, {0, 0.1328472f}, {4.05f, 2.775695f}},
    {7, {0, -0.232559f}, {4.05f, 2.044882f}},
    {3, {0, -0.5979652f}, {4.05f, 1.31407f}},
};
const std::vector<BiteArea> kPizzaBites = {
    {15, {0, 0.1328472f}, {3.366143f, 2.775695f}},
    {10, {0, -0.4152881f}, {3.366143f, 1.876863f}},
    {6, {0, -0.7374379f}, {3.366143f, 1.232563f}},
    {2, {0, -1.007551f}, {2.683719f, 0.6923375f}},
};
const std::vector<BiteArea> kCandyBites = {
    {3, {0, -0.2041549f}, {1.399598f, 4.287882f}},
    {2, {0, -1.041047f}, {1.399598f, 2.614098f}},
    {1, {0, -1.688286f}, {1.399598f, 1.31962f}},
};

std::vector<DishObject> JuiceGlasses() {
    std::vector<DishObject> glasses;
    for (int n = 1; n <= 4; ++n)
        glasses.push_back({"Glass" + std::to_string(n), {{0, -3.86f, 0}, 0, 1.2f}, {{0, -3.86f, 0}, 0, 0.7f}});
    // The tall glass stands lower on the ready table and beside the streamer when served.
    glasses.push_back({"Glass5", {{0, -4.53f, 0}, 0, 1.2f}, {{1.56f, -3.64f, 0}, 0, 0.6f}});
    return glasses;
}

std::vector<Dish> BuildDishes() {
    std::vector<Dish> dishes(5);

    Dish& burger = dishes[0];
    burger.kind = FoodKind::Burger;
    burger.foodName = "Burger";
    burger.stationScene = scenes::BurgerScene;
    burger.stages = {scenes::BurgerScene, "BurgerReadyScene", "BurgerEatScene"};
    burger.makeButtonPicture = "LiveScreen/MakeBtn0";
    burger.voice = &SoundManager::VoiceForBurgerSound;
    burger.objects = {{"BurgerBottomBun", {{0, -1.47f, 0}, 0, 1}, {{0, -2.36f, 0}, 0, 0.8f}}};
    burger.ready.shine = 0;
    burger.eating = {.dragged = {"BurgerBottomBun", ""},
                     .bitten = {"BurgerBottomBun", ""},
                     .bittenChild = EatingRow::kDishItself,
                     .setsTouchArea = true,
                     .touchOffset = {0, 0.8655175f},
                     .touchSize = {4.05f, 4.241036f},
                     .nextAtMarks = 12,
                     .reward = kMealReward,
                     .biteAreas = kBurgerBites};

    Dish& pizza = dishes[1];
    pizza.kind = FoodKind::Pizza;
    pizza.foodName = "Pizza";
    pizza.stationScene = scenes::PizzaScene;
    // "PizzaCandyScene" is the label analytics has always received for the ready pizza.
    pizza.stages = {scenes::PizzaScene, "PizzaCandyScene", "PizzaEatScene"};
    pizza.makeButtonPicture = "LiveScreen/MakeBtn1";
    pizza.voice = &SoundManager::VoiceForPizzaSound;
    pizza.objects = {{"Board", {{0, 0, 0}, 0, 1.2f}, {{0.5f, -2.47f, 0}, 0, 1}}};
    pizza.ready.shine = 2;
    pizza.eating = {.dragged = {"Pizza", ""},
                    .bitten = {"Pizza", ""},
                    .bittenChild = 0,
                    .setsTouchArea = true,
                    .touchOffset = {0, -5.96e-8f},
                    .touchSize = {3.366143f, 2.707439f},
                    .nextAtMarks = 14,
                    .reward = kMealReward,
                    .biteAreas = kPizzaBites};
    {
        // Roll, paint with the spoon until the station takes it away, carry the cheese,
        // catch every vegetable, then the oven: open, carry in, close, open, carry out.
        using K = bot::PlanStep::Kind;
        pizza.botPlan = {
            {.kind = K::DragAlongRail, .object = "Rolling", .from = {-0.52f, -3.3f}, .to = {-0.52f, 0.3f}},
            {.kind = K::Paint, .object = "SauceSpoon", .target = "SauceLayer", .coverage = -100},
            {.kind = K::DragTo, .object = "CheeseBowl", .area = {-1.5f, -2.5f, 3, 2}},
            {.kind = K::Tap, .object = "ReadyBtn"},
            {.kind = K::SteerBasket, .object = "Basket", .target = "Vegitable", .until = "MiniGamePanal"},
            {.kind = K::Tap, .object = "OkBtn"},
            {.kind = K::Tap, .object = "Oven"},
            {.kind = K::DragTo, .object = "Board", .area = {-1.5f, -0.5f, 3, 2}},
            {.kind = K::Tap, .object = "Oven"},
            {.kind = K::Tap, .object = "Oven"},
            {.kind = K::DragTo, .object = "Board", .area = {-1.5f, -4.2f, 3, 2}},
        };
    }

    Dish& tanghulu = dishes[2];
    tanghulu.kind = FoodKind::Tanghulu;
    tanghulu.foodName = "Tanghulu Candy";
    tanghulu.stationScene = scenes::TanghuluCandyScene;
    tanghulu.stages = {scenes::TanghuluCandyScene, "TanghuluCandyScene", "TanghuluCandyEatScene"};
    tanghulu.makeButtonPicture = "LiveScreen/MakeBtn2";
    tanghulu.voice = &SoundManager::VoiceForTanghuluCandySound;
    tanghulu.objects = {{"Stick", {{0, 0, 0}, 40, 1}, {{0.78f, -2.35f, 0}, 40, 0.7f}}};
    tanghulu.ready.shine = 1;
    tanghulu.eating = {.dragged = {"Stick", ""},
                       .bitten = {"", "CandyDetect"},
                       .bittenChild = 1,
                       .setsTouchArea = true,
                       .touchOffset = {0, 0},
                       .touchSize = {2.02575f, 7.65f},
                       .reward = kMealReward,
                       .biteAreas = kCandyBites,
                       .countsMarksAfterBite = true};
    // Four fruits dragged from their buttons onto the stick, one tap each on the sugar,
    // the jug and the knob (twice), then the stick slid through the syrup until glazed.
    for (int fruit = 1; fruit <= 4; ++fruit)
        tanghulu.botPlan.push_back({.kind = bot::PlanStep::Kind::DragTo, .target = "DistanceCircles",
                                    .button = "CandyPanalBtn" + std::to_string(fruit)});
    for (const char* tapped : {"SugarBox", "Jug", "StoveBtn", "StoveBtnOff"})
        tanghulu.botPlan.push_back({.kind = bot::PlanStep::Kind::Tap, .object = tapped});
    tanghulu.botPlan.push_back(
        {.kind = bot::PlanStep::Kind::DragAlongRail, .object = "Stick", .from = {-1.4f, 1.14f}, .to = {1.2f, 1.14f}});

    Dish& malatang = dishes[3];
    malatang.kind = FoodKind::Malatang;
    malatang.foodName = "Malatang";
    malatang.stationScene = scenes::MalatangScene;
    malatang.stages = {scenes::MalatangScene, "MalatangScene", "MalatangEatScene"};
    malatang.makeButtonPicture = "LiveScreen/MakeBtn3";
    malatang.voice = &SoundManager::VoiceForMalatangSound;
    malatang.objects = {{"MalatangBowl", {{0, -1.7f, 0}, 0, 1.2f}, {{0, -3.2f, 0}, 0, 1}}};
    malatang.ready.shine = 3;
    malatang.eating = {.dragged = {"MalatangBowl", ""},
                       .bitten = {"", "MalatangEat"},
                       .bittenChild = 2,
                       .reward = kMealReward};
    // The jug, the sauce jar and the chilli shaker are tapped as they come in, then the
    // knob; the vegetables are a panel; then the spoon is stirred until the water is gone.
    {
        using K = bot::PlanStep::Kind;
        malatang.botPlan = {
            {.kind = K::Tap, .object = "Jug"},
            {.kind = K::Tap, .object = "Jar"},
            {.kind = K::Tap, .object = "Chili"},
            {.kind = K::Tap, .object = "StoveBtn"},
            {.kind = K::DragAlongRail, .object = "SpoonObj", .from = {-0.9f, 1.65f}, .to = {1.9f, 1.65f}},
        };
    }

    Dish& juice = dishes[4];
    juice.kind = FoodKind::Juice;
    juice.foodName = "Juice";
    juice.stationScene = scenes::JuiceScene;
    juice.stages = {scenes::JuiceScene, "JuiceScene", "JuiceDrinkingScene"};
    juice.makeButtonPicture = "LiveScreen/MakeBtn4";
    juice.voice = &SoundManager::VoiceForJuiceSound;
    juice.objects = JuiceGlasses();
    juice.tag = "JuiceGlass";
    juice.ready.shine = 4;
    juice.eating = {.dragged = {"", "JuiceGlass"}, .drinks = true, .reward = kMealReward};
    {
        using K = bot::PlanStep::Kind;
        // Two drops of ice and one piece of fruit carried from their buttons onto the
        // circle over the glass, then a swipe across the screen once the glass is ready.
        auto drop = [](const char* panel, const char* button) {
            return bot::PlanStep{.kind = K::DragTo, .object = "DragableIce", .target = "DistanceCircles",
                                 .button = button, .waitFor = panel, .giveUpSeconds = 20};
        };
        juice.botPlan = {drop("IcePanal", "IcePanalBtn0"), drop("IcePanal", "IcePanalBtn1"),
                         drop("FruitPanal", "FruitPanalBtn2"),
                         {.kind = K::Swipe, .from = {-1.8f, -1}, .to = {1.8f, -1}, .seconds = 0.3f,
                          .waitFor = "ShakeArrows", .giveUpSeconds = 20}};
    }

    return dishes;
}

}  // namespace

bool ObjectMatch::Matches(const engine::GameObject& object) const {
    if (!name.empty()) return object.name == name;
    return !tag.empty() && object.tag == tag;
}

const std::vector<Dish>& Dishes() {
    static const std::vector<Dish> dishes = BuildDishes();
    return dishes;
}

int DishCount() { return static_cast<int>(Dishes().size()); }

int DishIndex(const char* key, int stored) {
    if (stored >= 0 && stored < DishCount()) return stored;
    spdlog::warn("Stored {} = {} is not a dish of the rotation; starting again with the {}", key, stored,
                 Dishes().front().foodName);
    return 0;
}

int StoredFood(const engine::SettingsStore& store) { return DishIndex(keys::Foods, store.GetInt(keys::Foods, 0)); }

const Dish& StoredDish(const engine::SettingsStore& store) { return Dishes()[StoredFood(store)]; }

int NextFood(int foods) { return foods + 1 < DishCount() ? foods + 1 : 0; }

const Dish* FindDishByStation(const std::string& sceneName) {
    for (const Dish& dish : Dishes())
        if (dish.stationScene == sceneName) return &dish;
    return nullptr;
}

DishMatch FindDishByName(const std::string& objectName) {
    for (const Dish& dish : Dishes())
        for (const DishObject& object : dish.objects)
            if (object.name == objectName) return {&dish, &object};
    return {};
}

DishMatch FindCarriedDish(const engine::GameObject& dish) {
    // A row with a tag knows its objects only when they carry it, as a glass always does.
    if (DishMatch byName = FindDishByName(dish.name); byName && (byName.dish->tag.empty() || dish.tag == byName.dish->tag))
        return byName;
    for (const Dish& row : Dishes())
        if (!row.tag.empty() && dish.tag == row.tag && !row.objects.empty()) return {&row, &row.objects.front()};
    return {};
}

const Dish* FindEatenDish(const engine::GameObject& object, bool dragged) {
    for (const Dish& dish : Dishes())
        if ((dragged ? dish.eating.dragged : dish.eating.bitten).Matches(object)) return &dish;
    return nullptr;
}

}  // namespace sizzle
