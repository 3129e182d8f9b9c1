// The device's calendar clock, injectable so that tests choose the date.
#pragma once

#include <chrono>
#include <functional>

namespace platform {

/// Returns the current wall-clock time. Services that stamp or schedule by date take one of
/// these; the default reads the system clock.
using WallClock = std::function<std::chrono::system_clock::time_point()>;

/// The real clock of the machine.
inline WallClock SystemWallClock() {
    return [] { return std::chrono::system_clock::now(); };
}

}  // namespace platform
