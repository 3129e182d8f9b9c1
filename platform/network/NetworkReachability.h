// Whether the phone has a network connection now, with an offline switch and offline periods.
#pragma once

#include <vector>

#include "platform/common/MainThreadQueue.h"

namespace platform {

/// A span of the queue's clock (seconds since launch) without a connection: [from, to).
struct OfflinePeriod {
    double from = 0;
    double to = 0;
};

/// Reads its clock from the main-thread queue (the time of the last pump), so tests move
/// time by pumping. The queue must outlive this object.
class NetworkReachability {
  public:
    explicit NetworkReachability(const MainThreadQueue& clock) : clock_(clock) {}

    /// False while switched offline or inside an offline period.
    bool IsReachable() const;
    /// Switches the connection off (true) or back on, whatever the periods say.
    void SetOffline(bool offline) { offline_ = offline; }
    bool IsSwitchedOffline() const { return offline_; }
    /// Adds a period without connection; an empty or reversed period is logged and ignored.
    void AddOfflinePeriod(OfflinePeriod period);

  private:
    const MainThreadQueue& clock_;
    bool offline_ = false;
    std::vector<OfflinePeriod> periods_;
};

}  // namespace platform
