// The sizzle executable as a player's machine runs it: start-up, a bot round, the stored state.
#include <array>
#include <fstream>
#include <iterator>
#include <cstdio>
#include <string>

#include <gtest/gtest.h>

#include "support/GameFixture.h"

namespace {

struct Result {
    int status = -1;
    std::string output;
};

Result RunSizzle(const std::string& args) {
    Result r;
    std::string command = std::string(SIZZLE_APP) + " " + args + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return r;
    std::array<char, 4096> buf{};
    while (fgets(buf.data(), buf.size(), pipe)) r.output += buf.data();
    int raw = pclose(pipe);
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return r;
}

}  // namespace

TEST(Executable, HeadlessStartUpReachesTheMenuAndABotRoundIsStored) {
    testing_support::TempDir dir;
    std::string data = "--data-dir '" + dir.path().string() + "'";

    Result start = RunSizzle("--headless --frames 400 --fast --consent 3 " + data);
    EXPECT_EQ(start.status, 0) << start.output;
    EXPECT_NE(start.output.find("Scene loaded: SplashScene"), std::string::npos);
    EXPECT_NE(start.output.find("Scene loaded: 0_MainMenu"), std::string::npos);

    Result round = RunSizzle("--headless --autoplay --rounds 1 --fast --consent 3 " + data);
    ASSERT_EQ(round.status, 0) << round.output.substr(round.output.size() > 3000 ? round.output.size() - 3000 : 0);
    EXPECT_NE(round.output.find("Autoplay finished 1 round(s)"), std::string::npos);

    Result store = RunSizzle("--print-store " + data);
    EXPECT_EQ(store.status, 0);
    EXPECT_NE(store.output.find("PlayerCoins int 300\n"), std::string::npos) << store.output;
    EXPECT_NE(store.output.find("Foods int 1\n"), std::string::npos) << store.output;
    EXPECT_NE(store.output.find("GameFirstTimePlay int 1\n"), std::string::npos) << store.output;
}

TEST(Executable, SetStoresTypedValuesBeforeTheGameStartsAndRejectsMalformedOnes) {
    testing_support::TempDir dir;
    std::string data = "--data-dir '" + dir.path().string() + "'";
    // A tester starts on the third dish with a few other values; each is stored with the
    // type it reads as, and a later value of a key wins.
    Result run = RunSizzle(
        "--headless --frames 30 --fast --consent 3 --set Foods=2 --set BgSprite=-1 --set Speed=2.5 "
        "--set Name=Chef=Bo --set Shout=12abc --set Empty= --set Foods=3 " + data);
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("Stored Foods = 2 (int)"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("Stored Speed = 2.5 (float)"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("Stored Name = Chef=Bo (string)"), std::string::npos) << run.output;

    Result store = RunSizzle("--print-store " + data);
    for (const char* line : {"Foods int 3\n", "BgSprite int -1\n", "Speed float 2.5\n", "Name string Chef=Bo\n",
                             "Shout string 12abc\n", "Empty string \n"})
        EXPECT_NE(store.output.find(line), std::string::npos) << line << "in\n" << store.output;

    for (const char* bad : {"Foods", "=2", ""}) {
        Result r = RunSizzle(std::string("--headless --frames 1 --fast --set '") + bad + "' " + data);
        EXPECT_NE(r.status, 0) << bad;
        EXPECT_NE(r.output.find("is not KEY=VALUE"), std::string::npos) << bad << ": " << r.output;
    }
    Result after = RunSizzle("--print-store " + data);
    EXPECT_NE(after.output.find("Foods int 3\n"), std::string::npos) << "a rejected run stored nothing";
}

TEST(Executable, ARoundPlaysThroughWhenNoAdCanShowOrConsentIsRefused) {
    struct Case {
        const char* label;
        const char* simSettings;  // ads-sim.json in the data folder
        const char* flags;
        bool adsAllowed;
    };
    const Case cases[] = {
        {"every full-screen ad fails to open", R"({"showFailRate": 1})", "--consent 3", true},
        {"the player refuses consent", "{}", "--consent refuse", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        testing_support::TempDir dir;
        std::ofstream(dir.path() / "ads-sim.json") << c.simSettings;
        std::string data = "--data-dir '" + dir.path().string() + "'";
        Result round = RunSizzle(std::string("--headless --autoplay --rounds 1 --fast ") + c.flags + " " + data);
        ASSERT_EQ(round.status, 0) << round.output.substr(round.output.size() > 3000 ? round.output.size() - 3000 : 0);
        Result store = RunSizzle("--print-store " + data);
        EXPECT_NE(store.output.find("PlayerCoins int 300\n"), std::string::npos) << store.output;

        std::ifstream logFile(dir.path() / "sizzle.log");
        std::string log((std::istreambuf_iterator<char>(logFile)), std::istreambuf_iterator<char>());
        EXPECT_EQ(log.find("load requested") != std::string::npos, c.adsAllowed) << "ad requests in the log";
        EXPECT_EQ(log.find("initialisation requested") != std::string::npos, c.adsAllowed);
    }
}
