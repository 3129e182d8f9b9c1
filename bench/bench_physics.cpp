// Measures one fixed physics step of a busy scene: 200 falling boxes in a walled tray and 20
// trigger zones, 10 of them sliding.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/physics/PhysicsWorld.h"

namespace {

using engine::BodyDef;
using engine::BodyId;
using engine::BodyType;
using engine::PhysicsWorld;
using engine::Vec2;

constexpr float kStep = 0.02f;

struct Scene {
    std::unique_ptr<PhysicsWorld> world = std::make_unique<PhysicsWorld>();
    std::vector<BodyId> sliders;
    int steps = 0;

    Scene() {
        const BodyId tray = world->CreateBody({.type = BodyType::Static});
        world->AddBox(tray, {.size = {20, 1}, .offset = {0, -0.5f}});
        world->AddBox(tray, {.size = {1, 12}, .offset = {-10.5f, 6}});
        world->AddBox(tray, {.size = {1, 12}, .offset = {10.5f, 6}});
        for (int i = 0; i < 200; ++i) {
            const Vec2 at{-9.0f + (i % 20) * 0.9f + (i / 20 % 2) * 0.3f, 2.0f + (i / 20) * 0.9f};
            const BodyId box = world->CreateBody({.position = at, .angleDeg = (i % 7) * 5.0f});
            world->AddBox(box, {.size = {0.5f, 0.5f}, .userData = static_cast<uint64_t>(i)});
        }
        for (int i = 0; i < 10; ++i) {
            const BodyId zone = world->CreateBody(
                {.type = BodyType::Static, .position = {-9.0f + i * 2.0f, 1.0f + (i % 3) * 2.5f}});
            world->AddBox(zone, {.size = {1.5f, 1.5f}, .isTrigger = true});
        }
        for (int i = 0; i < 10; ++i) {
            const BodyId slider = world->CreateBody(
                {.type = BodyType::Kinematic, .position = {-8.0f + i * 1.6f, 0.5f + i * 0.9f}});
            world->AddBox(slider, {.size = {2, 0.6f}, .isTrigger = true});
            sliders.push_back(slider);
        }
    }

    // The sliders follow a target the way the basket follows the finger.
    void Step() {
        const float t = steps * kStep;
        for (size_t i = 0; i < sliders.size(); ++i) {
            const Vec2 p = world->Position(sliders[i]);
            const Vec2 target{8.0f * std::sin(t * 1.5f + static_cast<float>(i)), p.y};
            world->MovePosition(sliders[i], p + (target - p) * 0.2f);
        }
        world->Step(kStep);
        ++steps;
    }
};

size_t EventsOf(const PhysicsWorld& world) {
    return world.Events().size();
}

// The first three seconds after the boxes are dropped, when everything is awake and
// landing: the scene is rebuilt (untimed) every 150 steps.
void BM_PhysicsStepWhileFalling(benchmark::State& state) {
    auto scene = std::make_unique<Scene>();
    size_t events = 0;
    for (auto _ : state) {
        if (scene->steps == 150) {
            state.PauseTiming();
            scene = std::make_unique<Scene>();
            state.ResumeTiming();
        }
        scene->Step();
        events += EventsOf(*scene->world);
    }
    state.counters["events_per_step"] =
        benchmark::Counter(static_cast<double>(events), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_PhysicsStepWhileFalling)->Unit(benchmark::kMicrosecond);

// The pile at rest (mostly asleep) while the sliders keep sweeping through it.
void BM_PhysicsStepSettled(benchmark::State& state) {
    Scene scene;
    for (int i = 0; i < 400; ++i) scene.Step();
    size_t events = 0;
    for (auto _ : state) {
        scene.Step();
        events += EventsOf(*scene.world);
    }
    state.counters["events_per_step"] =
        benchmark::Counter(static_cast<double>(events), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_PhysicsStepSettled)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
