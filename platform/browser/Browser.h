// Opens a web page or the store's details page for the game, as the phone's browser would.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace platform {

struct BrowserSettings {
    /// Hand accepted addresses to `opener` (the desktop's URL opener). Off by default: the
    /// address is then only recorded and logged.
    bool launchOpener = false;
    /// Program run as `opener <address>`, found on PATH; never run through a shell.
    std::string opener = "xdg-open";
};

/// Records every address the game opens. Only "http://", "https://" and "market://" addresses
/// without spaces or control characters are accepted; anything else is refused with a warning.
class Browser {
public:
    explicit Browser(BrowserSettings settings = {});
    /// Reaps openers that have finished; one still running is left to the system.
    ~Browser();
    Browser(const Browser&) = delete;
    Browser& operator=(const Browser&) = delete;

    /// Opens `url`; false when it is refused or the opener could not be started.
    bool OpenUrl(const std::string& url);

    /// The last accepted address; empty before the first.
    const std::string& LastUrl() const { return lastUrl_; }
    /// How many addresses were accepted.
    int OpenCount() const { return openCount_; }

    /// Whether `url` is one this browser accepts.
    static bool IsAllowedUrl(const std::string& url);

private:
    bool Launch(const std::string& url);
    void ReapFinished();

    BrowserSettings settings_;
    std::string lastUrl_;
    int openCount_ = 0;
    std::vector<pid_t> children_;
};

}  // namespace platform
