// Checks which addresses the browser opens and how they reach the desktop's opener.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include "engine/core/Log.h"
#include "platform/ScratchDir.h"
#include "platform/browser/Browser.h"

using platform::Browser;
using platform::BrowserSettings;

namespace {

// Passes addresses to Browser and checks its answer, the last address it holds, its open count and
// its log. An address is accepted by an exact lower-case scheme with something after it, and
// refused for blanks, control characters or excessive length. By default an accepted address is
// merely recorded; with launchOpener set, a real child process receives it, and the tests wait for
// that child before reading what it wrote.
TEST(BrowserTest, OnlyWebAndStoreAddressesAreOpened) {
    struct Case {
        std::string url;
        bool opened;
    };
    const Case cases[] = {
        {"https://example.com/privacy-policy", true},
        {"http://example.com/a?b=1&c=2#top", true},
        {"market://details?id=com.example.sizzle", true},
        {"", false},
        {"https://", false},
        {"ftp://example.com/file", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"HTTPS://example.com", false},
        {" https://example.com", false},
        {"https://example.com/a b", false},
        {"https://example.com/\n--help", false},
        {"https://example.com/\x7f", false},
        {"--version", false},
        {"https://example.com/" + std::string(3000, 'a'), false},
    };
    Browser browser;
    engine::LogCapture log;
    int opened = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url.substr(0, 60));
        // A refusal must leave the last accepted address standing, so it is noted before the call.
        std::string before = browser.LastUrl();
        EXPECT_EQ(browser.OpenUrl(c.url), c.opened);
        EXPECT_EQ(browser.LastUrl(), c.opened ? c.url : before);
        opened += c.opened;
    }
    EXPECT_EQ(browser.OpenCount(), opened);
    // Each refusal logs one line: 15 cases with 3 opened leave 12.
    EXPECT_EQ(log.Count("refused to open"), static_cast<int>(std::size(cases) - opened));
}

TEST(BrowserTest, ByDefaultTheAddressIsOnlyRecordedAndNoProgramRuns) {
    Browser browser;
    EXPECT_TRUE(browser.OpenUrl("https://example.com/privacy-policy"));
    EXPECT_EQ(browser.LastUrl(), "https://example.com/privacy-policy");
    int status = 0;
    // With WNOHANG a running child would give 0 and a finished one its process id; -1 with ECHILD
    // means there was never one to wait for.
    EXPECT_EQ(waitpid(-1, &status, WNOHANG), -1);  // this process has no child at all
    EXPECT_EQ(errno, ECHILD);
}

TEST(BrowserTest, TheOpenerGetsTheAddressAsOneUntouchedArgument) {
    platform_test::ScratchDir dir;
    auto opener = dir.path() / "opener.sh";
    // The script writes its argument count and its first argument, one per line, to a file beside
    // itself.
    platform_test::WriteFile(
        opener, "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > \"$(dirname \"$0\")/args\"\n");
    chmod(opener.c_str(), 0755);
    Browser browser({.launchOpener = true, .opener = opener.string()});

    // Everything a shell would act on, were one in the way.
    const std::string url = "https://example.com/?a=1&b=$(touch${IFS}" +
                            (dir.path() / "pwned").string() + ");c=`id`|d>e'f\"g";
    ASSERT_TRUE(browser.OpenUrl(url));
    int status = 0;
    // This wait blocks until the script has ended; without it the args file might be read before
    // it is written.
    ASSERT_GT(waitpid(-1, &status, 0), 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    EXPECT_EQ(platform_test::ReadLines(dir.path() / "args"), (std::vector<std::string>{"1", url}));
    // A shell would have run the touch command in the address and created this file. `${IFS}`
    // stands in for the blank there, because OpenUrl refuses an address with a real one.
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "pwned"));
}

TEST(BrowserTest, AnOpenerThatCannotStartIsReported) {
    engine::LogCapture log;
    Browser browser({.launchOpener = true, .opener = "/nonexistent/sizzle-opener"});
    // The failed start is known before OpenUrl returns, so the caller gets it as the result.
    EXPECT_FALSE(browser.OpenUrl("https://example.com"));
    EXPECT_EQ(log.Count("could not start"), 1);
}

}  // namespace
