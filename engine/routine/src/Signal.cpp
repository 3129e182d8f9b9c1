// Settling a signal wakes or stops the routines that wait on it.
#include "engine/routine/Signal.h"

#include "engine/core/Engine.h"
#include "engine/routine/RoutineScheduler.h"

namespace engine {

void Signal::Fire() {
    if (state_ != State::Pending) return;
    state_ = State::Fired;
    // Taken out first: a woken routine may await this signal's kin or start new waits.
    std::vector<uint64_t> waiters;
    waiters.swap(waiters_);
    if (!Engine::HasCurrent()) return;
    for (uint64_t id : waiters) Engine::Current().routines().Wake(id);
}

void Signal::Release() {
    if (state_ != State::Pending) return;
    state_ = State::Released;
    std::vector<uint64_t> waiters;
    waiters.swap(waiters_);
    if (!Engine::HasCurrent()) return;
    for (uint64_t id : waiters) Engine::Current().routines().Stop({id});
}

}  // namespace engine
