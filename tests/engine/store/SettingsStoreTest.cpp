// The player's saved keys: values, types and order as the game reads them, across restarts.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "StoreTestSupport.h"
#include "engine/store/SettingsStore.h"

namespace {

using engine::SettingsStore;
using engine::LogCapture;
using storetest::TempFolder;

// Writes typed values through a SettingsStore, closes it and reads them back through a second
// store on the same path, so that both the values in memory and the rows on disk are checked. The
// fixture gives each test a temporary folder and a player.db path in it. Inner scopes decide when
// a store closes, which matters because closing also flushes pending changes. LogCapture counts
// the warnings of an open or a Save. The later tests change rows directly through SQLite's C
// interface, then use RawRow to compare the kept copy of a damaged row with what was in the file.
class SettingsStoreTest : public ::testing::Test {
protected:
    // Must stay declared before file, whose initializer calls folder.Path(); members are
    // initialized in declaration order.
    TempFolder folder;
    std::filesystem::path file = folder.Path() / "player.db";
};

TEST_F(SettingsStoreTest, ValuesSurviveARestartWithAndWithoutSave) {
    {
        SettingsStore store(file);
        EXPECT_TRUE(store.All().empty());
        store.SetInt("PlayerCoins", 200);
        store.SetInt("GameFirstTimePlay", 1);
        // 5.625 has an exact binary form, so the plain comparison after the restart needs no
        // tolerance.
        store.SetFloat("CameraSize", 5.625f);
        store.SetString("LastClaimTime", "2024-03-01T10:15:00.0000000+01:00");
        ASSERT_TRUE(store.Save());
        // Not saved explicitly: the store flushes itself when the game closes normally.
        store.SetInt("Foods", 4);
    }
    SettingsStore store(file);
    EXPECT_EQ(store.GetInt("PlayerCoins"), 200);
    EXPECT_EQ(store.GetInt("GameFirstTimePlay"), 1);
    EXPECT_EQ(store.GetFloat("CameraSize"), 5.625f);
    EXPECT_EQ(store.GetString("LastClaimTime"), "2024-03-01T10:15:00.0000000+01:00");
    EXPECT_EQ(store.GetInt("Foods"), 4);
    // This key was never written, so the result is the fallback of 1 and not a stored value.
    EXPECT_EQ(store.GetInt("CurrentRewardDay", 1), 1);
    // Loading rows from the file must not mark them as changes, or every launch would cause a
    // needless write.
    EXPECT_FALSE(store.HasUnsavedChanges());
}

TEST_F(SettingsStoreTest, ExtremeValuesComeBackBitForBit) {
    const std::vector<float> floats = {
        0.0f,
        -0.0f,
        0.1f,
        1.0f / 3.0f,
        std::numeric_limits<float>::denorm_min(),
        std::numeric_limits<float>::max(),
        std::numeric_limits<float>::infinity(),
        -std::numeric_limits<float>::infinity(),
        std::numeric_limits<float>::quiet_NaN(),
        std::bit_cast<float>(0xFFC0'1234u),  // NaN with sign and payload
    };
    const std::vector<int> ints = {0, -1, std::numeric_limits<int>::min(),
                                   std::numeric_limits<int>::max()};
    // The explicit length of 10 keeps the text after the embedded NUL: 3 letters, the NUL and 6
    // more letters. Without it the string would end at "nul".
    const std::vector<std::string> strings = {
        "",
        "Ünïcødé 🍔🍕",
        std::string("nul\0inside", 10),
        "'); DROP TABLE kv; --",
        std::string(200'000, 'z'),
        "\xff\xfe not valid UTF-8",
    };
    {
        SettingsStore store(file);
        for (size_t i = 0; i < floats.size(); ++i) {
            store.SetFloat("f" + std::to_string(i), floats[i]);
        }
        for (size_t i = 0; i < ints.size(); ++i) store.SetInt("i" + std::to_string(i), ints[i]);
        for (size_t i = 0; i < strings.size(); ++i) {
            store.SetString("s" + std::to_string(i), strings[i]);
            // The same bytes as a key, to show keys never become part of the SQL.
            store.SetInt(strings[i], static_cast<int>(i));
        }
        ASSERT_TRUE(store.Save());
    }
    // Started before the reopen, so a warning logged while these odd keys and values load would
    // fail the test.
    LogCapture log;
    SettingsStore store(file);
    EXPECT_TRUE(log.LinesAtOrAbove(spdlog::level::warn).empty());
    for (size_t i = 0; i < floats.size(); ++i) {
        SCOPED_TRACE("float " + std::to_string(i));
        // Compared as bits because a NaN is unequal even to itself, while 0.0f == -0.0f would hide
        // a lost sign. The fallback 42 is not among the stored values, so a missing key cannot
        // pass.
        EXPECT_EQ(std::bit_cast<uint32_t>(store.GetFloat("f" + std::to_string(i), 42.0f)),
                  std::bit_cast<uint32_t>(floats[i]));
    }
    for (size_t i = 0; i < ints.size(); ++i) {
        EXPECT_EQ(store.GetInt("i" + std::to_string(i), 42), ints[i]);
    }
    for (size_t i = 0; i < strings.size(); ++i) {
        SCOPED_TRACE("string " + std::to_string(i));
        // The "absent" fallback tells a stored empty string from a key that was lost.
        EXPECT_EQ(store.GetString("s" + std::to_string(i), "absent"), strings[i]);
        EXPECT_EQ(store.GetInt(strings[i], -1), static_cast<int>(i));
    }
}

TEST_F(SettingsStoreTest, ReadsOfAnotherTypeOrCaseGiveTheFallback) {
    struct Case {
        const char* name;
        // Plain function pointers are enough, since the lambdas in the table capture nothing.
        void (*store)(SettingsStore&);
        bool (*readsFallback)(const SettingsStore&);
    };
    const Case cases[] = {
        {"string read as int", [](SettingsStore& s) { s.SetString("PlayerCoins", "x"); },
         [](const SettingsStore& s) {
             // Two different fallbacks are tried because one alone could match by accident: text
             // wrongly converted to 0 would still pass the check with fallback 0.
             return s.GetInt("PlayerCoins", 0) == 0 && s.GetInt("PlayerCoins", 7) == 7;
         }},
        {"numeric string read as int", [](SettingsStore& s) { s.SetString("PlayerCoins", "500"); },
         [](const SettingsStore& s) { return s.GetInt("PlayerCoins", 3) == 3; }},
        {"int read as float", [](SettingsStore& s) { s.SetInt("CameraSize", 5); },
         [](const SettingsStore& s) { return s.GetFloat("CameraSize", 0.5f) == 0.5f; }},
        {"float read as int", [](SettingsStore& s) { s.SetFloat("Foods", 2.0f); },
         [](const SettingsStore& s) { return s.GetInt("Foods", -1) == -1; }},
        {"int read as string", [](SettingsStore& s) { s.SetInt("LastClaimTime", 1); },
         [](const SettingsStore& s) { return s.GetString("LastClaimTime", "None") == "None"; }},
        {"other case", [](SettingsStore& s) { s.SetInt("Music", 1); },
         [](const SettingsStore& s) {
             return s.GetInt("music", 0) == 0 && s.GetInt("MUSIC", 0) == 0 && !s.HasKey("music");
         }},
        {"retyped key",
         [](SettingsStore& s) {
             s.SetInt("Volume", 1);
             s.SetString("Volume", "on");
         },
         [](const SettingsStore& s) {
             return s.GetInt("Volume", 9) == 9 && s.GetString("Volume") == "on";
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Several cases write the same key, such as PlayerCoins, so each gets its own file to keep
        // one case's rows out of the next.
        const std::filesystem::path caseFile = folder.Path() / (std::string(c.name) + ".db");
        {
            SettingsStore store(caseFile);
            c.store(store);
            // The same check runs on the live store and again on a reopened one, so the type has
            // to survive in the file as well as in memory.
            EXPECT_TRUE(c.readsFallback(store)) << "before saving";
            ASSERT_TRUE(store.Save());
        }
        const SettingsStore reopened(caseFile);
        EXPECT_TRUE(c.readsFallback(reopened)) << "after a restart";
    }
}

TEST_F(SettingsStoreTest, DeletedKeysStayDeletedAfterARestart) {
    {
        SettingsStore store(file);
        store.SetInt("LockBg3", 1);
        store.SetInt("VideoAdBtn3", 1);
        ASSERT_TRUE(store.Save());
        store.DeleteKey("LockBg3");
        // Deleting a key that does not exist must do no harm: the Save below still has to succeed.
        store.DeleteKey("NeverWritten");
        // The delete shows at once in reads, before any Save has carried it to the file.
        EXPECT_FALSE(store.HasKey("LockBg3"));
        EXPECT_EQ(store.GetInt("LockBg3", -1), -1);
        ASSERT_TRUE(store.Save());
        // Deleted and written again before a Save: the write wins.
        store.DeleteKey("VideoAdBtn3");
        // If the pending delete were applied after this write, the key would be gone at the next
        // launch instead of reading 2.
        store.SetInt("VideoAdBtn3", 2);
        ASSERT_TRUE(store.Save());
    }
    SettingsStore store(file);
    EXPECT_FALSE(store.HasKey("LockBg3"));
    EXPECT_EQ(store.GetInt("VideoAdBtn3"), 2);
}

TEST_F(SettingsStoreTest, OnlyRealChangesCountAsUnsaved) {
    SettingsStore store(file);
    EXPECT_FALSE(store.HasUnsavedChanges());
    store.SetInt("Music", 1);
    store.SetFloat("CameraSize", std::numeric_limits<float>::quiet_NaN());
    EXPECT_TRUE(store.HasUnsavedChanges());
    ASSERT_TRUE(store.Save());
    EXPECT_FALSE(store.HasUnsavedChanges());

    // The music controller writes the same switch every frame; that is not a change.
    store.SetInt("Music", 1);
    // A comparison with == would call this a change, as NaN never equals NaN; the store has to
    // compare the bits.
    store.SetFloat("CameraSize", std::numeric_limits<float>::quiet_NaN());
    store.DeleteKey("NeverWritten");
    EXPECT_FALSE(store.HasUnsavedChanges());

    store.SetFloat("CameraSize", -std::numeric_limits<float>::quiet_NaN());  // other bits
    EXPECT_TRUE(store.HasUnsavedChanges());
    ASSERT_TRUE(store.Save());
    store.SetFloat("Zero", 0.0f);
    ASSERT_TRUE(store.Save());
    // The opposite trap: 0.0f == -0.0f is true, yet the sign bit differs, so this has to count as
    // a change.
    store.SetFloat("Zero", -0.0f);
    EXPECT_TRUE(store.HasUnsavedChanges());
    ASSERT_TRUE(store.Save());
    store.SetInt("Music", 1);
    // The SetInt before this repeats the stored value and changes nothing. It is the new type that
    // makes the key unsaved, although the text looks the same.
    store.SetString("Music", "1");
    EXPECT_TRUE(store.HasUnsavedChanges());
}

// The browser copies the file to IndexedDB each time a save wrote it, and only then.
TEST_F(SettingsStoreTest, WritesCountsTheSavesThatReachedTheFile) {
    SettingsStore store(file);
    // With nothing pending, Save reports success without touching the counter.
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(store.Writes(), 0) << "nothing to write";
    store.SetInt("PlayerCoins", 300);
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(store.Writes(), 1);
    store.SetInt("PlayerCoins", 300);
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(store.Writes(), 1) << "the same value again is no write";
    store.DeleteKey("PlayerCoins");
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(store.Writes(), 2);

    // The disk full: the save fails, and nothing counts as written.
    LogCapture log;
    store.SetInt("PlayerCoins", 400);
    {
        storetest::DiskFull full(0);
        // Two keys are now pending, PlayerCoins and this 64 KiB string, against a disk that takes
        // 0 more bytes.
        store.SetString("LastClaimTime", std::string(64 * 1024, 'x'));
        EXPECT_FALSE(store.Save());
    }
    EXPECT_EQ(store.Writes(), 2) << "a failed save wrote nothing";
    ASSERT_TRUE(store.Save());
    // The counter goes from 2 to 3 although two keys were written: it counts saves, not keys.
    EXPECT_EQ(store.Writes(), 3);
}

TEST_F(SettingsStoreTest, AllListsEveryKeySortedWithTypeAndText) {
    SettingsStore store(file);
    store.SetString("LastClaimTime", "2024-03-01");
    store.SetFloat("CameraSize", 0.1f);
    store.SetInt("PlayerCoins", -35);
    store.SetInt("juiceIndicationShake", 1);  // lower case sorts after upper case
    store.SetFloat("Inf", std::numeric_limits<float>::infinity());
    store.SetFloat("Third", 1.0f / 3.0f);
    store.SetString("", "empty key");
    ASSERT_TRUE(store.Save());
    // The first store is still open here, so this one sees only what the Save above put into the
    // file.
    const SettingsStore reopened(file);

    const std::vector<SettingsStore::Entry> all = reopened.All();
    std::vector<std::string> rows;
    for (const SettingsStore::Entry& e : all) rows.push_back(e.key + "|" + e.type + "|" + e.value);
    // The order is by byte value: the empty key first, then upper case, then lower case. Floats
    // appear in short decimal form, so a third is 0.33333334.
    const std::vector<std::string> expected = {
        "|string|empty key",
        "CameraSize|float|0.1",
        "Inf|float|inf",
        "LastClaimTime|string|2024-03-01",
        "PlayerCoins|int|-35",
        "Third|float|0.33333334",
        "juiceIndicationShake|int|1",
    };
    EXPECT_EQ(rows, expected);
    for (const SettingsStore::Entry& e : all) {
        if (e.type != "float") continue;
        float parsed = 0;
        // A text that does not parse leaves parsed at 0, which then differs from the stored bits
        // of the floats used here, infinity included.
        std::from_chars(e.value.data(), e.value.data() + e.value.size(), parsed);
        EXPECT_EQ(std::bit_cast<uint32_t>(parsed),
                  std::bit_cast<uint32_t>(reopened.GetFloat(e.key)))
            << e.key << " prints as " << e.value;
    }
}

TEST_F(SettingsStoreTest, InMemoryStoreWorksWithoutAFile) {
    SettingsStore store;
    EXPECT_TRUE(store.File().empty());
    store.SetInt("PlayerCoins", 200);
    EXPECT_TRUE(store.HasUnsavedChanges());
    // Without a file, Save still succeeds and clears the unsaved mark, so callers need no special
    // case.
    EXPECT_TRUE(store.Save());
    EXPECT_FALSE(store.HasUnsavedChanges());
    EXPECT_EQ(store.GetInt("PlayerCoins"), 200);
}

// The row as SQLite has it, every column quoted: "1,1099511627776,NULL".
std::string RawRow(const std::filesystem::path& file, const std::string& key) {
    sqlite3* db = nullptr;
    // Also the result when the file does not open, the query does not prepare or the key has no
    // row.
    std::string row = "(none)";
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* s = nullptr;
        // quote() turns a NULL column into the text NULL. Joining a bare NULL with || would make
        // the whole result NULL.
        const char* sql = "SELECT quote(type) || ',' || quote(ivalue) || ',' || quote(svalue) FROM kv WHERE key = ?1";
        if (sqlite3_prepare_v2(db, sql, -1, &s, nullptr) == SQLITE_OK) {
            sqlite3_bind_text(s, 1, key.c_str(), -1, SQLITE_TRANSIENT);
            // The text belongs to the statement, so it is copied into row before the finalize
            // below frees it.
            if (sqlite3_step(s) == SQLITE_ROW) row = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
        }
        sqlite3_finalize(s);
    }
    // Runs even if the open failed, because SQLite can hand back a handle that still has to be
    // closed.
    sqlite3_close(db);
    return row;
}

TEST_F(SettingsStoreTest, ARowThatCannotBeReadIsKeptInACopyOfTheFileBeforeItIsDropped) {
    struct Case {
        const char* name;
        const char* key;
        const char* sql;  ///< what another program (or a bad disk) made of the row
        std::optional<int> readsAs;  ///< none: the key is left out
    };
    // A balance beyond the int range is held at the nearest limit: 1099511627776 reads as
    // 2147483647, and its negative as -2147483648. A row with an unknown type or a missing value
    // has no such reading, so its key is left out.
    const Case cases[] = {
        {"a balance of 2^40", "PlayerCoins", "UPDATE kv SET ivalue = 1099511627776 WHERE key = 'PlayerCoins'",
         std::numeric_limits<int>::max()},
        {"a debt of 2^40", "PlayerCoins", "UPDATE kv SET ivalue = -1099511627776 WHERE key = 'PlayerCoins'",
         std::numeric_limits<int>::min()},
        {"an unknown type code", "PlayerCoins", "UPDATE kv SET type = 9 WHERE key = 'PlayerCoins'", std::nullopt},
        {"an int without its value", "PlayerCoins", "UPDATE kv SET ivalue = NULL WHERE key = 'PlayerCoins'",
         std::nullopt},
        {"a float without its bits", "CameraSize", "UPDATE kv SET ivalue = NULL WHERE key = 'CameraSize'",
         std::nullopt},
        {"a string without its text", "LastClaimTime", "UPDATE kv SET svalue = NULL WHERE key = 'LastClaimTime'",
         std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder here;
        // Every case has its own folder, so the search for copies below finds only those made from
        // this file.
        const std::filesystem::path store = here.Path() / "player.db";
        {
            SettingsStore earlier(store);
            earlier.SetInt("PlayerCoins", 4421);
            earlier.SetFloat("CameraSize", 9.6f);
            earlier.SetString("LastClaimTime", "2025-01-31T18:05:09.1234567+01:00");
            earlier.SetInt("Foods", 2);
            ASSERT_TRUE(earlier.Save());
        }
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(store.c_str(), &db), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(db, c.sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
        sqlite3_close(db);
        // Taken after the damage and before the store opens the file, as the reference for the row
        // in the copy.
        const std::string tampered = RawRow(store, c.key);

        {
            LogCapture log;
            SettingsStore opened(store);
            // HasKey is the telling check for CameraSize and LastClaimTime: GetInt would give -7
            // for a float or a string even if the key had loaded.
            EXPECT_EQ(opened.HasKey(c.key), c.readsAs.has_value());
            EXPECT_EQ(opened.GetInt(c.key, -7), c.readsAs.value_or(-7));
            EXPECT_EQ(opened.GetInt("Foods"), 2) << "the rest loads";
            const std::vector<std::string> problems = log.LinesAtOrAbove(spdlog::level::warn);
            ASSERT_EQ(problems.size(), 1u) << "one warn line";
            EXPECT_NE(problems[0].find(c.key), std::string::npos) << problems[0];
            const std::vector<std::filesystem::path> copies = storetest::MovedAside(store);
            ASSERT_EQ(copies.size(), 1u) << "a copy of the whole file is kept before anything is dropped";
            EXPECT_NE(problems[0].find(copies[0].string()), std::string::npos) << "the line names the copy";
            EXPECT_EQ(RawRow(copies[0], c.key), tampered) << "the copy holds the row as it was";
            // The game goes on and saves; the copy stays as it was.
            opened.SetInt("Foods", 3);
            ASSERT_TRUE(opened.Save());
        }
        LogCapture log;
        const SettingsStore relaunched(store);
        // No warning here means the damaged row is no longer in the file: the key is either gone
        // or holds the limited value, as the checks below confirm.
        EXPECT_TRUE(log.LinesAtOrAbove(spdlog::level::warn).empty()) << "the next launch reads the file cleanly";
        EXPECT_EQ(storetest::MovedAside(store).size(), 1u) << "and keeps no second copy";
        EXPECT_EQ(relaunched.HasKey(c.key), c.readsAs.has_value());
        EXPECT_EQ(relaunched.GetInt(c.key, -7), c.readsAs.value_or(-7));
        EXPECT_EQ(relaunched.GetInt("Foods"), 3);
    }
}

TEST_F(SettingsStoreTest, ARowThatCannotBeReadStaysInTheFileWhileNoCopyOfItCanBeKept) {
    const std::filesystem::path data = folder.Path() / "data";
    std::filesystem::create_directories(data);
    const std::filesystem::path store = data / "player.db";
    {
        SettingsStore earlier(store);
        earlier.SetInt("PlayerCoins", 4421);
        earlier.SetInt("Foods", 2);
        ASSERT_TRUE(earlier.Save());
    }
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(store.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, "UPDATE kv SET type = 9 WHERE key = 'PlayerCoins'", nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
    const std::string tampered = RawRow(store, "PlayerCoins");

    // An optional, so that the guard can be dropped halfway through the test, before the Save that
    // must succeed.
    std::optional<storetest::ObeyFileModes> obey(std::in_place);
    std::filesystem::permissions(data, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    if (storetest::CanCreateIn(data)) {
        // The modes are put back before the skip, which leaves the test at once, so that the
        // temporary folder can be removed.
        std::filesystem::permissions(data, std::filesystem::perms::owner_all);
        GTEST_SKIP() << "file modes are not enforced here";
    }
    {
        LogCapture log;
        SettingsStore opened(store);
        // No ASSERT while the folder is read-only: it must always be made writable below.
        EXPECT_FALSE(opened.StoredStateKnown()) << "unknown, not absent: the row may be a balance";
        EXPECT_FALSE(opened.SaveProblem().empty());
        opened.SetInt("Foods", 3);
        // Foods itself is a valid change, but it waits too: the whole Save is refused while the
        // damaged row has no copy.
        EXPECT_FALSE(opened.Save());
        EXPECT_EQ(RawRow(store, "PlayerCoins"), tampered) << "nothing dropped without a copy";

        std::filesystem::permissions(data, std::filesystem::perms::owner_all);
        obey.reset();
        // Now that the folder takes new files, one Save makes the copy, writes Foods and settles
        // the unknown state.
        EXPECT_TRUE(opened.Save());
        EXPECT_TRUE(opened.StoredStateKnown());
    }
    const std::vector<std::filesystem::path> copies = storetest::MovedAside(store);
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(RawRow(copies[0], "PlayerCoins"), tampered);
    EXPECT_EQ(SettingsStore(store).GetInt("Foods"), 3);
}

}  // namespace
