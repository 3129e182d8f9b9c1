// The carried dish: the station's finished dish outlives the scene loads to the final screens, and only one is carried.
#include "game/Scripts/FoodSaver.h"
#include "support/EngineFixture.h"

using namespace engine;
using namespace sizzle;

namespace {

// Puts a dish under a station object, makes it the carried one and loads an empty scene to see
// what survives. The first FoodSaver claims the shared instance and a later one gives way.
class FoodSaverTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        engine->RegisterScene("Station", [](engine::Scene&) { GameObject::Create("Counter"); });
        engine->RegisterScene("Next", [](engine::Scene&) {});
        engine->LoadScene("Station");
        Frames(1);
    }
};

TEST_F(FoodSaverTest, FirstCarrierSurvivesLoadsAndASecondDishDestroysItself) {
    auto& dish = GameObject::Create("BurgerBottomBun", *GameObject::Find("Counter"));
    dish.AddComponent<FoodSaver>();
    EXPECT_EQ(FoodSaver::instance.Get(), dish.GetComponent<FoodSaver>());
    EXPECT_EQ(dish.parent(), nullptr) << "a carried dish leaves its station's hierarchy";
    auto& second = GameObject::Create("Board");
    second.AddComponent<FoodSaver>();
    // Taken before the load, so the test can still ask whether the second dish exists.
    Ref<GameObject> secondRef = &second;
    engine->LoadScene("Next");
    Frames(1);
    EXPECT_FALSE(secondRef);
    ASSERT_NE(GameObject::Find("BurgerBottomBun"), nullptr);
    Destroy(*GameObject::Find("BurgerBottomBun"));
    Frames(1);
    // The slot empties with its dish, which leaves it free for the next one.
    EXPECT_FALSE(FoodSaver::instance);
}

}  // namespace
