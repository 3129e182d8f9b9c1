// Runs every started routine in the frame's routine phase and stops those whose owner is gone.
#include "engine/routine/RoutineScheduler.h"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace engine {

// Keeps one entry per started routine and resumes it when its wait is over. Start runs a routine
// at once up to its first wait; after that Tick polls the waits, and Wake handles a fired signal
// between polls. Stopping only sets a flag, because the routine may be on the call stack; Collect
// later destroys the frames. Entries are held by pointer, so references to them stay valid when
// the list grows during a resume.
RoutineScheduler::~RoutineScheduler() {
    for (auto& e : entries_)
        if (e->root) e->root.destroy();
}

RoutineHandle RoutineScheduler::Start(Behaviour& owner, Routine routine) {
    if (!routine) return {};
    auto entry = std::make_unique<RoutineEntry>();
    RoutineEntry& e = *entry;
    e.id = nextId_++;
    e.owner = &owner;
    e.ownerLife = owner.Life();
    e.root = routine.Release();
    // Must be linked before the first resume, since awaiters without an entry record nothing and
    // could not be continued.
    e.root.promise().entry = &e;
    e.current = e.root;
    e.scaledAnchor = time_.scaledNow;
    e.realAnchor = time_.realNow;
    entries_.push_back(std::move(entry));
    Resume(e);
    return {e.id};
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    for (auto& e : entries_)
        if (e->id == handle.id) e->stopped = true;
}

void RoutineScheduler::StopAll(const Behaviour& owner) {
    for (auto& e : entries_)
        if (e->owner == &owner) e->stopped = true;
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const auto& e) {
        return e->id == handle.id && !e->done && !e->stopped;
    });
}

size_t RoutineScheduler::Count() const {
    return std::count_if(entries_.begin(), entries_.end(),
                         [](const auto& e) { return !e->done && !e->stopped; });
}

bool RoutineScheduler::Ready(const RoutineEntry& e) const {
    switch (e.wait) {
        // The small margin keeps rounding in the summed due times from delaying a wait by a frame.
        case RoutineEntry::Wait::Scaled: return time_.scaledNow >= e.due - 1e-9;
        case RoutineEntry::Wait::Real: return time_.realNow >= e.due - 1e-9;
        case RoutineEntry::Wait::Frame: return time_.frame > e.frame;
        case RoutineEntry::Wait::Until: return !e.until || e.until();
        // An id that is no longer in the list counts as ended, so waiting on a collected routine
        // finishes.
        case RoutineEntry::Wait::Other: return !IsRunning({e.waitFor});
        case RoutineEntry::Wait::Signal: return !e.awaited || !e.awaited->pending();
        case RoutineEntry::Wait::None: return true;
    }
    return true;
}

void RoutineScheduler::Wake(uint64_t id) {
    for (size_t i = 0; i < entries_.size(); ++i) {
        RoutineEntry& e = *entries_[i];
        if (e.id != id) continue;
        // The running check stops a routine that fires a signal itself from being resumed inside
        // its own step.
        if (e.done || e.stopped || e.running || e.wait != RoutineEntry::Wait::Signal || !Ready(e)) return;
        if (!e.ownerLife->alive || e.owner->IsDestroying() || !e.owner->gameObject().activeInHierarchy()) {
            e.stopped = true;
            return;
        }
        Resume(e);
        return;
    }
}

void RoutineScheduler::Resume(RoutineEntry& e) {
    // The life flag is tested first, because the owner pointer may dangle once the flag is down.
    if (!e.ownerLife->alive || e.owner->IsDestroying()) {
        e.stopped = true;
        return;
    }
    if (e.wait == RoutineEntry::Wait::Signal) {
        SignalPtr awaited = std::move(e.awaited);
        if (awaited && awaited->state() == Signal::State::Released) {
            e.stopped = true;
            return;
        }
    }
    // Carry the due time of a finished wait into the next one; other waits restart the
    // anchors from now.
    if (e.wait == RoutineEntry::Wait::Scaled) {
        // A wait due at 1.5 but resumed at 1.52 leaves the anchor at 1.5, so a following wait of
        // 0.5 is due at 2.0 and not 2.02.
        e.scaledAnchor = e.due;
        e.realAnchor = time_.realNow;
    } else if (e.wait == RoutineEntry::Wait::Real) {
        e.realAnchor = e.due;
        e.scaledAnchor = time_.scaledNow;
    } else {
        e.scaledAnchor = time_.scaledNow;
        e.realAnchor = time_.realNow;
    }
    // Cleared before resuming, because the coroutine sets its next wait during resume() and a
    // later reset would erase it.
    e.wait = RoutineEntry::Wait::None;
    e.until = nullptr;
    e.frame = time_.frame;
    e.running = true;
    e.current.resume();
    e.running = false;
}

void RoutineScheduler::Tick() {
    ticking_ = true;
    // Index loop over the count at the start: routines started during the tick are
    // appended and must not run twice in their first frame.
    const size_t n = entries_.size();
    for (size_t i = 0; i < n; ++i) {
        RoutineEntry& e = *entries_[i];
        if (e.done || e.stopped || e.running) continue;
        if (!e.ownerLife->alive || e.owner->IsDestroying() || !e.owner->gameObject().activeInHierarchy()) {
            e.stopped = true;
            continue;
        }
        if (Ready(e)) Resume(e);
    }
    ticking_ = false;
    Collect();
}

double RoutineScheduler::SecondsToNextTimedWake() const {
    double soonest = 1e9;
    for (const auto& e : entries_) {
        if (e->done || e->stopped) continue;
        if (e->wait == RoutineEntry::Wait::Real)
            soonest = std::min(soonest, e->due - time_.realNow);
        else if (e->wait == RoutineEntry::Wait::Scaled && time_.timeScale > 0)
            soonest = std::min(soonest, (e->due - time_.scaledNow) / time_.timeScale);
    }
    return std::max(0.0, soonest);
}

void RoutineScheduler::Collect() {
    // A stopped routine that is still executing stays listed until a later collection, since its
    // frame is in use.
    auto dead = [](const std::unique_ptr<RoutineEntry>& e) { return (e->done || e->stopped) && !e->running; };
    std::vector<Routine::Handle> toFree;
    for (auto& e : entries_)
        if (dead(e)) toFree.push_back(e->root);
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), dead), entries_.end());
    // Destroying a frame may run destructors that start or stop routines: do it after the
    // list is consistent again.
    for (auto h : toFree) h.destroy();
}

}  // namespace engine
