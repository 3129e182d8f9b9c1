// The game's speed figures in one table: frame cost, bot play speed, start-up, idle menu CPU, paint canvas stamps.
//
// Frame costs are taken while the bot plays whole burger rounds, so each scene carries what
// a player's round puts in it (the carried dish, chat, effects). A scene's first frame
// builds it and is counted apart ("build"); the per-frame figures are the frames after it.
// Start-up runs the game executable and times the process from its start to the main menu's
// "Scene loaded: 0_MainMenu" line, less the 2 s the splash waits on purpose. The idle menu
// figure runs the game in a real window (the display in $DISPLAY, else a private Xvfb when
// one is installed) and reads the CPU time the process used while the menu sat untouched,
// and its resident memory there, with the renderer the game picks and with the accelerated
// one asked for.
// The paint canvas figure times circle stamps of radius 24 and, in the same run, SDL's
// software renderer filling the same circles (a triangle fan) on a surface of the same size.
// The summary repeats each measure and gives min / median / max of the runs.
#include <signal.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <memory>
#include <string>
#include <vector>

#include <spdlog/spdlog.h>

#include "engine/backend_sdl/SdlBackend.h"
#include "engine/core/Engine.h"
#include "engine/store/SettingsStore.h"
#include "game/Bot/BotPlayer.h"
#include "game/GameSession.h"
#include "game/Masking/Scripts/MaskCanvas.h"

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


/// min / median / max of repeated runs of one measure.
struct Spread {
    std::vector<double> runs;
    void Add(double v) {
        if (v >= 0) runs.push_back(v);
    }
    double At(double q) const {
        if (runs.empty()) return -1;
        std::vector<double> s = runs;
        std::sort(s.begin(), s.end());
        return s[std::min(s.size() - 1, static_cast<size_t>(q * (s.size() - 1) + 0.5))];
    }
};

double CpuSeconds(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string all((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    auto close = all.rfind(')');
    if (close == std::string::npos) return -1;
    std::istringstream rest(all.substr(close + 2));
    std::string field;
    double utime = 0, stime = 0;
    for (int i = 3; i <= 15 && rest >> field; ++i) {
        if (i == 14) utime = std::stod(field);
        if (i == 15) stime = std::stod(field);
    }
    return (utime + stime) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

pid_t Spawn(const std::vector<std::string>& args, const std::vector<std::pair<std::string, std::string>>& env) {
    pid_t pid = fork();
    if (pid == 0) {
        for (auto& [k, v] : env) setenv(k.c_str(), v.c_str(), 1);
        int devnull = open("/dev/null", O_WRONLY);
        if (devnull >= 0) {
            dup2(devnull, 1);
            dup2(devnull, 2);
        }
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execvp(argv[0], argv.data());
        _exit(127);
    }
    return pid;
}

void Stop(pid_t pid) {
    if (pid <= 0) return;
    kill(pid, SIGTERM);
    int status = 0;
    for (int i = 0; i < 50 && waitpid(pid, &status, WNOHANG) == 0; ++i) usleep(100000);
    if (waitpid(pid, &status, WNOHANG) == 0) {
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
    }
}

/// A display for the window: $DISPLAY, or a private Xvfb started here (stopped by the caller).
std::string Display(pid_t& xvfb) {
    xvfb = -1;
    if (const char* d = std::getenv("DISPLAY"); d && *d) return d;
    if (std::system("command -v Xvfb >/dev/null 2>&1") != 0) return {};
    std::string display = ":" + std::to_string(90 + getpid() % 100);
    xvfb = Spawn({"Xvfb", display, "-screen", "0", "1280x1024x24", "-nolisten", "tcp"}, {});
    usleep(1500000);
    return display;
}

/// Resident memory of a process in MiB, or a negative number.
double ResidentMiB(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    return -1;
}

struct WindowFigures {
    double cpu = -1;  // % of one core on the untouched main menu
    double rss = -1;  // MiB resident once the menu sits idle
};

/// The game in a window on `display`, left on its main menu: the share of one core it
/// uses there and its resident memory. `renderer` is passed as --renderer when not empty.
WindowFigures IdleMenu(const std::filesystem::path& sizzle, const std::string& display, const std::string& renderer) {
    WindowFigures out;
    if (display.empty()) return out;
    auto dir = std::filesystem::temp_directory_path() / ("sizzle-idle-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    std::vector<std::string> args = {sizzle.string(), "--consent", "3", "--data-dir", dir.string()};
    if (!renderer.empty()) args.insert(args.end(), {"--renderer", renderer});
    // The offscreen measures above set SDL's dummy video driver for this process; the
    // window must not inherit it, or it would open no window at all.
    pid_t pid = Spawn(args, {{"DISPLAY", display}, {"SDL_AUDIODRIVER", "dummy"}, {"SDL_VIDEODRIVER", "x11"}});
    usleep(6000000);  // the 2 s splash, then the menu is built, plays its opening and sits idle
    double c0 = CpuSeconds(pid);
    auto t0 = Clock::now();
    // Long enough to hold a few of the streamer's blinks, which come at random pauses.
    usleep(10000000);
    double c1 = CpuSeconds(pid);
    double wall = std::chrono::duration<double>(Clock::now() - t0).count();
    out.rss = ResidentMiB(pid);
    Stop(pid);
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    if (c0 >= 0 && c1 >= 0) out.cpu = (c1 - c0) / wall * 100;
    return out;
}

/// How many times faster circle stamps r = 24 on a 1024 x 1024 canvas are than SDL filling
/// the same circles on a 1024 x 1024 surface: with its software renderer (a triangle fan),
/// and with its plain rectangle fill, one rectangle a row. Each of the three is timed five
/// times, taking turns, and its fastest pass counts, so a busy machine's pauses fall on
/// neither side. Negative: no SDL.
std::pair<double, double> StampVsLibrary() {
    constexpr int kSide = 1024, kCount = 20000, kRadius = 24, kSegments = 48, kPasses = 5;
    std::mt19937 rng(5);
    std::vector<std::pair<int, int>> at(kCount);
    for (auto& p : at) p = {static_cast<int>(rng() % kSide), static_cast<int>(rng() % kSide)};

    auto source = std::make_shared<engine::Texture>(kSide, kSide, "FiguresSauce");
    for (size_t i = 3; i < source->Pixels().size(); i += 4) source->Pixels()[i] = 255;
    sizzle::MaskCanvas canvas;
    canvas.isInitialAlphaZero = true;
    canvas.paintColor = {0, 0, 0, 255};
    canvas.brushSize = kRadius;
    canvas.InitializeEverything({1080, 1920}, source.get());

    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (!renderer) {
        if (surface) SDL_FreeSurface(surface);
        return {-1, -1};
    }
    std::vector<SDL_Vertex> fan(kSegments + 1);
    std::vector<int> indices;
    for (int i = 0; i < kSegments; ++i) indices.insert(indices.end(), {0, 1 + i, 1 + (i + 1) % kSegments});
    const SDL_Color colour{200, 60, 30, 255};
    const Uint32 pixel = SDL_MapRGBA(surface->format, 200, 60, 30, 255);
    auto seconds = [](auto&& work) {
        auto t = Clock::now();
        work();
        return std::chrono::duration<double>(Clock::now() - t).count();
    };
    double stamp = 1e9, library = 1e9, spans = 1e9;
    for (int pass = 0; pass < kPasses; ++pass) {
        stamp = std::min(stamp, seconds([&] {
            for (auto [x, y] : at) canvas.StampCircle(x, y);
        }));
        library = std::min(library, seconds([&] {
            for (auto [x, y] : at) {
                fan[0] = {{static_cast<float>(x), static_cast<float>(y)}, colour, {0, 0}};
                for (int i = 0; i < kSegments; ++i) {
                    float a = 2 * engine::kPi * static_cast<float>(i) / kSegments;
                    fan[1 + i] = {{x + kRadius * std::cos(a), y + kRadius * std::sin(a)}, colour, {0, 0}};
                }
                SDL_RenderGeometry(renderer, nullptr, fan.data(), static_cast<int>(fan.size()), indices.data(),
                                   static_cast<int>(indices.size()));
            }
            SDL_RenderFlush(renderer);
        }));
        spans = std::min(spans, seconds([&] {
            for (auto [x, y] : at)
                for (int dy = -kRadius; dy < kRadius; ++dy) {
                    float fy = dy + 0.5f;
                    int half = static_cast<int>(std::sqrt(static_cast<float>(kRadius * kRadius) - fy * fy) + 0.5f);
                    SDL_Rect row{x - half, y + dy, 2 * half, 1};
                    SDL_FillRect(surface, &row, pixel);
                }
        }));
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    if (stamp <= 0) return {-1, -1};
    return {library / stamp, spans / stamp};
}

/// Milliseconds per drawn frame of the food-ready scene (its rays turning, sparkles
/// flying) on the offscreen software renderer at 540 x 960, over four seconds of frames
/// after a second to settle; negative when SDL cannot draw.
double FinalSceneFrameMs(const engine::SdlBackendOptions& so) {
    engine::SdlBackend sdl(so);
    if (!sdl.CanDraw()) return -1;
    sizzle::SessionOptions options;
    options.adsOverrides["consentStatus"] = "3";
    sizzle::GameSession session(sdl, options);
    session.Start();
    session.engine().LoadScene("FinalScene");
    constexpr float kFrame = 1.0f / 60;
    for (int i = 0; i < 60; ++i) session.Frame(kFrame);
    double total = 0;
    int drawn = 0;
    for (int i = 0; i < 240; ++i) {
        auto t0 = Clock::now();
        session.Frame(kFrame);
        const double us = Micros(Clock::now() - t0);
        if (sdl.LastPresentDrew()) total += us, ++drawn;
    }
    session.Shutdown();
    return drawn == 0 ? -1 : total / drawn / 1000;
}

/// The busiest scene's mean frame cost in a play.
std::pair<std::string, double> Busiest(const PlayFigures& f) {
    std::string best;
    double worst = -1;
    for (const auto& name : kScenes)
        if (auto it = f.scenes.find(name); it != f.scenes.end() && it->second.Mean() > worst) {
            worst = it->second.Mean();
            best = name;
        }
    return {best, worst};
}

void PrintSpread(const char* figure, const char* unit, const Spread& s, const char* target) {
    if (s.runs.empty()) {
        std::printf("| %-52s | %10s | %10s | %10s | %-6s | %-12s |\n", figure, "n/a", "", "", unit, target);
        return;
    }
    std::printf("| %-52s | %10.1f | %10.1f | %10.1f | %-6s | %-12s |\n", figure, s.At(0), s.At(0.5), s.At(1), unit,
                target);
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

    int repeats = 3;
    for (int i = 1; i + 1 < argc; ++i)
        if (std::string(argv[i]) == "--repeats") repeats = std::max(1, std::atoi(argv[i + 1]));

    // The per-scene table: one play of `rounds` rounds on each backend.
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

    std::printf("\nSizzle speed figures (%d bot rounds per backend; us per frame after the scene's first)\n\n", rounds);
    std::printf("| %-28s | %-14s | %10s | %10s | %10s | %12s |\n", "figure", "scene", "mean us", "median us",
                "p99 us", "build us");
    std::printf("|------------------------------|----------------|------------|------------|------------|--------------|\n");
    PrintScenes("null backend", headless);
    if (software.rounds > 0)
        PrintScenes("SDL software 540x960", software);
    else
        std::printf("| frame, SDL software 540x960  | (no renderer)  |            |            |            |              |\n");
    std::printf("\n| %-52s | %18s |\n", "figure", "value");
    std::printf("|------------------------------------------------------|--------------------|\n");
    std::printf("| %-52s | %14.1f s |\n", "one burger round, game time", headless.gameSeconds / std::max(1, headless.rounds));
    if (software.rounds > 0) {
        auto [sn, sv] = Busiest(software);
        std::printf("| %-52s | %11.1f us/f |\n", ("busiest scene, SDL software 540x960: " + sn).c_str(), sv);
        std::printf("| %-52s | %13.1f x  |\n", "game seconds per wall second, SDL software (fast)",
                    software.gameSeconds / software.wallSeconds);
    }

    // The summary: each measure repeated, min / median / max of the runs.
    Spread frame, botSpeed, startUp, startFast, idleCpu, idleCpuGpu, rss, rssGpu, finalFrame, stamps, stampSpans;
    std::string busiestName;
    frame.Add(Busiest(headless).second);
    botSpeed.Add(headless.gameSeconds / headless.wallSeconds);
    busiestName = Busiest(headless).first;
    for (int r = 1; r < repeats; ++r) {
        PlayFigures again = Play(null, 1);
        frame.Add(Busiest(again).second);
        botSpeed.Add(again.gameSeconds / again.wallSeconds);
    }
    for (int r = 0; r < repeats; ++r) finalFrame.Add(FinalSceneFrameMs(so));
    const bool haveGame = std::filesystem::exists(sizzle);
    pid_t xvfb = -1;
    std::string display = haveGame ? Display(xvfb) : std::string();
    for (int r = 0; r < repeats; ++r) {
        if (haveGame) {
            double paced = StartUpSeconds(sizzle, false);
            if (paced >= 0) startUp.Add((paced - 2.0) * 1000);
            double fast = StartUpSeconds(sizzle, true);
            if (fast >= 0) startFast.Add(fast * 1000);
            WindowFigures chosen = IdleMenu(sizzle, display, "");
            idleCpu.Add(chosen.cpu);
            rss.Add(chosen.rss);
            WindowFigures gpu = IdleMenu(sizzle, display, "accelerated");
            idleCpuGpu.Add(gpu.cpu);
            rssGpu.Add(gpu.rss);
        }
        auto [fan, rows] = StampVsLibrary();
        stamps.Add(fan);
        stampSpans.Add(rows);
    }
    Stop(xvfb);

    std::printf("\nSummary, %d runs each (min / median / max)\n\n", repeats);
    std::printf("| %-52s | %10s | %10s | %10s | %-6s | %-12s |\n", "figure", "min", "median", "max", "unit", "target");
    std::printf("|------------------------------------------------------|------------|------------|------------|--------|--------------|\n");
    PrintSpread(("logic per frame, busiest scene, null backend (" + busiestName + ")").c_str(), "us", frame, "<= 20");
    PrintSpread("headless bot, game seconds per wall second", "x", botSpeed, ">= 600");
    PrintSpread("process start to main menu, less the 2 s splash wait", "ms", startUp, "<= 40");
    PrintSpread("process start to main menu with --fast (no waits)", "ms", startFast, "");
    const std::string noDisplay = display.empty() ? " (no display)" : "";
    PrintSpread(("window on the idle main menu, CPU" + noDisplay).c_str(), "% core", idleCpu, "<= 2");
    PrintSpread(("window: resident memory" + noDisplay).c_str(), "MiB", rss, "<= 60");
    PrintSpread(("  the same, --renderer accelerated: CPU" + noDisplay).c_str(), "% core", idleCpuGpu, "");
    PrintSpread(("  the same, --renderer accelerated: memory" + noDisplay).c_str(), "MiB", rssGpu, "");
    PrintSpread("FinalScene frame drawn, software renderer 540x960", "ms", finalFrame, "<= 8");
    PrintSpread("paint canvas: circle stamp r24 vs SDL renderer fill", "x", stamps, ">= 12");
    PrintSpread("paint canvas: circle stamp r24 vs SDL row rect fills", "x", stampSpans, ">= 12");
    return headless.rounds == rounds ? 0 : 1;
}
