// A damaged or foreign store file is kept aside, logged once, and the game starts from defaults.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <algorithm>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "StoreTestSupport.h"
#include "engine/store/SettingsStore.h"

namespace {

namespace fs = std::filesystem;
using engine::SettingsStore;
using namespace storetest;

// Sets the header's write version past what SQLite writes, as a newer file format would (or
// one bad byte): SQLite then reads the file but refuses every write to it.
void MarkReadOnlyFormat(const fs::path& file) {
    // Byte 18 of an SQLite header is the write version, for which 1 and 2 are the known values.
    // The file must already hold a header, since the index is not checked.
    std::string bytes = ReadBytes(file);
    bytes[18] = 3;
    WriteBytes(file, bytes);
}

// The fixed seed gives the same bytes on every run, so a failing case can be repeated.
std::string RandomBytes(size_t count, unsigned seed) {
    std::mt19937 rng(seed);
    std::string bytes(count, '\0');
    for (char& b : bytes) b = static_cast<char>(rng() & 0xff);
    return bytes;
}

// A real store big enough to span many pages.
void WriteFullStore(const fs::path& file) {
    // 300 values of 200 bytes make some 60,000 bytes, about fifteen pages of 4096. The store goes
    // out of scope on return, before a caller edits the file's bytes.
    SettingsStore store(file);
    for (int i = 0; i < 300; ++i) {
        store.SetString("Key" + std::to_string(i),
                        std::string(200, static_cast<char>('a' + i % 26)));
    }
    ASSERT_TRUE(store.Save());
}

void RunSql(const fs::path& file, const char* sql) {
    // sqlite3_open creates a missing file, so the cases below can build a database from nothing.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

// Opens a store on the damaged `file` and checks what the player and the log see.
void ExpectMovedAsideAndStartedAnew(const fs::path& file, bool obeyFileModes = false) {
    const bool isFolder = fs::is_directory(file);
    // A pipe or a device is never read: that would wait or go on for ever.
    const bool isFile = fs::is_regular_file(file);
    // symlink_status looks at the link itself, while the two checks above follow it: the link to
    // /dev/zero is neither folder nor file there, and its kind is "symlink". All of this is taken
    // before the store opens, because opening moves the file away.
    const fs::file_type kind = fs::symlink_status(file).type();
    const std::string original = isFile ? ReadBytes(file) : "";
    {
        // Lives only as long as this block, so the checks on the moved file further down run
        // without it.
        std::optional<ObeyFileModes> obey;
        if (obeyFileModes) obey.emplace();
        // Declared before the store, so that warnings logged while it opens are caught.
        engine::LogCapture log;
        SettingsStore store(file);
        EXPECT_TRUE(store.All().empty());
        EXPECT_EQ(store.GetInt("PlayerCoins"), 0);
        // The second argument is the value for a missing key, so a 1 here shows that nothing was
        // read from the damaged file.
        EXPECT_EQ(store.GetInt("CurrentRewardDay", 1), 1);
        const std::vector<std::string> problems = log.LinesAtOrAbove(spdlog::level::warn);
        ASSERT_EQ(problems.size(), 1u);
        EXPECT_NE(problems[0].find("damaged"), std::string::npos) << problems[0];
        EXPECT_NE(problems[0].find(file.string()), std::string::npos) << problems[0];
        EXPECT_EQ(problems[0].find('\n'), std::string::npos) << "one line: " << problems[0];

        store.SetInt("PlayerCoins", 200);
        EXPECT_TRUE(store.Save());
    }

    const std::vector<fs::path> aside = MovedAside(file);
    ASSERT_EQ(aside.size(), 1u);
    if (isFolder) {
        EXPECT_TRUE(fs::is_directory(aside[0] / "inside"));
    } else if (!isFile) {
        EXPECT_EQ(fs::symlink_status(aside[0]).type(), kind) << "the same thing, moved aside";
    } else {
        EXPECT_EQ(ReadBytes(aside[0]), original) << "the old file is kept as it was";
    }

    // The second open must be silent: the file now in place is sound, and the damage was already
    // reported once.
    engine::LogCapture log;
    const SettingsStore reopened(file);
    EXPECT_EQ(reopened.GetInt("PlayerCoins"), 200);
    EXPECT_TRUE(log.LinesAtOrAbove(spdlog::level::warn).empty());
}

struct DamageCase {
    const char* name;
    void (*make)(const fs::path& file);
};

// Each make function starts from a path where nothing exists yet and leaves the damaged thing
// there.
const DamageCase damageCases[] = {
    {"random bytes", [](const fs::path& f) { WriteBytes(f, RandomBytes(8192, 7)); }},
    {"a text file", [](const fs::path& f) { WriteBytes(f, "PlayerCoins=500\nFoods=2\n"); }},
    {"a database header then garbage",
     [](const fs::path& f) {
         // The explicit length of 16 keeps the zero byte that ends the header string. With 8176
         // more bytes the file is 8192 long, two pages of 4096.
         WriteBytes(f, std::string("SQLite format 3\0", 16) + RandomBytes(8176, 8));
     }},
    {"a truncated store",
     [](const fs::path& f) {
         WriteFullStore(f);
         fs::resize_file(f, fs::file_size(f) / 2);
     }},
    {"a store with a page scribbled over",
     [](const fs::path& f) {
         WriteFullStore(f);
         std::string bytes = ReadBytes(f);
         const std::string junk = RandomBytes(4096, 9);
         // Dividing and multiplying by 4096 rounds the middle down to a page start: for 94208
         // bytes the half is 47104, which becomes 45056. The junk then covers one whole page
         // instead of parts of two.
         bytes.replace(bytes.size() / 2 / 4096 * 4096, junk.size(), junk);
         WriteBytes(f, bytes);
     }},
    {"a store with its keys out of order",
     [](const fs::path& f) {
         WriteFullStore(f);
         std::string bytes = ReadBytes(f);
         // The new key is as long as the old one, so no offset in the page shifts and only the
         // sort order is broken.
         bytes.replace(bytes.find("Key150"), 6, "zzz150");
         WriteBytes(f, bytes);
     }},
    {"a store from a newer format",
     [](const fs::path& f) {
         WriteFullStore(f);
         std::string bytes = ReadBytes(f);
         bytes.replace(44, 4, "\xff\xff\xff\xff");  // schema format number
         WriteBytes(f, bytes);
     }},
    {"an empty database whose header allows reading only",
     [](const fs::path& f) {
         RunSql(f, "PRAGMA user_version = 1");
         MarkReadOnlyFormat(f);
     }},
    {"another program's database",
     [](const fs::path& f) {
         RunSql(f,
                "CREATE TABLE scores(name TEXT, points INTEGER); "
                "INSERT INTO scores VALUES('ana', 12)");
     }},
    {"a kv table with other columns",
     [](const fs::path& f) {
         // The table name and the key match the store's, but the 500 must not be taken over: the
         // check expects 0 coins.
         RunSql(f,
                "CREATE TABLE kv(key TEXT PRIMARY KEY, value TEXT) WITHOUT ROWID; "
                "INSERT INTO kv VALUES('PlayerCoins', '500')");
     }},
    {"our table plus a trigger",
     [](const fs::path& f) {
         // The rows can still be read, but the trigger aborts every insert. The store must start
         // empty here, unlike the read-only format below, whose values are kept.
         WriteFullStore(f);
         RunSql(f,
                "CREATE TRIGGER no_writes BEFORE INSERT ON kv BEGIN "
                "SELECT RAISE(ABORT, 'read only'); END");
     }},
    {"a folder", [](const fs::path& f) { fs::create_directories(f / "inside"); }},
    {"a named pipe", [](const fs::path& f) { ASSERT_EQ(mkfifo(f.c_str(), 0600), 0); }},
    {"a link to /dev/zero", [](const fs::path& f) { fs::create_symlink("/dev/zero", f); }},
};

TEST(SettingsStoreDamage, DamagedFileIsMovedAsideAndTheGameStartsFromDefaults) {
    for (const DamageCase& c : damageCases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        const fs::path file = folder.Path() / "player.db";
        c.make(file);
        ExpectMovedAsideAndStartedAnew(file);
    }
}

TEST(SettingsStoreDamage, UnreadableFileIsMovedAside) {
    TempFolder folder;
    const fs::path file = folder.Path() / "player.db";
    WriteFullStore(file);
    fs::permissions(file, fs::perms::none);
    {
        ObeyFileModes obey;
        // The store was just filled, so an empty result can only mean that the read was refused.
        // If bytes come back, the case cannot be set up and is skipped.
        if (!ReadBytes(file).empty()) GTEST_SKIP() << "file modes are not enforced here";
    }
    ExpectMovedAsideAndStartedAnew(file, true);
}

// SQLite takes an empty file for a new database, so there is nothing to warn about or to move
// aside.
TEST(SettingsStoreDamage, ZeroByteFileIsANewStore) {
    TempFolder folder;
    const fs::path file = folder.Path() / "player.db";
    WriteBytes(file, "");
    engine::LogCapture log;
    {
        SettingsStore store(file);
        EXPECT_TRUE(store.All().empty());
        store.SetInt("PlayerCoins", 200);
        EXPECT_TRUE(store.Save());
    }
    EXPECT_EQ(SettingsStore(file).GetInt("PlayerCoins"), 200);
    EXPECT_TRUE(log.LinesAtOrAbove(spdlog::level::warn).empty());
    EXPECT_TRUE(MovedAside(file).empty());
}

TEST(SettingsStoreDamage, AStoreThatMayOnlyBeReadKeepsItsProgressInANewFile) {
    TempFolder folder;
    const fs::path file = folder.Path() / "player.db";
    {
        SettingsStore store(file);
        store.SetInt("PlayerCoins", 4421);
        store.SetInt("Foods", 3);
        ASSERT_TRUE(store.Save());
    }
    // Done after the block has closed the store, so that no open connection sees the header
    // change.
    MarkReadOnlyFormat(file);
    const std::string original = ReadBytes(file);
    {
        engine::LogCapture log;
        SettingsStore store(file);
        EXPECT_EQ(store.GetInt("PlayerCoins"), 4421);
        EXPECT_EQ(store.GetInt("Foods"), 3);
        EXPECT_TRUE(store.SaveProblem().empty());
        // Only this key changes. Foods is left alone, so finding 3 after the reopen proves that
        // the Save wrote the old values to the new file too.
        store.SetInt("PlayerCoins", 4521);
        EXPECT_TRUE(store.Save());
        EXPECT_TRUE(store.SaveProblem().empty());
        const std::vector<std::string> problems = log.LinesAtOrAbove(spdlog::level::warn);
        // One warning covers both the opening and the Save.
        ASSERT_EQ(problems.size(), 1u);
        EXPECT_NE(problems[0].find("damaged"), std::string::npos) << problems[0];
    }
    const std::vector<fs::path> aside = MovedAside(file);
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(ReadBytes(aside[0]), original) << "the old file is kept as it was";
    engine::LogCapture log;
    const SettingsStore reopened(file);
    EXPECT_EQ(reopened.GetInt("PlayerCoins"), 4521);
    EXPECT_EQ(reopened.GetInt("Foods"), 3) << "a key the Save did not change is kept too";
    EXPECT_TRUE(log.LinesAtOrAbove(spdlog::level::warn).empty());
}

TEST(SettingsStoreDamage, SecondDamageInTheSameSecondGetsItsOwnName) {
    TempFolder folder;
    const fs::path file = folder.Path() / "player.db";
    for (int i = 0; i < 3; ++i) {
        // Overwrites the good store of the round before, so each round damages the same path anew.
        // The rounds normally fall within one second, and a name used twice would lose one of the
        // three texts.
        WriteBytes(file, "not a database " + std::to_string(i));
        SettingsStore store(file);
        store.SetInt("PlayerCoins", i);
        ASSERT_TRUE(store.Save());
    }
    std::vector<std::string> kept;
    for (const fs::path& p : MovedAside(file)) kept.push_back(ReadBytes(p));
    // Sorted because the order in which the moved files are listed does not matter here.
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(kept, (std::vector<std::string>{"not a database 0", "not a database 1",
                                              "not a database 2"}));
}

}  // namespace
