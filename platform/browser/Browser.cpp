// Opens a web page or the store's details page for the game, as the phone's browser would.
#include "platform/browser/Browser.h"

#include <spawn.h>
#include <spdlog/spdlog.h>
#include <sys/wait.h>
#if defined(__EMSCRIPTEN__)
#include <emscripten.h>
#endif

#include <algorithm>
#include <cerrno>
#include <cstring>

extern char** environ;

namespace platform {

namespace {

constexpr size_t MaxUrlLength = 2048;

}  // namespace

Browser::Browser(BrowserSettings settings) : settings_(std::move(settings)) {}

Browser::~Browser() {
    ReapFinished();
}

bool Browser::IsAllowedUrl(const std::string& url) {
    if (url.size() > MaxUrlLength) return false;
    static const char* const schemes[] = {"http://", "https://", "market://"};
    bool schemeOk = std::any_of(std::begin(schemes), std::end(schemes), [&](const char* s) {
        return url.size() > std::strlen(s) && url.compare(0, std::strlen(s), s) == 0;
    });
    if (!schemeOk) return false;
    // Spaces and control characters have no place in an address, and would let a crafted one
    // look like two to whatever reads it next.
    return std::none_of(url.begin(), url.end(), [](char c) {
        auto u = static_cast<unsigned char>(c);
        return u <= 0x20 || u == 0x7f;
    });
}

bool Browser::OpenUrl(const std::string& url) {
    ReapFinished();
    if (!IsAllowedUrl(url)) {
        spdlog::warn("Browser: refused to open '{}'", url.substr(0, 200));
        return false;
    }
    lastUrl_ = url;
    ++openCount_;
    spdlog::info("Browser: open {}", url);
    return !settings_.launchOpener || Launch(url);
}

bool Browser::Launch(const std::string& url) {
#if defined(__EMSCRIPTEN__)
    // In a browser the page opens in a new tab; no program is started.
    EM_ASM({ window.open(UTF8ToString($0), '_blank', 'noopener'); }, url.c_str());
    return true;
#else
    // The address is one argv entry of a directly executed program: no shell ever sees it.
    std::string program = settings_.opener;
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    int err = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
    if (err != 0) {
        spdlog::error("Browser: could not start '{}': {}", program, std::strerror(err));
        return false;
    }
    children_.push_back(pid);
    return true;
#endif
}

void Browser::ReapFinished() {
    std::erase_if(children_, [](pid_t pid) {
        int status = 0;
        pid_t r = waitpid(pid, &status, WNOHANG);
        return r == pid || (r < 0 && errno == ECHILD);
    });
}

}  // namespace platform
