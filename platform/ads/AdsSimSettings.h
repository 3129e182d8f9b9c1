// How the ad, consent and network simulators behave in this run: fill, latency, offline, consent.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/ads/AdTypes.h"
#include "platform/network/NetworkReachability.h"

namespace platform {

/// Read from `<data-dir>/ads-sim.json`, whose keys are the field names below; command-line
/// flags then override single fields through ApplyOverride. Every field has a safe default,
/// so a missing file, a broken file or one bad value never stops the game.
struct AdsSimSettings {
    /// What the simulated player does with the consent form; `Ask` waits for a person's
    /// answer (ConsentSdk::AnswerForm), given on the desktop by the form's buttons.
    enum class ConsentFormAction { Accept, Refuse, DismissWithError, Ask };

    uint32_t seed = 1;  ///< seeds fill and show-failure draws: one seed, one sequence

    // Primary ads SDK.
    double fillRate = 1.0;                 ///< share of loads that get an ad, 0..1
    std::optional<double> bannerFillRate;  ///< per-format fill; unset uses fillRate
    std::optional<double> interstitialFillRate;
    std::optional<double> rewardedFillRate;
    std::optional<double> rewardedInterstitialFillRate;
    std::optional<double> appOpenFillRate;
    double loadLatency = 1.0;  ///< seconds from a load call to its result
    double initLatency =
        0.5;                  ///< seconds from an initialise call to its completion (both networks)
    double adSeconds = 5.0;   ///< a full-screen ad closes by itself after this; 0 waits for Close
    bool grantReward = true;  ///< a rewarded ad watched to its end pays its reward
    double showFailRate = 0;  ///< share of shows that fail to open, 0..1 (both networks)

    // Network.
    bool offline = false;                       ///< no connection for the whole run
    std::vector<OfflinePeriod> offlinePeriods;  ///< JSON: [{"from": 10, "to": 20}]

    // Consent SDK.
    int consentStatus =
        0;  ///< status on record at launch: 0 unknown, 1 not required, 2 required, 3 obtained
    bool consentRequired =
        true;  ///< an update turns an unknown status into required (else not required)
    ConsentFormAction consentForm =
        ConsentFormAction::Accept;    ///< JSON: "accept", "refuse", "error", "ask"
    double consentLatency = 0.5;      ///< seconds for an info update or a form load
    double consentFormSeconds = 1.0;  ///< seconds the simulated player spends on the form
    /// Where the consent SDK keeps the player's answer across launches (not a JSON key: the
    /// game sets it to its data folder). Empty keeps the answer in memory only.
    std::filesystem::path consentRecordFile;

    // Second ad network.
    bool secondNetworkSupported = true;
    bool secondNetworkInitOk = true;  ///< false: its initialisation reports a failure
    double secondNetworkFillRate = 1.0;

    /// Fill rate that applies to `format` (the second network's placements use their own).
    double FillRateFor(AdFormat format) const;

    /// Reads `file`. Missing: defaults and an info line. Not JSON or not an object: defaults
    /// and a warning. A value of the wrong type or range, or an unknown key: that field keeps
    /// its default and a warning names it.
    static AdsSimSettings LoadFile(const std::filesystem::path& file);

    /// Sets field `key` from text: JSON (`0.5`, `true`, `3`) or a bare word (`refuse`).
    /// On a bad key or value it logs a warning, keeps the field and returns false.
    bool ApplyOverride(const std::string& key, const std::string& value);
};

}  // namespace platform
