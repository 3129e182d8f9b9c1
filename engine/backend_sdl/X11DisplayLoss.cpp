// Ends the game with its progress saved when the X server it draws on goes away.
#include "engine/backend_sdl/X11DisplayLoss.h"

#if !defined(__EMSCRIPTEN__)

#include <X11/Xlib.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <exception>
#include <string>
#include <utility>

#include <spdlog/spdlog.h>

namespace engine {

namespace {

std::function<void()> onLost;
int exitStatus = 1;
XIOErrorHandler previous = nullptr;
bool installed = false;
volatile std::sig_atomic_t handling = 0;

[[noreturn]] void End() {
    if (auto logger = spdlog::default_logger()) logger->flush();
    std::fflush(nullptr);
    // Not exit(): the libraries' exit handlers would talk to the dead connection again.
    _exit(exitStatus);
}

int OnIoError(Display* display) {
    if (handling) End();
    handling = 1;
    const std::string name = display && DisplayString(display) ? DisplayString(display) : "?";
    spdlog::error("The display {} went away; saving the game and stopping", name);
    if (onLost) {
        try {
            onLost();
        } catch (const std::exception& e) {
            spdlog::error("Saving after the display went away failed: {}", e.what());
        } catch (...) {
            spdlog::error("Saving after the display went away failed");
        }
    }
    End();
}

}  // namespace

void WatchX11DisplayLoss(std::function<void()> hook, int status) {
    onLost = std::move(hook);
    exitStatus = status;
    if (installed) return;
    previous = XSetIOErrorHandler(&OnIoError);
    installed = true;
}

void StopWatchingX11DisplayLoss() {
    if (!installed) return;
    XSetIOErrorHandler(previous);
    installed = false;
    onLost = nullptr;
}

}  // namespace engine

#else

namespace engine {

void WatchX11DisplayLoss(std::function<void()>, int) {}
void StopWatchingX11DisplayLoss() {}

}  // namespace engine

#endif
