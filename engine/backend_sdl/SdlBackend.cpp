// The SDL2 backend: a window (or an offscreen software surface), input, drawing and sound.
#include "engine/backend_sdl/SdlBackend.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>

#include "engine/backend_sdl/PngFile.h"
#include "engine/backend_sdl/QuietStderr.h"
#include "engine/backend_sdl/ScreenCheck.h"
#include "engine/backend_sdl/X11DisplayLoss.h"
#include "engine/backend_sdl/SdlAudioOutput.h"
#include "engine/backend_sdl/SdlMaskCompositor.h"
#include "engine/backend_sdl/SdlTextureCache.h"
#include "engine/backend_sdl/ShownPixels.h"

namespace engine {

namespace {

// Textures and text blocks unused for this many frames are released (3 s at 60 fps);
// the sweep itself runs once a second.
constexpr uint64_t kCacheMaxAge = 180;
constexpr uint64_t kCacheSweepEvery = 60;
// Presents timed to tell real vsync from a driver that ignores it: with vsync the median
// frame lasts about one refresh period; a frame much shorter than that was not held back.
constexpr size_t kPacingSamples = 40;
constexpr double kVsyncShare = 0.75;

Uint8 Byte(float v) {
    return static_cast<Uint8>(std::lround(Clamp01(v) * 255.0f));
}

SDL_Color ToSdl(Color c) {
    return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)};
}

bool Finite(float v) {
    return std::isfinite(v);
}

SDL_Rect Intersect(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect r{};
    if (!SDL_IntersectRect(&a, &b, &r)) return SDL_Rect{0, 0, 0, 0};
    return r;
}

/// Whole pixels covered by a float rectangle (any partly covered pixel counts).
SDL_Rect Covering(float x, float y, float w, float h) {
    const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
    const int x1 = static_cast<int>(std::ceil(x + w)), y1 = static_cast<int>(std::ceil(y + h));
    return {x0, y0, x1 - x0, y1 - y0};
}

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

std::filesystem::path SdlBackend::NextScreenshotPath() const {
    std::error_code ec;
    for (;; ++screenshotCounter_) {
        auto path =
            options_.screenshotDir / ("screenshot-" + std::to_string(screenshotCounter_) + ".png");
        if (!std::filesystem::exists(path, ec)) return path;
    }
}

bool SdlBackend::EnsureFrameTexture() {
    // A GPU renderer draws straight into the window: making a texture the target costs it a
    // wait for the GPU to finish what it was given (SDL checks the target each time), which
    // in a browser is most of the frame. A screenshot there draws the picture again.
    if (!window_ || !software_) return false;
    int w = 0, h = 0;
    if (frame_) SDL_QueryTexture(frame_, nullptr, nullptr, &w, &h);
    if (frame_ && w == drawableW_ && h == drawableH_) return false;
    if (frame_) SDL_DestroyTexture(frame_);
    frame_ = nullptr;
    if (!SDL_RenderTargetSupported(renderer_) || drawableW_ <= 0 || drawableH_ <= 0) return true;
    // The software renderer blends and copies its own pixel order fastest (an opaque copy
    // is a plain memory copy), the order an offscreen frame has too.
    frame_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                               drawableW_, drawableH_);
    if (!frame_) {
        spdlog::warn("SdlBackend: no frame texture ({}); screenshots may come out blank",
                     SDL_GetError());
        return true;
    }
    SDL_SetTextureBlendMode(frame_, SDL_BLENDMODE_NONE);
    return true;
}

void SdlBackend::Present(const DrawList& list) {
    lastDrew_ = true;
    if (!renderer_) {
        ++frameCount_;
        return;
    }
    UpdateGeometry();
    const DrawListMemo::Change change = memo_.Compare(list, changed_);
    // What the target shows is the last picture, whole, on this very viewport.
    const bool onTarget = presented_ && viewport_ == presentedViewport_ && !exposed_;
    if (change == DrawListMemo::Change::None && onTarget) {
        // The same picture is on the target already: nothing to draw, nothing to present,
        // and the texture caches do not age.
        SkipFrame(list);
        return;
    }
    exposed_ = false;
    ++frameCount_;
    if (viewport_.w <= 0 || viewport_.h <= 0) return;
    const bool freshFrame = EnsureFrameTexture();

    const SDL_Rect vp{viewport_.x, viewport_.y, viewport_.w, viewport_.h};
    if (!(list.screenSize.x > 0 && list.screenSize.y > 0) && !warnedScreenSize_) {
        warnedScreenSize_ = true;
        spdlog::warn("SdlBackend: draw list screen size {}x{} is not usable; drawing unscaled",
                     list.screenSize.x, list.screenSize.y);
    }
    const auto [origin, scale] = Framing(list, viewport_);
    const bool masked = PlaceAll(list, origin, scale, vp);

    // On the software path a frame where little changed redraws only the rectangle the
    // changed commands covered before and cover now; everything else on the target stays.
    SDL_Rect area = vp;
    bool partial = software_ && options_.partialRedraw && onTarget && !freshFrame &&
                   change == DrawListMemo::Change::Some && !masked && lastBounds_.size() == placed_.size();
    if (partial) {
        const SDL_Rect dirty = DirtyArea(vp);
        if (dirty.w <= 0 || dirty.h <= 0) {
            // Only what cannot be seen changed (a sprite off the screen, one at no alpha):
            // the picture on the target is this one already.
            lastDrew_ = false;
            ++skippedFrames_;
            SavePlacedBounds();
            return;
        }
        // Past about half the picture a whole redraw costs no more.
        partial = static_cast<int64_t>(dirty.w) * dirty.h * 2 < static_cast<int64_t>(vp.w) * vp.h;
        if (partial) area = dirty;
    }
    if (partial) ++partialFrames_;

    DrawPicture(list, frame_, origin, scale, vp, partial ? &area : nullptr);
    SavePlacedBounds();

    if (frame_) {
        SDL_SetRenderTarget(renderer_, nullptr);
        SDL_RenderSetClipRect(renderer_, nullptr);
        if (partial) SDL_RenderCopy(renderer_, frame_, &area, &area);
        else SDL_RenderCopy(renderer_, frame_, nullptr, nullptr);
    }
    if (partial && window_) {
        // The software renderer draws into the window's own surface: only the rectangle
        // that changed goes to the screen.
        SDL_RenderFlush(renderer_);
        SDL_UpdateWindowSurfaceRects(window_, &area, 1);
    } else {
        SDL_RenderPresent(renderer_);
    }
    presented_ = true;
    presentedViewport_ = viewport_;

    if (frameCount_ % kCacheSweepEvery == 0) {
        textures_->Evict(frameCount_, kCacheMaxAge);
        if (text_) text_->Evict(frameCount_, kCacheMaxAge);
    }
    MeasurePacing();
}

void SdlBackend::DrawPicture(const DrawList& list, SDL_Texture* target, Vec2 origin, Vec2 scale, const SDL_Rect& vp,
                             const SDL_Rect* partial) {
    target_ = target;
    const SDL_Rect area = partial ? *partial : vp;
    SDL_SetRenderTarget(renderer_, target);
    SDL_RenderSetClipRect(renderer_, partial);
    const SDL_Color clear = ToSdl(list.clearColor);
    int targetW = drawableW_, targetH = drawableH_;
    if (target) SDL_QueryTexture(target, nullptr, nullptr, &targetW, &targetH);
    const bool bars = vp.w != targetW || vp.h != targetH;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    if (bars || clear.a < 255) {
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        // The bars are on the target from the last whole frame.
        if (partial) SDL_RenderFillRect(renderer_, &area);
        else SDL_RenderClear(renderer_);
    }
    // Opaque art over the whole picture (a backdrop) hides the clear: it is not drawn.
    if (list.commands.empty() || !HidesViewport(list.commands.front(), origin, scale, vp)) {
        // An opaque clear colour is a plain fill; the software renderer blends many times slower.
        SDL_SetRenderDrawBlendMode(renderer_, clear.a < 255 ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, clear.a);
        SDL_RenderFillRect(renderer_, &area);
    }
    for (size_t i = 0; i < list.commands.size(); ++i) {
        const Placed& p = placed_[i];
        if (!p.drawn) continue;
        if (partial && !SDL_HasIntersection(&p.bounds, &area)) continue;
        DrawOne(list.commands[i], p, partial ? Intersect(p.clip, area) : p.clip, origin, scale);
    }
}

std::pair<Vec2, Vec2> SdlBackend::Framing(const DrawList& list, const PixelRect& viewport) {
    Vec2 scale{1, 1};
    if (list.screenSize.x > 0 && list.screenSize.y > 0)
        scale = {viewport.w / list.screenSize.x, viewport.h / list.screenSize.y};
    return {{static_cast<float>(viewport.x), static_cast<float>(viewport.y)}, scale};
}

void SdlBackend::SkipFrame(const DrawList& list) {
    lastDrew_ = false;
    ++skippedFrames_;
    // Time still passes for the texture cache: what the picture shows stays, what the game
    // dropped goes. Text keeps its entries until the next real frame.
    if (++frameCount_ % kCacheSweepEvery == 0) {
        for (const auto& c : list.commands)
            if (c.texture) textures_->Get(*c.texture, frameCount_);
        textures_->Evict(frameCount_, kCacheMaxAge);
    }
}

bool SdlBackend::PlaceAll(const DrawList& list, Vec2 origin, Vec2 scale, const SDL_Rect& vp) {
    bool masked = false;
    placed_.resize(list.commands.size());
    for (size_t i = 0; i < list.commands.size(); ++i) {
        const DrawCommand& c = list.commands[i];
        Placed& p = placed_[i];
        p = Placed{};
        masked = masked || c.mask.has_value();
        p.clip = vp;
        if (c.clip) {
            p.clip = Intersect(p.clip, Covering(origin.x + c.clip->x * scale.x, origin.y + c.clip->y * scale.y,
                                                c.clip->w * scale.x, c.clip->h * scale.y));
        }
        if (p.clip.w <= 0 || p.clip.h <= 0) continue;
        if (!Place(c, origin, scale, p.at)) continue;
        p.bounds = Intersect(p.clip, Reach(p.at));
        p.drawn = p.bounds.w > 0 && p.bounds.h > 0;
        p.sameWhenCut = SameWhenCut(p.at);
    }
    return masked;
}

void SdlBackend::SavePlacedBounds() {
    lastBounds_.resize(placed_.size());
    for (size_t i = 0; i < placed_.size(); ++i)
        lastBounds_[i] = {placed_[i].drawn ? placed_[i].bounds : SDL_Rect{}, placed_[i].at.sized != nullptr};
}

SDL_Rect SdlBackend::DirtyArea(const SDL_Rect& vp) const {
    SDL_Rect dirty{};
    auto add = [&dirty](const SDL_Rect& r) {
        if (r.w <= 0 || r.h <= 0) return;
        if (dirty.w <= 0 || dirty.h <= 0) dirty = r;
        else SDL_UnionRect(&dirty, &r, &dirty);
    };
    for (size_t i : changed_) {
        add(lastBounds_[i].bounds);
        if (placed_[i].drawn) add(placed_[i].bounds);
    }
    // A picture that has just got its copy at its on-screen size is drawn from it from now
    // on, which a clip through it samples otherwise than the stretch before.
    for (size_t i = 0; i < placed_.size(); ++i)
        if (placed_[i].drawn && (placed_[i].at.sized != nullptr) != lastBounds_[i].sized) add(placed_[i].bounds);
    // A stretched or turned picture that the area only cuts would come out sampled
    // otherwise than when drawn whole: the area grows to hold every such picture it
    // touches, until none is left cut.
    for (bool grew = true; grew && dirty.w > 0;) {
        grew = false;
        for (const Placed& p : placed_) {
            if (!p.drawn || p.sameWhenCut || !SDL_HasIntersection(&p.bounds, &dirty)) continue;
            SDL_Rect both{};
            SDL_UnionRect(&dirty, &p.bounds, &both);
            if (both.x != dirty.x || both.y != dirty.y || both.w != dirty.w || both.h != dirty.h) {
                dirty = both;
                grew = true;
            }
        }
    }
    return Intersect(dirty, vp);
}

SDL_Rect SdlBackend::Reach(const Placement& p) {
    // Its rotated corners' bounds, a pixel wider all round for the renderer's rounding.
    const float a = static_cast<float>(p.angle) * kDegToRad;
    const float cs = std::cos(a), sn = std::sin(a);
    const float px = p.dst.x + p.pivot.x, py = p.dst.y + p.pivot.y;
    float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
    for (int corner = 0; corner < 4; ++corner) {
        const float cx = p.dst.x + (corner & 1 ? p.dst.w : 0) - px;
        const float cy = p.dst.y + (corner & 2 ? p.dst.h : 0) - py;
        const float x = px + cx * cs - cy * sn, y = py + cx * sn + cy * cs;
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        minY = std::min(minY, y);
        maxY = std::max(maxY, y);
    }
    constexpr float kMargin = 2;
    return Covering(minX - kMargin, minY - kMargin, maxX - minX + 2 * kMargin, maxY - minY + 2 * kMargin);
}

bool SdlBackend::SameWhenCut(const Placement& p) const {
    if (std::fmod(p.angle, 360.0) != 0 || p.flip != SDL_FLIP_NONE) return false;
    if (!p.texture || p.sized) return true;  // a plain fill, or a copy pixel for pixel
    int tw = 0, th = 0;
    SDL_QueryTexture(p.texture, nullptr, nullptr, &tw, &th);
    const int sw = p.wholeTexture ? tw : p.src.w, sh = p.wholeTexture ? th : p.src.h;
    return static_cast<int>(p.dst.w) == sw && static_cast<int>(p.dst.h) == sh;
}

void SdlBackend::MeasurePacing() {
    if (!pacesFrames_ || presentTicks_.size() > kPacingSamples) return;
    presentTicks_.push_back(SDL_GetPerformanceCounter());
    if (presentTicks_.size() <= kPacingSamples) return;
    std::vector<double> intervals;
    const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
    for (size_t i = 1; i < presentTicks_.size(); ++i) {
        intervals.push_back((presentTicks_[i] - presentTicks_[i - 1]) / freq);
    }
    std::nth_element(intervals.begin(), intervals.begin() + intervals.size() / 2, intervals.end());
    const double median = intervals[intervals.size() / 2];
    SDL_DisplayMode mode{};
    const int display = window_ ? SDL_GetWindowDisplayIndex(window_) : 0;
    const int refresh =
        SDL_GetCurrentDisplayMode(display < 0 ? 0 : display, &mode) == 0 && mode.refresh_rate > 0
            ? mode.refresh_rate
            : 60;
    if (median < kVsyncShare / refresh) {
        pacesFrames_ = false;
        spdlog::info(
            "SdlBackend: vsync is on but frames last {:.2f} ms at {} Hz; the loop paces frames "
            "itself",
            median * 1000, refresh);
    }
}

void SdlBackend::DrawOne(const DrawCommand& c, const Placed& placed, const SDL_Rect& clip, Vec2 origin, Vec2 scale) {
    if (clip.w <= 0 || clip.h <= 0) return;
    const Placement& p = placed.at;
    if (c.mask) {
        // The region the sprite can touch, inside the clip.
        const SDL_Rect r = Intersect(clip, placed.bounds);
        if (r.w <= 0 || r.h <= 0) return;
        const DrawMask& m = *c.mask;
        const MaskShape shape{
            .texture = m.texture.get(),
            .src = m.src,
            .center = {origin.x + m.center.x * scale.x, origin.y + m.center.y * scale.y},
            .size = {m.size.x * scale.x, m.size.y * scale.y},
            .rotation = m.rotation,
            .inside = m.inside};
        const bool done = masks_->Draw(target_, {r.x, r.y, r.w, r.h}, shape,
                                       [&](float dx, float dy) { Draw(p, dx, dy); });
        if (done) return;
        // The renderer cannot mask: showing the sprite beats losing it.
    }
    SDL_RenderSetClipRect(renderer_, &clip);
    Draw(p, 0, 0);
}

bool SdlBackend::HidesViewport(const DrawCommand& c, Vec2 origin, Vec2 scale, const SDL_Rect& vp) const {
    if (!software_ || !c.texture || c.mask || c.clip || c.kind == DrawCommand::Kind::Text || c.flipX || c.flipY ||
        ToSdl(c.color).a != 255 || std::fmod(c.rotation, 360.0f) != 0 || c.src.x != 0 || c.src.y != 0 ||
        c.src.w != 1 || c.src.h != 1)
        return false;
    const float w = c.size.x * scale.x, h = c.size.y * scale.y;
    if (!(w >= 1 && h >= 1)) return false;
    const float x = origin.x + c.center.x * scale.x - w * 0.5f, y = origin.y + c.center.y * scale.y - h * 0.5f;
    // The software renderer lands a copy on whole pixels: its corner's and its size's
    // integer parts.
    const long sw = static_cast<long>(w), sh = static_cast<long>(h);
    const int x0 = static_cast<int>(x), y0 = static_cast<int>(y);
    return x0 <= vp.x && y0 <= vp.y && x0 + sw >= vp.x + vp.w && y0 + sh >= vp.y + vp.h &&
           textures_->HasOpaqueSized(*c.texture, static_cast<int>(sw), static_cast<int>(sh));
}

bool SdlBackend::Place(const DrawCommand& c, Vec2 origin, Vec2 scale, Placement& out) {
    const Vec2 center{origin.x + c.center.x * scale.x, origin.y + c.center.y * scale.y};
    float w = c.size.x * scale.x, h = c.size.y * scale.y;
    if (!Finite(center.x) || !Finite(center.y) || !Finite(w) || !Finite(h) || !Finite(c.rotation))
        return false;
    out.angle = c.rotation;
    out.color = ToSdl(c.color);
    if (out.color.a == 0) return false;

    if (c.kind == DrawCommand::Kind::Text) {
        if (!text_) return false;
        const TextBlock* block =
            text_->Get(c.lines, c.fontSize * scale.y, c.align, c.bold, std::abs(w), frameCount_);
        if (!block) return false;
        const float left = center.x - std::abs(w) * 0.5f;
        float x = c.align == TextAlign::Left    ? left
                  : c.align == TextAlign::Right ? left + std::abs(w) - block->width
                                                : center.x - block->width * 0.5f;
        float y = center.y - block->height * 0.5f;
        // Whole pixels keep unrotated text as sharp as the glyph renderer made it.
        x = std::round(x);
        y = std::round(y);
        out.texture = block->texture;
        out.dst = {x, y, static_cast<float>(block->width), static_cast<float>(block->height)};
        out.pivot = {center.x - x, center.y - y};
        return true;
    }

    // A negative size is a mirrored sprite (a parent scaled by -1).
    bool flipX = c.flipX, flipY = c.flipY;
    if (w < 0) {
        w = -w;
        flipX = !flipX;
    }
    if (h < 0) {
        h = -h;
        flipY = !flipY;
    }
    if (w <= 0 || h <= 0) return false;
    out.dst = {center.x - w * 0.5f, center.y - h * 0.5f, w, h};
    out.pivot = {w * 0.5f, h * 0.5f};

    if (c.texture) {
        out.texture = textures_->Get(*c.texture, frameCount_);
        if (!out.texture) return false;
        const int tw = c.texture->Width(), th = c.texture->Height();
        Rect s = c.src;
        if (s.w < 0) {
            s.x += s.w;
            s.w = -s.w;
            flipX = !flipX;
        }
        if (s.h < 0) {
            s.y += s.h;
            s.h = -s.h;
            flipY = !flipY;
        }
        const int x0 = std::clamp(static_cast<int>(std::lround(s.x * tw)), 0, tw - 1);
        const int y0 = std::clamp(static_cast<int>(std::lround(s.y * th)), 0, th - 1);
        const int x1 = std::clamp(static_cast<int>(std::lround((s.x + s.w) * tw)), x0 + 1, tw);
        const int y1 = std::clamp(static_cast<int>(std::lround((s.y + s.h) * th)), y0 + 1, th);
        out.wholeTexture = x0 == 0 && y0 == 0 && x1 == tw && y1 == th;
        out.src = {x0, y0, x1 - x0, y1 - y0};
        // The software renderer stretches a picture again on every frame it is drawn at
        // another size (through a scratch copy of its own when it sticks out of the
        // target): a picture kept on screen at one size is scaled once and copied. It
        // draws the integer part of a size, so the copy made at that size is the very
        // picture a direct draw gives.
        const long sw = static_cast<long>(w), sh = static_cast<long>(h);
        if (software_ && options_.scaledCopies && out.wholeTexture && !flipX && !flipY && std::fmod(c.rotation, 360.0f) == 0 &&
            (sw != tw || sh != th) && sw >= 1 && sh >= 1) {
            out.sized = textures_->GetSized(*c.texture, static_cast<int>(sw), static_cast<int>(sh), frameCount_);
            out.opaque = out.sized && textures_->SizedOpaque(*c.texture);
            if (out.sized) out.dst.w = static_cast<float>(sw), out.dst.h = static_cast<float>(sh);
        }
    }
    out.flip = static_cast<SDL_RendererFlip>((flipX ? SDL_FLIP_HORIZONTAL : 0) |
                                             (flipY ? SDL_FLIP_VERTICAL : 0));
    return true;
}

void SdlBackend::Draw(const Placement& p, float dx, float dy) {
    SDL_FRect dst{p.dst.x + dx, p.dst.y + dy, p.dst.w, p.dst.h};
    const bool turned = std::fmod(p.angle, 360.0) != 0;
    SDL_Texture* tex = p.texture;
    if (!tex) {
        if (!turned) {
            SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
            SDL_SetRenderDrawColor(renderer_, p.color.r, p.color.g, p.color.b, p.color.a);
            SDL_RenderFillRectF(renderer_, &dst);
            return;
        }
        tex = white_;
        if (!tex) return;
    }
    if (p.sized) {
        // Opaque art at full alpha covers what is beneath: a plain copy, no blending.
        SDL_SetTextureBlendMode(p.sized, p.opaque && p.color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetTextureColorMod(p.sized, p.color.r, p.color.g, p.color.b);
        SDL_SetTextureAlphaMod(p.sized, p.color.a);
        SDL_RenderCopyF(renderer_, p.sized, nullptr, &dst);
        return;
    }
    if (turned && software_ && TurnsAsTriangles(p, tex, dst)) {
        DrawTurned(p, tex, dst);
        return;
    }
    SDL_SetTextureColorMod(tex, p.color.r, p.color.g, p.color.b);
    SDL_SetTextureAlphaMod(tex, p.color.a);
    const SDL_Rect* src = p.texture && !p.wholeTexture ? &p.src : nullptr;
    SDL_RenderCopyExF(renderer_, tex, src, &dst, p.angle, &p.pivot, p.flip);
}

bool SdlBackend::TurnsAsTriangles(const Placement& p, SDL_Texture* tex, const SDL_FRect& dst) const {
    // The software renderer turns a sprite by stretching and rotating a whole copy of it
    // before blending it in; two triangles draw the turned quad in one pass. Quarter turns
    // stay copies: SDL draws triangles that line up with the axes as an unturned
    // rectangle, and turns those quickly anyway.
    const double quarter = std::fmod(std::fabs(p.angle), 90.0);
    if (quarter < 0.01 || quarter > 89.99) return false;
    if (tex == white_) return true;  // a solid quad: drawn untextured
    // Its triangles sample the picture up to a texel short of its far edges, which only a
    // large picture hides; a small one is cheap to turn the slow way anyway.
    constexpr int kLargeTexture = 64;
    constexpr float kLargeOnScreen = 128;
    int tw = 0, th = 0;
    SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th);
    const int sw = p.wholeTexture ? tw : p.src.w, sh = p.wholeTexture ? th : p.src.h;
    return sw >= kLargeTexture && sh >= kLargeTexture && dst.w >= kLargeOnScreen && dst.h >= kLargeOnScreen;
}

void SdlBackend::DrawTurned(const Placement& p, SDL_Texture* tex, const SDL_FRect& dst) {
    int tw = 1, th = 1;
    SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th);
    const bool textured = tex != white_;
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
    if (textured && !p.wholeTexture) {
        u0 = static_cast<float>(p.src.x) / tw;
        v0 = static_cast<float>(p.src.y) / th;
        u1 = static_cast<float>(p.src.x + p.src.w) / tw;
        v1 = static_cast<float>(p.src.y + p.src.h) / th;
    }
    if (p.flip & SDL_FLIP_HORIZONTAL) std::swap(u0, u1);
    if (p.flip & SDL_FLIP_VERTICAL) std::swap(v0, v1);
    const float a = static_cast<float>(p.angle) * kDegToRad;
    const float cs = std::cos(a), sn = std::sin(a);
    const float px = dst.x + p.pivot.x, py = dst.y + p.pivot.y;
    SDL_Vertex quad[4];
    for (int corner = 0; corner < 4; ++corner) {
        const bool right = corner & 1, bottom = corner & 2;
        const float cx = dst.x + (right ? dst.w : 0) - px, cy = dst.y + (bottom ? dst.h : 0) - py;
        quad[corner] = {{px + cx * cs - cy * sn, py + cx * sn + cy * cs}, p.color, {right ? u1 : u0, bottom ? v1 : v0}};
    }
    static const int kIndices[6] = {0, 1, 2, 1, 3, 2};
    if (textured) {
        SDL_SetTextureColorMod(tex, 255, 255, 255);
        SDL_SetTextureAlphaMod(tex, 255);
    } else {
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    }
    SDL_RenderGeometry(renderer_, textured ? tex : nullptr, quad, 4, kIndices, 6);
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

size_t SdlBackend::CachedTextures() const {
    return textures_ ? textures_->Size() : 0;
}

uint64_t SdlBackend::TextureUploads() const {
    return textures_ ? textures_->Uploads() : 0;
}

}  // namespace engine
