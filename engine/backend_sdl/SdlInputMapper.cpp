// Turns SDL's mouse, touch, key and window events into the engine's pointer stream.
#include "engine/backend_sdl/SdlInputMapper.h"

#include <spdlog/spdlog.h>

namespace engine {

namespace {

InputEvent Pointer(InputEvent::Kind kind, int id, Vec2 p) {
    return InputEvent{.kind = kind, .pointerId = id, .position = p};
}

InputEvent Plain(InputEvent::Kind kind) {
    return InputEvent{.kind = kind};
}

}  // namespace

Vec2 SdlInputMapper::FromWindowPoint(float x, float y) const {
    const auto& g = geometry_;
    const float sx = g.windowWidth > 0 ? static_cast<float>(g.drawableWidth) / g.windowWidth : 1;
    const float sy = g.windowHeight > 0 ? static_cast<float>(g.drawableHeight) / g.windowHeight : 1;
    return {x * sx - g.viewport.x, y * sy - g.viewport.y};
}

Vec2 SdlInputMapper::FromTouch(float x, float y) const {
    const auto& g = geometry_;
    return {x * g.drawableWidth - g.viewport.x, y * g.drawableHeight - g.viewport.y};
}

bool SdlInputMapper::Inside(Vec2 p) const {
    return p.x >= 0 && p.y >= 0 && p.x < geometry_.viewport.w && p.y < geometry_.viewport.h;
}

Vec2 SdlInputMapper::Clamped(Vec2 p) const {
    const float maxX = std::max(0.0f, geometry_.viewport.w - 1.0f);
    const float maxY = std::max(0.0f, geometry_.viewport.h - 1.0f);
    return {std::clamp(p.x, 0.0f, maxX), std::clamp(p.y, 0.0f, maxY)};
}

int SdlInputMapper::FingerSlot(SDL_FingerID id) const {
    for (int i = 0; i < kMaxFingers; ++i) {
        if (fingers_[i].used && fingers_[i].id == id) return i;
    }
    return -1;
}

void SdlInputMapper::Focus(bool focused, std::vector<InputEvent>& out) {
    focused_ = focused;
    ReportAway(out);
}

void SdlInputMapper::Minimised(bool minimised, std::vector<InputEvent>& out) {
    minimised_ = minimised;
    ReportAway(out);
}

void SdlInputMapper::ReportAway(std::vector<InputEvent>& out) {
    // Minimising usually also takes the focus, and restoring may or may not give it back
    // first: the game hears one change of the combined state, not one per SDL event.
    const bool away = !focused_ || minimised_;
    if (away == reportedAway_) return;
    reportedAway_ = away;
    if (away) {
        // A lift that happens while another app has the screen never reaches us, and the
        // ones that do come back belong to touches the game no longer follows: the held
        // pointers are forgotten here, and the engine cancels their touches when it hears
        // FocusLost (a cancel, not a release: nothing is dropped or swiped by leaving).
        mouseHeld_ = false;
        for (Finger& f : fingers_) f.used = false;
    }
    out.push_back(Plain(away ? InputEvent::Kind::FocusLost : InputEvent::Kind::FocusGained));
}

void SdlInputMapper::Translate(const SDL_Event& e, std::vector<InputEvent>& out) {
    using Kind = InputEvent::Kind;
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN: {
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return;
            const Vec2 p =
                FromWindowPoint(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
            if (!Inside(p) || mouseHeld_) return;
            mouseHeld_ = true;
            mouseLast_ = p;
            out.push_back(Pointer(Kind::PointerDown, 0, p));
            return;
        }
        case SDL_MOUSEMOTION: {
            if (e.motion.which == SDL_TOUCH_MOUSEID) return;
            const Vec2 p =
                FromWindowPoint(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
            if (mouseHeld_) {
                mouseLast_ = Clamped(p);
                out.push_back(Pointer(Kind::PointerMove, 0, mouseLast_));
            } else if (Inside(p)) {
                out.push_back(Pointer(Kind::PointerMove, 0, p));
            }
            return;
        }
        case SDL_MOUSEBUTTONUP: {
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return;
            if (!mouseHeld_) return;
            mouseHeld_ = false;
            mouseLast_ = Clamped(
                FromWindowPoint(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
            out.push_back(Pointer(Kind::PointerUp, 0, mouseLast_));
            return;
        }
        case SDL_FINGERDOWN: {
            if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) return;  // the mouse, already reported
            const Vec2 p = FromTouch(e.tfinger.x, e.tfinger.y);
            if (!Inside(p) || FingerSlot(e.tfinger.fingerId) >= 0) return;
            for (int i = 0; i < kMaxFingers; ++i) {
                if (fingers_[i].used) continue;
                fingers_[i] = {.used = true, .id = e.tfinger.fingerId, .last = p};
                out.push_back(Pointer(Kind::PointerDown, i, p));
                return;
            }
            spdlog::debug("SdlInputMapper: more than {} fingers down; extra finger ignored",
                          kMaxFingers);
            return;
        }
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const int slot = FingerSlot(e.tfinger.fingerId);
            if (slot < 0) return;
            Finger& f = fingers_[slot];
            f.last = Clamped(FromTouch(e.tfinger.x, e.tfinger.y));
            const bool up = e.type == SDL_FINGERUP;
            if (up) f.used = false;
            out.push_back(Pointer(up ? Kind::PointerUp : Kind::PointerMove, slot, f.last));
            return;
        }
        case SDL_KEYDOWN: {
            if (e.key.repeat) return;
            const SDL_Scancode sc = e.key.keysym.scancode;
            const SDL_Keycode sym = e.key.keysym.sym;
            if (sc == SDL_SCANCODE_ESCAPE || sc == SDL_SCANCODE_AC_BACK || sym == SDLK_AC_BACK) {
                out.push_back(Plain(Kind::Back));
            } else if (sc == SDL_SCANCODE_F12) {
                out.push_back(Plain(Kind::Screenshot));
            }
            return;
        }
        case SDL_QUIT:
            out.push_back(Plain(Kind::Quit));
            return;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_CLOSE:
                    out.push_back(Plain(Kind::Quit));
                    return;
#ifndef __EMSCRIPTEN__
                // In a browser the canvas loses and gains the keyboard's focus as the page is
                // touched or a tab's address bar is used, while the player stays in the game:
                // there only the page being hidden or shown (below) takes the game away.
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    Focus(false, out);
                    return;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    Focus(true, out);
                    return;
#endif
                case SDL_WINDOWEVENT_MINIMIZED:
                case SDL_WINDOWEVENT_HIDDEN:
                    Minimised(true, out);
                    return;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_MAXIMIZED:
                case SDL_WINDOWEVENT_SHOWN:
                    Minimised(false, out);
                    return;
                default:
                    return;
            }
        case SDL_APP_WILLENTERBACKGROUND:
            Focus(false, out);
            return;
        case SDL_APP_DIDENTERFOREGROUND:
            Focus(true, out);
            return;
        default:
            return;
    }
}

}  // namespace engine
