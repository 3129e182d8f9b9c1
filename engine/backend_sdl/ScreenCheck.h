// Tells a video driver that shows windows on a screen from one SDL falls back to without any.
#pragma once

#include <string>
#include <string_view>

namespace engine {

/// True when SDL's video driver `driver` (as SDL_GetCurrentVideoDriver names it) shows
/// windows where a player sees them. False for the drivers SDL falls back to when no window
/// system answers: "offscreen" and "dummy" (no screen at all), "evdev" (input only) and
/// "KMSDRM" (the console's whole screen, which a desktop game does not take by surprise).
bool DriverShowsWindows(std::string_view driver);

/// True when the player named SDL's video driver (SDL_VIDEODRIVER): that choice is theirs
/// and is used as it is, a driver without a screen included.
bool VideoDriverChosen();

/// True when DISPLAY or WAYLAND_DISPLAY names a display to open.
bool DisplayNamed();

/// The display the window system is asked for: DISPLAY, else WAYLAND_DISPLAY; "?" for none.
std::string NamedDisplay();

/// One line saying which display could not be had, from DISPLAY and WAYLAND_DISPLAY:
/// "no display: DISPLAY and WAYLAND_DISPLAY are unset", "cannot open display :5",
/// "cannot open display :5 nor Wayland display wayland-0", "cannot open Wayland display wayland-0".
std::string NoDisplayLine();

}  // namespace engine
