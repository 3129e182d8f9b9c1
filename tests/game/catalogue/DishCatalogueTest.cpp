// The dish catalogue: every row opens a real station, every carried or eaten object is told to one dish only, and a stored "Foods" has one reading.
#include <algorithm>
#include <climits>
#include <functional>
#include <set>

#include "engine/core/Log.h"
#include "engine/store/SettingsStore.h"
#include "game/SceneData/Scenes.h"
#include "game/Scripts/DishCatalogue.h"
#include "support/EngineFixture.h"

using namespace engine;
using namespace sizzle;

namespace {

// Checks the dish table from three sides: its rows against the scenes the game builds, its object
// names and tags against the objects a player carries or eats, and its order against the stored
// "Foods" number. Lookups return pointers or references into the table, so several checks compare
// addresses to prove that the very same row was found. Tests that need game objects use this
// fixture, while the others read the table alone.
class DishCatalogueTest : public testing_support::EngineFixture {};

// Makes an object with just a name and a tag, the two things the lookups go by. The tests call it
// while a scene is loading.
GameObject& Made(const std::string& name, const std::string& tag = "") {
    GameObject& o = GameObject::Create(name);
    o.tag = tag;
    return o;
}

}  // namespace

TEST(DishCatalogue, EveryDishOpensABuiltStationAndHasItsOwnVoicePictureAndStages) {
    const std::vector<std::string>& scenes = SceneNames();
    std::set<std::string> stations, pictures, stages;
    // Voices are pointers to SoundManager members. These can be compared for equality but have no
    // order, so a vector searched with std::count takes the place of a set.
    std::vector<engine::AudioClipPtr SoundManager::*> voices;
    for (const Dish& dish : Dishes()) {
        EXPECT_NE(std::find(scenes.begin(), scenes.end(), dish.stationScene), scenes.end())
            << dish.foodName << ": the make button would open a scene the game does not build";
        EXPECT_NE(dish.voice, nullptr) << dish.foodName;
        // Counts before adding the dish's own voice; the other way round each dish would find
        // itself.
        EXPECT_EQ(std::count(voices.begin(), voices.end(), dish.voice), 0)
            << dish.foodName << " would be announced with another dish's line";
        voices.push_back(dish.voice);
        stations.insert(dish.stationScene);
        pictures.insert(dish.makeButtonPicture);
        for (const std::string* s : {&dish.stages.station, &dish.stages.ready, &dish.stages.eat}) {
            EXPECT_FALSE(s->empty()) << dish.foodName;
            // All stage names share one set, so a name repeated within a dish is caught as well as
            // one used by two dishes: 5 dishes must leave 15 names.
            stages.insert(*s);
        }
        EXPECT_FALSE(dish.objects.empty()) << dish.foodName << " has no dish object to recognise";
        EXPECT_NE(dish.buildStation, nullptr) << dish.foodName << ": its station would be an empty placeholder";
        EXPECT_NE(dish.picture.paint, nullptr) << dish.foodName << ": the make button would show no dish";
        // Checks that the function is there before calling it, since an empty one would throw and
        // end the test early.
        EXPECT_TRUE(dish.stepRows && !dish.stepRows().empty())
            << dish.foodName << ": the cookbook would know none of its steps or variants";
        EXPECT_FALSE(dish.chat.cooking.empty() || dish.chat.ready.empty() || dish.chat.finished.empty())
            << dish.foodName << ": its viewers would have nothing to say about it";
        EXPECT_EQ(dish.eating.reward, kMealReward) << dish.foodName;
    }
    const size_t n = Dishes().size();
    EXPECT_EQ(n, 5u);
    EXPECT_EQ(stations.size(), n) << "two dishes would open the same station";
    EXPECT_EQ(pictures.size(), n);
    EXPECT_EQ(stages.size(), 3 * n) << "analytics could not tell two stages apart";
}

TEST(DishCatalogue, ADishObjectNameBelongsToOneDishOnly) {
    std::set<std::string> names;
    for (const Dish& dish : Dishes())
        for (const DishObject& object : dish.objects) {
            // The insert reports false for a name already seen, in the same dish or in an earlier
            // one.
            EXPECT_TRUE(names.insert(object.name).second) << object.name << " would be shown as the wrong dish";
            DishMatch found = FindDishByName(object.name);
            ASSERT_TRUE(found) << object.name;
            // Comparing addresses shows that the lookup gave back this row itself and not an equal
            // copy.
            EXPECT_EQ(found.dish, &dish) << object.name;
            EXPECT_EQ(found.object, &object) << object.name;
        }
    EXPECT_FALSE(FindDishByName("Plate"));
}

TEST_F(DishCatalogueTest, CarriedAndEatenObjectsAreToldByNameOrTag) {
    // The food each object is told to ("" for none), as carried, as held and as bitten.
    struct Case {
        std::string name, tag;
        // The three answers can differ for one object: the pizza is carried by its Board but held
        // and bitten as Pizza, and a Stick is carried and held while the bite goes to the tagged
        // candy.
        std::string carried, dragged, bitten;
    };
    const Case cases[] = {
        {"BurgerBottomBun", "", "Burger", "Burger", "Burger"},
        {"Board", "", "Pizza", "", ""},
        {"Pizza", "", "", "Pizza", "Pizza"},
        {"Stick", "", "Tanghulu Candy", "Tanghulu Candy", ""},
        {"Candy", "CandyDetect", "", "", "Tanghulu Candy"},
        {"MalatangBowl", "", "Malatang", "Malatang", ""},
        {"Portion", "MalatangEat", "", "", "Malatang"},
        {"Glass2", "JuiceGlass", "Juice", "Juice", ""},
        // A glass is a juice glass by its tag, whatever the station named it...
        {"Glass9", "JuiceGlass", "Juice", "Juice", ""},
        // ...and a glass's name without the tag is not one.
        {"Glass2", "", "", "", ""},
        {"Plate", "", "", "", ""},
    };
    auto food = [](const Dish* dish) { return dish ? dish->foodName : std::string(); };
    LoadScene([&](Scene&) {
        for (const Case& c : cases) {
            GameObject& o = Made(c.name, c.tag);
            EXPECT_EQ(food(FindCarriedDish(o).dish), c.carried) << c.name << "/" << c.tag;
            // The flag picks the kind of eating: true asks about an object held and dragged, false
            // about one that is bitten.
            EXPECT_EQ(food(FindEatenDish(o, true)), c.dragged) << c.name << "/" << c.tag;
            EXPECT_EQ(food(FindEatenDish(o, false)), c.bitten) << c.name << "/" << c.tag;
        }
    });
}

TEST_F(DishCatalogueTest, TheTallGlassIsServedInItsOwnPlace) {
    LoadScene([&](Scene&) {
        DishMatch tall = FindCarriedDish(Made("Glass5", "JuiceGlass"));
        // No row has to name Glass7: the tag alone makes it juice, and it then gets the normal
        // glass's place.
        DishMatch other = FindCarriedDish(Made("Glass7", "JuiceGlass"));
        ASSERT_TRUE(tall);
        ASSERT_TRUE(other);
        EXPECT_EQ(tall.object->eaten.position, Vec3(1.56f, -3.64f, 0));
        EXPECT_EQ(other.object->eaten.position, Vec3(0, -3.86f, 0)) << "an unknown glass is served as a normal one";
    });
}

// Every scene that reads "Foods" (live screen, both chat feeds, final live screen) goes
// through StoredDish, so one table states what the player gets for every stored value.
TEST(DishCatalogue, StoredFoodsReadsAsItsDishAndADamagedValueAsTheBurgerWithAWarning) {
    struct Case {
        const char* what;
        // Each row writes its value in its own way, which lets the table hold an absent key and a
        // text beside the numbers.
        std::function<void(SettingsStore&)> write;
        std::string dish;
        bool warns;
    };
    const Case cases[] = {
        {"absent", [](SettingsStore&) {}, "Burger", false},
        {"0", [](SettingsStore& s) { s.SetInt("Foods", 0); }, "Burger", false},
        {"1", [](SettingsStore& s) { s.SetInt("Foods", 1); }, "Pizza", false},
        {"2", [](SettingsStore& s) { s.SetInt("Foods", 2); }, "Tanghulu Candy", false},
        {"3", [](SettingsStore& s) { s.SetInt("Foods", 3); }, "Malatang", false},
        {"4", [](SettingsStore& s) { s.SetInt("Foods", 4); }, "Juice", false},
        {"5, one past the Juice", [](SettingsStore& s) { s.SetInt("Foods", 5); }, "Burger", true},
        {"9", [](SettingsStore& s) { s.SetInt("Foods", 9); }, "Burger", true},
        {"-1", [](SettingsStore& s) { s.SetInt("Foods", -1); }, "Burger", true},
        {"INT_MAX", [](SettingsStore& s) { s.SetInt("Foods", INT_MAX); }, "Burger", true},
        {"INT_MIN", [](SettingsStore& s) { s.SetInt("Foods", INT_MIN); }, "Burger", true},
        {"a text", [](SettingsStore& s) { s.SetString("Foods", "x"); }, "Burger", false},
    };
    // Numbers from 0 to 4 are dishes. Those outside fall back to the Burger with a warning, while
    // an absent key or a text gives the Burger silently.
    for (const Case& c : cases) {
        // A new store for each row keeps the last row's value out; otherwise "absent" would only
        // hold for the first.
        SettingsStore store;
        c.write(store);
        // Starts after the write, so what it catches comes from reading the value.
        LogCapture log;
        const Dish& dish = StoredDish(store);
        EXPECT_EQ(dish.foodName, c.dish) << c.what;
        // The index from StoredFood and the dish from StoredDish must meet at the same row, also
        // for damaged values, where a raw index such as -1 would lie outside the table.
        EXPECT_EQ(&Dishes()[StoredFood(store)], &dish) << c.what;
        // Compared with the expected flag, so a warning for a good value fails the test just as a
        // missing one does.
        EXPECT_EQ(log.Has("is not a dish of the rotation; starting again with the Burger", spdlog::level::warn),
                  c.warns)
            << c.what;
    }
}

TEST(DishCatalogue, TheRotationRunsThroughEveryDishAndBackToTheBurger) {
    std::vector<std::string> order;
    int foods = 0;
    // Six rounds for five dishes: foods runs 0, 1, 2, 3, 4 and then 0 again, so the sixth entry
    // shows the wrap.
    for (int round = 0; round < 6; ++round, foods = NextFood(foods)) order.push_back(Dishes()[foods].foodName);
    EXPECT_EQ(order, (std::vector<std::string>{"Burger", "Pizza", "Tanghulu Candy", "Malatang", "Juice", "Burger"}));
}
