// Settling a signal wakes or stops the routines that wait on it.
#include "engine/routine/Signal.h"

#include "engine/core/Engine.h"
#include "engine/routine/RoutineScheduler.h"

namespace engine {

void Signal::Fire() { Settle(State::Fired); }

void Signal::Release() { Settle(State::Released); }

void Signal::Settle(State to) {
    if (state_ != State::Pending) return;
    state_ = to;
    // Taken out first: a woken routine may await other signals or start new waits.
    std::vector<uint64_t> waiters;
    waiters.swap(waiters_);
    if (!Engine::HasCurrent()) return;
    RoutineScheduler& routines = Engine::Current().routines();
    for (uint64_t id : waiters) {
        if (to == State::Fired)
            routines.Wake(id);
        else
            routines.Stop({id});
    }
}

}  // namespace engine
