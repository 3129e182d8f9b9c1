// Timed routines: C++20 coroutines owned by a behaviour that wait on game or real time.
#include "engine/routine/Routine.h"

#include <exception>

#include <spdlog/spdlog.h>

#include "engine/routine/RoutineScheduler.h"

namespace engine {

// Connects suspended coroutines to the scheduler through the RoutineEntry in their promise. An
// awaiter records there what is awaited and which frame to resume, and the scheduler later acts on
// it. Nested routines share the outer entry and hand control directly to and from their parent. A
// frame belongs to its Routine until Release passes it on.
Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (h_) h_.destroy();
        h_ = o.h_;
        o.h_ = {};
    }
    return *this;
}

Routine::~Routine() {
    if (h_) h_.destroy();
}

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
    auto& p = h.promise();
    RoutineEntry* e = p.entry;
    if (p.parent && e && !e->stopped) {
        e->current = p.parent;
        return p.parent;  // a nested routine ended: its caller goes on in the same step
    }
    // Only the outermost routine ends the entry; RoutineScheduler::Collect frees its frame
    // afterwards.
    if (e && !p.parent) e->done = true;
    return std::noop_coroutine();
}

void Routine::WaitAwaiter::await_suspend(Handle h) noexcept {
    RoutineEntry* e = h.promise().entry;
    if (!e) return;
    e->current = h;
    switch (kind) {
        // Counts from the anchor and not from now: with anchor 1.0, a wait of 0.5 is due at 1.5
        // even if this runs at 1.02.
        case 0: e->wait = RoutineEntry::Wait::Scaled; e->due = e->scaledAnchor + seconds; break;
        case 1: e->wait = RoutineEntry::Wait::Real; e->due = e->realAnchor + seconds; break;
        case 2: e->wait = RoutineEntry::Wait::Frame; break;
        case 3: e->wait = RoutineEntry::Wait::Until; e->until = std::move(condition); break;
        default: e->wait = RoutineEntry::Wait::Other; e->waitFor = waitFor; break;
    }
}

void Routine::SignalAwaiter::await_suspend(Handle h) noexcept {
    RoutineEntry* e = h.promise().entry;
    if (!e) return;
    e->current = h;
    if (signal->state() == Signal::State::Released) {
        e->stopped = true;  // what it waited for is gone: the rest never runs
        return;
    }
    e->wait = RoutineEntry::Wait::Signal;
    e->awaited = signal;
    signal->AddWaiter(e->id);
}

Routine::NestedAwaiter::~NestedAwaiter() {
    // The awaiter lives in the parent's frame, so destroying the root frame frees the nested ones
    // too.
    if (child) child.destroy();
}

std::coroutine_handle<> Routine::NestedAwaiter::await_suspend(Handle parent) noexcept {
    auto& cp = child.promise();
    cp.entry = parent.promise().entry;
    cp.parent = parent;
    if (cp.entry) cp.entry->current = child;
    return child;
}

void Routine::promise_type::unhandled_exception() noexcept {
    try {
        throw;
    } catch (const std::exception& ex) {
        spdlog::error("Routine stopped by an exception: {}", ex.what());
    } catch (...) {
        spdlog::error("Routine stopped by an unknown exception");
    }
    // Set before the final suspend, where it keeps a nested routine's parent from going on.
    if (entry) entry->stopped = true;
}

}  // namespace engine
