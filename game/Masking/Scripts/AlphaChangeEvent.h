// The paint canvas's coverage event: listeners receive the coverage percent of each report.
#pragma once

#include <cstddef>
#include <functional>
#include <vector>

namespace game {

/// Listeners are called in the order they subscribed. A listener may subscribe or
/// unsubscribe (itself or another) while a report is being delivered: one that leaves is
/// not called again, one that joins is first called on the next report.
class AlphaChangeEvent {
public:
    using Listener = std::function<void(float)>;
    using Handle = int;

    /// Returns the handle that Unsubscribe takes; an empty listener is ignored (handle 0).
    Handle Subscribe(Listener listener);
    /// Unknown or already removed handles are ignored.
    void Unsubscribe(Handle handle);
    void Invoke(float percent);
    std::size_t ListenerCount() const;

private:
    struct Entry {
        Handle handle = 0;
        Listener listener;
    };
    std::vector<Entry> entries_;
    Handle nextHandle_ = 1;
    int dispatchDepth_ = 0;
};

}  // namespace game
