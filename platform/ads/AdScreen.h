// The phone's screen as full-screen ads see it: one ad at a time, a countdown, a close button.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/ads/AdTypes.h"
#include "platform/ads/AliveToken.h"
#include "platform/common/MainThreadQueue.h"

namespace platform {

/// Shared by both ad networks, so an ad of one network blocks the other's. The desktop app
/// reads Showing() to draw a placeholder and calls Close() / Click() from its buttons.
/// The queue must outlive the screen.
class AdScreen {
  public:
    /// An ad that asks for the screen. Its handlers are the owning network's; they run from
    /// the queue, never inside Open, Close or Click.
    struct Occupant {
        AdFormat format = AdFormat::Interstitial;
        std::string adId;
        std::string network;
        double seconds = 0;  ///< closes by itself after this; 0 waits for Close
        std::function<void(bool watchedToEnd)> onClose;
        std::function<void()> onClick;
    };

    explicit AdScreen(MainThreadQueue& queue) : queue_(queue) {}

    bool IsBusy() const { return current_.has_value(); }
    /// Puts `ad` on screen and returns its id; returns 0 and changes nothing while busy.
    uint64_t Open(Occupant ad);
    /// The ad on screen now, with its countdown on the queue's clock; empty when none.
    std::optional<FullScreenAdState> Showing() const;
    /// The player's close button: the ad leaves at once; its onClose runs on the next pump,
    /// with watchedToEnd true only for an ad that waits for Close.
    void Close();
    /// The player taps the ad: its onClick runs on the next pump.
    void Click();
    /// The owner of ad `id` is gone: the ad leaves without calling anything.
    void Remove(uint64_t id);

  private:
    MainThreadQueue& queue_;
    std::optional<Occupant> current_;
    uint64_t currentId_ = 0;
    uint64_t nextId_ = 1;
    uint64_t closeTask_ = 0;
    double openedAt_ = 0;
    AliveToken life_;
};

}  // namespace platform
