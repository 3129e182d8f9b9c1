// The phone's ad services in one place: settings, reachability, screen, ad networks, consent.
#pragma once

#include "platform/ads/AdScreen.h"
#include "platform/ads/AdsSdk.h"
#include "platform/ads/AdsSimSettings.h"
#include "platform/ads/SecondAdNetwork.h"
#include "platform/common/MainThreadQueue.h"
#include "platform/consent/ConsentSdk.h"
#include "platform/network/NetworkReachability.h"

namespace platform {

/// The app makes one, after reading the settings file and applying its flags, and hands the
/// game a reference. The members refer to each other and to `queue`, which must outlive
/// this object; the game's ads and listeners may outlive it and then stay silent.
class AdsServices {
  public:
    /// Switches `network` offline when `settings.offline` and adds the settings' offline periods.
    AdsServices(MainThreadQueue& queue, AdsSimSettings settings);
    AdsServices(const AdsServices&) = delete;
    AdsServices& operator=(const AdsServices&) = delete;

    MainThreadQueue& queue;
    /// Read by the simulators whenever they decide, so a change applies from then on.
    AdsSimSettings settings;
    NetworkReachability network;
    AdScreen screen;
    AdsSdk ads;
    SecondAdNetwork secondNetwork;
    ConsentSdk consent;
};

}  // namespace platform
