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
    /// With autoplay: the bot plays the stations only from the hints and buttons on the screen.
    bool guided = false;
    int rounds = 1;
    std::filesystem::path screenshotDir;
    std::filesystem::path dataDir;
    unsigned seed = 1;
    /// `--seed` was given: the game's own random choices repeat too, not only the services'.
    bool seedGiven = false;
    bool offline = false;
    bool fast = false;
    bool printStore = false;
    std::filesystem::path remoteConfig;
    std::string consent;
    std::string fillRate;
    bool verbose = false;
    /// `--pause-at`: seconds of real time into the run at which the app is sent away, as if
    /// its window lost focus; negative: never. `--resume-after`: seconds until it comes back.
    double pauseAt = -1;
    double resumeAfter = 1;
    /// The bot's menu errands before it goes live: a wheel spin, lock buttons to buy.
    bool botSpinWheel = false;
    std::vector<std::string> botBuy;
    /// The wheel the lucky-wheel panels carry: "eased" (empty) or "curve".
    std::string wheel;
    /// With autoplay: the bot claims the daily reward whenever its popup offers one.
    bool claimDailyReward = false;
    /// With autoplay: other variants the bot tries on a step before it settles on one.
    int botChangesOfMind = 0;
    /// The game was opened by tapping the notification with this id; -1 when not.
    int openedFromNotification = -1;
    /// `--renderer`: "auto", "accelerated" or "software" (what draws the window).
    std::string renderer = "auto";
    /// `--check-window DIR`: compare what the window shows with the drawn picture after every
    /// frame; differing frames' pictures go into DIR.
    std::filesystem::path checkWindowDir;
    bool checkWindow = false;
    /// `--set KEY=VALUE` values, in command-line order (a later one of a key wins).
    std::vector<StoreSetting> storeSettings;
};

/// Runs the game with a window or headless; returns the process exit status.
int RunGame(const AppOptions& options);

}  // namespace sizzle
