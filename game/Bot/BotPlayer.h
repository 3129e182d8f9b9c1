// A bot that plays the game through the pointer stream, as a player's finger would.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <set>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/input/InputEvent.h"
#include "game/Bot/BotPlan.h"
#include "game/Bot/HandsOnPlayer.h"
#include "game/Bot/MenuErrands.h"

namespace engine {
class Button;
}

namespace sizzle {

class StationFrame;


/// Reads the active scene (buttons, panels, the dish and the mouth) and injects pointer
/// events at their screen positions; it never calls the game's handlers. Call Step()
/// once before each frame. It goes live from the menu, makes the dish of the round,
/// picks a variant and confirms each station step, goes live with the finished dish,
/// accepts the reward, holds the dish against the mouth until it is eaten, and presses
/// Next. While an ad covers the screen it waits, as a patient player does, and an ad with no
/// countdown (one that waits for its close button) it closes. A consent form waiting for an
/// answer it accepts. A scene with
/// a plan (Options::planFor) gets its hands-on steps played whenever one is ready; the
/// panels and Next are played in between.
class BotPlayer {
public:
    struct Options {
        unsigned seed = 1;
        /// Real seconds the bot waits after each action before it looks again.
        float thinkSeconds = 0.3f;
        /// A hold that takes no bite in this many seconds is let go and tried again.
        float holdGiveUpSeconds = 8;
        /// The hands-on plan of a scene, looked up each time a scene becomes active; null
        /// (or an empty plan) when the scene has none. The plan must stay alive while the
        /// scene runs. Unset, the bot plays the plan of the station's dish catalogue row.
        std::function<const bot::BotPlan*(const std::string& sceneName)> planFor;
        /// Where the finger's taps go; unset: the engine's input. The desktop sends them to
        /// its screen, where a full-screen ad's close button hears them as it hears the mouse.
        std::function<void(const engine::InputEvent&)> touch;
        /// The screen point of the close button of the full-screen ad on screen; unset: the
        /// bot waits for every ad to close by itself.
        std::function<std::optional<engine::Vec2>()> adCloseButton;
        /// Errands on the main menu before going live (a wheel spin, items bought); none
        /// by default, so autoplay keeps to the rounds.
        MenuErrandList menuErrands;
        /// The daily reward popup, when it is open: claim a due reward through the claim
        /// button and let the popup close itself. Unset, the bot keeps to the rounds and
        /// closes the popup through its close button.
        bool claimDailyReward = false;
        /// Changes its mind as a person trying the game does: on a step whose variants
        /// change the dish, it picks this many other variants before it confirms one, once
        /// straight after the first press and then each time the step is ready (a sauce is
        /// painted again after each new choice). 0: one choice a step.
        int changesOfMind = 0;
        /// Plays the stations as a newcomer does, from the screen alone (game/Bot/HintReader):
        /// the hint hand's gesture on what it points at, a panel's enabled variants, Next and
        /// popups' buttons, never a plan (planFor is not used). When a station or the final
        /// live screen shows nothing to do for `stuckSeconds` of game time, or only a hint
        /// whose move failed `retries` times, it logs "Guided player is stuck in SCENE at
        /// STEP (no hint)" and stops (Stuck()).
        bool guided = false;
        float stuckSeconds = 10;
        int retries = 3;
    };

    explicit BotPlayer(engine::Engine& engine) : BotPlayer(engine, Options{}) {}
    BotPlayer(engine::Engine& engine, Options options);

    /// Looks at the scene and injects this frame's pointer events.
    void Step();

    /// Rounds finished: each return to "1_LiveScreen" from the final live screen.
    int RoundsPlayed() const { return rounds_; }
    /// Every scene the bot has seen become active, in order (repeats included).
    const std::vector<std::string>& ScenesSeen() const { return scenes_; }
    /// What the bot did last, for logs.
    const std::string& Doing() const { return doing_; }
    /// The menu errands are all done (or given up).
    bool ErrandsDone() const { return errands_.Done(); }
    /// Hands-on steps of the running scene's plan finished so far.
    size_t PlanStepsDone() const { return hands_.StepsDone(); }
    /// The guided player found nothing to do and gave up; it touches nothing from then on.
    bool Stuck() const { return stuck_; }

private:
    void OnSceneChanged(const std::string& scene);
    bool Busy() const;
    /// Closes a full-screen ad that waits for its close button; true when one covers the screen.
    bool DealWithAd();
    void Tap(engine::Vec2 screen, const std::string& what);
    bool PressNamed(const std::vector<std::string>& names, const std::string& fallbackPart, const std::string& what);
    void PlayStation(StationFrame& frame);
    /// Presses another variant of the step instead of confirming; true when it did.
    bool ChangeMind(StationFrame& frame, const std::vector<engine::Button*>& buttons, bool ready);
    void PlayFinalLiveScreen();
    /// Guided: one look at the station; true when it found something to do.
    bool PlayGuidedStation(StationFrame& frame);
    /// Guided: presses a button of an open popup (Ready, OK); true when it did.
    bool PressPopupButton();
    /// In a run that takes pictures: opens the menu's cookbook once and closes it again.
    bool ShowCookbookForPictures();
    /// Guided: plays `step` with the hands-on finger, counted as an attempt of `key`.
    void StartGuided(const bot::PlanStep& step, const std::string& key);
    /// Guided: nothing to do was seen now; gives up once that has lasted too long.
    void WatchForStuck();
    /// True when the daily reward popup is open and took this look.
    bool PlayDailyReward();
    void HoldDish();
    void Release();
    void Think();

    engine::Engine& engine_;
    Options options_;
    std::mt19937 rng_;
    std::deque<engine::InputEvent> pending_;  // one per frame, in order
    double readyAt_ = 0;
    std::string scene_;
    std::vector<std::string> scenes_;
    std::string doing_;
    int rounds_ = 0;
    bool sawFinalLive_ = false;
    bool cookbookShown_ = false;
    double cookbookOpenedAt_ = -1;
    double dailyClaimedAt_ = -1;  // real time of the bot's claim in this scene
    HandsOnPlayer hands_;
    MenuErrands errands_;

    // Station: the step whose variant is placed and waits for Next.
    int placedStep_ = -1;
    int chosenVariant_ = -1;
    // Changing its mind: the step the changes count for, how many are left, whether the
    // quick one after the first press is still to come, and the hands-on plan's place when
    // the step's first variant was pressed.
    int mindStep_ = -1;
    int changesLeft_ = 0;
    bool quickChange_ = false;
    size_t planAtChoice_ = 0;

    // Guided: the one-step plan read from a hint, tries per hint and step, the step's
    // title when a variant was last pressed, the catch game the popup told of, the game
    // time something to do was last seen.
    bot::BotPlan guidedPlan_;
    std::map<std::string, int> attempts_;
    std::string pressedOnStep_;
    std::set<std::string> dragPanels_;  // panels whose hint showed a drag out of their buttons
    bool catchToldOf_ = false;
    double lastSeen_ = 0;
    bool stuck_ = false;

    // Final live screen: the finger holding the dish.
    bool holding_ = false;
    engine::Vec2 finger_;
    double holdSince_ = 0;
    size_t marksAtHold_ = 0;
};

}  // namespace sizzle
