// Fuzz target: any file as the ad simulator's settings, and any command-line override; neither may fail the game.
//
// Input: the settings file; its first line also serves as a `key=value` override.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "FuzzScratch.h"
#include "platform/ads/AdsSimSettings.h"

namespace {

bool InRange(double rate) { return rate >= 0 && rate <= 1; }

// What the settings promise whatever the file said.
void CheckSane(const platform::AdsSimSettings& s) {
    for (auto format : {platform::AdFormat::Banner, platform::AdFormat::Interstitial, platform::AdFormat::Rewarded,
                        platform::AdFormat::RewardedInterstitial, platform::AdFormat::AppOpen,
                        platform::AdFormat::Placement}) {
        if (!InRange(s.FillRateFor(format))) std::abort();
    }
    if (!InRange(s.showFailRate) || !(s.loadLatency >= 0) || !(s.initLatency >= 0) || !(s.adSeconds >= 0) ||
        !(s.consentLatency >= 0) || !(s.consentFormSeconds >= 0) || s.consentStatus < 0 || s.consentStatus > 3) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const auto file = fuzzing::ScratchFolder() / "ads-sim.json";
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    fuzzing::WriteFile(file, bytes);
    platform::AdsSimSettings settings = platform::AdsSimSettings::LoadFile(file);
    CheckSane(settings);

    const std::string_view line = bytes.substr(0, bytes.find('\n'));
    const size_t equals = line.find('=');
    if (equals != std::string_view::npos) {
        settings.ApplyOverride(std::string(line.substr(0, equals)), std::string(line.substr(equals + 1)));
        CheckSane(settings);
    }
    return 0;
}
