// Checks, frame after frame, that the window shows the picture the game drew.
#include "app/WindowCheck.h"

#include <spdlog/spdlog.h>

#include <cstdio>

#include "engine/backend_sdl/PngFile.h"

namespace sizzle {

namespace {

// An unchanged frame is not drawn again; the window should keep showing it, which is read
// back now and then.
constexpr int64_t kSteadyEvery = 30;
// Pictures of the first differing frames kept for a person to look at.
constexpr int kSavedFrames = 12;

}  // namespace

void WindowCheck::AfterFrame(engine::SdlBackend& window, const std::string& scene) {
    ++frames_;
    if (!window.HasWindow() || !window.LastPicture()) return;
    const bool drew = window.LastPresentDrew();
    if (!drew && ++steady_ % kSteadyEvery != 0) return;

    const engine::PixelRect vp = window.Viewport();
    if (!reference_ || !(referenceSize_ == vp)) {
        engine::SdlBackendOptions o{.offscreen = true, .width = vp.w, .height = vp.h, .audio = false};
        o.partialRedraw = false;
        o.scaledCopies = false;
        reference_ = std::make_unique<engine::SdlBackend>(o);
        referenceSize_ = vp;
    }
    const std::vector<uint8_t> shown = window.ReadShownPixels();
    reference_->Present(*window.LastPicture());
    const std::vector<uint8_t> drawn = reference_->ReadPixels();
    // A GPU window's own whole redraw of the list, into its back buffer (not presented).
    const std::vector<uint8_t> redrawn = window.Software() ? std::vector<uint8_t>{} : window.ReadPixels();
    if (shown.empty() || drawn.empty() || reference_->Viewport().w != vp.w || reference_->Viewport().h != vp.h ||
        (!window.Software() && redrawn.empty())) {
        if (unreadable_++ == 0)
            spdlog::warn("Window check: frame {} in {} could not be compared (window {} bytes, redraw {} bytes)", frames_,
                         scene, shown.size(), drawn.size());
        return;
    }
    ++compared_;
    // A frame redrawn in part is the kind this check is most for.
    if (drew && window.PartialFrames() != lastPartial_) ++partialCompared_;
    lastPartial_ = window.PartialFrames();

    // The software window draws with the reference's own code: only a scaled copy's soft
    // edges may differ by a count or two. A GPU draws turned, stretched and moving art at
    // fractions of a pixel and filters it where the software reference takes the nearest
    // texel and whole pixels, which moves outlines and fine detail by a pixel: against the
    // reference it is held only to what a player sees as another picture (an area a third of
    // a finger wide), and pixel for pixel against its own whole redraw.
    constexpr engine::PictureTolerance kExact{.channel = 8, .cell = 8, .cellShare = 0.5f};
    constexpr engine::PictureTolerance kAcrossRenderers{.channel = 48, .cell = 32, .cellShare = 0.75f};
    struct Against {
        const char* what;
        const std::vector<uint8_t>* picture;
        engine::PictureTolerance tolerance;
    };
    std::vector<Against> checks{{"a whole software redraw", &drawn, window.Software() ? kExact : kAcrossRenderers}};
    if (!window.Software()) checks.push_back({"the renderer's own whole redraw", &redrawn, kExact});
    bool same = true;
    for (const Against& a : checks) {
        const engine::PictureDifference d = engine::ComparePictures(shown, *a.picture, vp.w, vp.h, a.tolerance);
        if (a.picture == &drawn && d.DifferingShare() > worstShare_) {
            worstShare_ = d.DifferingShare();
            worstScene_ = scene;
        }
        if (d.Same()) continue;
        same = false;
        spdlog::error("Window check: frame {} in {} shows another picture than {}: {} wrong {}x{} cells within "
                      "({},{})-({},{}), {:.2f} % of the pixels off",
                      frames_, scene, a.what, d.wrongCells, a.tolerance.cell, a.tolerance.cell, d.x0, d.y0, d.x1, d.y1,
                      100 * d.DifferingShare());
        if (saved_ >= kSavedFrames || dir_.empty()) continue;
        ++saved_;
        char stem[32];
        std::snprintf(stem, sizeof stem, "%06lld-", static_cast<long long>(frames_));
        const std::string base = (dir_ / (stem + scene)).string() + (a.picture == &drawn ? "" : "-own");
        engine::WritePngFile(base + "-shown.png", vp.w, vp.h, shown.data());
        engine::WritePngFile(base + "-drawn.png", vp.w, vp.h, a.picture->data());
        const std::vector<uint8_t> diff = engine::DifferencePicture(shown, *a.picture, vp.w, vp.h, a.tolerance);
        engine::WritePngFile(base + "-diff.png", vp.w, vp.h, diff.data());
    }
    if (!same) ++differed_;
}

bool WindowCheck::Report(const engine::SdlBackend* window) const {
    if (!window || !window->HasWindow()) {
        spdlog::error("Window check: there is no window to check");
        return false;
    }
    const char* renderer = window->Software() ? "software" : "accelerated";
    if (compared_ == 0) {
        spdlog::error("Window check ({}): no frame could be read back from the display", renderer);
        return false;
    }
    spdlog::info("Window check ({}): {} frames compared ({} of them redrawn in part), {} differ; at worst {:.2f} % of "
                 "the pixels were off (in {}){}",
                 renderer, compared_, partialCompared_, differed_, 100 * worstShare_,
                 worstScene_.empty() ? "-" : worstScene_,
                 unreadable_ ? ", " + std::to_string(unreadable_) + " frames could not be read" : std::string());
    return differed_ == 0;
}

}  // namespace sizzle
