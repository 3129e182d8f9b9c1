// While a device opens, what the C libraries print to standard error stays off the terminal, and nothing after it does.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/backend_sdl/QuietStderr.h"

namespace engine {
namespace {

/// Standard error sent to a file for the test's length (the "terminal"), restored after.
class StderrToFile {
public:
    StderrToFile() : path_(std::filesystem::temp_directory_path() / ("sizzle-stderr-" + std::to_string(getpid()))) {
        std::fflush(stderr);
        saved_ = dup(STDERR_FILENO);
        int fd = open(path_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(fd, STDERR_FILENO);
        close(fd);
    }
    ~StderrToFile() {
        Restore();
        std::filesystem::remove(path_);
    }
    void Restore() {
        if (saved_ < 0) return;
        std::fflush(stderr);
        dup2(saved_, STDERR_FILENO);
        close(saved_);
        saved_ = -1;
    }
    std::string Written() {
        Restore();
        std::ifstream in(path_);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

private:
    std::filesystem::path path_;
    int saved_ = -1;
};

TEST(QuietStderr, ALibrarysNotesAreDroppedAndTheGamesOwnLineAfterwardsIsNot) {
    StderrToFile terminal;
    {
        QuietStderr quiet;
        std::fprintf(stderr, "XDG_RUNTIME_DIR is invalid or not set\n");  // through the C stream
        const char raw[] = "ALSA lib confmisc.c: cannot find card '0'\n";
        ASSERT_GT(write(STDERR_FILENO, raw, sizeof raw - 1), 0);  // straight to the descriptor
    }
    std::fprintf(stderr, "sound is off\n");
    EXPECT_EQ(terminal.Written(), "sound is off\n");
}

}  // namespace
}  // namespace engine
