// Fuzz target: any file as the remote configuration; reading it must never fail the game.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include <spdlog/spdlog.h>

#include "platform/analytics/RemoteConfig.h"
#include "platform/common/MainThreadQueue.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const auto file = std::filesystem::temp_directory_path() / ("sizzle-fuzz-remote-" + std::to_string(getpid()) + ".json");
    static bool quiet = (spdlog::set_level(spdlog::level::off), true);
    (void)quiet;
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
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
    for (const char* key : {"bannerDisplay", "interstitialDisplay", "openAppDisplay"}) (void)config.GetString(key, "true");
    return 0;
}
