// What the command line asks of a run.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "app/StoreSetting.h"

namespace sizzle {

struct AppOptions {
    bool headless = false;
    int frames = 0;
    bool autoplay = false;
    int rounds = 1;
    std::filesystem::path screenshotDir;
    std::filesystem::path dataDir;
    unsigned seed = 1;
    bool offline = false;
    bool fast = false;
    bool printStore = false;
    std::filesystem::path remoteConfig;
    std::string consent;
    std::string fillRate;
    bool verbose = false;
    /// `--renderer`: "auto", "accelerated" or "software" (what draws the window).
    std::string renderer = "auto";
    /// `--set KEY=VALUE` values, in command-line order (a later one of a key wins).
    std::vector<StoreSetting> storeSettings;
};

/// Runs the game with a window or headless; returns the process exit status.
int RunGame(const AppOptions& options);

}  // namespace sizzle
