// Callbacks that phone services deliver later, always run on the game's main thread.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace platform {

/// Service simulators post their callbacks here with a delay in real seconds; the app
/// pumps the queue once per frame with the real clock, so every callback runs on the
/// main thread, in due-time order (posting order among equal times). A callback may
/// post further callbacks; those run on a later pump, never in the same one.
class MainThreadQueue {
public:
    using Task = std::function<void()>;

    /// Runs `task` at the first pump at or after now + delaySeconds.
    uint64_t Post(double delaySeconds, Task task);
    /// Drops a task that has not run yet; false when it already ran or never existed.
    bool Cancel(uint64_t id);
    /// Runs the tasks that are due at `nowSeconds` (real time, monotonic).
    void Pump(double nowSeconds);
    /// The time given to the last pump.
    double Now() const { return now_; }
    size_t Pending() const { return tasks_.size(); }
    void Clear() { tasks_.clear(); }

private:
    struct Entry {
        double due;
        uint64_t id;
        Task task;
    };
    std::vector<Entry> tasks_;
    uint64_t nextId_ = 1;
    double now_ = 0;
};

}  // namespace platform
