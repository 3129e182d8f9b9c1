// The SDL2 backend's life: SDL and the window (or an offscreen surface) made and ended, the picture's place on the drawable, and input.
#include "engine/backend_sdl/SdlBackend.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>

#include "engine/backend_sdl/QuietStderr.h"
#include "engine/backend_sdl/ScreenCheck.h"
#include "engine/backend_sdl/SdlAudioOutput.h"
#include "engine/backend_sdl/SdlMaskCompositor.h"
#include "engine/backend_sdl/SdlTextureCache.h"
#include "engine/backend_sdl/X11DisplayLoss.h"

namespace engine {

namespace {

/// True when the accelerated renderer could only be backed by a GL driver that draws in
/// software: Mesa asked to, or no GPU render node to draw with. A browser draws through
/// its own graphics (no /dev/dri to look at), and only its accelerated path fills a
/// high-density screen, so there the answer is always no.
bool AcceleratedIsSoftwareOnly() {
#ifdef __EMSCRIPTEN__
    return false;
#else
    if (const char* always = std::getenv("LIBGL_ALWAYS_SOFTWARE"); always && *always && std::string(always) != "0")
        return true;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ec))
        if (entry.path().filename().string().rfind("renderD", 0) == 0) return false;
    return true;
#endif
}

}  // namespace

SdlBackend::SdlBackend(const SdlBackendOptions& options) : options_(options) {
    if (options_.width <= 0 || options_.height <= 0) {
        spdlog::warn("SdlBackend: size {}x{} is not usable; using 540x960", options_.width,
                     options_.height);
        options_.width = 540;
        options_.height = 960;
    }
    eventsSubsystem_ = SDL_InitSubSystem(SDL_INIT_EVENTS) == 0;
    if (!eventsSubsystem_)
        spdlog::error("SdlBackend: no SDL events ({}); input is off", SDL_GetError());
    ttf_ = TTF_Init() == 0;
    if (!ttf_)
        spdlog::error("SdlBackend: SDL_ttf did not start ({}); text is not drawn", TTF_GetError());

    if (!options_.offscreen) {
        // A driver the player named wins over our choice.
        bool software = options_.renderer == WindowRenderer::Software;
        if (options_.renderer == WindowRenderer::Automatic && !SDL_GetHint(SDL_HINT_RENDER_DRIVER))
            software = AcceleratedIsSoftwareOnly();
        // Without this the software renderer backs the window with a GL texture, loading
        // the very driver it was chosen to avoid.
        if (software) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        videoSubsystem_ = StartVideo();
        if (videoSubsystem_) {
            window_ = SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                       SDL_WINDOWPOS_CENTERED, options_.width, options_.height,
                                       SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
            if (!window_ && options_.screenRequired)
                noScreen_ = "no window on display " + NamedDisplay() + " (" + SDL_GetError() + ")";
        } else if (noScreen_.empty() && options_.screenRequired) {
            noScreen_ = "no display: SDL's video did not start (" + std::string(SDL_GetError()) + ")";
        }
        if (window_) {
            const Uint32 vsync = options_.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
            // Prefer a renderer that can draw into textures: screenshots and masks need it.
            if (!software) renderer_ = SDL_CreateRenderer(window_, -1, vsync | SDL_RENDERER_TARGETTEXTURE);
            if (!software && !renderer_) renderer_ = SDL_CreateRenderer(window_, -1, vsync);
            if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
            if (!renderer_) {
                if (options_.screenRequired)
                    noScreen_ = "no renderer for the window (" + std::string(SDL_GetError()) + ")";
                else
                    spdlog::error("SdlBackend: no renderer for the window ({})", SDL_GetError());
                SDL_DestroyWindow(window_);
                window_ = nullptr;
            }
        } else if (!options_.screenRequired) {
            spdlog::error("SdlBackend: no window ({})", noScreen_.empty() ? SDL_GetError() : noScreen_.c_str());
        }
        if (!noScreen_.empty() && options_.screenRequired) {
            // Nothing to show the game on: the caller says so and stops.
            audio_ = std::make_unique<NullAudioOutput>();
            return;
        }
        if (!window_) spdlog::warn("SdlBackend: drawing offscreen instead of in a window");
    }
    if (!renderer_) MakeOffscreen(options_.width, options_.height);

    if (renderer_) {
        SDL_RendererInfo info{};
        SDL_GetRendererInfo(renderer_, &info);
        pacesFrames_ = window_ && options_.vsync && (info.flags & SDL_RENDERER_PRESENTVSYNC);
        software_ = info.name && std::string(info.name) == "software";
        if (software_ && window_ && (info.flags & SDL_RENDERER_PRESENTVSYNC)) {
            // The software renderer only imitates vsync, with a sleep in every present that
            // no input cuts short, and a frame that changed a little presents without it:
            // the game loop paces the frames itself.
            SDL_RenderSetVSync(renderer_, 0);
            pacesFrames_ = false;
        }
        spdlog::info("SdlBackend: renderer {}{}{}", info.name ? info.name : "?",
                     window_ ? ", windowed" : ", offscreen", pacesFrames_ ? ", vsync" : "");
        white_ =
            SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 1, 1);
        if (white_) {
            const uint32_t white = 0xFFFFFFFFu;
            SDL_UpdateTexture(white_, nullptr, &white, 4);
            SDL_SetTextureBlendMode(white_, SDL_BLENDMODE_BLEND);
        }
        textures_ = std::make_unique<SdlTextureCache>(renderer_);
        if (ttf_) text_ = std::make_unique<SdlTextCache>(renderer_, options_.fonts);
        masks_ = std::make_unique<SdlMaskCompositor>(renderer_);
        UpdateGeometry();
    }
    if (options_.audio) {
        audio_ = std::make_unique<SdlAudioOutput>();
    } else {
        audio_ = std::make_unique<NullAudioOutput>();
    }
}

bool SdlBackend::StartVideo() {
    // Without one kept, SDL tries each driver in turn and ends on one without a screen when
    // no window system answers; a loaded X server may refuse a connection for a moment.
    constexpr int kAttempts = 3;
    constexpr int kRetryMs = 400;
    for (int attempt = 1;; ++attempt) {
        bool started = false;
        {
            // Probing Wayland prints "XDG_RUNTIME_DIR is invalid" when there is none; what
            // came of the probing is told in one line of our own.
            QuietStderr quiet;
            started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
        }
        if (!started) return false;
        const char* driver = SDL_GetCurrentVideoDriver();
        if (VideoDriverChosen() || DriverShowsWindows(driver ? driver : "")) return true;
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        if (attempt == kAttempts || !DisplayNamed()) {
            noScreen_ = NoDisplayLine();
            return false;
        }
        SDL_Delay(kRetryMs);
    }
}

void SdlBackend::OnDisplayLost(std::function<void()> hook, int exitStatus) {
    const char* driver = videoSubsystem_ ? SDL_GetCurrentVideoDriver() : nullptr;
    if (!window_ || !driver || std::string(driver) != "x11") return;
    WatchX11DisplayLoss(std::move(hook), exitStatus);
    watchingDisplay_ = true;
}

SdlBackend::~SdlBackend() {
    // The hook belongs to whatever the caller has already torn down.
    if (watchingDisplay_) StopWatchingX11DisplayLoss();
    audio_.reset();
    masks_.reset();
    text_.reset();
    textures_.reset();
    if (white_) SDL_DestroyTexture(white_);
    if (frame_) SDL_DestroyTexture(frame_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
    if (window_) SDL_DestroyWindow(window_);
    if (ttf_) TTF_Quit();
    if (videoSubsystem_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    if (eventsSubsystem_) SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

void SdlBackend::MakeOffscreen(int width, int height) {
    // ARGB8888 is the layout SDL's software blitters are tuned for: scaled, tinted and
    // turned sprites draw about a third faster onto it than onto RGBA.
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface_) {
        spdlog::error("SdlBackend: no {}x{} offscreen surface ({}); nothing is drawn", width,
                      height, SDL_GetError());
        return;
    }
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) {
        spdlog::error("SdlBackend: no software renderer ({}); nothing is drawn", SDL_GetError());
        SDL_FreeSurface(surface_);
        surface_ = nullptr;
    }
}

void SdlBackend::UpdateGeometry() {
    if (!renderer_) return;
    ViewGeometry g;
    if (window_) {
        SDL_GetWindowSize(window_, &g.windowWidth, &g.windowHeight);
        SDL_GetRendererOutputSize(renderer_, &g.drawableWidth, &g.drawableHeight);
    } else {
        g.windowWidth = g.drawableWidth = surface_->w;
        g.windowHeight = g.drawableHeight = surface_->h;
    }
    drawableW_ = g.drawableWidth;
    drawableH_ = g.drawableHeight;
    // A minimised window has no drawable; the game keeps the last real screen size.
    const PixelRect vp = LetterboxViewport(drawableW_, drawableH_, options_.fillTallScreens);
    if (vp.w > 0 && vp.h > 0) viewport_ = vp;
    g.viewport = viewport_;
    input_.SetGeometry(g);
}

Vec2 SdlBackend::ScreenSize() const {
    if (viewport_.w <= 0 || viewport_.h <= 0) {
        return {static_cast<float>(options_.width), static_cast<float>(options_.height)};
    }
    return {static_cast<float>(viewport_.w), static_cast<float>(viewport_.h)};
}

void SdlBackend::PollEvents(std::vector<InputEvent>& out) {
    if (!eventsSubsystem_) return;
    bool quit = false;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_WINDOWEVENT && (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                                          e.window.event == SDL_WINDOWEVENT_RESIZED)) {
            UpdateGeometry();
            // A resized window has a new surface to draw into, with nothing on it yet.
            exposed_ = true;
        }
        // A window uncovered or shown again may have lost its pixels: draw the next frame.
        if (e.type == SDL_WINDOWEVENT && (e.window.event == SDL_WINDOWEVENT_EXPOSED ||
                                          e.window.event == SDL_WINDOWEVENT_SHOWN ||
                                          e.window.event == SDL_WINDOWEVENT_RESTORED)) {
            exposed_ = true;
        }
        const size_t first = out.size();
        input_.Translate(e, out);
        for (size_t i = first; i < out.size();) {
            const InputEvent::Kind kind = out[i].kind;
            // Closing the last window sends both a close and a quit; the game hears one.
            if (kind == InputEvent::Kind::Quit) {
                if (quit) {
                    out.erase(out.begin() + static_cast<std::ptrdiff_t>(i));
                    continue;
                }
                quit = true;
            }
            if (kind == InputEvent::Kind::Screenshot && !options_.screenshotDir.empty()) {
                const auto path = NextScreenshotPath();
                if (SaveScreenshot(path)) {
                    spdlog::info("SdlBackend: screenshot saved to {}", path.string());
                    ++screenshotCounter_;
                }
            }
            ++i;
        }
    }
}

void SdlBackend::WaitForInput(double seconds) {
    if (seconds <= 0) return;
    if (!eventsSubsystem_) {
        Backend::WaitForInput(seconds);
        return;
    }
    // Waits in the window system without taking the event; the next poll reads it.
    SDL_WaitEventTimeout(nullptr, std::max(1, static_cast<int>(seconds * 1000)));
}

size_t SdlBackend::CachedTextures() const {
    return textures_ ? textures_->Size() : 0;
}

uint64_t SdlBackend::TextureUploads() const {
    return textures_ ? textures_->Uploads() : 0;
}

}  // namespace engine
