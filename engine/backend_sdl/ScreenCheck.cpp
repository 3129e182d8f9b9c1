// Tells a video driver that shows windows on a screen from one SDL falls back to without any.
#include "engine/backend_sdl/ScreenCheck.h"

#include <SDL.h>

#include <array>
#include <cstdlib>

namespace engine {

namespace {

std::string Env(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

}  // namespace

bool DriverShowsWindows(std::string_view driver) {
    constexpr std::array<std::string_view, 5> kNoScreen = {"offscreen", "dummy", "evdev", "KMSDRM", "KMSDRM_LEGACY"};
    if (driver.empty()) return false;
    for (std::string_view none : kNoScreen)
        if (driver == none) return false;
    return true;
}

bool VideoDriverChosen() {
    // SDL reads the variable through its hint of the same name.
    const char* chosen = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    return chosen && *chosen;
}

bool DisplayNamed() {
    return !Env("DISPLAY").empty() || !Env("WAYLAND_DISPLAY").empty();
}

std::string NamedDisplay() {
    const std::string x = Env("DISPLAY"), wayland = Env("WAYLAND_DISPLAY");
    return !x.empty() ? x : !wayland.empty() ? wayland : "?";
}

std::string NoDisplayLine() {
    const std::string x = Env("DISPLAY"), wayland = Env("WAYLAND_DISPLAY");
    if (x.empty() && wayland.empty()) return "no display: DISPLAY and WAYLAND_DISPLAY are unset";
    if (wayland.empty()) return "cannot open display " + x;
    if (x.empty()) return "cannot open Wayland display " + wayland;
    return "cannot open display " + x + " nor Wayland display " + wayland;
}

}  // namespace engine
