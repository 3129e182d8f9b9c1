// A headless engine for a test: a null backend, a one-scene build list, frame stepping.
#pragma once

#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"

namespace testing_support {

class EngineFixture : public ::testing::Test {
protected:
    engine::NullBackend backend{{1080, 1920}};
    std::unique_ptr<engine::Engine> engine = std::make_unique<engine::Engine>(backend);

    /// Registers "Test" with `build` and loads it now.
    void LoadScene(std::function<void(engine::Scene&)> build) {
        engine->RegisterScene("Test", std::move(build));
        engine->LoadScene("Test");
    }
    /// Runs frames of `dt` real seconds until `seconds` have passed.
    void Run(float seconds, float dt = 1.0f / 60) {
        int frames = static_cast<int>(seconds / dt + 0.5f);
        for (int i = 0; i < frames; ++i) engine->Frame(dt);
    }
    void Frames(int n, float dt = 1.0f / 60) {
        for (int i = 0; i < n; ++i) engine->Frame(dt);
    }
};

}  // namespace testing_support
