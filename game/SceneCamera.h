// Pictures of a run: one of every scene shortly after it loads, and one of every station moment asked for.
#pragma once

#include <deque>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Engine.h"

namespace sizzle {

/// Saves `NN-<label>.png` pictures into a folder: each scene half a second after it
/// loaded (once it has drawn), and each moment a station asks for (StationFrame's
/// picture moments) when it asks. Waits are in the run's frame time, so a `--fast` run and
/// a run in the window take the same pictures. A picture waits while an ad covers
/// the game; a moment whose scene has gone before its picture was taken is dropped with
/// a log line, since it would show another scene. Does nothing with an empty folder.
class SceneCamera {
public:
    SceneCamera(engine::Engine& engine, std::filesystem::path dir);
    ~SceneCamera();
    SceneCamera(const SceneCamera&) = delete;
    SceneCamera& operator=(const SceneCamera&) = delete;

    /// Call after each frame has drawn; `covered`: an ad covers the game now.
    void AfterFrame(engine::Backend& backend, bool covered);
    /// True while a picture is still to be taken.
    bool Pending() const { return !queue_.empty(); }
    /// A moment worth a picture (named `label`), `afterSeconds` from now (0: this frame's
    /// picture, once it has drawn).
    void Moment(const std::string& label, float afterSeconds = 0.5f);
    /// The files written so far, in order.
    const std::vector<std::filesystem::path>& Written() const { return written_; }

private:
    struct Shot {
        std::string label;
        std::string scene;  // the scene the picture must show
        float secondsLeft = 0;
        int frames = 0;  // frames that have ended since it was asked
    };
    engine::Engine& engine_;
    std::filesystem::path dir_;
    std::deque<Shot> queue_;
    std::vector<std::filesystem::path> written_;
    int count_ = 0;
};

}  // namespace sizzle
