// A station's round as the channel counts it: its time from start to hand-over, and whether the player left the game meanwhile.
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "game/Scripts/Channel/ChannelRound.h"
#include "game/Scripts/DishCatalogue.h"
#include "game/Scripts/StationFrame/StationFrame.h"
#include "support/MealFixture.h"

namespace {

using sizzle::ChannelRound;

class ChannelRoundTest : public testing_support::MealFixture {
protected:
    const sizzle::Dish& burger = sizzle::Dishes()[0];
    const sizzle::Dish& pizza = sizzle::Dishes()[1];
    void Leave(float seconds) {
        engine().input().Inject({engine::InputEvent::Kind::FocusLost});
        Run(seconds);
        engine().input().Inject({engine::InputEvent::Kind::FocusGained});
        Frames(2);
    }
};

TEST_F(ChannelRoundTest, TheStationsTimeRunsFromItsStartToItsHandOverAndLeavingTheGameIsNoted) {
    Boot();
    Open("2_BurgerScene");
    Run(4);
    ChannelRound::StationDone();
    ChannelRound::Taken stayed = ChannelRound::Take(burger);
    ASSERT_TRUE(stayed.cookSeconds);
    EXPECT_NEAR(*stayed.cookSeconds, 4.0f, 0.1f);
    EXPECT_TRUE(stayed.stayed);
    EXPECT_FALSE(ChannelRound::Take(burger).cookSeconds) << "a round is counted once";

    Open("2_BurgerScene");
    Run(1);
    Leave(3);
    ChannelRound::StationDone();
    ChannelRound::Taken left = ChannelRound::Take(burger);
    EXPECT_FALSE(left.stayed) << "the window was left during the station";
    // The time away is in it (it only ever makes a best time slower, never faster).
    ASSERT_TRUE(left.cookSeconds);
    EXPECT_NEAR(*left.cookSeconds, 4.0f, 0.2f);

    // A round of another station says nothing about this dish.
    Open("2_BurgerScene");
    ChannelRound::StationDone();
    ChannelRound::Taken other = ChannelRound::Take(pizza);
    EXPECT_FALSE(other.cookSeconds);
    EXPECT_FALSE(other.stayed);
}

}  // namespace
