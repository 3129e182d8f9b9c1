// The log lines every app-open ad writes, whoever shows it: the ad manager or the standalone controller.
#include "game/Ads Resources/Scripts/AppOpenAdEvents.h"

#include <spdlog/spdlog.h>

namespace sizzle {

// Fills the six event slots, replacing any handlers already there, and moves each reaction into
// the handler that logs first and then runs it.
void HookAppOpenAdEvents(platform::FullScreenAdEvents& ev, AppOpenAdReactions r) {
    ev.onPaid = [](const platform::AdValue& v) {
        spdlog::info("App open ad paid {} {}.", v.valueMicros, v.currencyCode);
    };
    ev.onImpression = [] { spdlog::info("App open ad recorded an impression."); };
    ev.onClicked = [] { spdlog::info("App open ad was clicked."); };
    // The reaction must live inside the handler, because `r` is gone by the time the event fires.
    ev.onOpened = [then = std::move(r.opened)] {
        spdlog::info("App open ad full screen content opened.");
        if (then) then();
    };
    ev.onClosed = [then = std::move(r.closed)] {
        spdlog::info("App open ad full screen content closed.");
        // Calling an empty std::function throws, so an owner that left this reaction out needs the
        // test.
        if (then) then();
    };
    ev.onFailedToOpen = [then = std::move(r.failedToOpen)](const platform::AdError& e) {
        spdlog::error("App open ad failed to open full screen content with error : {}", e.message);
        if (then) then();
    };
}

}  // namespace sizzle
