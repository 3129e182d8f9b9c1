// The bot's hands-on finger: plays a station's plan (drags, paint strokes, taps, holds, swipes, basket steering) through the pointer stream.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/input/InputEvent.h"
#include "game/Bot/BotPlan.h"

namespace sizzle {

/// Reads the scene (objects, colliders, the paint canvas's coverage, falling bodies) and
/// injects pointer events with id 0 at their screen positions, at most one a frame; it
/// never calls the game's handlers. The plan is not copied: it must outlive Begin's next
/// call. Call Step() once before each frame while Running() or Ready().
class HandsOnPlayer {
public:
    enum class Result {
        Idle,      ///< nothing to do this frame (no step ready)
        Acting,    ///< a step is under way
        Finished,  ///< a step ended this frame (its finger was lifted)
    };

    explicit HandsOnPlayer(engine::Engine& engine) : engine_(engine) {}

    /// Starts over on `plan` (null: nothing to do); a finger still down is lifted at once.
    void Begin(const bot::BotPlan* plan);
    /// A step is under way; the caller gives it every frame.
    bool Running() const { return running_; }
    /// The next step may start now.
    bool Ready() const;
    /// Plays one frame of the running step, or starts the next one when it is ready.
    Result Step();

    /// Steps finished (done or given up), in plan order.
    size_t StepsDone() const { return next_; }
    /// True when every step from `from` on to the last one finished is a paint stroke, so
    /// the work can be done again over a fresh canvas (a sauce chosen anew).
    bool OnlyPaintedSince(size_t from) const;
    /// Plays the plan again from step `from` (at most the steps finished so far); a finger
    /// still down is lifted first.
    void RewindTo(size_t from);
    /// Steps given up after their giveUpSeconds.
    int GaveUp() const { return gaveUp_; }
    bool PlanDone() const { return !plan_ || next_ >= plan_->size(); }
    /// What the finger does now, for logs.
    const std::string& Doing() const { return doing_; }

private:
    void Start();
    /// One frame of the running step: moves the finger; true once the step is done.
    bool Advance();
    bool AdvanceHeldPath();
    bool AdvanceDragTo();
    bool AdvancePaint();
    bool AdvanceSwipe();
    bool AdvanceSteer();
    bool AdvanceFromButton();
    void BuildSweep();
    /// Moves the finger so that the point `aim` (world, moved by the finger) goes
    /// towards `goal` by at most `stepWorld`; true once it is there.
    bool Nudge(engine::Vec2 aim, engine::Vec2 goal, float stepWorld);
    void MoveFingerTo(engine::Vec2 world);
    void Send(engine::InputEvent::Kind kind, engine::Vec2 world);
    double Now() const;
    /// How far the finger may move this frame: a hand's speed over the frame's game time.
    float HandStep() const;

    engine::Engine& engine_;
    const bot::BotPlan* plan_ = nullptr;
    size_t next_ = 0;
    int gaveUp_ = 0;
    std::string doing_;

    // The running step.
    bool running_ = false;
    bool down_ = false;
    bot::PlanStep step_;
    double startedAt_ = 0;
    double startedGameAt_ = 0;  // game time at the start, for strokes timed in game time
    engine::Vec2 finger_;      // world
    engine::Vec2 grabOffset_;  // object position minus the finger at the press
    engine::Vec2 pressedAt_;   // object position at the press
    std::vector<engine::Vec2> path_;  // world points the object (or paint aim) visits in turn
    size_t waypoint_ = 0;
    int frames_ = 0;           // frames since the press
    int settle_ = 0;           // frames rested inside a DragTo goal
    int pass_ = 0;             // full sweeps over the paint canvas
    float stride_ = 0.15f;     // paint: the longest finger travel between stamps (world), one brush radius
};

}  // namespace sizzle
