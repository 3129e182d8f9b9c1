// A store that exists but cannot be read at launch is never written over; the game's changes go on top once it can.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "StoreTestSupport.h"
#include "engine/store/SettingsStore.h"

namespace {

namespace fs = std::filesystem;
using engine::SettingsStore;
using namespace storetest;

const std::set<std::string, std::less<>> kCounting = {"PlayerCoins"};

// A player's real progress, as an earlier launch saved it.
void SaveProgress(const fs::path& file) {
    SettingsStore store(file, kCounting);
    store.SetInt("PlayerCoins", 4421);
    store.SetInt("GameFirstTimePlay", 1);
    store.SetInt("Foods", 3);
    store.SetInt("BgSprite", 2);
    store.SetString("LastClaimTime", "2026-12-29T08:00:00.0000000+01:00");
    store.SetInt("PurchasedHat", 1);
    ASSERT_TRUE(store.Save());
}

// What another program opening the file with the sqlite3 shell would see (playing back a
// crash's journal as any open does), or -1.
int StoredCoins(const fs::path& file) {
    sqlite3* db = nullptr;
    int coins = -1;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT ivalue FROM kv WHERE key = 'PlayerCoins'", -1, &s, nullptr) == SQLITE_OK &&
            sqlite3_step(s) == SQLITE_ROW) {
            coins = sqlite3_column_int(s, 0);
        }
        sqlite3_finalize(s);
    }
    sqlite3_close(db);
    return coins;
}

// Leaves `file` as a crash in the middle of a Save leaves it: some changed pages already in
// the file, and beside it the journal that undoes them, which the next open must play back.
void LeaveHotJournal(const fs::path& file) {
    const fs::path journal = file.string() + "-journal";
    const fs::path crashed = file.string() + ".crashed";
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    // A tiny page cache makes SQLite write changed pages into the file before the commit.
    ASSERT_EQ(sqlite3_exec(db,
                           "PRAGMA cache_size = 2; BEGIN; "
                           "UPDATE kv SET ivalue = 1 WHERE key = 'PlayerCoins'; "
                           "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 200) "
                           "INSERT INTO kv(key, type, svalue) SELECT 'Filler' || i, 3, hex(zeroblob(600)) FROM n",
                           nullptr, nullptr, nullptr),
              SQLITE_OK)
        << sqlite3_errmsg(db);
    ASSERT_TRUE(fs::exists(journal));
    // Copies taken mid-transaction are what a power cut would have left on the disk.
    fs::copy_file(file, crashed, fs::copy_options::overwrite_existing);
    fs::copy_file(journal, crashed.string() + "-journal", fs::copy_options::overwrite_existing);
    sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    fs::rename(crashed, file);
    fs::rename(crashed.string() + "-journal", journal);
}

/// A reason the file cannot be opened at launch that is not damage, and its end.
struct Cause {
    const char* name;
    /// False when this machine cannot show the cause.
    std::function<bool(const fs::path& file)> start;
    std::function<void(const fs::path& file)> end;
};

std::vector<Cause> Causes(sqlite3*& other, std::optional<ObeyFileModes>& obey) {
    return {
        {"another program holds the file's lock",
         [&](const fs::path& file) {
             return sqlite3_open(file.c_str(), &other) == SQLITE_OK &&
                    sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr) == SQLITE_OK;
         },
         [&](const fs::path&) {
             sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
             sqlite3_close(other);
             other = nullptr;
         }},
        {"a crash's journal cannot be played back while the folder is read-only",
         [&](const fs::path& file) {
             LeaveHotJournal(file);
             obey.emplace();
             fs::permissions(file.parent_path(), fs::perms::owner_read | fs::perms::owner_exec);
             return !CanCreateIn(file.parent_path());
         },
         [&](const fs::path& file) {
             fs::permissions(file.parent_path(), fs::perms::owner_all);
             obey.reset();
         }},
        {"the journal's path is taken by a folder",
         [](const fs::path& file) { return fs::create_directory(file.string() + "-journal"); },
         [](const fs::path& file) { fs::remove(file.string() + "-journal"); }},
    };
}

// For each cause: saves the player's progress in a fresh folder, makes the file unreadable by
// the cause and runs `body`, which must end the cause. A cause this machine cannot show is a
// test failure.
void ForEachCause(const std::function<void(const Cause& cause, const fs::path& file)>& body) {
    sqlite3* other = nullptr;
    std::optional<ObeyFileModes> obey;
    for (const Cause& cause : Causes(other, obey)) {
        SCOPED_TRACE(cause.name);
        TempFolder temp;
        const fs::path file = temp.Path() / "store.db";
        SaveProgress(file);
        if (!cause.start(file)) {
            cause.end(file);
            ADD_FAILURE() << "could not set up the cause on this machine";
            continue;
        }
        body(cause, file);
    }
}

TEST(SettingsStoreUnreadable, ProgressIsKeptAndTheChangesSinceLaunchGoOnTopOnceItCanBeRead) {
    ForEachCause([](const Cause& cause, const fs::path& file) {
        {
            engine::LogCapture log;
            SettingsStore store(file, kCounting);
            // No ASSERT while the cause is on: it must always be ended below.
            EXPECT_EQ(store.GetInt("PlayerCoins"), 0) << "the game starts from defaults";
            EXPECT_NE(store.SaveProblem().find("not being saved"), std::string::npos) << store.SaveProblem();
            const std::vector<std::string> problems = log.LinesAtOrAbove(spdlog::level::warn);
            EXPECT_EQ(problems.size(), 1u);
            for (const std::string& line : problems) {
                EXPECT_NE(line.find("not being saved"), std::string::npos) << line;
                EXPECT_NE(line.find(file.string()), std::string::npos) << line;
            }

            // The game plays on: it thinks this is a first launch, a round pays 100, a hat is
            // bought for 50 and the background changed.
            store.SetInt("GameFirstTimePlay", 1);
            store.SetInt("PlayerCoins", 200);
            store.SetInt("PlayerCoins", store.GetInt("PlayerCoins") + 100);
            store.SetInt("PlayerCoins", store.GetInt("PlayerCoins") - 50);
            store.SetInt("PurchasedCap", 1);
            store.SetInt("BgSprite", 4);
            EXPECT_FALSE(store.Save()) << "a store it could not read is not written";
            EXPECT_FALSE(store.SaveProblem().empty());

            cause.end(file);
            EXPECT_EQ(StoredCoins(file), 4421) << "the file was not written over";
            EXPECT_TRUE(store.Save());
            EXPECT_TRUE(store.SaveProblem().empty());
            EXPECT_EQ(store.GetInt("PlayerCoins"), 4421 + 250) << "coins of this launch are added";
            EXPECT_EQ(store.GetInt("Foods"), 3) << "what the file holds comes back";
        }
        engine::LogCapture log;
        const SettingsStore reopened(file, kCounting);
        EXPECT_TRUE(log.LinesAtOrAbove(spdlog::level::warn).empty());
        EXPECT_EQ(reopened.GetInt("PlayerCoins"), 4421 + 250);
        EXPECT_EQ(reopened.GetInt("Foods"), 3);
        EXPECT_EQ(reopened.GetInt("PurchasedHat"), 1);
        EXPECT_EQ(reopened.GetInt("PurchasedCap"), 1);
        EXPECT_EQ(reopened.GetInt("BgSprite"), 4) << "a changed key that does not count takes the newer value";
        EXPECT_EQ(reopened.GetString("LastClaimTime"), "2026-12-29T08:00:00.0000000+01:00");
        EXPECT_FALSE(reopened.HasKey("Filler1")) << "the crash's half-made changes were rolled back";
    });
}

TEST(SettingsStoreUnreadable, QuittingWhileItCannotBeReadLeavesTheFileAsItWas) {
    ForEachCause([](const Cause& cause, const fs::path& file) {
        {
            engine::LogCapture log;
            SettingsStore store(file, kCounting);
            store.SetInt("PlayerCoins", 200);
            store.SetInt("Foods", 0);
        }  // the store saves once more as it closes
        cause.end(file);
        const SettingsStore reopened(file, kCounting);
        EXPECT_EQ(reopened.GetInt("PlayerCoins"), 4421);
        EXPECT_EQ(reopened.GetInt("Foods"), 3);
    });
}

TEST(SettingsStoreUnreadable, CoinsHeldWithinTheIntRangeWhenAddedToTheStoredBalance) {
    sqlite3* other = nullptr;
    std::optional<ObeyFileModes> obey;
    const Cause lock = Causes(other, obey)[0];
    TempFolder temp;
    const fs::path file = temp.Path() / "store.db";
    {
        SettingsStore store(file);
        store.SetInt("PlayerCoins", 2'147'000'000);
        ASSERT_TRUE(store.Save());
    }
    ASSERT_TRUE(lock.start(file));
    {
        engine::LogCapture log;
        SettingsStore store(file, kCounting);
        store.SetInt("PlayerCoins", 900'000);
        lock.end(file);
        EXPECT_TRUE(store.Save());
        EXPECT_EQ(store.GetInt("PlayerCoins"), 2'147'483'647);
    }
}

}  // namespace
