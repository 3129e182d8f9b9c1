// A way out of every station and of the final live screen: the settings gear pauses the game, and home leaves for the menu.
#include <string>

#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "game/Scripts/FoodSaver.h"
#include "game/Scripts/Utils/GameManager.h"
#include "support/MealFixture.h"

using namespace engine;
using namespace sizzle;

namespace {

class StationSettingsTest : public testing_support::MealFixture {
protected:
    Button* Named(const std::string& name) {
        Button* found = nullptr;
        for (GameObject* o : engine().AllObjects())
            if (o->name == name && o->activeInHierarchy())
                if (auto* b = o->GetComponent<Button>()) found = b;
        return found;
    }
    /// Taps the button named `name` where a player would; false when no tap there would press it.
    bool TapNamed(const std::string& name) {
        Button* b = Named(name);
        return b && TapButton(*b);
    }
};

}  // namespace

TEST_F(StationSettingsTest, EveryStationAndTheFinalLiveScreenPauseAndLeaveForTheMenu) {
    Boot();
    for (const char* scene : {"2_BurgerScene", "3_PizzaScene", "4_TanghuluCandyScene", "5_MalatangScene",
                              "6_JuiceScene", "7_LiveScreen"}) {
        SCOPED_TRACE(scene);
        const bool final = std::string(scene) == "7_LiveScreen";
        Ref<GameObject> dish;
        if (final) dish = &MakeCarriedBurger(13);
        Open(scene);
        ASSERT_TRUE(RunUntilNoAdCovers()) << "an ad stays over the scene";
        // The final live screen's reward popup holds the screen first; its OK frees it.
        if (final) {
            Run(3.6f);
            ASSERT_TRUE(TapNamed("OkBtnShow")) << "the reward popup has no OK to tap";
        }
        ASSERT_TRUE(TapNamed("SettingOpenButton")) << "no settings gear a player can tap";
        EXPECT_TRUE(GameObject::Find("SettingPanelPopup")->activeInHierarchy());
        EXPECT_EQ(Time::timeScale(), 0) << "the game is paused under the panel";
        EXPECT_TRUE(GameManager::Instance().ForUI) << "the work area ignores touches under the panel";
        for (const char* button : {"MusicButton", "VolumeButton", "VibrationButton", "HomeButton"})
            EXPECT_TRUE(Named(button) && bot::TapPoint(*Named(button))) << button << " is not there to tap";

        ASSERT_TRUE(TapNamed("SettingCloseButton"));
        EXPECT_EQ(Time::timeScale(), 1);
        EXPECT_FALSE(GameManager::Instance().ForUI);
        EXPECT_EQ(Scene(), scene) << "closing the panel stays";

        ASSERT_TRUE(TapNamed("SettingOpenButton"));
        ASSERT_TRUE(TapNamed("HomeButton"));
        ASSERT_TRUE(RunUntilScene("0_MainMenu", 10)) << "home does not lead to the menu";
        EXPECT_EQ(Time::timeScale(), 1);
        EXPECT_FALSE(GameManager::Instance().ForUI);
        EXPECT_FALSE(FoodSaver::instance) << "a dish followed the player home";
        if (final) {
            EXPECT_FALSE(dish) << "the carried dish is left behind, not kept";
        }
        Frames(2);
    }
}
