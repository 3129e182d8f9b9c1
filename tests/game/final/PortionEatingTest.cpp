// A bowl eaten a portion at a time: holds without a bite change nothing, each bite moves on one step, the last step ends it.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/Scripts/DishCatalogue.h"
#include "game/Scripts/Eating/PortionEating.h"

using namespace sizzle;

namespace {

PortionEating Bowl() { return {.malatangSteps = FindDishByFood("Malatang")->eating.portionSteps}; }

}  // namespace

TEST(PortionEating, EveryHoldWithABiteShrinksTheBowlOneStepAndTheFourthPortionCannotBeEaten) {
    PortionEating bowl = Bowl();
    // A hold without a bite: lifted (the bowl shows one step less), put back as it was.
    bowl.Hold();
    EXPECT_TRUE(bowl.MalatangIsDrag);
    EXPECT_FLOAT_EQ(bowl.malatangValue, 0.8f);
    bowl.Release();
    EXPECT_EQ(bowl.malatangTriggerCount, 0);
    EXPECT_FLOAT_EQ(bowl.malatangValue, 1.0f);
    EXPECT_FALSE(bowl.MalatangIsDrag);

    // Three holds with a bite each, the way a player feeds the bowl: 1 → 0.8 → 0.6 → 0.4.
    const float afterRelease[] = {0.8f, 0.6f};
    for (int bite = 0; bite < 3; ++bite) {
        bowl.Hold();
        ASSERT_TRUE(bowl.Bite()) << "bite " << bite + 1;
        EXPECT_FALSE(bowl.MalatangIsDrag) << "an eaten portion no longer follows the finger";
        if (bite < 2) {
            EXPECT_FALSE(bowl.Finished()) << "bite " << bite + 1;
            bowl.Release();
            EXPECT_FLOAT_EQ(bowl.malatangValue, afterRelease[bite]) << "bite " << bite + 1;
        }
    }
    // The third bite lands while the portion is still held: every step is eaten.
    EXPECT_TRUE(bowl.Finished());
    EXPECT_FALSE(bowl.Bite()) << "a bowl with nothing left gives no more bites";
    EXPECT_EQ(bowl.malatangTriggerCount, 4);
}

TEST(PortionEating, ACountOutsideTheStepsShowsTheNearestStepWithAWarningAndABowlWithoutStepsNeverBites) {
    engine::LogCapture log;
    PortionEating bowl = Bowl();
    bowl.Release();  // a lift that never came: the count would go below the first step
    EXPECT_FLOAT_EQ(bowl.malatangValue, 1.0f);
    EXPECT_TRUE(log.Has("is outside the 4 portion sizes; using the nearest", spdlog::level::warn));

    PortionEating empty;
    empty.Hold();
    EXPECT_FLOAT_EQ(empty.malatangValue, 1.0f);
    EXPECT_FALSE(empty.Bite());
}
