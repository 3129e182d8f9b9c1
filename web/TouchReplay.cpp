// The test bot's touches on their way through the page and back into the game as real ones.
#include "web/TouchReplay.h"

#include <spdlog/spdlog.h>

#include <cmath>

namespace sizzle {

using engine::InputEvent;
using Kind = InputEvent::Kind;

namespace {

bool IsPointer(Kind kind) {
    return kind == Kind::PointerDown || kind == Kind::PointerMove || kind == Kind::PointerUp;
}

const char* KindName(Kind kind) {
    return kind == Kind::PointerDown ? "press" : kind == Kind::PointerUp ? "lift" : "move";
}

}  // namespace

// Loops past events that need no replay, so one call can use up several queued events but hands
// out at most one. An empty result means the queue has run dry.
std::optional<PageTouch> TouchReplay::Take(double now, const ToPage& toPage, int pageW, int pageH) {
    while (!waiting_.empty()) {
        const InputEvent e = waiting_.front();
        waiting_.pop_front();
        if (!IsPointer(e.kind)) continue;
        const engine::Vec2 at = toPage(e.position);
        // Rounding comes before the checks below, so they compare the whole pixels the page will
        // use: on a page 400 wide, 399.4 becomes 399 and passes, while 399.5 becomes 400 and is
        // refused as a press.
        const PageTouch t{e.kind, e.pointerId, static_cast<int>(std::lround(at.x)), static_cast<int>(std::lround(at.y))};
        const auto held = down_.find(t.id);
        // A refused press never enters down_, so the moves and lift that follow it end here too.
        // Past this line, held is valid for each move and lift.
        if (t.kind != Kind::PointerDown && held == down_.end()) continue;
        if (t.kind == Kind::PointerDown && (t.x < 0 || t.y < 0 || t.x >= pageW || t.y >= pageH)) {
            spdlog::warn("Browser: the bot's press at ({}, {}) is outside the {}x{} page, where no browser delivers "
                         "it; not replayed",
                         t.x, t.y, pageW, pageH);
            continue;
        }
        if (t.kind == Kind::PointerMove && held->second.x == t.x && held->second.y == t.y) continue;
        if (t.kind == Kind::PointerUp)
            down_.erase(held);
        else
            down_[t.id] = t;
        ++onTheWay_;
        lastTakenAt_ = now;
        lastTaken_ = t;
        return t;
    }
    return std::nullopt;
}

bool TouchReplay::Settled(double now) {
    if (!waiting_.empty()) return false;
    // Each Take restarts the wait: with touches taken at 10.0 and 11.5 s, both are given up on
    // only after 15.5 s.
    if (onTheWay_ > 0 && now - lastTakenAt_ > kLostAfterSeconds) {
        spdlog::warn("Browser: {} replayed touch(es) did not reach the game within {:.0f} s, the last a {} of "
                     "finger {} at page ({}, {}): the window dropped it (outside the game's picture) or the "
                     "browser never delivered it; the bot goes on",
                     onTheWay_, kLostAfterSeconds, KindName(lastTaken_.kind), lastTaken_.id, lastTaken_.x,
                     lastTaken_.y);
        onTheWay_ = 0;
    }
    return onTheWay_ == 0;
}

void TouchReplay::PollEvents(std::vector<InputEvent>& out) {
    const size_t first = out.size();
    inner_.PollEvents(out);
    // Events already in out before this call are not counted. Stopping at zero keeps touches that
    // arrive after Settled gave up from driving the count negative, which would keep Settled
    // false.
    for (size_t i = first; i < out.size() && onTheWay_ > 0; ++i)
        if (IsPointer(out[i].kind)) --onTheWay_;
}

}  // namespace sizzle
