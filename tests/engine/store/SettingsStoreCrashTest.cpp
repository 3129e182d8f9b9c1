// Killed at any moment, mid-Save too, the game never loses a returned Save nor half-applies one.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <random>
#include <string>
#include <thread>

#include "engine/core/Log.h"
#include "StoreTestSupport.h"
#include "engine/store/SettingsStore.h"

namespace {

namespace fs = std::filesystem;
using engine::SettingsStore;
using namespace storetest;

constexpr int keysPerSave = 20;

// Many pages per Save: a 64 KB string fills some sixteen overflow pages, so a commit is many
// writes and a kill can land between them.
std::string Blob(int seq) {
    return std::to_string(seq) + std::string(64000, static_cast<char>('a' + seq % 26));
}

// Saves sequence numbers forever; reports each one through `reportFd` only after its Save
// returned true, as the game would only then consider it safe.
[[noreturn]] void RunWriter(const fs::path& file, int reportFd) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    spdlog::set_level(spdlog::level::off);
    SettingsStore store(file);
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    for (int seq = store.GetInt("Seq") + 1; std::chrono::steady_clock::now() < giveUp; ++seq) {
        store.SetInt("Seq", seq);
        for (int k = 0; k < keysPerSave; ++k) store.SetInt("Key" + std::to_string(k), seq);
        store.SetString("Blob", Blob(seq));
        store.SetFloat("Ratio", static_cast<float>(seq) * 0.25f);
        if (store.Save() && write(reportFd, &seq, sizeof seq) != sizeof seq) break;
    }
    _exit(1);
}

// Starts and kills writers from a small helper process forked before the test has done any
// work. Forking the test process itself gets slow once it has grown (under AddressSanitizer
// its quarantine of freed memory alone reaches 256 MB), since a fork copies the page tables of
// the process it copies, and ending that copy is as slow.
class WriterSpawner {
public:
    WriterSpawner(const fs::path& file, int reportFd) {
        int commands[2] = {-1, -1};
        int answers[2] = {-1, -1};
        if (pipe(commands) != 0 || pipe(answers) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            close(commands[1]);
            close(answers[0]);
            Serve(file, reportFd, commands[0], answers[1]);
        }
        close(commands[0]);
        close(answers[1]);
        commands_ = commands[1];
        answers_ = answers[0];
    }
    ~WriterSpawner() {
        close(commands_);  // the helper ends when its command pipe closes
        close(answers_);
        if (pid_ > 0) waitpid(pid_, nullptr, 0);
    }
    WriterSpawner(const WriterSpawner&) = delete;
    WriterSpawner& operator=(const WriterSpawner&) = delete;

    bool Start() { return Ask('s') == 0; }
    /// Returns once the writer is gone: true when it was running until SIGKILL ended it.
    bool Kill() {
        const int status = Ask('k');
        return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    }

private:
    int Ask(char command) {
        int answer = -1;
        if (pid_ <= 0 || write(commands_, &command, 1) != 1 ||
            read(answers_, &answer, sizeof answer) != sizeof answer) {
            return -1;
        }
        return answer;
    }
    [[noreturn]] static void Serve(const fs::path& file, int reportFd, int in, int out) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        pid_t writer = -1;
        for (char command = 0; read(in, &command, 1) == 1;) {
            int answer = 0;
            if (command == 's') {
                writer = fork();
                if (writer == 0) RunWriter(file, reportFd);
                answer = writer > 0 ? 0 : -1;
            } else {
                kill(writer, SIGKILL);
                waitpid(writer, &answer, 0);
            }
            if (write(out, &answer, sizeof answer) != sizeof answer) break;
        }
        _exit(0);
    }

    pid_t pid_ = -1;
    int commands_ = -1;
    int answers_ = -1;
};

// A kill ends the process, not the machine, so what reached the page cache survives it either
// way; on a memory file system the waits for the disk drop out, the test's pace no longer
// depends on how busy the disk is, and kills land all over the Save code instead of mostly
// inside fsync.
fs::path KillTestBase() {
    const fs::path memory = "/dev/shm";
    std::error_code ec;
    return fs::is_directory(memory, ec) && CanCreateIn(memory) ? memory : fs::temp_directory_path();
}

TEST(SettingsStoreCrash, EverySaveThatReturnedSurvivesSigkill) {
    TempFolder folder(KillTestBase());
    const fs::path file = folder.Path() / "player.db";
    int report[2] = {-1, -1};
    ASSERT_EQ(pipe(report), 0);
    fcntl(report[0], F_SETFL, O_NONBLOCK);

    WriterSpawner writers(file, report[1]);

    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> delayMicros(0, 3000);

    // 250 kills take a few seconds; the deadline only guards a machine so slow that the
    // test would otherwise run on and on (it still needs its 200 kills to pass).
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(40);
    int kills = 0;
    int saved = 0;  // the sequence number in the file, which the next writer continues from
    int savesReturned = 0;
    while (kills < 250 && std::chrono::steady_clock::now() < deadline) {
        ASSERT_TRUE(writers.Start());
        // Every fifth writer is first let through one Save, so that some Saves return and
        // kills also land in later ones, however slow the disk is today.
        if (kills % 5 == 4) {
            pollfd ready{report[0], POLLIN, 0};
            ASSERT_EQ(poll(&ready, 1, 5000), 1) << "the writer saved nothing within 5 s";
        }
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicros(rng)));
        ASSERT_TRUE(writers.Kill()) << "the writer stopped by itself";
        ++kills;

        // Highest number whose Save returned true, as far as anyone was told.
        int known = saved;
        for (int seq = 0; read(report[0], &seq, sizeof seq) == sizeof seq;) {
            known = seq;
            ++savesReturned;
        }

        engine::LogCapture log;
        const SettingsStore store(file);
        const std::vector<std::string> problems = log.LinesAtOrAbove(spdlog::level::warn);
        ASSERT_TRUE(problems.empty()) << "after kill " << kills << ": " << problems[0];
        saved = store.GetInt("Seq");
        ASSERT_GE(saved, known) << "after kill " << kills << " a returned Save was lost";
        // The writer may have been killed after Save returned but before it could report.
        ASSERT_LE(saved, known + 1) << "after kill " << kills;
        for (int k = 0; k < keysPerSave; ++k) {
            ASSERT_EQ(store.GetInt("Key" + std::to_string(k)), saved)
                << "after kill " << kills << " a Save was half applied";
        }
        ASSERT_EQ(store.GetString("Blob"), saved > 0 ? Blob(saved) : "");
        ASSERT_EQ(store.GetFloat("Ratio"), static_cast<float>(saved) * 0.25f);
    }
    close(report[0]);
    close(report[1]);
    EXPECT_GE(kills, 200);
    EXPECT_GE(savesReturned, kills / 5);
    RecordProperty("kills", kills);
    RecordProperty("saves", savesReturned);
    std::printf("%d kills, %d saves returned, %d in the file\n", kills, savesReturned, saved);
}

}  // namespace
