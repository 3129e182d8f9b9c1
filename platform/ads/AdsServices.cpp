// The phone's ad services in one place: settings, reachability, screen, ad networks, consent.
#include "platform/ads/AdsServices.h"

#include <utility>

namespace platform {

AdsServices::AdsServices(MainThreadQueue& queue_, AdsSimSettings settings_)
    : queue(queue_),
      settings(std::move(settings_)),
      network(queue),
      screen(queue),
      ads(queue, settings, network, screen),
      secondNetwork(queue, settings, network, screen),
      consent(queue, settings, network) {
    network.SetOffline(settings.offline);
    for (const OfflinePeriod& period : settings.offlinePeriods) network.AddOfflinePeriod(period);
}

}  // namespace platform
