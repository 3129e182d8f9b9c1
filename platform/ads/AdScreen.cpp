// The phone's screen as full-screen ads see it: one ad at a time, a countdown, a close button.
#include "platform/ads/AdScreen.h"

#include <algorithm>
#include <utility>

namespace platform {

uint64_t AdScreen::Open(Occupant ad) {
    if (current_) return 0;
    currentId_ = nextId_++;
    openedAt_ = queue_.Now();
    closeTask_ = 0;
    if (ad.seconds > 0) {
        closeTask_ = queue_.Post(ad.seconds, life_.Guard([this, id = currentId_] {
            if (id != currentId_ || !current_) return;
            Occupant leaving = std::move(*current_);
            current_.reset();
            currentId_ = closeTask_ = 0;
            InvokeCopy(leaving.onClose, true);
        }));
    }
    current_ = std::move(ad);
    return currentId_;
}

std::optional<FullScreenAdState> AdScreen::Showing() const {
    if (!current_) return std::nullopt;
    FullScreenAdState state;
    state.format = current_->format;
    state.adId = current_->adId;
    state.network = current_->network;
    state.waitsForClose = current_->seconds <= 0;
    if (!state.waitsForClose)
        state.secondsLeft = std::max(0.0, openedAt_ + current_->seconds - queue_.Now());
    return state;
}

void AdScreen::Close() {
    if (!current_) return;
    if (closeTask_) queue_.Cancel(closeTask_);
    bool watchedToEnd = current_->seconds <= 0;
    // The placeholder disappears at once; the network hears of it on the next frame, as
    // it would from a real ad activity finishing.
    queue_.Post(0, [onClose = std::move(current_->onClose), watchedToEnd] {
        InvokeCopy(onClose, watchedToEnd);
    });
    current_.reset();
    currentId_ = closeTask_ = 0;
}

void AdScreen::Click() {
    if (current_) queue_.Post(0, [onClick = current_->onClick] { InvokeCopy(onClick); });
}

void AdScreen::Remove(uint64_t id) {
    if (id == 0 || id != currentId_) return;
    if (closeTask_) queue_.Cancel(closeTask_);
    current_.reset();
    currentId_ = closeTask_ = 0;
}

}  // namespace platform
