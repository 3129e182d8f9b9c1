// Checks, frame after frame, that the window shows the picture the game drew.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/backend_sdl/SdlBackend.h"
#include "engine/render/PictureCompare.h"

namespace sizzle {

/// After each frame it reads the window back from the display and holds it against a whole
/// redraw of the same draw list by a fresh offscreen software renderer that stretches every
/// picture as it is drawn (no scaled copies, no partial redraws, none of the window's caches);
/// a GPU window is also held against its own whole redraw of the list. A frame whose pictures
/// differ in an area (see PictureTolerance) is logged, and its first few are saved into the
/// folder as <n>-<scene>[-own]-shown.png, -drawn.png and -diff.png.
class WindowCheck {
public:
    explicit WindowCheck(std::filesystem::path dir) : dir_(std::move(dir)) {}

    /// Compares the frame just presented when it drew something, and every so often when it
    /// left the window as it was.
    void AfterFrame(engine::SdlBackend& window, const std::string& scene);
    /// Logs the summary; true when frames were compared and every one matched.
    bool Report(const engine::SdlBackend* window) const;

    int64_t Compared() const { return compared_; }
    int64_t Differed() const { return differed_; }

private:
    std::filesystem::path dir_;
    std::unique_ptr<engine::SdlBackend> reference_;
    engine::PixelRect referenceSize_;
    int64_t frames_ = 0, compared_ = 0, differed_ = 0, unreadable_ = 0, steady_ = 0;
    int64_t partialCompared_ = 0;
    uint64_t lastPartial_ = 0;
    double worstShare_ = 0;
    std::string worstScene_;
    int saved_ = 0;
};

}  // namespace sizzle
