// The five dishes of the show, one row each: every fact a scene needs to announce, cook, show and eat a dish.
#include "game/Scripts/DishCatalogue.h"

#include <spdlog/spdlog.h>

#include "engine/store/SettingsStore.h"
#include "game/Art/ArtCatalogue.h"
#include "game/Art/ShowFoodArt.h"
#include "game/SceneData/Scenes.h"
#include "game/Scripts/2_BurgerScene/BurgerSteps.h"
#include "game/Scripts/3_PizzaScene/PizzaSteps.h"
#include "game/Scripts/4_TanghuluCandyScene/TanghuluSteps.h"
#include "game/Scripts/5_MalatangScene/MalatangSteps.h"
#include "game/Scripts/6_JuiceScene/JuiceSteps.h"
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
// From the second row on, the lower edge stays put while the top sinks: offset minus half the
// height gives -1.354 each time (-0.4153 - 0.9384, for example), the same lower edge as the
// pizza's touchOffset and touchSize give. The tops fall from 0.52 to -0.12 to -0.66. When one of
// these heights changes, the offset has to move by half as much, or the area drifts off the food.
// The last row is also narrower, 2.68 against 3.37.
const std::vector<BiteArea> kPizzaBites = {
    {15, {0, 0.1328472f}, {3.366143f, 2.775695f}},
    {10, {0, -0.4152881f}, {3.366143f, 1.876863f}},
    {6, {0, -0.7374379f}, {3.366143f, 1.232563f}},
    {2, {0, -1.007551f}, {2.683719f, 0.6923375f}},
};
// All three rows share the lower edge -2.348 and the same width; only the top comes down, from
// 1.94 to 0.27 to -1.03. For the first row that is -0.2042 plus or minus half of 4.2879.
const std::vector<BiteArea> kCandyBites = {
    {3, {0, -0.2041549f}, {1.399598f, 4.287882f}},
    {2, {0, -1.041047f}, {1.399598f, 2.614098f}},
    {1, {0, -1.688286f}, {1.399598f, 1.31962f}},
};

// One juice row owns five objects, so each glass can be found by its own name and has its own
// placements. The order matters: FindCarriedDish falls back on the first entry when a tagged
// object has a name it doesn't know, so Glass1 lends its placements to such an object.
std::vector<DishObject> JuiceGlasses() {
    std::vector<DishObject> glasses;
    // Glass1 to Glass4 share both placements, the first for the ready table and the second for the
    // served glass. The names are built from the number and must equal the scene objects' names
    // exactly, since FindDishByName compares whole strings.
    for (int n = 1; n <= 4; ++n)
        glasses.push_back({"Glass" + std::to_string(n), {{0, -3.86f, 0}, 0, 1.2f}, {{0, -3.86f, 0}, 0, 0.7f}});
    // The tall glass stands lower on the ready table and beside the streamer when served.
    glasses.push_back({"Glass5", {{0, -4.53f, 0}, 0, 1.2f}, {{1.56f, -3.64f, 0}, 0, 0.6f}});
    return glasses;
}

// The chat lines are the game's own and kept byte for byte: some use the straight
// apostrophe, others the typographic one, and the dashes are em dashes.
std::vector<Dish> BuildDishes() {
    // The order of the rows is stored data: StoredFood reads a row's index from the settings, so 1
    // means Pizza. A row put in front of another would make saved numbers point at a different
    // dish; a new one belongs at the end. Object names must be unique across rows, because the
    // finders return the first hit. Cooking lines name the dish as {food}, ready and finished
    // lines as {0}, so a new line has to use the form of its group. The stepRows entries are
    // lambdas: the steps are fetched when one is called, not while this list is built.
    return {
        {
            .foodName = "Burger",
            .stationScene = scenes::BurgerScene,
            .buildStation = BuildBurgerScene,
            .registerArt = RegisterBurgerArt,
            .stepRows = [] { return StepRowsOf(BurgerSteps()); },
            .stages = {scenes::BurgerScene, "BurgerReadyScene", "BurgerEatScene"},
            .makeButtonPicture = "LiveScreen/MakeBtn0",
            .picture = {PaintBurgerIcon, 0xFF8A3D, 0xC25A14},
            .voice = &SoundManager::VoiceForBurgerSound,
            .objects = {{"BurgerBottomBun", {{0, -1.47f, 0}, 0, 1}, {{0, -2.36f, 0}, 0, 0.8f}}},
            .ready = {.shine = 0, .shineName = "BurgerShine", .shineAt = {0, -0.6f, 0}, .shineSize = 1.3f},
            .eating = {.style = EatingStyle::Bites,
                       .afterEaten = AfterEaten::RemoveFood,
                       .dragged = {"BurgerBottomBun", ""},
                       .bitten = {"BurgerBottomBun", ""},
                       .heldChild = EatingRow::kDishItself,
                       .bittenChild = EatingRow::kDishItself,
                       .setsTouchArea = true,
                       .touchOffset = {0, 0.8655175f},
                       .touchSize = {4.05f, 4.241036f},
                       .nextAtMarks = 12,
                       .holdEndsHint = true,
                       .reward = kMealReward,
                       .biteAreas = kBurgerBites},
            .chat = {
                .cooking =
                    {
                        "Let's flip this {food} into something special!",
                        "That {food} patty is calling your name.",
                        "Sizzle it just right — perfect {food} coming up.",
                        "Stack that {food} high, chef!",
                        "Add sauce to the {food} like a pro!",
                        "No one builds a {food} like you do.",
                    },
                .ready =
                    {
                        "Your {0} is hot and juicy, ready to eat!",
                        "The {0} is stacked and served!",
                        "Bite into that delicious {0} now!",
                        "Your {0} is grilled to perfection!",
                        "The {0} is loaded and ready for you!",
                        "Get ready to savor that {0}!",
                        "That {0} looks amazing and ready!",
                        "Juicy and tasty—your {0} awaits!",
                    },
                .finished =
                    {
                        "Not a crumb of that {0} left!",
                        "That {0} is gone already!",
                        "Best {0} on the stream!",
                        "Clean plate — that {0} was a hit!",
                        "Now I want a {0} too!",
                    },
            },
        },
        {
            .foodName = "Pizza",
            .stationScene = scenes::PizzaScene,
            .buildStation = BuildPizzaScene,
            .registerArt = RegisterPizzaArt,
            .stepRows = [] { return StepRowsOf(PizzaSteps()); },
            // "PizzaCandyScene" is the label analytics has always received for the ready pizza.
            .stages = {scenes::PizzaScene, "PizzaCandyScene", "PizzaEatScene"},
            .makeButtonPicture = "LiveScreen/MakeBtn1",
            .picture = {PaintPizzaIcon, 0xEF3B4F, 0xA81E30},
            .voice = &SoundManager::VoiceForPizzaSound,
            .objects = {{"Board", {{0, 0, 0}, 0, 1.2f}, {{0.5f, -2.47f, 0}, 0, 1}}},
            .ready = {.shine = 2, .shineName = "PizzaShine", .shineAt = {0, 0, 0}, .shineSize = 1.3f},
            // The pizza is held and bitten off its board, which stays on the table.
            .eating = {.style = EatingStyle::Bites,
                       .afterEaten = AfterEaten::RemoveFood,
                       .dragged = {"Pizza", ""},
                       .bitten = {"Pizza", ""},
                       .heldChild = 0,
                       .bittenChild = 0,
                       .setsTouchArea = true,
                       .touchOffset = {0, -5.96e-8f},
                       .touchSize = {3.366143f, 2.707439f},
                       .nextAtMarks = 14,
                       .holdEndsHint = true,
                       .reward = kMealReward,
                       .biteAreas = kPizzaBites},
            .chat = {
                .cooking =
                    {
                        "Time to toss that {food} dough like a pro.",
                        "Sauce, cheese, magic — make that {food} happen!",
                        "Turn that {food} crust into art.",
                        "Only you can bake the perfect {food} slice.",
                        "Let’s load that {food} with your favorite toppings!",
                    },
                .ready =
                    {
                        "Your {0} is cheesy and hot, ready to eat!",
                        "The {0} just came out of the oven!",
                        "Slice into that delicious {0} now!",
                        "Your {0} is perfectly baked and ready!",
                        "The {0} is topped and ready to serve!",
                        "Ready for that cheesy {0} goodness?",
                        "That {0} looks mouthwatering and ready!",
                        "Hot and fresh—your {0} awaits!",
                    },
                .finished =
                    {
                        "Not a slice of that {0} left!",
                        "That {0} vanished fast!",
                        "Best {0} on the stream!",
                        "Every last bite — well done!",
                        "Now I'm craving {0} too!",
                    },
            },
        },
        {
            .foodName = "Tanghulu Candy",
            .stationScene = scenes::TanghuluCandyScene,
            .buildStation = BuildTanghuluCandyScene,
            .registerArt = RegisterTanghuluArt,
            .stepRows = [] { return StepRowsOf(TanghuluSteps()); },
            .stages = {scenes::TanghuluCandyScene, "TanghuluCandyScene", "TanghuluCandyEatScene"},
            .makeButtonPicture = "LiveScreen/MakeBtn2",
            .picture = {PaintTanghuluIcon, 0xF15BB5, 0xB02C7E},
            .voice = &SoundManager::VoiceForTanghuluCandySound,
            .objects = {{"Stick", {{0, 0, 0}, 40, 1}, {{0.78f, -2.35f, 0}, 40, 0.7f}}},
            .ready = {.shine = 1, .shineName = "TanghuluShine", .shineAt = {0, 0, 0}, .shineSize = 1.4f},
            // The stick is held, its candy bitten; the bare stick goes back where it was served.
            .eating = {.style = EatingStyle::Bites,
                       .afterEaten = AfterEaten::ReturnDish,
                       .dragged = {"Stick", ""},
                       .bitten = {"", "CandyDetect"},
                       .heldChild = EatingRow::kDishItself,
                       .bittenChild = 1,
                       .showsBitten = true,
                       .setsTouchArea = true,
                       .touchOffset = {0, 0},
                       .touchSize = {2.02575f, 7.65f},
                       .heldDepth = -1,
                       .reward = kMealReward,
                       .biteAreas = kCandyBites,
                       .countsMarksAfterBite = true},
            .chat = {
                .cooking =
                    {
                        "Let those {food} fruits shine like jewels.",
                        "Coat the {food} just right — magic incoming!",
                        "You're the sugar-coating master of {food}.",
                        "Stick it sweet — that {food} will sparkle!",
                        "Make this {food} candy pop!",
                    },
                .ready =
                    {
                        "Your {0} is shiny and sweet, ready to enjoy!",
                        "Crunch into that sweet {0} now!",
                        "The {0} is perfectly candied and ready!",
                        "Enjoy your deliciously sweet {0}!",
                        "That {0} is fresh and ready for you!",
                        "Sweetness overload—your {0} awaits!",
                        "The {0} is glossy and ready to eat!",
                        "Ready to enjoy that tasty {0}?",
                    },
                .finished =
                    {
                        "Not a fruit left on that {0}!",
                        "That {0} crunch sounded perfect!",
                        "Best {0} on the stream!",
                        "Sweet finish — well done!",
                        "Now I want some {0} too!",
                    },
            },
        },
        {
            .foodName = "Malatang",
            .stationScene = scenes::MalatangScene,
            .buildStation = BuildMalatangScene,
            .registerArt = RegisterMalatangArt,
            .stepRows = [] { return StepRowsOf(MalatangSteps()); },
            .stages = {scenes::MalatangScene, "MalatangScene", "MalatangEatScene"},
            .makeButtonPicture = "LiveScreen/MakeBtn3",
            .picture = {PaintMalatangIcon, 0xE76F51, 0xA3452D},
            .voice = &SoundManager::VoiceForMalatangSound,
            .objects = {{"MalatangBowl", {{0, -1.7f, 0}, 0, 1.2f}, {{0, -3.2f, 0}, 0, 1}}},
            .ready = {.shine = 3, .shineName = "MalatangShine", .shineAt = {0, -0.9f, 0}, .shineSize = 1.3f},
            // The bowl is held, its portion (the third child) bitten; the empty bowl stays.
            .eating = {.style = EatingStyle::Portions,
                       .afterEaten = AfterEaten::LeaveDish,
                       .dragged = {"MalatangBowl", ""},
                       .bitten = {"", "MalatangEat"},
                       .heldChild = EatingRow::kDishItself,
                       .bittenChild = 2,
                       .reward = kMealReward,
                       .portionSteps = {1, 0.8f, 0.6f, 0.4f}},
            .chat = {
                .cooking =
                    {
                        "Spice up that {food} — flavor explosion awaits!",
                        "Mix that {food} bold, mix it right.",
                        "Let’s heat up this {food} with your magic touch!",
                        "Only you can balance the spicy {food} perfection.",
                        "This {food} is going to be unforgettable!",
                    },
                .ready =
                    {
                        "Your {0} is spicy and ready to warm you up!",
                        "Get that flavorful {0} while it's hot!",
                        "The {0} is steaming and packed with flavor!",
                        "Ready to spice up your day with {0}?",
                        "Your {0} is bubbling with deliciousness!",
                        "That {0} is perfectly cooked and ready!",
                        "Enjoy the spicy goodness of your {0}!",
                        "The {0} is hot, fresh, and ready!",
                    },
                .finished =
                    {
                        "That {0} bowl is empty!",
                        "Every spicy bite of {0} gone!",
                        "Best {0} on the stream!",
                        "Clean bowl — chef's kiss!",
                        "Now I'm craving {0} too!",
                    },
            },
        },
        {
            .foodName = "Juice",
            .stationScene = scenes::JuiceScene,
            .buildStation = BuildJuiceScene,
            .registerArt = RegisterJuiceArt,
            .stepRows = [] { return StepRowsOf(JuiceSteps()); },
            .stages = {scenes::JuiceScene, "JuiceScene", "JuiceDrinkingScene"},
            .makeButtonPicture = "LiveScreen/MakeBtn4",
            .picture = {PaintJuiceIcon, 0x38B000, 0x237000},
            .voice = &SoundManager::VoiceForJuiceSound,
            .objects = JuiceGlasses(),
            .tag = "JuiceGlass",
            .ready = {.shine = 4, .shineName = "JuiceShine", .shineAt = {0, -2.0f, 0}, .shineSize = 1.1f},
            // Any glass, told by its tag; the emptied glass goes back where it was served.
            .eating = {.style = EatingStyle::Drink,
                       .afterEaten = AfterEaten::ReturnDish,
                       .dragged = {"", "JuiceGlass"},
                       .reward = kMealReward},
            .chat = {
                .cooking =
                    {
                        "Shake it up — it’s {food} time!",
                        "Let’s pour some freshness into this {food}.",
                        "Squeeze the flavor out of that {food}.",
                        "This {food} is going to be refreshing!",
                        "Blend that {food} like a boss!",
                    },
                .ready =
                    {
                        "Your {0} is chilled and ready!",
                        "Sip time! Your {0} is ready to refresh.",
                        "The {0} is cool and waiting for you!",
                        "Enjoy your refreshing {0}!",
                        "Your {0} is perfectly blended and ready!",
                        "Quench your thirst with that {0}!",
                        "The {0} is served cold and fresh!",
                        "Time to enjoy your delicious {0}!",
                    },
                .finished =
                    {
                        "Every last drop of that {0}!",
                        "That {0} went down fast!",
                        "Best {0} on the stream!",
                        "Glass empty — so refreshing!",
                        "Now I'm thirsty for {0} too!",
                    },
            },
        },
    };
}

}  // namespace

// A rule is either a name or a tag. {"Stick", ""} takes the object of exactly that name, {"",
// "CandyDetect"} takes whatever object carries that tag, and a rule with both empty takes nothing.
bool ObjectMatch::Matches(const engine::GameObject& object) const {
    // Returns even when the names differ, so a rule with a name never falls through to its tag.
    // Filling in both would not widen the match: the tag would be ignored.
    if (!name.empty()) return object.name == name;
    // Without the check for an empty tag, a blank rule would equal the tag of every object that
    // has none, and FindEatenDish would stop at the first row with such a rule.
    return !tag.empty() && object.tag == tag;
}

// The comparison is exact, with case and spaces: "Tanghulu Candy" is found, "TanghuluCandy" is
// not. The result points into the lasting list, so a caller may keep it but doesn't own it.
const Dish* FindDishByFood(const std::string& foodName) {
    // The loop variable has to stay a reference; with a copy, the returned address would dangle as
    // soon as the loop ended.
    for (const Dish& dish : Dishes())
        if (dish.foodName == foodName) return &dish;
    // Null is the answer for an unknown or empty name, so callers must test it before use.
    return nullptr;
}

// Every finder here, and the milestone list too, takes its dishes from this one vector. Pointers
// to rows can therefore be compared to tell whether two results mean the same dish.
const std::vector<Dish>& Dishes() {
    // Built on the first call, and only once even if several threads arrive together. As the
    // vector is const it never reallocates, which keeps the pointers held by Milestone::dish and
    // DishMatch valid. BuildDishes must not call Dishes() or a finder that does: entering this
    // line again while it is still being initialised is undefined.
    static const std::vector<Dish> dishes = BuildDishes();
    return dishes;
}

// Cast to int so that comparisons with stored numbers stay signed. Against the unsigned size(), a
// stored -1 would turn into a huge number instead of staying below zero.
int DishCount() { return static_cast<int>(Dishes().size()); }

// Turns a stored number into one that can index Dishes(). With five rows, 0 to 4 pass unchanged,
// while 5 or -1 gives 0 and a warning. The key serves only the log message. The stored value
// itself isn't corrected here, so each later read of a bad number warns again until something
// writes a new one.
int DishIndex(const char* key, int stored) {
    if (stored >= 0 && stored < DishCount()) return stored;
    // The message names the front row because the function then returns 0; the two must change
    // together. front() also needs a list with at least one dish.
    spdlog::warn("Stored {} = {} is not a dish of the rotation; starting again with the {}", key, stored,
                 Dishes().front().foodName);
    return 0;
}

// The fallback 0 is itself a valid row, so a store without the key gives the first dish, the
// Burger, and logs no warning.
int StoredFood(const engine::SettingsStore& store) { return DishIndex(keys::Foods, store.GetInt(keys::Foods, 0)); }

// The subscript has no bounds check of its own; it relies on StoredFood, which gives only 0 to
// DishCount() - 1. The reference refers to the shared list, not to the settings, so it goes on
// naming the same dish after the stored number changes.
const Dish& StoredDish(const engine::SettingsStore& store) { return Dishes()[StoredFood(store)]; }

// Steps through the rotation and wraps at the end: 3 gives 4, and 4 gives 0 because 5 is not below
// the count. It expects an index that has been through DishIndex. A number past the end also lands
// on 0, but a negative one isn't caught: -3 would give -2.
int NextFood(int foods) { return foods + 1 < DishCount() ? foods + 1 : 0; }

// Compares only with the station scene, where the dish is cooked. The second and third labels in
// stages play no part, so this can't be used to look up a dish by its ready or eating label.
const Dish* FindDishByStation(const std::string& sceneName) {
    for (const Dish& dish : Dishes())
        if (dish.stationScene == sceneName) return &dish;
    // A scene that is no dish's station gives null, which lets a caller use this as a test for
    // being at a station.
    return nullptr;
}

// Returns the row together with the matching object, because a dish can have several objects with
// different placements: "Glass5" gives the juice row and the tall glass's own entry. Tags aren't
// looked at here; FindCarriedDish adds that check.
DishMatch FindDishByName(const std::string& objectName) {
    for (const Dish& dish : Dishes())
        for (const DishObject& object : dish.objects)
            if (object.name == objectName) return {&dish, &object};
    // An empty match converts to false, and FindCarriedDish relies on that before it reads
    // byName.dish.
    return {};
}

// Tries the name first, then the tag. "Board" is accepted by name alone, since the pizza row sets
// no tag. "Glass5" tagged "JuiceGlass" gets its own placements; without that tag the name is
// refused and the loop below finds nothing either. An object of an unknown name with that tag
// still counts as juice.
DishMatch FindCarriedDish(const engine::GameObject& dish) {
    // A row with a tag knows its objects only when they carry it, as a glass always does.
    if (DishMatch byName = FindDishByName(dish.name); byName && (byName.dish->tag.empty() || dish.tag == byName.dish->tag))
        return byName;
    // The first two tests need their order: a row without a tag is passed over before tags are
    // compared, otherwise an object without a tag would match the Burger row at once. The check on
    // objects guards front(), which is undefined on an empty list.
    for (const Dish& row : Dishes())
        if (!row.tag.empty() && dish.tag == row.tag && !row.objects.empty()) return {&row, &row.objects.front()};
    return {};
}

// The flag picks which of a row's two rules is asked, as the object held and the one bitten can
// differ. For the candy, "Stick" is found only with dragged true, and an object tagged
// "CandyDetect" only with it false. These rules are separate from the objects list: the pizza is
// placed as "Board" but eaten as "Pizza", so "Board" finds its dish in FindDishByName and not
// here.
const Dish* FindEatenDish(const engine::GameObject& object, bool dragged) {
    // Rows are asked in order and the first match wins, so two dishes must not share a name or tag
    // for the same role.
    for (const Dish& dish : Dishes())
        if ((dragged ? dish.eating.dragged : dish.eating.bitten).Matches(object)) return &dish;
    // Null means that the object has no part in eating in the role asked about; it may still match
    // in the other one.
    return nullptr;
}

}  // namespace sizzle
