// Per-frame cost of a busy scene: 1,000 objects, each with a behaviour, a tween and a routine.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "engine/core/Engine.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Tween.h"

using namespace engine;

namespace {

struct Spinner : Behaviour {
    float angle = 0;
    void Update() override { angle += 90 * Time::deltaTime(); }
};

Routine Waiter() {
    while (true) co_await WaitSeconds{1000};
}

void BM_FrameWithThousandObjects(benchmark::State& state) {
    NullBackend backend;
    Engine engine(backend);
    const int n = static_cast<int>(state.range(0));
    engine.RegisterScene("Bench", [n](Scene&) {
        for (int i = 0; i < n; ++i) GameObject::Create("Object" + std::to_string(i)).AddComponent<Spinner>();
    });
    engine.LoadScene("Bench");
    engine.Frame(1.0f / 60);
    for (Spinner* s : engine.FindObjectsOfType<Spinner>()) {
        s->StartRoutine(Waiter());
        // A long loop so every tween keeps running for the whole benchmark.
        Tween::MoveX(s->transform(), 5, 2.0f, {.loops = -1, .loopType = LoopType::Yoyo});
    }
    for (auto _ : state) engine.Frame(1.0f / 60);
    state.SetLabel("time column = microseconds per frame");
}

}  // namespace

BENCHMARK(BM_FrameWithThousandObjects)->Arg(1000)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
