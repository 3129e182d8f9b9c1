// Pictures of a run: one of every scene shortly after it loads, and one of every station moment asked for.
#include "game/SceneCamera.h"

#include <cstdio>

#include <spdlog/spdlog.h>

#include "game/Scripts/StationFrame/StationFrame.h"

namespace sizzle {

namespace {
constexpr float kSceneDelay = 0.5f;  // the scene has drawn and settled
}

SceneCamera::SceneCamera(engine::Engine& engine, std::filesystem::path dir) : engine_(engine), dir_(std::move(dir)) {
    if (dir_.empty()) return;
    std::error_code ec;
    std::filesystem::create_directories(dir_, ec);
    // A picture still waiting for an earlier scene is dropped when its turn comes.
    engine.sceneLoaded.push_back([this](const std::string& name) { queue_.push_back({name, name, kSceneDelay}); });
    StationFrame::pictureMoment = [this](const std::string& label, float afterSeconds) { Moment(label, afterSeconds); };
}

SceneCamera::~SceneCamera() {
    if (!dir_.empty()) StationFrame::pictureMoment = nullptr;
}

void SceneCamera::Moment(const std::string& label, float afterSeconds) {
    if (dir_.empty()) return;
    queue_.push_back({label, engine_.ActiveSceneName(), afterSeconds});
}

void SceneCamera::AfterFrame(engine::Backend& backend, bool covered) {
    const float dt = engine_.time().realDelta;
    for (auto& shot : queue_) {
        shot.secondsLeft -= dt;
        ++shot.frames;
    }
    if (covered) return;
    for (auto it = queue_.begin(); it != queue_.end();) {
        if (it->secondsLeft > 0) {
            ++it;
            continue;
        }
        Shot shot = std::move(*it);
        it = queue_.erase(it);
        // The frame a moment was asked in has drawn that moment's scene, even when a
        // scene switch came at that frame's end.
        const bool askedThisFrame = shot.frames == 1;
        if (!askedThisFrame && engine_.ActiveSceneName() != shot.scene) {
            spdlog::debug("SceneCamera: no picture of {}; its scene has gone", shot.label);
            continue;
        }
        char prefix[16];
        std::snprintf(prefix, sizeof prefix, "%02d-", ++count_);
        auto file = dir_ / (prefix + shot.label + ".png");
        if (backend.SaveScreenshot(file)) {
            spdlog::info("Screenshot of {} written to {}", shot.label, file.string());
            written_.push_back(file);
        }
    }
}

}  // namespace sizzle
