// A one-shot outcome that routines can await: a tween's completion, a clip's end, a drag tool's goal.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

/// Settles once, either fired or released. A routine that awaits it (`co_await Waiting(s)`)
/// goes on in the same frame the signal fires, from inside the call that fired it, so
/// "move there; when it arrives, ..." reads top to bottom and behaves as a completion
/// callback would. When the signal is released instead (the tween was killed or died
/// with its target, the clip's object or the drag tool was destroyed), the waiting
/// routine is stopped: the rest of it never runs, exactly as a completion callback
/// that is skipped. Awaiting a signal that has already fired goes on at once; one that
/// was already released stops the routine at once.
class Signal {
public:
    enum class State { Pending, Fired, Released };

    static std::shared_ptr<Signal> Make() { return std::make_shared<Signal>(); }

    State state() const { return state_; }
    bool pending() const { return state_ == State::Pending; }
    /// Settles as fired and resumes every waiting routine (nothing when already settled).
    void Fire();
    /// Settles as released and stops every waiting routine (nothing when already settled).
    void Release();

    /// The scheduler's bookkeeping: the routine with this id waits on the signal.
    void AddWaiter(uint64_t routineId) { waiters_.push_back(routineId); }

private:
    void Settle(State to);
    State state_ = State::Pending;
    std::vector<uint64_t> waiters_;
};

using SignalPtr = std::shared_ptr<Signal>;

/// What a routine awaits: `co_await tween.Done()`, `co_await animation.End("Clip")`,
/// `co_await tool.Goal()`, `co_await Waiting(signal)`. An empty signal goes on at once.
struct Await {
    SignalPtr signal;
};

/// Awaits `signal` in a routine. Write `co_await Waiting(s)`, not `co_await Await{s}`:
/// GCC 12 destroys a braced temporary in a co_await twice when the routine is stopped
/// at that point.
inline Await Waiting(SignalPtr signal) { return {std::move(signal)}; }

}  // namespace engine
