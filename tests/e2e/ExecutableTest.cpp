// The sizzle executable as a player's machine runs it: start-up, a bot round, the stored state.
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "game/Scripts/1_LIveScreen/WheelPrizes.h"
#include "support/GameFixture.h"

namespace {

// Runs the built game as a separate process through the shell and judges it from outside: by exit
// status, printed output and the files left in its data folder. StartSizzle opens a pipe to the
// process and Finish drains it into a Result; RunSizzle does both in one go. Tests start from an
// empty temporary folder, put in what the case needs, play, then start the executable again with
// --print-store to read what was saved. State passes between runs only through that folder, so
// runs that belong together share one --data-dir, and their order matters.
struct Result {
    // Stays -1 when the pipe never opened or the shell did not exit normally, so a check for 0 or
    // for one of the game's own codes fails in both cases.
    int status = -1;
    std::string output;
};

/// A run of the executable that was started and not yet waited for; `env` (arguments of
/// env(1), such as "-u DISPLAY") changes its environment.
FILE* StartSizzle(const std::string& args, const std::string& env = "") {
    // The text goes through a shell, so callers put single quotes around paths inside `args`.
    // `env` lands right before the executable and may therefore end in a wrapper command: "-u
    // DISPLAY timeout -k 2 20" runs the game under timeout. Error output is merged in, since popen
    // reads standard output alone.
    std::string command = (env.empty() ? "" : "env " + env + " ") + std::string(SIZZLE_APP) + " " + args + " 2>&1";
    return popen(command.c_str(), "r");
}

// Blocks until the process closes its output. Everything is read before pclose: closing earlier
// could break the pipe under a process that is still writing. A line longer than the buffer
// arrives in pieces and is joined again.
Result Finish(FILE* pipe) {
    Result r;
    if (!pipe) return r;
    std::array<char, 4096> buf{};
    while (fgets(buf.data(), buf.size(), pipe)) r.output += buf.data();
    int raw = pclose(pipe);
    // WEXITSTATUS means something only after a normal exit, hence the WIFEXITED test first.
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return r;
}

Result RunSizzle(const std::string& args) { return Finish(StartSizzle(args)); }

}  // namespace

// Three runs on one folder: the first creates the store, the second plays a round on top of it,
// the third prints the result.
TEST(Executable, HeadlessStartUpReachesTheMenuAndABotRoundIsStored) {
    testing_support::TempDir dir;
    std::string data = "--data-dir '" + dir.path().string() + "'";

    Result start = RunSizzle("--headless --frames 400 --fast --consent 3 " + data);
    EXPECT_EQ(start.status, 0) << start.output;
    EXPECT_NE(start.output.find("Scene loaded: SplashScene"), std::string::npos);
    EXPECT_NE(start.output.find("Scene loaded: 0_MainMenu"), std::string::npos);

    Result round = RunSizzle("--headless --autoplay --rounds 1 --fast --consent 3 " + data);
    // On failure only the last 3000 characters are shown. The size test matters because the
    // subtraction is unsigned: 2000 - 3000 would wrap to a huge position and substr would throw.
    ASSERT_EQ(round.status, 0) << round.output.substr(round.output.size() > 3000 ? round.output.size() - 3000 : 0);
    EXPECT_NE(round.output.find("Autoplay finished 1 round(s)"), std::string::npos);

    Result store = RunSizzle("--print-store " + data);
    EXPECT_EQ(store.status, 0);
    // 200 start coins, 100 for the round and 50 for the first burger make 350. The newline in the
    // searched text pins the end of the number, so 3500 would not match.
    EXPECT_NE(store.output.find("PlayerCoins int 350\n"), std::string::npos) << store.output;
    EXPECT_NE(store.output.find("Foods int 1\n"), std::string::npos) << store.output;
    EXPECT_NE(store.output.find("GameFirstTimePlay int 1\n"), std::string::npos) << store.output;
}

// Day 1 adds 100 to the 200 start coins, which gives the 300 checked below, and moves the stored
// day on to 2.
TEST(Executable, TheBotToldToClaimTakesDayOneThroughTheClaimButtonAndTheStoreKeepsTheClaim) {
    testing_support::TempDir dir;
    std::string data = "--data-dir '" + dir.path().string() + "'";
    // Long enough for the menu's popup, the claim and the walk to the live screen; too
    // short for a round, so the balance holds only the start coins and day 1.
    Result run = RunSizzle("--headless --autoplay --claim-daily-reward --frames 900 --fast --consent 3 " + data);
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("Claimed reward for day 1"), std::string::npos) << run.output;

    Result store = RunSizzle("--print-store " + data);
    EXPECT_NE(store.output.find("PlayerCoins int 300\n"), std::string::npos) << store.output;
    EXPECT_NE(store.output.find("CurrentRewardDay int 2\n"), std::string::npos) << store.output;
    const std::string key = "LastClaimTime string ";
    const size_t at = store.output.find(key);
    ASSERT_NE(at, std::string::npos) << store.output;
    const size_t from = at + key.size();
    // Cuts out the text between the key and the end of its line. Only the shape of the stored time
    // is checked, as its value depends on when the test runs.
    EXPECT_TRUE(testing_support::HasRoundTripShape(store.output.substr(from, store.output.find('\n', from) - from)))
        << store.output;
}

// Covers how --set splits and types its argument: the first '=' ends the key, so Name becomes
// "Chef=Bo", and a value must be a number as a whole, so "12abc" stays a string instead of
// becoming 12.
TEST(Executable, SetStoresTypedValuesBeforeTheGameStartsAndRejectsMalformedOnes) {
    testing_support::TempDir dir;
    std::string data = "--data-dir '" + dir.path().string() + "'";
    // A tester starts on the third dish with a few other values; each is stored with the
    // type it reads as, and a later value of a key wins.
    Result run = RunSizzle(
        "--headless --frames 30 --fast --consent 3 --set Foods=2 --set BgSprite=-1 --set Speed=2.5 "
        "--set Name=Chef=Bo --set Shout=12abc --set Empty= --set Foods=3 " + data);
    ASSERT_EQ(run.status, 0) << run.output;
    // Foods is given twice, and the first value is still reported as stored. The store printed
    // below holds the 3, so the arguments are applied in order.
    EXPECT_NE(run.output.find("Stored Foods = 2 (int)"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("Stored Speed = 2.5 (float)"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("Stored Name = Chef=Bo (string)"), std::string::npos) << run.output;

    Result store = RunSizzle("--print-store " + data);
    for (const char* line : {"Foods int 3\n", "BgSprite int -1\n", "Speed float 2.5\n", "Name string Chef=Bo\n",
                             "Shout string 12abc\n", "Empty string \n"})
        EXPECT_NE(store.output.find(line), std::string::npos) << line << "in\n" << store.output;

    // No '=', no key, and nothing at all. The single quotes in the command keep the last one as an
    // empty argument; without them the shell would drop it and --set would take the next word.
    for (const char* bad : {"Foods", "=2", ""}) {
        Result r = RunSizzle(std::string("--headless --frames 1 --fast --set '") + bad + "' " + data);
        EXPECT_NE(r.status, 0) << bad;
        EXPECT_NE(r.output.find("is not KEY=VALUE"), std::string::npos) << bad << ": " << r.output;
    }
    Result after = RunSizzle("--print-store " + data);
    // The 3 from the accepted run must still be there, since the rejected runs used the same
    // folder.
    EXPECT_NE(after.output.find("Foods int 3\n"), std::string::npos) << "a rejected run stored nothing";
}

// Ads are no condition for progress: with every show failing, or with none requested, the round
// must pay the same 350 coins as an ordinary one.
TEST(Executable, ARoundPlaysThroughWhenNoAdCanShowOrConsentIsRefused) {
    struct Case {
        const char* label;
        const char* simSettings;  // ads-sim.json in the data folder
        const char* flags;
        // Whether the log must contain ad requests. Ads that fail to open are still requested;
        // after a refusal there must be no request at all.
        bool adsAllowed;
    };
    const Case cases[] = {
        {"every full-screen ad fails to open", R"({"showFailRate": 1})", "--consent 3", true},
        {"the player refuses consent", "{}", "--consent refuse", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        testing_support::TempDir dir;
        // The temporary stream closes at the end of this statement, so the settings are completely
        // written before the game starts.
        std::ofstream(dir.path() / "ads-sim.json") << c.simSettings;
        std::string data = "--data-dir '" + dir.path().string() + "'";
        Result round = RunSizzle(std::string("--headless --autoplay --rounds 1 --fast ") + c.flags + " " + data);
        ASSERT_EQ(round.status, 0) << round.output.substr(round.output.size() > 3000 ? round.output.size() - 3000 : 0);
        Result store = RunSizzle("--print-store " + data);
        EXPECT_NE(store.output.find("PlayerCoins int 350\n"), std::string::npos) << store.output;

        std::ifstream logFile(dir.path() / "sizzle.log");
        // The extra parentheses around the first iterator make this a variable; without them it
        // would declare a function.
        std::string log((std::istreambuf_iterator<char>(logFile)), std::istreambuf_iterator<char>());
        // Compares two truth values, so it checks both ways: the text must be present when ads are
        // allowed and absent when they are not.
        EXPECT_EQ(log.find("load requested") != std::string::npos, c.adsAllowed) << "ad requests in the log";
        EXPECT_EQ(log.find("initialisation requested") != std::string::npos, c.adsAllowed);
    }
}

namespace {

/// Something in place of one of the JSON files the game reads from its data folder.
struct Intruder {
    const char* name;
    // Gets the full path of the JSON file and creates something else there; the folder above it
    // must already exist.
    std::function<void(const std::filesystem::path& file)> make;
};

// Each entry upsets a plain "open and read to the end" differently: a folder cannot be read as a
// file, opening a pipe for reading waits for a writer, and the two devices never end, one giving
// zeros and the other noise.
const Intruder kIntruders[] = {
    {"Folder", [](const std::filesystem::path& f) { std::filesystem::create_directories(f / "inside"); }},
    {"NamedPipe", [](const std::filesystem::path& f) { mkfifo(f.c_str(), 0600); }},
    {"DevZero", [](const std::filesystem::path& f) { std::filesystem::create_symlink("/dev/zero", f); }},
    {"DevUrandom", [](const std::filesystem::path& f) { std::filesystem::create_symlink("/dev/urandom", f); }},
};

struct SpecialFileCase {
    std::string name;
    std::function<std::string(const std::filesystem::path& dataDir)> setUp;  ///< extra arguments
};

// googletest finds this by argument type and prints the case's name in messages, instead of the
// raw bytes of the struct.
void PrintTo(const SpecialFileCase& c, std::ostream* os) { *os << c.name; }

// Two files times four intruders, plus two devices passed straight to --remote-config, make ten
// cases.
std::vector<SpecialFileCase> SpecialFileCases() {
    std::vector<SpecialFileCase> cases;
    for (const char* json : {"ads-sim.json", "remote-config.json"}) {
        for (const Intruder& intruder : kIntruders) {
            // Gives names such as "AdsSimAsFolder". googletest accepts only letters, digits and
            // underscores here and needs each name to be unique, so the file name itself, with its
            // '-' and '.', cannot be used.
            std::string name = std::string(json[0] == 'a' ? "AdsSim" : "RemoteConfig") + "As" + intruder.name;
            // The maker is copied into the closure, while `json` is kept as a pointer, which is
            // enough because it points to a string literal that lives as long as the program.
            cases.push_back({name, [json, make = intruder.make](const std::filesystem::path& dataDir) {
                                 make(dataDir / json);
                                 return std::string();
                             }});
        }
    }
    for (const char* device : {"/dev/zero", "/dev/urandom"}) {
        // Character 5 is the first one after "/dev/", 'z' or 'u', and tells the two devices apart.
        cases.push_back({std::string("RemoteConfigOption") + (device[5] == 'z' ? "DevZero" : "DevUrandom"),
                         [device](const std::filesystem::path&) { return std::string("--remote-config ") + device; }});
    }
    return cases;
}

class SpecialFiles : public ::testing::TestWithParam<SpecialFileCase> {};

// 400 frames take about a second; `timeout` ends a run that hangs (status 124), so a start-up
// that waits on a pipe fails here instead of holding up the suite.
TEST_P(SpecialFiles, TheGameReachesTheMenuAndExitsNormally) {
    testing_support::TempDir dir;
    // Must come before the game starts: it puts the intruder in the folder as well as returning
    // the extra arguments.
    const std::string extra = GetParam().setUp(dir.path());
    const std::string command = "--headless --frames 400 --fast --consent 3 --data-dir '" + dir.path().string() + "' " + extra;
    // timeout asks the game to stop after 10 seconds and kills it 2 seconds later if it is still
    // there, so even a run stuck in a read comes to an end.
    Result run = Finish(popen(("timeout -k 2 10 " + std::string(SIZZLE_APP) + " " + command + " 2>&1").c_str(), "r"));
    EXPECT_EQ(run.status, 0) << run.output.substr(run.output.size() > 3000 ? run.output.size() - 3000 : 0);
    EXPECT_NE(run.output.find("Scene loaded: 0_MainMenu"), std::string::npos);
    // The C++ runtime prints this when an exception leaves the program uncaught.
    EXPECT_EQ(run.output.find("terminate called"), std::string::npos) << run.output;
}

INSTANTIATE_TEST_SUITE_P(InPlaceOfTheJsonFiles, SpecialFiles, ::testing::ValuesIn(SpecialFileCases()),
                         [](const auto& info) { return info.param.name; });

}  // namespace

TEST(Executable, ASecondCopyOnTheSameFolderDoesNotStartAndTheFirstKeepsItsProgress) {
    testing_support::TempDir dir;
    {
        // The inner scope closes this store before the game opens the same file. The balance of
        // 4421 is unlike the 200 of a fresh install, so a store that was reset would show.
        engine::SettingsStore earlier(dir.path() / "store.db");
        earlier.SetInt("PlayerCoins", 4421);
        earlier.SetInt("GameFirstTimePlay", 1);
        earlier.SetInt("Foods", 3);
        ASSERT_TRUE(earlier.Save());
    }
    const std::string data = "--data-dir '" + dir.path().string() + "'";
    // The first copy runs at real speed for a few seconds; the second starts meanwhile.
    FILE* first = StartSizzle("--headless --frames 480 --consent 3 " + data);
    ASSERT_NE(first, nullptr);
    const auto lockFile = dir.path() / "sizzle.lock";
    // Waits up to 5 seconds (500 times 10 ms) for the first copy to hold the folder. The file can
    // exist before anything is written to it, hence the size test, and exists() comes first
    // because file_size throws on a missing file.
    for (int i = 0; i < 500 && !(std::filesystem::exists(lockFile) && std::filesystem::file_size(lockFile) > 0); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));

    // Has to run before Finish(first), which returns only once the first copy has ended; the other
    // way round, the two would never overlap.
    Result second = RunSizzle("--headless --frames 100 --fast --consent 3 " + data);
    Result firstRun = Finish(first);
    EXPECT_EQ(second.status, 3) << second.output;
    EXPECT_NE(second.output.find("Sizzle is already running"), std::string::npos) << second.output;
    EXPECT_EQ(second.output.find("Scene loaded"), std::string::npos) << "the second copy does not start";
    EXPECT_EQ(firstRun.status, 0) << firstRun.output;
    EXPECT_NE(firstRun.output.find("Scene loaded: 0_MainMenu"), std::string::npos);

    std::ifstream logFile(dir.path() / "sizzle.log");
    const std::string log((std::istreambuf_iterator<char>(logFile)), std::istreambuf_iterator<char>());
    EXPECT_NE(log.find("Scene loaded: 0_MainMenu"), std::string::npos) << "the first copy's log is kept";
    // Both messages in one file show that the second start added to the log instead of replacing
    // it.
    EXPECT_NE(log.find("Sizzle is already running"), std::string::npos) << "and says a second copy was refused";

    Result store = RunSizzle("--print-store " + data);
    EXPECT_NE(store.output.find("PlayerCoins int 4421\n"), std::string::npos) << store.output;
    EXPECT_NE(store.output.find("Foods int 3\n"), std::string::npos) << store.output;
}

TEST(Executable, TheBotAnswersTheConsentFormAndClosesAnAppOpenAdThatWaitsForItsCloseButton) {
    // A first launch where consent is required and asked of whoever plays; every full-screen
    // ad stays until its close button. Half a minute in, the app goes away for a second.
    testing_support::TempDir dir;
    std::ofstream(dir.path() / "ads-sim.json") << R"({"adSeconds": 0})";
    std::string data = "--data-dir '" + dir.path().string() + "'";
    Result round = RunSizzle("--headless --autoplay --rounds 1 --fast --consent 2 --pause-at 30 --resume-after 1 " + data);
    ASSERT_EQ(round.status, 0) << round.output.substr(round.output.size() > 3000 ? round.output.size() - 3000 : 0);
    EXPECT_NE(round.output.find("The player accepted the consent form"), std::string::npos);
    EXPECT_NE(round.output.find("Autoplay finished 1 round(s)"), std::string::npos) << "never stuck behind an ad";
    EXPECT_NE(round.output.find("Showing app open ad."), std::string::npos) << "the return was greeted";
    EXPECT_NE(round.output.find("App open ad full screen content closed."), std::string::npos) << "and closed by the bot";
    Result store = RunSizzle("--print-store " + data);
    EXPECT_NE(store.output.find("PlayerCoins int 350\n"), std::string::npos) << store.output;

    // Uses the same --consent 2 that brought up the form in the first run, so its absence here
    // comes from the stored answer.
    Result again = RunSizzle("--headless --frames 300 --fast --consent 2 " + data);
    EXPECT_EQ(again.output.find("waits for the player's answer"), std::string::npos) << "the answer was kept";
    EXPECT_NE(again.output.find("Scene loaded: 0_MainMenu"), std::string::npos);
}

TEST(Executable, TheBotSpinsTheWheelAndBuysADressBeforeItsRoundAndTheStoreShowsIt) {
    testing_support::TempDir dir;
    std::string data = "--data-dir '" + dir.path().string() + "'";
    for (const char* wheel : {"eased", "curve"}) {
        SCOPED_TRACE(wheel);
        // Each wheel needs a fresh install: on the folder of the pass before, the dress would
        // already be bought and the coins would carry over.
        std::filesystem::remove_all(dir.path());
        std::filesystem::create_directories(dir.path());
        Result round = RunSizzle(std::string("--headless --autoplay --rounds 1 --fast --consent 3 --bot-spin-wheel "
                                             "--bot-buy UnlockedDressBtn2 --wheel ") + wheel + " " + data);
        ASSERT_EQ(round.status, 0) << round.output.substr(round.output.size() > 3000 ? round.output.size() - 3000 : 0);
        EXPECT_NE(round.output.find("Autoplay finished 1 round(s)"), std::string::npos);

        Result store = RunSizzle("--print-store " + data);
        EXPECT_NE(store.output.find("UnlockedDressBtn2 int 1\n"), std::string::npos) << store.output;
        // 200 to start, a wheel prize, 150 for the dress, 100 for the burger round.
        bool oneOfThePrizes = false;
        // The wheel may stop on any prize, so a balance that fits one of the listed prizes is
        // accepted.
        for (int prize : sizzle::kWheelPrizes)
            oneOfThePrizes = oneOfThePrizes ||
                             store.output.find("PlayerCoins int " + std::to_string(150 + prize) + "\n") != std::string::npos;
        EXPECT_TRUE(oneOfThePrizes) << store.output;
    }
}

TEST(Executable, PlayWithoutADisplaySaysSoInOneLineAndHowToPlayHeadless) {
    // The play script beside this source tree; it must stop before installing or building.
    std::string script = std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "scripts/play";
    Result run = Finish(popen(("env -u DISPLAY -u WAYLAND_DISPLAY bash '" + script + "' 2>&1").c_str(), "r"));
    EXPECT_NE(run.status, 0);
    EXPECT_EQ(std::count(run.output.begin(), run.output.end(), '\n'), 1) << run.output;
    EXPECT_NE(run.output.find("no display"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("--headless"), std::string::npos) << run.output;
}

namespace {

/// A private X server (Xvfb) on a display number it picks itself; killed at the end.
class PrivateXServer {
  public:
    // Leaves Display() empty when the pipe, the fork or Xvfb itself fails, so callers check that
    // before using it.
    PrivateXServer() {
        int fds[2];
        if (pipe(fds) != 0) return;
        pid_ = fork();
        // The child keeps the pipe's write end open across exec and passes its number to Xvfb,
        // which reports the chosen display through it.
        if (pid_ == 0) {
            close(fds[0]);
            const std::string fd = std::to_string(fds[1]);
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-nolisten", "tcp", "-screen", "0", "640x1136x24",
                   static_cast<char*>(nullptr));
            // Reached only when exec fails. _exit leaves without running the exit handlers or
            // flushing the output buffers that the child copied from the test process.
            _exit(127);
        }
        // The parent has to give up its own write end; otherwise the read below would never see
        // the end of the pipe if Xvfb died, and the test would hang.
        close(fds[1]);
        // Xvfb writes its display number once it takes connections.
        std::string number;
        char c = 0;
        while (pid_ > 0 && read(fds[0], &c, 1) == 1 && c != '\n') number += c;
        close(fds[0]);
        if (!number.empty()) display_ = ":" + number;
    }
    ~PrivateXServer() { Kill(); }
    const std::string& Display() const { return display_; }
    /// As a crash would: at once, without a word to its clients.
    void Kill() {
        // Makes a second call harmless, such as the destructor's after an explicit Kill. It also
        // keeps -1 away from kill(), where it means every process the user may signal.
        if (pid_ <= 0) return;
        kill(pid_, SIGKILL);
        // Collects the dead child, so no zombie remains and the server is really gone when Kill
        // returns.
        waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }

  private:
    pid_t pid_ = -1;
    std::string display_;
};

// A file that does not exist yet reads as an empty string, which lets a caller poll a log before
// the game has created it.
std::string ReadWhole(const std::filesystem::path& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

// Each case ends with exit status 4 and a single line of output, then starts headless on the same
// folder to show that the lock was released.
TEST(Executable, AWindowedStartWithoutADisplaySaysWhichInOneLineStopsAndLeavesTheFolderFree) {
    struct Case {
        const char* env;
        const char* line;
    };
    // Display 9999 has no server. SDL would fall back to its offscreen driver and play on
    // unseen, holding the data folder.
    const Case cases[] = {
        {"-u DISPLAY -u WAYLAND_DISPLAY", "no display: DISPLAY and WAYLAND_DISPLAY are unset"},
        {"-u WAYLAND_DISPLAY DISPLAY=:9999", "cannot open display :9999"},
        {"-u DISPLAY WAYLAND_DISPLAY=sizzle-no-such-wayland", "cannot open Wayland display sizzle-no-such-wayland"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.env);
        testing_support::TempDir dir;
        const std::string data = "--data-dir '" + dir.path().string() + "'";
        // The tests' own dummy driver is not the player's choice here; `timeout` ends a run
        // that plays on unseen (status 124). A session bus address that leads nowhere keeps
        // libdbus from trying to start one through the display, a failed try whose buffer it
        // leaks (which the sanitizer build would report).
        Result run = Finish(StartSizzle("--consent 3 " + data,
                                        std::string("-u SDL_VIDEODRIVER ") + c.env +
                                            " SDL_AUDIODRIVER=dummy DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent"
                                            " timeout -k 2 20"));
        // A game that played on unseen would be ended by timeout and give 124 instead.
        EXPECT_EQ(run.status, 4) << run.output;
        EXPECT_EQ(std::count(run.output.begin(), run.output.end(), '\n'), 1) << run.output;
        EXPECT_NE(run.output.find(c.line), std::string::npos) << run.output;
        EXPECT_NE(run.output.find("--headless"), std::string::npos) << run.output;
        EXPECT_EQ(run.output.find("XDG_RUNTIME_DIR"), std::string::npos) << run.output;

        Result next = RunSizzle("--headless --frames 30 --fast --consent 3 " + data);
        EXPECT_EQ(next.status, 0) << "the next start is no second copy: " << next.output;
        EXPECT_EQ(next.output.find("already running"), std::string::npos) << next.output;
    }
}

// Here the display is lost in mid-game, which has its own exit status, 5, apart from the 4 of a
// display that never opened.
TEST(Executable, TheDisplayGoingAwayEndsTheGameAsAQuitWithItsProgressSaved) {
    if (std::system("command -v Xvfb >/dev/null 2>&1") != 0) GTEST_SKIP() << "no Xvfb to kill";
    PrivateXServer x;
    ASSERT_FALSE(x.Display().empty()) << "Xvfb did not start";
    testing_support::TempDir dir;
    const std::string data = "--data-dir '" + dir.path().string() + "'";
    FILE* game = StartSizzle("--consent 3 --set PlayerCoins=4321 --set GameFirstTimePlay=1 " + data,
                             "-u SDL_VIDEODRIVER -u WAYLAND_DISPLAY DISPLAY=" + x.Display() +
                                 " SDL_AUDIODRIVER=dummy timeout -k 2 60");
    ASSERT_NE(game, nullptr);
    // The menu's daily reward has started (its reminders' channel is registered): a quit
    // now schedules the reward's reminder, which only a quit does.
    const auto log = dir.path() / "sizzle.log";
    bool menu = false;
    // Polls for up to 30 seconds (3000 times 10 ms), well inside the 60 that timeout grants the
    // game.
    for (int i = 0; i < 3000 && !menu; ++i) {
        menu = ReadWhole(log).find("channel 'reward_channel' registered") != std::string::npos;
        if (!menu) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // The server is killed and the game collected before `menu` is asserted, so that a failed wait
    // does not leave the game running with its pipe open.
    x.Kill();
    Result run = Finish(game);
    ASSERT_TRUE(menu) << run.output;
    EXPECT_EQ(run.status, 5) << run.output;
    EXPECT_NE(run.output.find("The display " + x.Display() + " went away"), std::string::npos) << run.output;
    // Xlib's default handler for a lost connection prints this text and exits the process at once,
    // which would skip the saving checked below.
    EXPECT_EQ(run.output.find("X connection to"), std::string::npos) << "not Xlib's own exit: " << run.output;

    Result store = RunSizzle("--print-store " + data);
    EXPECT_NE(store.output.find("PlayerCoins int 4321\n"), std::string::npos) << store.output;
    // Only a quit schedules the reminder, so this entry shows that the whole quit path ran; the
    // coins alone could have been saved at start-up.
    EXPECT_NE(store.output.find("IsNotificationScheduled int 1\n"), std::string::npos)
        << "the quit's reminder is stored: " << store.output;
    EXPECT_NE(ReadWhole(dir.path() / "notifications.json").find("Your Daily Reward is Ready!"), std::string::npos);

    Result next = RunSizzle("--headless --frames 30 --fast --consent 3 " + data);
    EXPECT_EQ(next.status, 0) << "the lock went with the process: " << next.output;
}
