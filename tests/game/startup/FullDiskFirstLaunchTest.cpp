// A first launch on a full disk: the new player gets the start coins once, and keeps them once there is room.
#include <gtest/gtest.h>

#include "engine/store/StoreTestSupport.h"
#include "engine/ui/Graphic.h"
#include "game/Scripts/1_LIveScreen/FinalLiveScreen.h"
#include "support/MealFixture.h"

namespace {

class FullDiskFirstLaunchTest : public testing_support::MealFixture {};

TEST_F(FullDiskFirstLaunchTest, TheStartCoinsAreGivenOnceAndKeptWithTheRoundsCoinsWhenSpaceReturns) {
    const auto file = dir.path() / "store.db";
    {
        // Nothing can be written at all: the store cannot even be created.
        storetest::DiskFull full(0);
        Boot();
    }
    EXPECT_NE(session->SaveProblemNotice(), nullptr) << "the player is told progress is not being saved";
    EXPECT_EQ(store().GetInt("PlayerCoins"), 200) << "a new player, not one whose store could not be read";
    const auto* coins = engine::GameObject::Find("CoinsText");
    ASSERT_NE(coins, nullptr);
    EXPECT_EQ(coins->GetComponent<engine::Text>()->text, "$200");

    // Space is back; a round's reward comes on top.
    MakeCarriedBurger(0);
    Open("7_LiveScreen");
    ASSERT_NE(engine().FindObjectOfType<sizzle::FinalLiveScreen>(), nullptr);
    Run(3.6f);
    EXPECT_EQ(store().GetInt("PlayerCoins"), 300);
    Run(3);  // an autosave
    EXPECT_EQ(session->SaveProblemNotice(), nullptr) << "saved again";
    session.reset();

    const engine::SettingsStore relaunch(file);
    EXPECT_EQ(relaunch.GetInt("PlayerCoins"), 300);
    EXPECT_EQ(relaunch.GetInt("GameFirstTimePlay"), 1) << "and never given a second time";
}

}  // namespace
