// The SDL2 backend: a window (or an offscreen software surface), input, drawing and sound.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/backend_sdl/Letterbox.h"
#include "engine/backend_sdl/SdlInputMapper.h"
#include "engine/backend_sdl/SdlTextCache.h"
#include "engine/core/Backend.h"
#include "engine/render/DrawListMemo.h"

namespace engine {

class SdlTextureCache;
class SdlMaskCompositor;

/// Which renderer draws a window.
enum class WindowRenderer {
    /// The accelerated renderer, unless the only driver behind it draws in software (no
    /// GPU render node, or Mesa told to draw in software): then SDL's own software renderer,
    /// which draws as fast without loading a GL driver's tens of megabytes.
    Automatic,
    Accelerated,  ///< the accelerated renderer whatever drives it (software if none)
    Software,     ///< SDL's software renderer straight into the window
};

struct SdlBackendOptions {
    /// No window: a software renderer draws into a surface of width x height pixels, which
    /// works with SDL's dummy video driver and without any display.
    bool offscreen = false;
    /// Windowed: a window nobody can see is of no use. When no screen can be had (SDL finds
    /// only a driver without one, see DriverShowsWindows, or no window or renderer can be
    /// made) the backend makes nothing else, logs nothing and says why in NoScreen(); the
    /// caller tells the player and stops. Without it such a backend draws offscreen instead.
    bool screenRequired = false;
    int width = 540;  // window size in points, or the offscreen surface in pixels
    int height = 960;
    std::string title = "Sizzle";
    bool vsync = true;                    // windowed only
    WindowRenderer renderer = WindowRenderer::Automatic;
    bool audio = true;                    // false: a silent output
    std::filesystem::path screenshotDir;  // F12 saves screenshot-<n>.png here; empty: only reported
    /// Software renderer: a frame where little changed redraws just that part.
    bool partialRedraw = true;
    /// Software renderer: a picture kept on screen at one size is scaled once and copied.
    /// Off, every picture is stretched as it is drawn (a reference picture for checks).
    bool scaledCopies = true;
    TextFonts fonts;
    /// A window taller than 9:16 is drawn whole, without bars (the browser page on a phone).
    bool fillTallScreens = false;
};

/// Draws the draw list letterboxed to 9:16 inside the drawable (bars black). Input
/// positions and ScreenSize() are in pixels of that viewport; a draw list made for another
/// screen size is scaled to it. Text: the line box is `fontSize` list pixels high, and a
/// line wider than the command's width wraps at spaces (a width of 0 never wraps). Each
/// masked command costs a read-back, so masks belong only on the sprites that need them.
/// When the window or its renderer cannot be made the backend logs it and draws offscreen
/// instead (HasWindow() false), unless a screen is required; when nothing at all can be made
/// it draws nothing and SaveScreenshot fails. A windowed backend takes SDL's video driver as
/// SDL picks it only when that driver shows windows on a screen: SDL falls back to
/// offscreen or dummy drivers when no window system answers, and then the backend tries a
/// named display twice more (a loaded X server may refuse a connection for a moment), then
/// goes without a window. A driver the player named in SDL_VIDEODRIVER is used as it is. Not copyable; one per process is the intended use, though tests
/// make several in turn.
/// Its definitions are one file per part: SdlBackend.cpp (SDL, the window, geometry, input),
/// SdlBackendFrame.cpp (skip, whole or partial redraw, present, pacing), SdlBackendPartial.cpp
/// (placing the commands, the area to redraw), SdlBackendDraw.cpp (one command on the target)
/// and SdlBackendPixels.cpp (read-backs and screenshots).
class SdlBackend final : public Backend {
  public:
    explicit SdlBackend(const SdlBackendOptions& options = {});
    ~SdlBackend() override;
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    /// Also handles resizes, and saves a screenshot on F12 when a folder is set.
    void PollEvents(std::vector<InputEvent>& out) override;
    Vec2 ScreenSize() const override;
    void Present(const DrawList& list) override;
    bool SaveScreenshot(const std::filesystem::path& file) override;
    AudioOutput& Audio() override { return *audio_; }
    /// True while vsync is on and presents really wait for it.
    bool PacesFrames() const override { return pacesFrames_; }
    /// False when the last Present had the same list as the one drawn before (and the
    /// window was neither resized nor uncovered since): then nothing was drawn or presented.
    bool LastPresentDrew() const override { return lastDrew_; }
    /// Waits in the window system for an event, at most `seconds`.
    void WaitForInput(double seconds) override;
    /// Presents skipped because the picture had not changed.
    uint64_t SkippedFrames() const { return skippedFrames_; }
    /// Frames that redrew only the part of the picture that changed.
    uint64_t PartialFrames() const { return partialFrames_; }

    bool HasWindow() const { return window_ != nullptr; }
    /// Empty unless a windowed backend found no screen to show its window on: then one line
    /// saying why, naming the display ("no display: DISPLAY and WAYLAND_DISPLAY are unset",
    /// "cannot open display :5").
    const std::string& NoScreen() const { return noScreen_; }
    /// A window on X11 whose display goes away (the X server killed) runs `hook` and ends the
    /// process with `exitStatus` (see WatchX11DisplayLoss); on another driver, offscreen or
    /// in the browser it does nothing. A later call replaces the hook; the backend's end
    /// removes it.
    void OnDisplayLost(std::function<void()> hook, int exitStatus);
    /// The window, null offscreen. Owned by the backend.
    SDL_Window* Window() const { return window_; }
    bool CanDraw() const { return renderer_ != nullptr; }
    /// Where the 9:16 picture sits on the drawable, in pixels.
    PixelRect Viewport() const { return viewport_; }
    /// RGBA rows (top first) of the viewport as last presented: Viewport().w * h * 4 bytes,
    /// empty when nothing can be read.
    std::vector<uint8_t> ReadPixels();
    /// The viewport as the window system shows it now, read back from the display (RGBA
    /// rows, top first, Viewport().w * h * 4 bytes); empty offscreen or where the display
    /// cannot be read back.
    std::vector<uint8_t> ReadShownPixels() const;
    /// The draw list of the picture on the target (the last one drawn), null before any.
    const DrawList* LastPicture() const { return memo_.Last(); }
    /// True when SDL's software renderer draws (offscreen, or the window's).
    bool Software() const { return software_; }
    /// The path the next F12 screenshot goes to (screenshot-<n>.png, first free n).
    std::filesystem::path NextScreenshotPath() const;

    /// Device textures held for the draw list's textures (for tests of the caches).
    size_t CachedTextures() const;
    uint64_t TextureUploads() const;
    const SdlTextCache* Text() const { return text_.get(); }

  private:
    /// Starts SDL's video on a driver that shows windows (or the one the player chose);
    /// false, with the reason in noScreen_ or SDL's error, when it does not start.
    bool StartVideo();
    void MakeOffscreen(int width, int height);
    void UpdateGeometry();
    /// How one command lands on the target: what to copy where, after scaling.
    struct Placement {
        SDL_Texture* texture = nullptr;  // null: a solid rectangle
        bool wholeTexture = true;
        SDL_Rect src{};
        SDL_FRect dst{};
        double angle = 0;
        SDL_FPoint pivot{};  // relative to dst
        SDL_RendererFlip flip = SDL_FLIP_NONE;
        SDL_Color color{255, 255, 255, 255};
        SDL_Texture* sized = nullptr;  // the texture scaled to dst's size, when cached
        bool opaque = false;           // `sized` lets nothing through
    };

    /// A command of this frame, placed once: where it lands and what it can touch.
    struct Placed {
        Placement at;
        SDL_Rect clip{};    // the viewport, inside the command's own clip
        SDL_Rect bounds{};  // every pixel it can change, inside `clip`
        bool drawn = false;
        bool sameWhenCut = false;  // a clip through it leaves the rest pixel for pixel as drawn whole
    };

    /// Makes the frame texture for the drawable's size (a software renderer in a window
    /// only); true when it is new (and blank).
    bool EnsureFrameTexture();
    /// Clears `target` (null: the window) and draws the placed commands of `list` on it, all
    /// of the viewport `vp` or only the `partial` rectangle of it.
    void DrawPicture(const DrawList& list, SDL_Texture* target, Vec2 origin, Vec2 scale, const SDL_Rect& vp,
                     const SDL_Rect* partial);
    /// Draws the last presented list again into the window's back buffer, without
    /// presenting it; false when there is no list.
    bool RedrawLastPicture();
    /// Places every command of `list` into placed_; true when any is masked.
    bool PlaceAll(const DrawList& list, Vec2 origin, Vec2 scale, const SDL_Rect& vp);
    void SavePlacedBounds();
    /// What a partial redraw must draw again: where the changed commands were and are.
    SDL_Rect DirtyArea(const SDL_Rect& vp) const;
    static SDL_Rect Reach(const Placement& p);
    bool SameWhenCut(const Placement& p) const;
    void SkipFrame(const DrawList& list);
    /// Where `list` lands on `viewport`: its origin and the scale from list to target pixels.
    static std::pair<Vec2, Vec2> Framing(const DrawList& list, const PixelRect& viewport);
    void DrawOne(const DrawCommand& c, const Placed& placed, const SDL_Rect& clip, Vec2 origin, Vec2 scale);
    bool Place(const DrawCommand& c, Vec2 origin, Vec2 scale, Placement& out);
    /// True when `c` will be drawn from an opaque sized copy covering all of `vp`.
    bool HidesViewport(const DrawCommand& c, Vec2 origin, Vec2 scale, const SDL_Rect& vp) const;
    void Draw(const Placement& p, float dx, float dy);
    bool TurnsAsTriangles(const Placement& p, SDL_Texture* tex, const SDL_FRect& dst) const;
    void DrawTurned(const Placement& p, SDL_Texture* tex, const SDL_FRect& dst);
    void MeasurePacing();

    SdlBackendOptions options_;
    bool videoSubsystem_ = false, eventsSubsystem_ = false, ttf_ = false;
    std::string noScreen_;
    bool watchingDisplay_ = false;
    SDL_Window* window_ = nullptr;
    SDL_Surface* surface_ = nullptr;  // offscreen target
    SDL_Renderer* renderer_ = nullptr;
    // The software renderer in a window draws the frame here, to redraw only what changed
    // and to read it back later.
    SDL_Texture* frame_ = nullptr;
    SDL_Texture* target_ = nullptr;  // what the commands are being drawn on (null: the window)
    SDL_Texture* white_ = nullptr;  // 1x1 white for rotated solid quads
    std::unique_ptr<SdlTextureCache> textures_;
    std::unique_ptr<SdlTextCache> text_;
    std::unique_ptr<SdlMaskCompositor> masks_;
    std::unique_ptr<AudioOutput> audio_;
    SdlInputMapper input_;
    int drawableW_ = 0, drawableH_ = 0;
    PixelRect viewport_;
    uint64_t frameCount_ = 0;
    bool presented_ = false;
    PixelRect presentedViewport_;
    bool warnedScreenSize_ = false;
    bool pacesFrames_ = false;
    bool software_ = false;  // SDL's software renderer draws (offscreen, or a window)
    std::vector<uint64_t> presentTicks_;
    DrawListMemo memo_;
    std::vector<size_t> changed_;
    std::vector<Placed> placed_;
    struct Drawn {
        SDL_Rect bounds{};
        bool sized = false;  // drawn from its copy at its on-screen size
    };
    std::vector<Drawn> lastBounds_;  // each command as the last drawn frame had it
    uint64_t partialFrames_ = 0;
    bool lastDrew_ = true;
    bool exposed_ = false;
    uint64_t skippedFrames_ = 0;
    mutable int screenshotCounter_ = 1;
};

}  // namespace engine
