// A self-contained app-open ad: loads one when its scene starts and shows it when a control asks.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"

namespace platform {
class AppOpenAd;
}

namespace sizzle {

/// Placed in no scene of the game: a scene that wants it binds a control to ShowAppOpenAd.
/// When its scene starts it starts the primary ads SDK and, once that has answered, loads an
/// ad; every close loads the next one. It asks no remote switch and reports nothing to
/// analytics, but, as every ad of the game, it loads nothing without the player's consent.
class AppOpenAdController : public engine::Behaviour {
public:
    AppOpenAdController();
    ~AppOpenAdController() override;

    /// The primary SDK's published test unit stands in until a build sets its own.
    std::string _adUnitId = "test-app-open";
    std::unique_ptr<platform::AppOpenAd> appOpenAd;

    bool IsAdAvailable() const { return appOpenAd != nullptr; }
    void LoadAppOpenAd();
    /// Shows the loaded ad, or logs that none is ready.
    void ShowAppOpenAd();

    void Start() override;
};

}  // namespace sizzle
