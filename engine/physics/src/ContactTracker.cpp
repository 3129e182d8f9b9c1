// Turns the set of colliders in contact after each step into enter, stay and exit events.
#include "engine/physics/src/ContactTracker.h"

#include <algorithm>
#include <tuple>

namespace engine {

void ContactTracker::Add(ColliderId a, uint64_t userA, ColliderId b, uint64_t userB, bool trigger) {
    if (b < a) {
        std::swap(a, b);
        std::swap(userA, userB);
    }
    current.push_back({a, b, userA, userB, trigger});
}

void ContactTracker::Emit(std::vector<ContactEvent>& out, ContactKind kind, const Pair& p) {
    out.push_back({kind, p.a, p.b, p.userA, p.userB, p.trigger});
    out.push_back({kind, p.b, p.a, p.userB, p.userA, p.trigger});
}

void ContactTracker::Finish(std::vector<ContactEvent>& out) {
    auto byPair = [](const Pair& l, const Pair& r) {
        return std::tie(l.a, l.b) < std::tie(r.a, r.b);
    };
    std::sort(current.begin(), current.end(), byPair);
    // A pair may be reported twice (two triggers find each other); merge the repeats.
    size_t kept = 0;
    for (size_t i = 0; i < current.size(); ++i) {
        if (kept > 0 && current[kept - 1].a == current[i].a &&
            current[kept - 1].b == current[i].b) {
            current[kept - 1].trigger = current[kept - 1].trigger || current[i].trigger;
            continue;
        }
        current[kept++] = current[i];
    }
    current.resize(kept);

    out.clear();
    // Both lists are sorted, so one merge walk finds what left and what came.
    size_t i = 0;
    size_t j = 0;
    entered.clear();
    while (i < previous.size() || j < current.size()) {
        if (j == current.size() || (i < previous.size() && byPair(previous[i], current[j]))) {
            Emit(out, ContactKind::Exit, previous[i++]);
        } else if (i == previous.size() || byPair(current[j], previous[i])) {
            entered.push_back(j++);
        } else {
            ++i;
            ++j;
        }
    }
    for (size_t k : entered) Emit(out, ContactKind::Enter, current[k]);
    for (const Pair& p : current) Emit(out, ContactKind::Stay, p);

    previous.swap(current);
    current.clear();
}

}  // namespace engine
