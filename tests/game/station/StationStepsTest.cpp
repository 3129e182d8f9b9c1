// Step tables in the shapes of the stations to come: counters that stay, panels that open later, shared and drag hints, own slide targets.
#include <array>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "game/SceneData/SceneKit.h"
#include "game/SceneData/StationKit.h"
#include "game/Scripts/StationFrame/StationFrame.h"
#include "game/Scripts/Utils/GameManager.h"
#include "support/EngineFixture.h"

using namespace engine;
using namespace sizzle;

namespace {

// Walks a StationFrame through step tables and checks which panels, hints, buttons and Next button
// each step leaves showing. Open builds a scene from a table, and the tests then play the
// station's part: OpenStep shows the current row's panel, Press stands for a choice, Next finishes
// the row, and EnterStep moves on where a step has no Next button. The step is the row in the
// table, while the counter is raised by Next alone and may stay behind it, so the two are checked
// separately.
class TableStation : public Behaviour {
public:
    StationFrame frame{*this};
};

constexpr int kNo = kNoIndex;

class StationStepsTest : public testing_support::EngineFixture {
protected:
    TableStation* station = nullptr;
    LogCapture log;

    /// A station on `rows`: one panel per distinct panel index, built from its row as
    /// scene data builds it; a row's button group is its panel's buttons.
    template <size_t N>
    void Open(const std::array<StationStep, N>& rows) {
        GameManager::Reset();
        LoadScene([this, &rows](Scene&) {
            kit::MakeCamera();
            auto& canvas = kit::MakeCanvas("Canvas");
            station = &GameObject::Create("Station").AddComponent<TableStation>();
            StationFrame& frame = station->frame;
            frame.UseSteps(rows);
            for (const StationStep& row : rows) {
                // A panel is built only when its index is the next free one, which skips rows
                // without a panel and repeats of an earlier index. The indices must therefore
                // first appear as 0, 1, 2 down the table: after a gap, no later panel would be
                // built.
                if (row.panel != static_cast<int>(frame.panels.size())) continue;
                StepPanel panel = kit::BuildStepPanel(canvas, row, 1, 6, [](int) {}, [] {}, [] {});
                kit::AddToFrame(frame, panel);
                if (row.buttons >= 0) {
                    // Grows the list to hold the row's group and never shrinks it: group 1 needs a
                    // size of 2, and a later row with group 0 keeps that size.
                    frame.buttonGroups.resize(std::max<size_t>(frame.buttonGroups.size(), row.buttons + 1));
                    for (Button* b : panel.buttons) frame.buttonGroups[row.buttons].emplace_back(b);
                }
            }
            frame.nextButton = &kit::BuildNextButton(canvas, "NextBtn", [] {}).gameObject();
        });
        Frames(1);
    }
    StationFrame& F() { return station->frame; }
    std::vector<int> Shown() {
        std::vector<int> out;
        for (size_t i = 0; i < F().panels.size(); ++i)
            if (F().panels[i]->activeSelf()) out.push_back(static_cast<int>(i));
        return out;
    }
    std::string Hint(int i) { return F().stepHints[i]->GetComponent<Animation>()->CurrentClip(); }
    bool NextShown() { return F().nextButton->activeSelf(); }
    // Children without a button are passed over, so a strip with no buttons at all counts as
    // enabled.
    bool Enabled(int panel) {
        for (auto& child : F().strips[panel]->gameObject().children())
            if (auto* b = child->GetComponent<Button>(); b && !b->interactable) return false;
        return true;
    }
    // Plays a press in the order a station does: first the choice itself, then the wait for a
    // placement clip of the given seconds.
    void Press(float clip = 0.5f) {
        F().BeginVariantPress(1);
        F().StartPlacementWait(clip);
    }
    // Returns false when the table is finished, not when the press was refused.
    bool Next() {
        F().NextFeedback();
        return F().Advance();
    }
};

}  // namespace

TEST_F(StationStepsTest, APizzaShapedTableKeepsItsCounterThroughTheOvenAndItsSauceButtonsEnabled) {
    static const std::array<StationStep, 7> rows = {{
        {},                                                                                       // dough
        {.panelName = "SaucePanal", .panel = 0, .hint = 0, .buttons = kNo, .placement = Placement::ByStation,
         .next = {.hideAll = true}},                                                              // sauce
        {.hint = 1},                                                                              // cheese
        {},                                                                                       // catch game
        {.panelName = "VegePanal", .panel = 1, .hint = 1, .buttons = 0},                          // vegetables
        {.panelName = "ToppingPanal", .panel = 2, .hint = 2, .buttons = 1,
         .next = {.raiseCounter = false, .hideAll = true, .playHint = false}},                    // topping
        {},                                                                                       // oven
    }};
    Open(rows);
    EXPECT_EQ(Shown(), std::vector<int>{}) << "no panel before the dough is rolled";
    // The dough has no Next button, so the step is entered directly and the counter stays at 0.
    F().EnterStep(1);
    F().OpenStep();
    EXPECT_EQ(Shown(), std::vector<int>{0});
    EXPECT_EQ(Hint(0), "UiBtnIndication");

    Press();
    EXPECT_TRUE(Enabled(0)) << "the sauce buttons stay enabled";
    EXPECT_FALSE(NextShown()) << "the sauce must be painted first";
    EXPECT_EQ(Hint(0), "UiBtnIndicationIdel");
    // Twice the clip's length, so a wait that was going to show the button would have ended.
    Run(1);
    EXPECT_FALSE(NextShown()) << "no placement wait shows it either";

    // The hint starts here because the cheese row names hint 1, although it has no panel.
    ASSERT_TRUE(Next());
    EXPECT_EQ(F().counter, 1);
    EXPECT_EQ(Shown(), std::vector<int>{}) << "the cheese comes first";
    EXPECT_EQ(Hint(1), "UiBtnIndication") << "the vegetable hint already plays";
    // Passing through the catch game to the vegetables leaves the counter at 1, so the next press
    // of Next makes it 2.
    F().EnterStep(3);
    F().EnterStep(4);
    F().OpenStep();
    EXPECT_EQ(Shown(), std::vector<int>{1});

    // The vegetables own button group 0 and the toppings group 1, so the two can be told apart.
    Press();
    EXPECT_FALSE(Enabled(1));
    EXPECT_TRUE(Enabled(2)) << "a press locks its own group only";
    // Just longer than the clip of 0.5 seconds, after which the buttons unlock and Next appears.
    Run(0.6f);
    EXPECT_TRUE(Enabled(1));
    ASSERT_TRUE(NextShown());
    ASSERT_TRUE(Next());
    EXPECT_EQ(F().counter, 2);
    EXPECT_EQ(Shown(), std::vector<int>{2});

    Press();
    Run(0.6f);
    // The topping row sets raiseCounter to false, so the step goes from 5 to 6 while the counter
    // stays at 2.
    ASSERT_TRUE(Next()) << "the oven is a step of its own";
    EXPECT_EQ(F().counter, 2) << "the counter stays through the oven";
    EXPECT_EQ(Shown(), std::vector<int>{});
    EXPECT_EQ(F().step(), 6);
    EXPECT_FALSE(Next()) << "the last row completes";
}

TEST_F(StationStepsTest, AMalatangShapedTableSharesOneHintAndSlidesItsFirstStripFurther) {
    // The two placements differ in the lock: both show Next at once, but Adds leaves the buttons
    // free, while NextAtOnce holds them until the clip has ended.
    static const std::array<StationStep, 3> rows = {{
        {.panelName = "VegesPanal", .panel = 0, .hint = 0, .slideTo = -573, .buttons = kNo,
         .placement = Placement::Adds, .next = {.hideAll = true, .playHint = false, .hapticFirst = true}},
        {},  // stirring
        {.panelName = "BowlPanal", .panel = 1, .hint = 0, .buttons = 0, .placement = Placement::NextAtOnce,
         .next = {.completes = true, .hapticFirst = true}},
    }};
    Open(rows);
    F().OpenStep();
    EXPECT_EQ(Shown(), std::vector<int>{0});
    // The first row gives its own slide target, -573. The second gives none and ends at -405
    // below. Half a second is enough for either slide to finish.
    F().MoveRight();
    Run(0.5f);
    EXPECT_FLOAT_EQ(F().strips[0]->anchoredPosition.x, -573);

    Press();
    EXPECT_TRUE(NextShown()) << "Next after the first vegetable, at once";
    EXPECT_TRUE(Enabled(0)) << "vegetables are added, nothing is locked";
    EXPECT_EQ(Hint(0), "UiBtnIndicationIdel");

    ASSERT_TRUE(Next());
    EXPECT_EQ(F().counter, 1);
    EXPECT_EQ(Shown(), std::vector<int>{}) << "the first Next hides every panel";
    EXPECT_EQ(Hint(0), "UiBtnIndicationIdel") << "the stirring has no hint";
    EXPECT_FALSE(NextShown());

    // Stirring ends without Next, so the counter stays at 1.
    F().EnterStep(2);
    F().OpenStep();
    EXPECT_EQ(Shown(), std::vector<int>{1});
    EXPECT_EQ(Hint(0), "UiBtnIndication") << "the bowl panel uses the first hint again";
    F().MoveRight();
    Run(0.5f);
    EXPECT_FLOAT_EQ(F().strips[1]->anchoredPosition.x, -405);

    Press(0.8f);
    EXPECT_TRUE(NextShown()) << "Next at once";
    EXPECT_FALSE(Enabled(1)) << "while the bowl's clip plays";
    // The clip is 0.8 seconds here, so the lock must be gone after 0.9.
    Run(0.9f);
    EXPECT_TRUE(Enabled(1));
    // The row is marked as completing, so the answer is false and its panel is hidden too.
    EXPECT_FALSE(Next());
    EXPECT_EQ(Shown(), std::vector<int>{});
}

TEST_F(StationStepsTest, AJuiceShapedTableUsesDragHintsAndPanelsOneBehindTheCounterAfterTheShake) {
    auto panel = [](const char* name, int i, bool drag = false) {
        return StationStep{.panelName = name, .panel = i, .hint = i, .dragHint = drag};
    };
    // The shake takes a row but no panel, so from there on the row number is one ahead of the
    // panel: the straw is row 7 with panel 6.
    static const std::array<StationStep, 8> rows = {
        panel("Glass", 0), panel("Ice", 1, true), panel("Fruit", 2, true), panel("Juice", 3), panel("Cover", 4),
        panel("Sticker", 5), StationStep{.next = {.hideAll = true, .playHint = false}}, panel("Straw", 6)};
    Open(rows);
    F().OpenStep();
    ASSERT_TRUE(Next());
    EXPECT_EQ(Hint(1), "UiBtnDragIndication");
    // Gives the press feedback and the lock without a placement wait, which is enough to put the
    // drag hint to rest.
    F().PressFeedback();
    F().LockForPlacement();
    EXPECT_EQ(Hint(1), "UiBtnDragIndicationIdel");
    // Five presses lead from the ice, row 1, to the shake, row 6, and each raises the counter by
    // one.
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(Next());
    EXPECT_EQ(F().counter, 6);
    EXPECT_EQ(Shown(), std::vector<int>{}) << "the shake has no panel";
    // After a row that hides everything, Next moves on without opening the new panel; only
    // OpenStep shows it.
    ASSERT_TRUE(Next());
    EXPECT_EQ(F().counter, 7);
    EXPECT_EQ(Shown(), std::vector<int>{}) << "the straw panel waits for the glass";
    F().OpenStep();
    EXPECT_EQ(Shown(), std::vector<int>{6});
    EXPECT_EQ(Hint(6), "UiBtnIndication");
    F().MoveRight();
    Run(0.5f);
    EXPECT_FLOAT_EQ(F().strips[6]->anchoredPosition.x, -405) << "counter 7 slides strip 6";
    EXPECT_FALSE(Next());
}

TEST_F(StationStepsTest, ATanghuluShapedTableOpensADragStepThenCooksOnTheSameCounter) {
    // Only the first row raises the counter: it is 1 at the candy and still 1 at the cooking, so
    // the step is what tells those two apart.
    static const std::array<StationStep, 3> rows = {{
        {.panelName = "StickPanal", .panel = 0, .hint = 0},
        {.panelName = "CandyPanal", .panel = 1, .hint = 1, .dragHint = true,
         .next = {.raiseCounter = false, .hideAll = true, .playHint = false}},
        {},  // sugar, water, stove, dipping
    }};
    Open(rows);
    F().OpenStep();
    ASSERT_TRUE(Next());
    EXPECT_EQ(F().counter, 1);
    EXPECT_EQ(Shown(), std::vector<int>{1});
    EXPECT_EQ(Hint(1), "UiBtnDragIndication");
    ASSERT_TRUE(Next());
    EXPECT_EQ(F().counter, 1) << "Counter 1 or more begins the cooking";
    EXPECT_EQ(Shown(), std::vector<int>{});
    // Steps only go forward: a request for an earlier one is logged and leaves the step as it was.
    F().EnterStep(0);
    EXPECT_EQ(F().step(), 2) << "there is no way back";
    EXPECT_TRUE(log.Contains("cannot go from step 2 to step 0"));
}
