// Lets a queued callback tell whether the object that posted it still exists.
#pragma once

#include <memory>
#include <utility>

namespace platform {

/// Owned by an object that posts callbacks. A callback wrapped by Guard does nothing once
/// the owner (and so the token) is gone or the token was Reset, so a destroyed ad, form or
/// listener never hears from a task that was already on its way. A copied token is a new
/// life: the copy's guards are independent of the original's.
class AliveToken {
  public:
    AliveToken() = default;
    AliveToken(const AliveToken&) {}
    AliveToken& operator=(const AliveToken&) { return *this; }

    /// A weak handle that expires with this token.
    std::weak_ptr<const bool> Handle() const { return alive_; }
    /// Ends this life: every guard made so far turns into a no-op.
    void Reset() { alive_ = std::make_shared<bool>(true); }

    /// Wraps `fn` so that it runs only while this token lives; arguments pass through.
    template <class Fn>
    auto Guard(Fn fn) const {
        return [alive = Handle(), fn = std::move(fn)](auto&&... args) {
            if (!alive.expired()) fn(std::forward<decltype(args)>(args)...);
        };
    }

  private:
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

/// Calls a copy of an event handler, so that the handler may delete the object that holds it.
template <class Fn, class... Args>
void InvokeCopy(const Fn& handler, Args&&... args) {
    if (!handler) return;
    Fn copy = handler;
    copy(std::forward<Args>(args)...);
}

}  // namespace platform
