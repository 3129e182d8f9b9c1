// The test bot's touches on their way through the page and back into the game as real ones.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <optional>

#include "engine/core/Backend.h"

namespace sizzle {

/// A touch as the page replays it, at a whole pixel of the page (CSS pixels): the browser's
/// touch events reach the game in whole page pixels, and a move within the pixel the finger
/// is on is no move to the browser, which drops it.
struct PageTouch {
    engine::InputEvent::Kind kind = engine::InputEvent::Kind::PointerDown;
    int id = 0;
    int x = 0, y = 0;
};

/// The bot's pointer events wait here (`Push`) until the page's driver takes them (`Take`,
/// one a frame) and replays each as a real touch; the browser then delivers it to the window
/// a frame or more later. Wrapping the window's backend, this counts the pointer events that
/// come back from it, so `Settled` says when the game has seen every touch the page took:
/// only then may the bot look at the game again, or it would see the scene from before its
/// own tap and tap a second time. Not handed out, since the browser would deliver nothing:
/// a move or a lift of a finger that is not down (a finger cannot hover) and a move that
/// stays on the page pixel the finger is on, and a press outside the page (no browser
/// delivers it; one log line says where it was). Touches that do not come back within
/// `kLostAfterSeconds` of the last one taken (a press the window dropped as outside the
/// picture, or a browser too busy to deliver it) are given up on with one log line naming
/// the last of them, so the bot is never held for good.
class TouchReplay final : public engine::BackendLayer {
public:
    // A busy page delivers a touch a few frames late, sometimes a second or more: giving up
    // too soon lets the bot look at the scene before its own tap and tap again.
    static constexpr double kLostAfterSeconds = 4.0;
    /// Screen pixels of the game's viewport to page pixels.
    using ToPage = std::function<engine::Vec2(engine::Vec2)>;

    explicit TouchReplay(engine::Backend& inner) : BackendLayer(inner) {}

    /// A touch the bot wants.
    void Push(const engine::InputEvent& e) { waiting_.push_back(e); }
    /// The next touch for the page to replay, taken off the queue at `now` (seconds), on a
    /// page of `pageW` x `pageH` page pixels.
    std::optional<PageTouch> Take(double now, const ToPage& toPage, int pageW, int pageH);
    /// True when no touch waits for the page and every one it took has reached the game.
    bool Settled(double now);

    void PollEvents(std::vector<engine::InputEvent>& out) override;

private:
    std::deque<engine::InputEvent> waiting_;
    std::map<int, PageTouch> down_;  // fingers handed out as down and not yet up, where they are
    int onTheWay_ = 0;
    double lastTakenAt_ = 0;
    PageTouch lastTaken_;
};

}  // namespace sizzle
