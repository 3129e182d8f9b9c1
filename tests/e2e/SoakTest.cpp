// Many bot rounds in one run: memory and the counts of live objects, routines and tweens must not creep up.
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "engine/audio/AudioSystem.h"
#include "engine/routine/RoutineScheduler.h"
#include "platform/analytics/AnalyticsSdk.h"
#include "engine/tween/Tween.h"
#include "game/Bot/BotPlayer.h"
#include "game/Scripts/DishCatalogue.h"
#include "support/MealFixture.h"

using namespace engine;
using namespace sizzle;

namespace {

/// Resident memory of this process in bytes (0 where /proc is not there).
size_t ResidentBytes() {
    std::ifstream statm("/proc/self/statm");
    size_t pages = 0, resident = 0;
    if (!(statm >> pages >> resident)) return 0;
    return resident * static_cast<size_t>(sysconf(_SC_PAGESIZE));
}

/// Bytes the allocator has handed out and not had back (0 where glibc's figures are not there).
size_t HeapInUse() {
#if defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 33))
    struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
#else
    return 0;
#endif
}

/// Rounds to play: SIZZLE_SOAK_ROUNDS, two rotations when unset (CI); `scripts/soak` asks
/// for hundreds. Memory after the first rotation is compared with the end, so at least two.
int SoakRounds() {
    const char* env = std::getenv("SIZZLE_SOAK_ROUNDS");
    int n = env ? std::atoi(env) : 0;
    return std::max(n, 2 * DishCount());
}

struct Census {
    size_t objects = 0, behaviours = 0, routines = 0;
    int tweens = 0;
};

class SoakTest : public testing_support::MealFixture {
protected:
    Census Count() {
        return {engine().AllObjects(true).size(), engine().LiveBehaviourCount(), engine().routines().Count(),
                Tween::ActiveCount()};
    }
};

}  // namespace

TEST_F(SoakTest, RoundAfterRoundLeavesNothingBehind) {
    const int rounds = SoakRounds();
    Boot();
    BotPlayer bot(engine());
    std::vector<Census> atStart;  // one per round, a fixed time into its live screen
    // Resident memory at the end of each rotation; the first rotation visits every
    // station once and so loads every picture and sound the game has.
    std::vector<size_t> memoryAfterRotation;
    std::vector<size_t> heapAfterRotation;
    std::vector<size_t> madeAfterRotation;  // pictures and clips made by then
    int framesOnLive = -1;
    // The rounds follow the rotation (burger, pizza, tanghulu candy, malatang, juice, and
    // again), so every station is visited once per five rounds.
    const int frameLimit = rounds * 200 * 60;
    for (int frame = 0; frame < frameLimit && bot.RoundsPlayed() < rounds; ++frame) {
        int before = bot.RoundsPlayed();
        bot.Step();
        session->Frame(1.0f / 60);
        if (bot.RoundsPlayed() != before) {
            // The fixture keeps every log line for its checks (the music controller traces
            // each frame); that is the test's memory, not the game's, so it goes each round.
            log.Clear();
            if (bot.RoundsPlayed() % DishCount() == 0) {
                memoryAfterRotation.push_back(ResidentBytes());
                heapAfterRotation.push_back(HeapInUse());
                madeAfterRotation.push_back(engine().resources().MadeCount());
            }
        }

        // The census is taken half a second into each round's live screen, before the bot
        // can press anything there (the make button shows after 5 s).
        if (Scene() == "1_LiveScreen") {
            if (++framesOnLive == 30) atStart.push_back(Count());
        } else {
            framesOnLive = -1;
        }
    }
    ASSERT_EQ(bot.RoundsPlayed(), rounds) << "bot stopped at: " << bot.Doing() << " in " << Scene();
    const size_t memoryAtEnd = ResidentBytes(), heapAtEnd = HeapInUse();
    ASSERT_GE(atStart.size(), static_cast<size_t>(rounds)) << "one census per round";

    ASSERT_FALSE(memoryAfterRotation.empty());
    const size_t memoryAfterFirst = memoryAfterRotation.front(), heapAfterFirst = heapAfterRotation.front();
    auto growth = [](size_t from, size_t to) {
        return from ? 100.0 * (static_cast<double>(to) - static_cast<double>(from)) / static_cast<double>(from) : 0.0;
    };
    std::printf("soak: %d rounds (%d rotations); resident memory after the first rotation %.1f MiB, at the end "
                "%.1f MiB (%+.1f %%)\n",
                rounds, rounds / DishCount(), memoryAfterFirst / 1048576.0, memoryAtEnd / 1048576.0,
                growth(memoryAfterFirst, memoryAtEnd));
    // The sanitizer's allocator keeps its own books, so glibc's figures read nothing there.
    if (heapAfterFirst > 0)
        std::printf("soak: heap in use after the first rotation %.1f MiB, at the end %.1f MiB (%+.1f %%)\n",
                    heapAfterFirst / 1048576.0, heapAtEnd / 1048576.0, growth(heapAfterFirst, heapAtEnd));
    for (size_t i = 0; i < memoryAfterRotation.size(); ++i)
        std::printf("soak: after rotation %zu resident memory %.1f MiB, heap in use %.1f MiB, %zu pictures and clips "
                    "made\n",
                    i + 1, memoryAfterRotation[i] / 1048576.0, heapAfterRotation[i] / 1048576.0, madeAfterRotation[i]);
    for (size_t i = 0; i < atStart.size(); ++i)
        if (i < 6 || i + 5 >= atStart.size())
            std::printf("soak: round %zu starts with %zu objects, %zu behaviours, %zu routines, %d tweens\n", i + 1,
                        atStart[i].objects, atStart[i].behaviours, atStart[i].routines, atStart[i].tweens);

    // Both are recent histories that tests read, each bounded; the figures show how much
    // of them a long run holds.
    std::printf("soak: %zu sound plays and %zu analytics events are held in memory at the end\n",
                engine().audio().Played().size(), session->analytics().Events().size());
    ASSERT_GT(memoryAfterFirst, 0u);
#if defined(__SANITIZE_ADDRESS__)
    // Under AddressSanitizer resident memory holds its quarantine of freed blocks (up to
    // 256 MiB) and says nothing of the game; its leak checker and the counts below watch
    // for what stays behind instead.
    std::printf("soak: resident memory not bounded under AddressSanitizer\n");
#else
    EXPECT_LE(memoryAtEnd, memoryAfterFirst + memoryAfterFirst / 10) << "resident memory grew by over 10 %";
    // What the game still holds, whatever the allocator keeps of what it gave back: a
    // real leak shows here even when resident memory hides it in pages already there.
    if (heapAfterFirst > 0) {
        EXPECT_LE(heapAtEnd, heapAfterFirst + heapAfterFirst / 10) << "heap in use grew by over 10 %";
    }
#endif

    // Round 1 is the first visit (services and caches are made then); from round 2 on
    // every round starts on the same live screen with the same things alive.
    // Every later round, whichever dish it brings, is held to round 2's counts.
    const Census& second = atStart[1];
    for (size_t i = 2; i < atStart.size(); ++i) {
        SCOPED_TRACE("round " + std::to_string(i + 1));
        const Census& later = atStart[i];
        EXPECT_LE(later.objects, second.objects) << "objects left behind by earlier rounds";
        EXPECT_LE(later.behaviours, second.behaviours) << "behaviours left behind by earlier rounds";
        EXPECT_LE(later.routines, second.routines) << "routines left running by earlier rounds";
        EXPECT_LE(later.tweens, second.tweens) << "tweens left running by earlier rounds";
        if (later.objects > second.objects || later.routines > second.routines) break;  // one report is enough
    }
}
