// The sizzle executable: reads the command line, picks a backend and runs the frame loop.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <thread>

#include <CLI/CLI.hpp>
#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include "app/AppOptions.h"
#include "app/ExitStatus.h"
#include "engine/backend_sdl/SdlMessageBox.h"
#include "engine/core/Engine.h"
#include "engine/store/DataFolderLock.h"
#include "engine/store/SettingsStore.h"
#include "game/GameSession.h"

namespace {

// The first variable that is set and not empty decides: XDG_DATA_HOME=/srv/d gives /srv/d/sizzle,
// while HOME=/home/u alone gives /home/u/.local/share/sizzle. An empty variable counts as unset.
// With neither, the folder is relative, so it depends on the directory the game was started from.
std::filesystem::path DefaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "sizzle";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "sizzle";
    return "sizzle-data";
}

// Makes the default logger out of a console sink and, when it can be opened, a file sink. Call it
// only once the data folder is known not to belong to a running copy, because opening the file
// empties it.
void SetUpLogging(const std::filesystem::path& dataDir, bool verbose) {
    auto console = std::make_shared<spdlog::sinks::stderr_color_sink_mt>();
    console->set_level(verbose ? spdlog::level::debug : spdlog::level::info);
    std::vector<spdlog::sink_ptr> sinks{console};
    std::error_code ec;
    // With an error code passed in, a folder that cannot be made does not throw here. Opening the
    // log file then fails, and the run goes on with the console alone.
    std::filesystem::create_directories(dataDir, ec);
    try {
        // The last argument truncates, so the log holds one run.
        auto file = std::make_shared<spdlog::sinks::basic_file_sink_mt>((dataDir / "sizzle.log").string(), true);
        file->set_level(spdlog::level::debug);
        sinks.push_back(file);
    } catch (const spdlog::spdlog_ex& e) {
        // Written straight to stderr, as the logger is not built yet.
        std::fprintf(stderr, "sizzle: no log file in %s: %s\n", dataDir.string().c_str(), e.what());
    }
    auto logger = std::make_shared<spdlog::logger>("sizzle", sinks.begin(), sinks.end());
    // The logger lets debug lines through and leaves the choice to the sinks: without --verbose a
    // debug line reaches the file but not the console.
    logger->set_level(spdlog::level::debug);
    // Debug lines may sit in the buffer until the next line of info level or above, so a crash can
    // lose the last of them.
    logger->flush_on(spdlog::level::info);
    spdlog::set_default_logger(logger);
}

// A second copy on the same folder would race the first on the store and overwrite its
// progress with its own; it does not start, and says so wherever the player may look.
int RefuseSecondCopy(const engine::DataFolderLock& lock, const std::filesystem::path& dataDir, bool headless) {
    const std::string text = "Sizzle is already running: " + lock.Why() +
                             ". Close that copy first. This one does not start, so that no progress is lost.";
    // This path ends before SetUpLogging, so the message is written by hand to each place.
    std::fprintf(stderr, "sizzle: %s\n", text.c_str());
    // Appended, not rewritten: the log is the running copy's.
    std::ofstream(dataDir / "sizzle.log", std::ios::app) << "[second copy] [error] " << text << '\n';
    if (!headless) engine::ShowSdlMessageBox("Sizzle is already running", text);
    return sizzle::exit_status::kSecondCopy;
}

// Runs without the lock and before logging is set up, so it also works beside a running copy.
int PrintStore(const std::filesystem::path& dataDir) {
    engine::SettingsStore store(dataDir / "store.db");
    for (const auto& e : store.All()) std::cout << e.key << ' ' << e.type << ' ' << e.value << '\n';
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    sizzle::AppOptions o;
    CLI::App cli{"Sizzle: cook on a live stream"};
    cli.add_flag("--headless", o.headless, "Run without a window");
    cli.add_option("--frames", o.frames, "Stop after this many frames (0: run until quit)");
    cli.add_flag("--autoplay", o.autoplay, "Let the bot play through the real input path");
    cli.add_flag("--guided", o.guided,
                 "With --autoplay: play the stations only from what the screen shows (hint hands, buttons, "
                 "labels); give up when nothing shows for 10 s");
    cli.add_option("--rounds", o.rounds, "Rounds for the bot to play");
    cli.add_option("--screenshots", o.screenshotDir, "Write a picture of every scene into this folder");
    cli.add_option("--data-dir", o.dataDir, "Where the player's progress and the log (sizzle.log) live");
    // The option is kept so that its count can tell a seed given on the command line from the
    // default, even when the two numbers are equal.
    CLI::Option* seed = cli.add_option("--seed", o.seed,
                                       "Seed of the service simulators, and of the game's own random choices "
                                       "(a bot's run repeats with its seed even without one)");
    cli.add_flag("--offline", o.offline, "Start with no network connection");
    cli.add_flag("--fast", o.fast, "No real-time pacing: run as fast as the machine allows");
    cli.add_flag("--print-store", o.printStore, "Print every stored key with its type and value, then exit");
    cli.add_option("--remote-config", o.remoteConfig, "Remote configuration file for the ad switches");
    cli.add_option("--consent", o.consent,
                   "Consent status on record (0 unknown, 1 not required, 2 required, 3 obtained), or the "
                   "simulated player's answer to the consent form (accept, refuse, error); without an "
                   "answer the form waits for yours (or the bot's)");
    cli.add_option("--fill-rate", o.fillRate, "Share of ad loads that fill, 0..1");
    cli.add_flag("--verbose", o.verbose, "Debug lines on the console too");
    cli.add_option("--pause-at", o.pauseAt,
                   "Send the app away (as a window losing focus) this many seconds into the run");
    cli.add_option("--resume-after", o.resumeAfter, "Bring it back this many seconds after --pause-at")
        ->check(CLI::NonNegativeNumber);
    cli.add_flag("--bot-spin-wheel", o.botSpinWheel, "With --autoplay: spin the lucky wheel on the menu first");
    cli.add_option("--bot-buy", o.botBuy,
                   "With --autoplay: buy this locked item on the menu first (its stored key, e.g. "
                   "UnlockedDressBtn2; repeatable)");
    cli.add_option("--wheel", o.wheel, "The lucky wheel the panels carry: eased or curve")
        ->check(CLI::IsMember({"eased", "curve"}));
    cli.add_flag("--claim-daily-reward", o.claimDailyReward,
                 "With --autoplay: the bot claims the daily reward when it is due, instead of closing its popup");
    cli.add_option("--bot-changes-of-mind", o.botChangesOfMind,
                   "With --autoplay: on a step whose variants change the dish, try this many others before "
                   "settling (a sauce is painted again after each new one)")
        ->check(CLI::Range(0, 10));
    cli.add_option("--opened-from-notification", o.openedFromNotification,
                   "Start as if the player tapped the notification with this id in the tray");
    cli.add_option("--renderer", o.renderer,
                   "What draws the window: auto (accelerated unless its only driver draws in software), "
                   "accelerated or software")
        ->check(CLI::IsMember({"auto", "accelerated", "software"}));
    CLI::Option* checkWindow = cli.add_option(
        "--check-window", o.checkWindowDir,
        "Read the window back from the display after every frame and compare it with a whole redraw of "
        "the same picture; frames that differ are logged and their pictures saved here (exit status 6 "
        "when any differ)");
    // Holds the raw KEY=VALUE texts; they become settings only after the whole command line has
    // parsed.
    std::vector<std::string> sets;
    cli.add_option("--set", sets,
                   "Store KEY=VALUE in the player's store before the game starts (repeatable; an integer, "
                   "else a float, else text), e.g. --set Foods=2 to cook the third dish")
        ->type_name("KEY=VALUE")
        ->check([](const std::string& argument) {
            std::string error;
            // The parser takes an empty string as acceptance and other text as the error to show,
            // so a malformed pair ends the run during parsing.
            return sizzle::StoreSetting::Parse(argument, error) ? std::string() : error;
        });
    // On a bad argument, and for --help, this macro returns from main, so no folder is made and no
    // lock taken.
    CLI11_PARSE(cli, argc, argv);
    o.seedGiven = seed->count() > 0;
    o.checkWindow = checkWindow->count() > 0;
    // The check above kept only its verdict, so each text is parsed again for its value.
    // Command-line order is kept, also when a key is repeated.
    for (const std::string& argument : sets) {
        std::string error;
        if (auto setting = sizzle::StoreSetting::Parse(argument, error)) o.storeSettings.push_back(std::move(*setting));
    }

    if (o.dataDir.empty()) o.dataDir = DefaultDataDir();
    if (o.printStore) return PrintStore(o.dataDir);
    std::error_code ec;
    // Comes before the lock, which is taken on this folder.
    std::filesystem::create_directories(o.dataDir, ec);
    // Held until the process ends, before anything in the folder is touched (the log too).
    const engine::DataFolderLock lock(o.dataDir);
    // The lock has three outcomes: held by another copy, which ends the run here; held by this
    // one; or neither, which only earns the warning below.
    if (lock.HeldByAnother()) return RefuseSecondCopy(lock, o.dataDir, o.headless);
    // Must follow the refusal above, or a second copy would empty the running copy's log.
    SetUpLogging(o.dataDir, o.verbose);
    // Comes after the logging set-up so that the warning reaches the log file too.
    if (!lock.Held()) spdlog::warn("Cannot make sure no other copy of the game uses this data folder: {}", lock.Why());
    // The lock is a local of main, so it outlives the whole game run.
    return sizzle::RunGame(o);
}
