// The paint canvas's coverage event: listeners receive the coverage percent of each report.
#include "game/Masking/Scripts/AlphaChangeEvent.h"

#include <algorithm>

namespace game {

AlphaChangeEvent::Handle AlphaChangeEvent::Subscribe(Listener listener) {
    if (!listener) return 0;
    Handle handle = nextHandle_++;
    entries_.push_back({handle, std::move(listener)});
    return handle;
}

void AlphaChangeEvent::Unsubscribe(Handle handle) {
    for (Entry& e : entries_) {
        // During a report the entry only goes blank, so the walk in Invoke stays valid;
        // blanks are swept once the outermost report is done.
        if (e.handle == handle && handle != 0) e.listener = nullptr;
    }
    if (dispatchDepth_ == 0) {
        std::erase_if(entries_, [](const Entry& e) { return !e.listener; });
    }
}

void AlphaChangeEvent::Invoke(float percent) {
    ++dispatchDepth_;
    const std::size_t count = entries_.size();  // late subscribers wait for the next report
    for (std::size_t i = 0; i < count; ++i) {
        // Copy: the listener may unsubscribe itself, which would destroy the callable it runs in.
        Listener listener = entries_[i].listener;
        if (listener) listener(percent);
    }
    if (--dispatchDepth_ == 0) {
        std::erase_if(entries_, [](const Entry& e) { return !e.listener; });
    }
}

std::size_t AlphaChangeEvent::ListenerCount() const {
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return bool(e.listener); }));
}

}  // namespace game
