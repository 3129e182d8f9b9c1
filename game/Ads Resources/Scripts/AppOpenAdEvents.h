// The log lines every app-open ad writes, whoever shows it: the ad manager or the standalone controller.
#pragma once

#include <functional>

#include "platform/ads/AdTypes.h"

namespace sizzle {

/// What the owner of an app-open ad does on top of the log lines; an empty one does nothing.
struct AppOpenAdReactions {
    std::function<void()> opened;
    std::function<void()> closed;
    std::function<void()> failedToOpen;
};

/// Hooks every event of an app-open ad: paid, impression and click only log; opened, closed
/// and failed-to-open log and then run the owner's reaction.
void HookAppOpenAdEvents(platform::FullScreenAdEvents& events, AppOpenAdReactions reactions);

}  // namespace sizzle
