// Whether the phone has a network connection now, with an offline switch and offline periods.
#include "platform/network/NetworkReachability.h"

#include <spdlog/spdlog.h>

#include <algorithm>

namespace platform {

bool NetworkReachability::IsReachable() const {
    if (offline_) return false;
    double now = clock_.Now();
    return std::none_of(periods_.begin(), periods_.end(),
                        [now](const OfflinePeriod& p) { return now >= p.from && now < p.to; });
}

void NetworkReachability::AddOfflinePeriod(OfflinePeriod period) {
    if (!(period.to > period.from)) {
        spdlog::warn("Offline period from {} s to {} s is empty; ignored", period.from, period.to);
        return;
    }
    periods_.push_back(period);
}

}  // namespace platform
