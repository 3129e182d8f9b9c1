// The SDL backend's pictures read back: the last frame drawn again, its pixels, what the display shows, and screenshots.
#include "engine/backend_sdl/SdlBackend.h"

#include <spdlog/spdlog.h>

#include <string>

#include "engine/backend_sdl/PngFile.h"
#include "engine/backend_sdl/ShownPixels.h"

namespace engine {

std::filesystem::path SdlBackend::NextScreenshotPath() const {
    std::error_code ec;
    for (;; ++screenshotCounter_) {
        auto path =
            options_.screenshotDir / ("screenshot-" + std::to_string(screenshotCounter_) + ".png");
        if (!std::filesystem::exists(path, ec)) return path;
    }
}

bool SdlBackend::RedrawLastPicture() {
    const DrawList* list = memo_.Last();
    const PixelRect v = presentedViewport_;
    if (!list) return false;
    const SDL_Rect vp{v.x, v.y, v.w, v.h};
    const auto [origin, scale] = Framing(*list, v);
    // The next frame places its commands afresh, so this one may use the same room.
    PlaceAll(*list, origin, scale, vp);
    DrawPicture(*list, nullptr, origin, scale, vp, nullptr);
    return true;
}

std::vector<uint8_t> SdlBackend::ReadPixels() {
    const PixelRect v = presentedViewport_;
    if (!renderer_ || !presented_ || v.w <= 0 || v.h <= 0) return {};
    // Straight after a present a window's back buffer holds nothing certain: without a frame
    // texture (a GPU renderer) the last picture is drawn into it again, the very way it was
    // drawn for the screen, and read from there. It is not presented: the screen shows it.
    if (window_ && !frame_ && !RedrawLastPicture()) {
        spdlog::error("SdlBackend: no picture to draw again and read");
        return {};
    }
    std::vector<uint8_t> pixels(static_cast<size_t>(v.w) * v.h * 4);
    if (frame_) SDL_SetRenderTarget(renderer_, frame_);
    const SDL_Rect r{v.x, v.y, v.w, v.h};
    const int rc =
        SDL_RenderReadPixels(renderer_, &r, SDL_PIXELFORMAT_RGBA32, pixels.data(), v.w * 4);
    if (frame_) SDL_SetRenderTarget(renderer_, nullptr);
    if (rc != 0) {
        spdlog::error("SdlBackend: cannot read the frame back ({})", SDL_GetError());
        return {};
    }
    return pixels;
}

std::vector<uint8_t> SdlBackend::ReadShownPixels() const {
    if (!window_ || !presented_) return {};
    if (!software_ && SDL_GL_GetCurrentContext()) {
        // A GL driver may still be putting the last present on the window when the call
        // returns: the read waits for what the GPU was given.
        using Finish = void (*)();
        if (auto finish = reinterpret_cast<Finish>(SDL_GL_GetProcAddress("glFinish"))) finish();
    }
    return engine::ReadShownPixels(window_, presentedViewport_);
}

bool SdlBackend::SaveScreenshot(const std::filesystem::path& file) {
    const std::vector<uint8_t> pixels = ReadPixels();
    if (pixels.empty()) {
        spdlog::error("SdlBackend: no frame to save to {}", file.string());
        return false;
    }
    return WritePngFile(file, presentedViewport_.w, presentedViewport_.h, pixels.data());
}

}  // namespace engine
