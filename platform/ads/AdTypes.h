// Small values that pass between the game and the ad simulators: formats, sizes, errors, rewards.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace platform {

/// What kind of ad a unit serves. `Placement` is a full-screen ad of the second network.
enum class AdFormat { Banner, Interstitial, Rewarded, RewardedInterstitial, AppOpen, Placement };

/// The format's name in log lines: "banner", "interstitial", ...
inline const char* FormatName(AdFormat format) {
    switch (format) {
        case AdFormat::Banner:
            return "banner";
        case AdFormat::Interstitial:
            return "interstitial";
        case AdFormat::Rewarded:
            return "rewarded";
        case AdFormat::RewardedInterstitial:
            return "rewarded interstitial";
        case AdFormat::AppOpen:
            return "app open";
        case AdFormat::Placement:
            return "placement";
    }
    return "ad";
}

/// Banner sizes: 320 × 50, full screen width × 50 (adaptive), 300 × 250 (in density points).
enum class AdSize { Standard = 0, AdaptiveFullWidth = 1, MediumRectangle = 2 };

/// Screen anchor of a banner; the numbers are the position codes that scene data stores.
enum class AdPosition {
    Top = 0,
    Bottom = 1,
    TopLeft = 2,
    TopRight = 3,
    BottomLeft = 4,
    BottomRight = 5,
    Center = 6
};

/// Options of one ad load. Nothing in it changes what the simulator serves.
struct AdRequest {};

/// Why a load or a show failed. `message` is the text the game writes to its log.
struct AdError {
    enum Code {
        Internal = 0,
        InvalidRequest = 1,
        Network = 2,
        NoFill = 3,
        AlreadyShown = 4,
        ScreenBusy = 5
    };
    int code = Internal;
    std::string message;
};

/// Revenue of one impression, reported by the paid event.
struct AdValue {
    int64_t valueMicros = 0;
    std::string currencyCode = "USD";
};

/// What the player earned by watching a rewarded ad.
struct AdReward {
    std::string type = "coins";
    double amount = 1;
};

/// Result of the primary SDK's start-up.
struct AdsInitStatus {
    bool ready = false;
    std::string description;
};

/// Handlers of a full-screen ad's events. Each runs on the main thread, from the queue.
struct FullScreenAdEvents {
    std::function<void(const AdValue&)> onPaid;
    std::function<void()> onImpression;
    std::function<void()> onClicked;
    std::function<void()> onOpened;
    std::function<void()> onClosed;
    std::function<void(const AdError&)> onFailedToOpen;
};

/// The full-screen ad on screen now, for the desktop placeholder.
struct FullScreenAdState {
    AdFormat format = AdFormat::Interstitial;
    std::string adId;            ///< unit id (primary) or placement id (second network)
    std::string network;         ///< "primary" or "second"
    bool waitsForClose = false;  ///< no countdown: stays until the close button
    double secondsLeft = 0;      ///< countdown until it closes by itself
};

}  // namespace platform
