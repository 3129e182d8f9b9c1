// The app's trips away (window and covering screens) reach behaviours as one pause and one resume.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace engine;
using Reason = Engine::AwayReason;

// Keeps each callback in order, so a surplus pause or resume shows up as an extra entry and is not
// hidden by the final state.
class PauseLog : public Behaviour {
  public:
    std::vector<bool> paused;
    void OnApplicationPause(bool p) override { paused.push_back(p); }
};

class AwayTest : public testing_support::EngineFixture {
  protected:
    PauseLog* log = nullptr;
    void SetUp() override {
        LoadScene([this](Scene&) { log = &GameObject::Create("Log").AddComponent<PauseLog>(); });
        Frames(1);
    }
};

TEST_F(AwayTest, OverlappingReasonsGiveOnePauseAndOneResume) {
    struct Step {
        Reason reason;
        bool away;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        // The callbacks expected over the whole run of steps, with true for a pause and false for
        // a resume.
        std::vector<bool> want;
    };
    const std::vector<Case> cases = {
        {"window away and back", {{Reason::Window, true}, {Reason::Window, false}}, {true, false}},
        {"window leaves while an ad covers, comes back before it closes",
         {{Reason::Covered, true}, {Reason::Window, true}, {Reason::Window, false}, {Reason::Covered, false}},
         {true, false}},
        {"the ad closes while the window is away: resume only when the window is back",
         {{Reason::Covered, true}, {Reason::Window, true}, {Reason::Covered, false}, {Reason::Window, false}},
         {true, false}},
        {"a reason told twice", {{Reason::Window, true}, {Reason::Window, true}, {Reason::Window, false}},
         {true, false}},
        {"an end without a beginning", {{Reason::Covered, false}}, {}},
    };
    // In the third case Covered pauses, Window adds nothing, and the end of Covered is silent
    // because Window still holds; only the last step resumes. Telling Window twice needs just one
    // end, so reasons act as flags and not as a count.
    for (const Case& c : cases) {
        // One engine and one log serve all the cases, so the log is emptied here.
        log->paused.clear();
        for (const Step& s : c.steps) engine->SetAway(s.reason, s.away);
        EXPECT_EQ(log->paused, c.want) << c.name;
        // Besides checking the case itself, this shows that no reason is left set to swallow the
        // next case's pause.
        EXPECT_FALSE(engine->IsAway()) << c.name;
    }
}

TEST_F(AwayTest, TheWindowsFocusEventsArriveThroughInput) {
    // Injected events are picked up by the following Frames call, so each one gets a frame of its
    // own before the result is read.
    engine->input().Inject({InputEvent::Kind::FocusLost});
    Frames(1);
    EXPECT_TRUE(engine->IsAway());
    engine->input().Inject({InputEvent::Kind::FocusGained});
    Frames(1);
    EXPECT_EQ(log->paused, (std::vector<bool>{true, false}));
}

}  // namespace
