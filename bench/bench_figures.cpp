// The game's speed figures in one table: frame cost per scene (null and software-rendered), bot play speed, start-up time.
//
// Frame costs are taken while the bot plays whole burger rounds, so each scene carries what
// a player's round puts in it (the carried dish, chat, effects). A scene's first frame
// builds it and is counted apart ("build"); the per-frame figures are the frames after it.
// Start-up runs the game executable and times the process from its start to the main menu's
// "Scene loaded: 0_MainMenu" line, less the 2 s the splash waits on purpose.
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <spdlog/spdlog.h>

#include "engine/backend_sdl/SdlBackend.h"
#include "engine/core/Engine.h"
#include "engine/store/SettingsStore.h"
#include "game/Bot/BotPlayer.h"
#include "game/GameSession.h"

namespace {

using Clock = std::chrono::steady_clock;
const std::vector<std::string> kScenes = {"0_MainMenu", "1_LiveScreen", "2_BurgerScene", "FinalScene", "7_LiveScreen"};

double Micros(Clock::duration d) { return std::chrono::duration<double, std::micro>(d).count(); }

struct SceneCost {
    std::vector<double> frames;  // µs, the frames after the building one
    double build = 0;            // µs of the first frame, the largest seen
    double Mean() const {
        double sum = 0;
        for (double f : frames) sum += f;
        return frames.empty() ? 0 : sum / frames.size();
    }
    double Percentile(double p) const {
        if (frames.empty()) return 0;
        std::vector<double> s = frames;
        std::sort(s.begin(), s.end());
        return s[std::min(s.size() - 1, static_cast<size_t>(p * s.size()))];
    }
};

struct PlayFigures {
    std::map<std::string, SceneCost> scenes;
    int rounds = 0;
    double gameSeconds = 0, wallSeconds = 0;
};

/// The bot plays `rounds` burger rounds from the menu on `backend`, as fast as it can.
PlayFigures Play(engine::Backend& backend, int rounds) {
    PlayFigures out;
    sizzle::SessionOptions options;
    options.adsOverrides["consentStatus"] = "3";
    sizzle::GameSession session(backend, options);
    session.Start();
    sizzle::BotPlayer bot(session.engine());
    std::string last;
    constexpr float kFrame = 1.0f / 60;
    auto start = Clock::now();
    long frames = 0;
    for (; frames < rounds * 300L * 60 && bot.RoundsPlayed() < rounds; ++frames) {
        // Only the burger station is built, so every round is made a burger round.
        if (session.store().GetInt("Foods") != 0) session.store().SetInt("Foods", 0);
        bot.Step();
        auto t0 = Clock::now();
        session.Frame(kFrame);
        double us = Micros(Clock::now() - t0);
        const std::string& scene = session.engine().ActiveSceneName();
        SceneCost& cost = out.scenes[scene];
        if (scene != last)
            cost.build = std::max(cost.build, us);
        else
            cost.frames.push_back(us);
        last = scene;
    }
    out.wallSeconds = std::chrono::duration<double>(Clock::now() - start).count();
    out.gameSeconds = frames * kFrame;
    out.rounds = bot.RoundsPlayed();
    session.Shutdown();
    return out;
}

/// Seconds from starting the game executable to its main menu line, or a negative number.
double StartUpSeconds(const std::filesystem::path& sizzle, bool fast) {
    auto dir = std::filesystem::temp_directory_path() / ("sizzle-figures-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    std::string command = "'" + sizzle.string() + "' --headless --frames 400 --consent 3 --data-dir '" + dir.string() +
                          "'" + (fast ? " --fast" : "") + " 2>&1";
    auto start = Clock::now();
    FILE* pipe = popen(command.c_str(), "r");
    double seconds = -1;
    if (pipe) {
        char line[4096];
        while (std::fgets(line, sizeof line, pipe))
            if (seconds < 0 && std::string(line).find("Scene loaded: 0_MainMenu") != std::string::npos)
                seconds = std::chrono::duration<double>(Clock::now() - start).count();
        pclose(pipe);
    }
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    return seconds;
}

void PrintScenes(const char* backendName, const PlayFigures& f) {
    for (const auto& name : kScenes) {
        auto it = f.scenes.find(name);
        if (it == f.scenes.end()) {
            std::printf("| %-28s | %-14s | %10s | %10s | %10s | %12s |\n", "frame", name.c_str(), "not seen", "", "", "");
            continue;
        }
        const SceneCost& c = it->second;
        std::printf("| frame, %-21s | %-14s | %10.1f | %10.1f | %10.1f | %12.0f |\n", backendName, name.c_str(), c.Mean(),
                    c.Percentile(0.5), c.Percentile(0.99), c.build);
    }
}

}  // namespace

int main(int argc, char** argv) {
    // The game's own logging would drown the table.
    spdlog::set_level(spdlog::level::err);
    int rounds = 3;
    std::filesystem::path sizzle =
        std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "app" / "sizzle";
    for (int i = 1; i + 1 < argc; ++i) {
        std::string a = argv[i];
        if (a == "--rounds") rounds = std::max(1, std::atoi(argv[++i]));
        else if (a == "--sizzle") sizzle = argv[++i];
    }

    engine::NullBackend null{{1080, 1920}};
    PlayFigures headless = Play(null, rounds);

    setenv("SDL_VIDEODRIVER", "dummy", 0);
    engine::SdlBackendOptions so;
    so.offscreen = true;
    so.width = 540;
    so.height = 960;
    so.audio = false;
    PlayFigures software;
    {
        engine::SdlBackend sdl(so);
        if (sdl.CanDraw()) software = Play(sdl, rounds);
    }

    double paced = std::filesystem::exists(sizzle) ? StartUpSeconds(sizzle, false) : -1;
    double fast = std::filesystem::exists(sizzle) ? StartUpSeconds(sizzle, true) : -1;

    std::printf("\nSizzle speed figures (%d bot rounds per backend; us per frame after the scene's first)\n\n", rounds);
    std::printf("| %-28s | %-14s | %10s | %10s | %10s | %12s |\n", "figure", "scene", "mean us", "median us",
                "p99 us", "build us");
    std::printf("|------------------------------|----------------|------------|------------|------------|--------------|\n");
    PrintScenes("null backend", headless);
    if (software.rounds > 0)
        PrintScenes("SDL software 540x960", software);
    else
        std::printf("| frame, SDL software 540x960  | (no renderer)  |            |            |            |              |\n");
    auto busiest = [](const PlayFigures& f) {
        std::string best;
        double worst = -1;
        for (const auto& name : kScenes)
            if (auto it = f.scenes.find(name); it != f.scenes.end() && it->second.Mean() > worst) {
                worst = it->second.Mean();
                best = name;
            }
        return std::pair{best, worst};
    };
    auto [bn, bv] = busiest(headless);
    std::printf("\n| %-52s | %18s |\n", "figure", "value");
    std::printf("|------------------------------------------------------|--------------------|\n");
    std::printf("| %-52s | %11.1f us/f |\n", ("busiest scene, null backend: " + bn).c_str(), bv);
    if (software.rounds > 0) {
        auto [sn, sv] = busiest(software);
        std::printf("| %-52s | %11.1f us/f |\n", ("busiest scene, SDL software 540x960: " + sn).c_str(), sv);
    }
    std::printf("| %-52s | %13.1f x  |\n", "game seconds per wall second, headless bot (fast)",
                headless.gameSeconds / headless.wallSeconds);
    std::printf("| %-52s | %14.1f s |\n", "one burger round, game time", headless.gameSeconds / std::max(1, headless.rounds));
    if (software.rounds > 0)
        std::printf("| %-52s | %13.1f x  |\n", "game seconds per wall second, SDL software (fast)",
                    software.gameSeconds / software.wallSeconds);
    if (paced >= 0)
        std::printf("| %-52s | %13.0f ms |\n", "start to main menu, less the 2 s splash wait", (paced - 2.0) * 1000);
    else
        std::printf("| %-52s | %18s |\n", "start to main menu", "no executable");
    if (fast >= 0)
        std::printf("| %-52s | %13.0f ms |\n", "start to main menu with --fast (no waits at all)", fast * 1000);
    return headless.rounds == rounds ? 0 : 1;
}
