// Runs every started routine in the frame's routine phase and stops those whose owner is gone.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/routine/Routine.h"

namespace engine {

class Behaviour;
struct TimeState;

/// The scheduler's record of one started routine.
struct RoutineEntry {
    enum class Wait { None, Scaled, Real, Frame, Until, Other, Signal };
    uint64_t id = 0;
    Behaviour* owner = nullptr;
    std::shared_ptr<LifeFlag> ownerLife;
    Routine::Handle root;
    std::coroutine_handle<> current;  // innermost nested routine, the one to resume
    Wait wait = Wait::None;
    double due = 0;
    uint64_t frame = 0;
    std::function<bool()> until;
    uint64_t waitFor = 0;
    SignalPtr awaited;
    // When the last wait was due: the next wait counts from here, so chained waits carry
    // their overshoot instead of drifting by a frame each time.
    double scaledAnchor = 0, realAnchor = 0;
    bool running = false, done = false, stopped = false;
};

/// Owned by the engine. Routines only run during Tick (and at their start).
class RoutineScheduler {
public:
    explicit RoutineScheduler(const TimeState& time) : time_(time) {}
    ~RoutineScheduler();

    RoutineHandle Start(Behaviour& owner, Routine routine);
    /// Marks the routine stopped; it never resumes again. Its frame is freed later, never
    /// while it runs.
    void Stop(RoutineHandle handle);
    void StopAll(const Behaviour& owner);
    bool IsRunning(RoutineHandle handle) const;
    /// Resumes the routine `id` now if it waits on a signal that has settled (a signal
    /// calls it when it fires). Nothing for a routine that is running, over, or whose
    /// owner is gone or inactive (that one is stopped).
    void Wake(uint64_t id);
    /// Resumes every routine whose wait is over. Routines started during the tick first
    /// run at their start and then from the next tick on.
    void Tick();
    /// Frees the frames of ended and stopped routines.
    void Collect();
    size_t Count() const;
    /// Real seconds until the first timed wait (real, or game time at the current time
    /// scale) is over, 0 when one is over already; a large number when none waits on time.
    /// A loop that sleeps while nothing changes wakes by then.
    double SecondsToNextTimedWake() const;

private:
    void Resume(RoutineEntry& e);
    bool Ready(const RoutineEntry& e) const;
    const TimeState& time_;
    std::vector<std::unique_ptr<RoutineEntry>> entries_;
    uint64_t nextId_ = 1;
    bool ticking_ = false;
};

}  // namespace engine
