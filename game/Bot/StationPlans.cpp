// The bot's hands-on plan for each station, kept on the bot's side and found by the station's scene name.
#include "game/Bot/StationPlans.h"

#include <map>

#include "game/Scripts/SceneNames.h"

namespace sizzle::bot {

namespace {

using K = PlanStep::Kind;

// Roll, paint with the spoon until the station takes it away, carry the cheese, catch
// every vegetable, then the oven: open, carry in, close, open, carry out.
BotPlan PizzaPlan() {
    return {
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

// Four fruits dragged from their buttons onto the stick, one tap each on the sugar, the
// jug and the knob (twice), then the stick slid through the syrup until glazed.
BotPlan TanghuluPlan() {
    BotPlan plan;
    for (int fruit = 1; fruit <= 4; ++fruit)
        plan.push_back({.kind = K::DragTo, .target = "DistanceCircles", .button = "CandyPanalBtn" + std::to_string(fruit)});
    for (const char* tapped : {"SugarBox", "Jug", "StoveBtn", "StoveBtnOff"}) plan.push_back({.kind = K::Tap, .object = tapped});
    plan.push_back({.kind = K::DragAlongRail, .object = "Stick", .from = {-1.4f, 1.14f}, .to = {1.2f, 1.14f}});
    return plan;
}

// The jug, the sauce jar and the chilli shaker are tapped as they come in, then the knob;
// the vegetables are a panel; then the spoon is stirred until the water is gone.
BotPlan MalatangPlan() {
    return {
        {.kind = K::Tap, .object = "Jug"},
        {.kind = K::Tap, .object = "Jar"},
        {.kind = K::Tap, .object = "Chili"},
        {.kind = K::Tap, .object = "StoveBtn"},
        {.kind = K::DragAlongRail, .object = "SpoonObj", .from = {-0.9f, 1.65f}, .to = {1.9f, 1.65f}},
    };
}

// Two drops of ice and one piece of fruit carried from their buttons onto the circle over
// the glass, then a swipe across the screen once the glass is ready.
BotPlan JuicePlan() {
    auto drop = [](const char* panel, const char* button) {
        return PlanStep{.kind = K::DragTo, .object = "DragableIce", .target = "DistanceCircles", .button = button,
                        .waitFor = panel, .giveUpSeconds = 20};
    };
    return {drop("IcePanal", "IcePanalBtn0"), drop("IcePanal", "IcePanalBtn1"), drop("FruitPanal", "FruitPanalBtn2"),
            {.kind = K::Swipe, .from = {-1.8f, -1}, .to = {1.8f, -1}, .seconds = 0.3f, .waitFor = "ShakeArrows",
             .giveUpSeconds = 20}};
}

}  // namespace

const BotPlan* PlanForStation(const std::string& sceneName) {
    static const std::map<std::string, BotPlan> plans = {
        {scenes::PizzaScene, PizzaPlan()},
        {scenes::TanghuluCandyScene, TanghuluPlan()},
        {scenes::MalatangScene, MalatangPlan()},
        {scenes::JuiceScene, JuicePlan()},
    };
    auto it = plans.find(sceneName);
    return it == plans.end() ? nullptr : &it->second;
}

}  // namespace sizzle::bot
