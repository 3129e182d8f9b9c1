// The food-ready scene: every kind of carried dish recognised by name, placed, shone on; the go-live button and its wait.
#include "game/Scripts/FinalScene/FinalScene.h"
#include "game/Scripts/LoadingScene.h"
#include "support/MealFixture.h"

using namespace engine;
using namespace sizzle;

namespace {

// A bare object with just a name and a FoodSaver stands in for the finished dish, and the tests
// read where the food-ready scene puts it, which shine it lights and which stage it reports.
// CarryTo sets the ready pointer that LitShines and the button checks use, so it must run before
// them. The remaining checks follow the go-live button through its two waits and a whole burger
// through the loading screen.
class FoodReadySceneTest : public testing_support::MealFixture {
protected:
    FinalScene* ready = nullptr;
    /// A carried dish named `name`, made in the menu and taken to the food-ready scene.
    Ref<GameObject> CarryTo(const std::string& name) {
        auto& dish = GameObject::Create(name);
        // No known dish is placed at this spot, so a dish still found here was left alone by the
        // scene.
        dish.transform().localPosition = {3, 4, 0};
        // Without it the dish would be lost when the next scene loads.
        dish.AddComponent<FoodSaver>();
        Ref<GameObject> ref(&dish);
        Open("FinalScene");
        ready = engine().FindObjectOfType<FinalScene>();
        return ref;
    }
    // Returns the indices of the lit shines, so comparing with a single index also proves that the
    // others are dark.
    std::vector<int> LitShines() {
        std::vector<int> lit;
        for (size_t i = 0; i < ready->ShiningPartilces.size(); ++i)
            if (ready->ShiningPartilces[i]->activeSelf()) lit.push_back(static_cast<int>(i));
        return lit;
    }
};

}  // namespace

TEST_F(FoodReadySceneTest, EachDishIsRecognisedByItsNameAlone) {
    struct Case {
        std::string name;
        Vec3 position;
        float rotation, scale;
        int shine;
        std::string stage;
    };
    // Glass1 and Glass3 share a height while Glass5 stands lower, and the stick is the one dish
    // that is turned.
    const Case cases[] = {
        {"BurgerBottomBun", {0, -1.47f, 0}, 0, 1, 0, "BurgerReadyScene"},
        {"Stick", {0, 0, 0}, 40, 1, 1, "TanghuluCandyScene"},
        {"Board", {0, 0, 0}, 0, 1.2f, 2, "PizzaCandyScene"},
        {"MalatangBowl", {0, -1.7f, 0}, 0, 1.2f, 3, "MalatangScene"},
        {"Glass1", {0, -3.86f, 0}, 0, 1.2f, 4, "JuiceScene"},
        {"Glass3", {0, -3.86f, 0}, 0, 1.2f, 4, "JuiceScene"},
        {"Glass5", {0, -4.53f, 0}, 0, 1.2f, 4, "JuiceScene"},
    };
    Boot();
    store().SetInt("Foods", 3);  // the scene never looks at the food of the round
    for (const Case& c : cases) {
        Ref<GameObject> dish = CarryTo(c.name);
        ASSERT_TRUE(dish) << c.name;
        EXPECT_EQ(dish->transform().position(), c.position) << c.name;
        EXPECT_FLOAT_EQ(dish->transform().rotation(), c.rotation) << c.name;
        EXPECT_EQ(dish->transform().localScale, Vec3(c.scale, c.scale, c.scale)) << c.name;
        EXPECT_EQ(LitShines(), std::vector<int>{c.shine}) << c.name;
        EXPECT_EQ(Stages().back(), "Started:" + c.stage) << c.name;
        Destroy(*dish);
        // Lets the destroyed dish go before the next is made, since a second carried dish would
        // remove itself.
        Frames(1);
    }
}

TEST_F(FoodReadySceneTest, AnUnknownDishStaysAsItIsWithoutShineOrStageButGoLiveStillComes) {
    Boot();
    size_t stages = Stages().size();
    Ref<GameObject> dish = CarryTo("Teapot");
    EXPECT_EQ(dish->transform().position(), Vec3(3, 4, 0));
    EXPECT_EQ(dish->transform().localScale, Vec3(1, 1, 1));
    EXPECT_TRUE(LitShines().empty());
    EXPECT_EQ(Stages().size(), stages);
    Run(ClipLength("FinalSceneSound") + 0.1f);
    EXPECT_TRUE(ready->GoLiveBtn->activeSelf());
}

TEST_F(FoodReadySceneTest, GoLiveAppearsAfterTheJingleAndLeavesAfterTheButtonSound) {
    Boot();
    CarryTo("BurgerBottomBun");
    EXPECT_EQ(Played("FinalSceneSound"), 1);
    float jingle = ClipLength("FinalSceneSound");
    ASSERT_GT(jingle, 0.5f);
    // Brackets the end of the jingle: for a two-second clip the button is checked at 1.9 and again
    // at 2.05 seconds.
    Run(jingle - 0.1f);
    EXPECT_FALSE(ready->GoLiveBtn->activeSelf()) << "never before the jingle has played";
    Run(0.15f);
    ASSERT_TRUE(ready->GoLiveBtn->activeSelf());

    ASSERT_TRUE(TapButton(ready->GoLiveBtn));
    EXPECT_EQ(Played("NormalBtnSound"), 1);
    EXPECT_EQ(LoadingScene::SceneName, "7_LiveScreen");
    // The same bracket for leaving: still here 0.08 seconds before the button sound ends, gone
    // 0.04 seconds after it.
    Run(ClipLength("NormalBtnSound") - 0.08f);
    EXPECT_EQ(Scene(), "FinalScene");
    Run(0.12f);
    EXPECT_EQ(Scene(), "LoadingScene");
}

TEST_F(FoodReadySceneTest, TheCarriedBurgerComesThroughTheLoadingScreen) {
    Boot();
    Ref<GameObject> dish = &MakeCarriedBurger(13);
    LoadingScene::GoTo("FinalScene");
    Frames(3);
    EXPECT_EQ(Scene(), "LoadingScene");
    // While the loading screen shows, the dish is parked far from the place it takes in the next
    // scene.
    EXPECT_EQ(dish->transform().position(), Vec3(50, 50, 50));
    ASSERT_TRUE(RunUntilScene("FinalScene", 6));
    Frames(2);
    ASSERT_TRUE(dish);
    EXPECT_EQ(dish->transform().position(), Vec3(0, -1.47f, 0));
    EXPECT_EQ(dish->GetComponent<BitesHandler>()->BitesObjects.size(), 13u) << "the dish arrives whole";
}
