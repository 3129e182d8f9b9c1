// Callbacks that phone services deliver later, always run on the game's main thread.
#include "platform/common/MainThreadQueue.h"

#include <algorithm>

namespace platform {

uint64_t MainThreadQueue::Post(double delaySeconds, Task task) {
    uint64_t id = nextId_++;
    tasks_.push_back({now_ + std::max(0.0, delaySeconds), id, std::move(task)});
    return id;
}

bool MainThreadQueue::Cancel(uint64_t id) {
    auto it = std::find_if(tasks_.begin(), tasks_.end(), [id](const Entry& e) { return e.id == id; });
    if (it == tasks_.end()) return false;
    tasks_.erase(it);
    return true;
}

void MainThreadQueue::Pump(double nowSeconds) {
    now_ = std::max(now_, nowSeconds);
    // Take the due tasks out first: a task may post or cancel others while it runs.
    std::vector<Entry> due;
    auto split = std::stable_partition(tasks_.begin(), tasks_.end(),
                                       [this](const Entry& e) { return e.due > now_; });
    due.assign(std::make_move_iterator(split), std::make_move_iterator(tasks_.end()));
    tasks_.erase(split, tasks_.end());
    std::stable_sort(due.begin(), due.end(), [](const Entry& a, const Entry& b) {
        return a.due != b.due ? a.due < b.due : a.id < b.id;
    });
    for (auto& e : due) e.task();
}

}  // namespace platform
