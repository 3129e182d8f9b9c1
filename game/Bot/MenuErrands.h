// The bot's errands on the main menu before it goes live: a spin of the lucky wheel, items bought.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace sizzle {

/// What the bot does on the menu, through taps only, before it goes live.
struct MenuErrandList {
    /// Open the lucky wheel, spin it once, wait until the prize shows, close it.
    bool spinWheel = false;
    /// Lock buttons (their names are their stored keys, "UnlockedDressBtn2") to buy with
    /// coins, in order. When the coins do not cover one, the bot watches the offered video
    /// and buys it after; a video that cannot be shown makes it give that item up.
    std::vector<std::string> buyItems;
};

/// Plays the errands one tap at a time. `tap` injects a tap at a screen point (the bot's
/// own Tap, which also makes it wait before looking again).
class MenuErrands {
  public:
    using TapAt = std::function<void(engine::Vec2, const std::string& what)>;

    explicit MenuErrands(MenuErrandList list) : list_(std::move(list)) {}

    /// Starts over (a new visit to the menu): errands already done stay done.
    void Begin() { wheelOpened_ = wheelSpun_ = false; }
    /// Taps one step of the next errand; false once there is nothing left to do here.
    bool Step(const TapAt& tap);
    bool Done() const { return !list_.spinWheel && next_ >= list_.buyItems.size(); }

  private:
    bool StepWheel(const TapAt& tap);
    bool StepPurchase(const std::string& lock, const TapAt& tap);
    bool CloseSheets(const TapAt& tap);

    MenuErrandList list_;
    size_t next_ = 0;
    bool wheelOpened_ = false, wheelSpun_ = false;
    int videoTries_ = 0;
    /// Looks spent on the current errand; one that takes more gives up with a log line.
    int taps_ = 0;
    static constexpr int kGiveUpTaps = 400;
};

}  // namespace sizzle
