// Cost of the live show's scenes: building the main menu and the live screen on a fresh
// engine (their pictures painted from scratch), and one frame of each once it runs.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/Engine.h"
#include "game/GameSession.h"

namespace {

/// A session whose splash has been skipped: the scene under test is loaded directly.
struct Run {
    engine::NullBackend backend;
    std::unique_ptr<sizzle::GameSession> session =
        std::make_unique<sizzle::GameSession>(backend, sizzle::SessionOptions{});
    void Load(const char* scene) {
        session->engine().LoadScene(scene);
        session->Frame(1.0f / 60);
    }
};

void BM_BuildScene(benchmark::State& state, const char* scene) {
    for (auto _ : state) {
        state.PauseTiming();
        auto run = std::make_unique<Run>();
        state.ResumeTiming();
        run->Load(scene);
        state.PauseTiming();
        run.reset();
        state.ResumeTiming();
    }
    state.SetLabel("time column = milliseconds to build the scene with fresh art");
}

void BM_SceneFrame(benchmark::State& state, const char* scene) {
    Run run;
    run.Load(scene);
    run.session->Frame(1.0f / 60);
    for (auto _ : state) run.session->Frame(1.0f / 60);
    state.SetLabel("time column = microseconds per frame");
}

}  // namespace

BENCHMARK_CAPTURE(BM_BuildScene, MainMenu, "0_MainMenu")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BuildScene, LiveScreen, "1_LiveScreen")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SceneFrame, MainMenu, "0_MainMenu")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SceneFrame, LiveScreen, "1_LiveScreen")->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
