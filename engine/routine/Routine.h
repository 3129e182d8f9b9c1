// Timed routines: C++20 coroutines owned by a behaviour that wait on game or real time.
#pragma once

#include "engine/core/Compat.h"
#include <cstdint>
#include <functional>

#include "engine/routine/Signal.h"

namespace engine {

struct RoutineEntry;

/// Waits this many seconds of scaled game time (frozen while the time scale is 0).
struct WaitSeconds {
    float seconds = 0;
};
/// Waits this many seconds of real time, whatever the time scale.
struct WaitRealSeconds {
    float seconds = 0;
};
/// Resumes in the next frame's routine phase.
struct NextFrame {};
/// Resumes in the first routine phase in which `condition` returns true.
struct WaitUntil {
    std::function<bool()> condition;
};

/// Identifies a started routine. Awaiting a handle waits until that routine has ended
/// or was stopped.
struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

/// The return type of a routine function: `Routine Fade() { co_await WaitSeconds{1}; }`.
/// Start it with Behaviour::StartRoutine, or `co_await` it inside another routine to run
/// it to its end as a step of that one (it then shares the outer routine's owner).
class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) noexcept;
        void await_resume() noexcept {}
    };
    struct WaitAwaiter {
        int kind;
        float seconds;
        std::function<bool()> condition;
        uint64_t waitFor;
        bool await_ready() noexcept { return false; }
        void await_suspend(Handle h) noexcept;
        void await_resume() noexcept {}
    };
    struct SignalAwaiter {
        SignalPtr signal;
        bool await_ready() noexcept { return !signal || signal->state() == Signal::State::Fired; }
        void await_suspend(Handle h) noexcept;
        void await_resume() noexcept {}
    };
    struct NestedAwaiter {
        Handle child;
        ~NestedAwaiter();
        bool await_ready() noexcept { return !child; }
        std::coroutine_handle<> await_suspend(Handle parent) noexcept;
        void await_resume() noexcept {}
    };

    struct promise_type {
        RoutineEntry* entry = nullptr;
        std::coroutine_handle<> parent;
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept;

        WaitAwaiter await_transform(WaitSeconds w) { return {0, w.seconds, {}, 0}; }
        WaitAwaiter await_transform(WaitRealSeconds w) { return {1, w.seconds, {}, 0}; }
        WaitAwaiter await_transform(NextFrame) { return {2, 0, {}, 0}; }
        WaitAwaiter await_transform(WaitUntil w) { return {3, 0, std::move(w.condition), 0}; }
        WaitAwaiter await_transform(RoutineHandle h) { return {4, 0, {}, h.id}; }
        NestedAwaiter await_transform(Routine&& r) { return {r.Release()}; }
        /// Goes on when the signal fires; stops the routine when it is released.
        SignalAwaiter await_transform(Await a) { return {std::move(a.signal)}; }
    };

    Routine() = default;
    Routine(Routine&& o) noexcept : h_(o.h_) { o.h_ = {}; }
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    ~Routine();

    explicit operator bool() const { return static_cast<bool>(h_); }
    /// Gives the coroutine frame to the caller (the scheduler), leaving this empty.
    Handle Release() {
        Handle h = h_;
        h_ = {};
        return h;
    }

private:
    explicit Routine(Handle h) : h_(h) {}
    Handle h_;
};

}  // namespace engine
