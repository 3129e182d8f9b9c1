// Fuzz target: any file as the remote configuration; reading it must never fail the game.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzScratch.h"
#include "platform/analytics/RemoteConfig.h"
#include "platform/common/MainThreadQueue.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const auto file = fuzzing::ScratchFolder() / "remote-config.json";
    fuzzing::WriteFile(file, std::string_view(reinterpret_cast<const char*>(data), size));
    platform::MainThreadQueue queue;
    platform::RemoteConfigSettings settings;
    settings.file = file;
    settings.deliveryDelaySeconds = 0;
    platform::RemoteConfig config(queue, [] { return true; }, settings);
    int updates = 0;
    config.AddUpdatedHandler([&] { ++updates; });
    config.Fetch();
    queue.Pump(1);
    queue.Pump(2);
    for (const char* key : {"bannerDisplay", "bannerDisplayB2", "customBannerDisplay", "interstitialDisplay",
                            "openAppDisplay"}) {
        (void)config.GetString(key, "true");
    }
    // A delivery runs the handlers exactly when it counts as an update.
    if (updates != static_cast<int>(config.UpdateCount())) std::abort();
    return 0;
}
