// Every station opens with its first step named in the step label, numbered out of its own table.
#include <string>

#include "game/Scripts/StationFrame/StationFrame.h"
#include "support/MealFixture.h"

using namespace engine;
using namespace sizzle;

namespace {

// Boots the game once, then opens five station scenes in turn and compares each one's step label
// with the expected first step. The frame is fetched again after every Open, so the checks read
// the station that is playing now.
class StepLabelTest : public testing_support::MealFixture {};

}  // namespace

TEST_F(StepLabelTest, EachStationOpensOnItsFirstStepsLabel) {
    struct Case {
        const char* scene;
        const char* label;
    };
    Boot();
    for (Case c : {Case{"2_BurgerScene", "Pick a bun · 1/7"}, Case{"3_PizzaScene", "Roll the dough · 1/7"},
                   Case{"4_TanghuluCandyScene", "Pick a stick · 1/3"},
                   Case{"5_MalatangScene", "Start the soup · 1/4"}, Case{"6_JuiceScene", "Pick a glass · 1/8"}}) {
        Open(c.scene);
        StationFrame* frame = StationFrame::Playing();
        // Either assert ends the whole test, so scenes later in the list go unchecked.
        ASSERT_NE(frame, nullptr) << c.scene;
        ASSERT_TRUE(frame->stepLabel) << c.scene << " shows no step label";
        EXPECT_EQ(frame->stepLabel->text, c.label) << c.scene;
        EXPECT_TRUE(frame->stepLabel->gameObject().activeInHierarchy()) << c.scene;
    }
}
