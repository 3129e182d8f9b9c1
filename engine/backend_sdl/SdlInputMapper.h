// Turns SDL's mouse, touch, key and window events into the engine's pointer stream.
#pragma once

#include <SDL.h>

#include <array>
#include <vector>

#include "engine/backend_sdl/Letterbox.h"
#include "engine/input/InputEvent.h"

namespace engine {

/// Where the picture sits on the window: SDL reports mouse positions in window points and
/// touches normalised to the window, the engine wants pixels of the 9:16 viewport.
struct ViewGeometry {
    int windowWidth = 540, windowHeight = 960;      // points
    int drawableWidth = 540, drawableHeight = 960;  // pixels (larger on high-DPI screens)
    PixelRect viewport{0, 0, 540, 960};             // pixels of the drawable
};

/// Keeps the pointer state between events: which pointers are held and which SDL finger
/// owns which pointer id. Rules: a press outside the viewport is dropped (and so are that
/// pointer's later moves and its release); moves and releases of a held pointer are clamped
/// to the viewport; hover moves outside it are dropped. Mouse events that SDL synthesises
/// from touches (and touches it synthesises from the mouse) are ignored, so one press is
/// never reported twice. The window is away while it lacks focus or is minimised (or
/// hidden): FocusLost is reported when it goes away and FocusGained when it is focused and
/// shown again, once each however many SDL events say so; going away forgets every held
/// pointer (no release is reported: the engine cancels those touches on FocusLost).
class SdlInputMapper {
  public:
    static constexpr int kMaxFingers = 10;

    void SetGeometry(const ViewGeometry& geometry) { geometry_ = geometry; }
    const ViewGeometry& Geometry() const { return geometry_; }

    /// Appends what `event` means to the game (nothing for events it does not use).
    void Translate(const SDL_Event& event, std::vector<InputEvent>& out);

    /// Viewport pixel position of a window point, unclamped.
    Vec2 FromWindowPoint(float x, float y) const;
    /// Viewport pixel position of a normalised (0..1) touch position, unclamped.
    Vec2 FromTouch(float x, float y) const;

  private:
    struct Finger {
        bool used = false;
        SDL_FingerID id = 0;
        Vec2 last;
    };

    bool Inside(Vec2 p) const;
    Vec2 Clamped(Vec2 p) const;
    void Focus(bool focused, std::vector<InputEvent>& out);
    void Minimised(bool minimised, std::vector<InputEvent>& out);
    void ReportAway(std::vector<InputEvent>& out);
    int FingerSlot(SDL_FingerID id) const;

    ViewGeometry geometry_;
    bool mouseHeld_ = false;
    Vec2 mouseLast_;
    std::array<Finger, kMaxFingers> fingers_{};
    bool focused_ = true;
    bool minimised_ = false;
    bool reportedAway_ = false;
};

}  // namespace engine
