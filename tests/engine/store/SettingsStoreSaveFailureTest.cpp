// A Save that cannot reach the disk fails loudly, keeps the values and succeeds once it is back.
#include <gtest/gtest.h>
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

// Puts a SettingsStore on a disk that stops taking writes and checks that Save returns false while
// the values stay readable in memory, then that a Save after the fault reaches the file. A Fault
// pairs a start callback with an end callback, and two of them share an optional guard that the
// test body owns: start fills it, end resets it. The usual path is a fresh TempFolder, start,
// failing saves, end, a good Save and a second store that reads the file back. end must also run
// when start returns false, because start may already have changed modes or filled the guard.
struct Fault {
    const char* name;
    /// Breaks the disk under `folder`; false when this machine cannot show the fault.
    std::function<bool(const fs::path& folder)> start;
    std::function<void(const fs::path& folder)> end;
};

/// The folder made read-only, with file modes obeyed even where the tests run as root.
Fault ReadOnlyFolder(std::optional<ObeyFileModes>& obey) {
    // Both lambdas hold a reference to obey, so the optional must outlive the returned Fault; the
    // tests declare it before their list of faults.
    return {"folder read-only",
            [&obey](const fs::path& folder) {
                // The guard has to be in place before the probe below, or a root user would pass
                // the mode check and the fault would seem impossible to show.
                obey.emplace();
                // Read and execute still let an existing player.db be found and opened, but no new
                // file, such as SQLite's journal, can be made beside it.
                fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
                return !CanCreateIn(folder);
            },
            [&obey](const fs::path& folder) {
                fs::permissions(folder, fs::perms::owner_all);
                obey.reset();
            }};
}

/// A disk that takes only `bytes` more.
Fault DiskFullAfter(std::optional<DiskFull>& full, size_t bytes) {
    return {"disk full",
            [&full, bytes](const fs::path&) {
                full.emplace(bytes);
                // Nothing is probed here; whether the limit bites shows only in the later check
                // that Save fails.
                return true;
            },
            [&full](const fs::path&) { full.reset(); }};
}

TEST(SettingsStoreSaveFailure, FailedSaveKeepsValuesAndALaterSaveWritesThem) {
    std::optional<ObeyFileModes> obey;
    std::optional<DiskFull> full;
    // remove_all returns how many entries it deleted, so zero means there was nothing to break.
    // Its end callback brings back an empty folder without player.db, so Foods can then reach the
    // disk only from the store's memory.
    const std::vector<Fault> faults = {
        {"folder removed", [](const fs::path& folder) { return fs::remove_all(folder) > 0; },
         [](const fs::path& folder) { fs::create_directories(folder); }},
        ReadOnlyFolder(obey),
        DiskFullAfter(full, 32 * 1024),
    };
    // Bigger than the disk-full limit, so that fault really stops the write.
    const std::string bigValue(100'000, 'q');

    for (const Fault& fault : faults) {
        SCOPED_TRACE(fault.name);
        TempFolder temp;
        const fs::path folder = temp.Path() / "data";
        fs::create_directories(folder);
        const fs::path file = folder / "player.db";
        {
            SettingsStore store(file);
            store.SetInt("Foods", 3);
            store.SetString("LastClaimTime", "2024-03-01");
            store.SetInt("PlayerCoins", 200);
            ASSERT_TRUE(store.Save());

            if (!fault.start(folder)) {
                fault.end(folder);
                ADD_FAILURE() << "could not set up the fault on this machine";
                continue;
            }
            // One overwrite, one large new key and one delete, so that a failed Save has every
            // kind of pending change to keep.
            store.SetInt("PlayerCoins", 350);
            store.SetString("RewardLog", bigValue);
            store.DeleteKey("LastClaimTime");
            {
                // The capture lives only for this block, so the count of two covers the failing
                // saves and not the earlier or later ones.
                engine::LogCapture log;
                EXPECT_FALSE(store.Save());
                EXPECT_FALSE(store.Save()) << "still broken: the retry fails as well";
                // No ASSERT while the fault is on: it must always be ended below.
                const std::vector<std::string> problems = log.LinesAtOrAbove(spdlog::level::warn);
                EXPECT_EQ(problems.size(), 2u) << "one error line per failed Save";
                for (const std::string& line : problems) {
                    EXPECT_NE(line.find(file.string()), std::string::npos) << line;
                }
            }
            EXPECT_TRUE(store.HasUnsavedChanges());
            EXPECT_EQ(store.GetInt("PlayerCoins"), 350);
            EXPECT_EQ(store.GetString("RewardLog"), bigValue);
            EXPECT_FALSE(store.HasKey("LastClaimTime"));

            // The same store object must recover: it is not reopened between the end of the fault
            // and the Save that has to succeed.
            fault.end(folder);
            EXPECT_TRUE(store.Save());
            EXPECT_FALSE(store.HasUnsavedChanges());
        }
        engine::LogCapture log;
        const SettingsStore reopened(file);
        EXPECT_TRUE(log.LinesAtOrAbove(spdlog::level::warn).empty());
        EXPECT_EQ(reopened.GetInt("PlayerCoins"), 350);
        EXPECT_EQ(reopened.GetString("RewardLog"), bigValue);
        EXPECT_FALSE(reopened.HasKey("LastClaimTime"));
        EXPECT_EQ(reopened.GetInt("Foods"), 3) << "keys saved before the fault are still there";
    }
}

TEST(SettingsStoreSaveFailure, RemovedFileIsWrittenAnewWithEveryKey) {
    TempFolder temp;
    const fs::path file = temp.Path() / "player.db";
    {
        SettingsStore store(file);
        store.SetInt("Foods", 3);
        store.SetInt("PlayerCoins", 200);
        ASSERT_TRUE(store.Save());
        fs::remove(file);
        // Only PlayerCoins is pending now. A Save that wrote just the changed keys into the new
        // file would lose Foods, which was already saved.
        store.SetInt("PlayerCoins", 260);
        engine::LogCapture log;
        EXPECT_TRUE(store.Save());
        const std::vector<std::string> problems = log.LinesAtOrAbove(spdlog::level::warn);
        // An ASSERT fits here, since problems[0] would be out of range on an empty list and there
        // is no fault left to end.
        ASSERT_EQ(problems.size(), 1u);
        EXPECT_NE(problems[0].find("removed"), std::string::npos) << problems[0];
    }
    const SettingsStore reopened(file);
    EXPECT_EQ(reopened.GetInt("PlayerCoins"), 260);
    EXPECT_EQ(reopened.GetInt("Foods"), 3) << "an unchanged key must be written again too";
}

TEST(SettingsStoreSaveFailure, AStoreThatCannotBeCreatedYetIsANewGameNotAnUnreadableOne) {
    std::optional<ObeyFileModes> obey;
    std::optional<DiskFull> full;
    const std::vector<Fault> faults = {
        DiskFullAfter(full, 0),
        ReadOnlyFolder(obey),
    };
    for (const Fault& fault : faults) {
        SCOPED_TRACE(fault.name);
        TempFolder temp;
        const fs::path file = temp.Path() / "player.db";
        // The fault starts before the store is constructed and before player.db exists, so the
        // constructor itself runs into it.
        if (!fault.start(temp.Path())) {
            fault.end(temp.Path());
            ADD_FAILURE() << "could not set up the fault on this machine";
            continue;
        }
        {
            engine::LogCapture log;
            SettingsStore store(file);
            // No ASSERT while the fault is on: it must always be ended below.
            EXPECT_TRUE(store.StoredStateKnown()) << "nothing was stored, so nothing is unknown";
            EXPECT_NE(store.SaveProblem().find("cannot be written"), std::string::npos) << store.SaveProblem();
            EXPECT_EQ(log.LinesAtOrAbove(spdlog::level::warn).size(), 1u);
            store.SetInt("PlayerCoins", 300);
            store.SetInt("GameFirstTimePlay", 1);
            EXPECT_FALSE(store.Save());
            fault.end(temp.Path());
            EXPECT_TRUE(store.Save());
            EXPECT_TRUE(store.SaveProblem().empty());
        }
        const SettingsStore reopened(file);
        EXPECT_EQ(reopened.GetInt("PlayerCoins"), 300);
        EXPECT_EQ(reopened.GetInt("GameFirstTimePlay"), 1);
    }
}

TEST(SettingsStoreSaveFailure, MissingFolderAtOpenStartsEmptyAndSavesOnceItExists) {
    TempFolder temp;
    const fs::path folder = temp.Path() / "not-yet";
    const fs::path file = folder / "player.db";
    {
        engine::LogCapture log;
        SettingsStore store(file);
        EXPECT_EQ(log.LinesAtOrAbove(spdlog::level::warn).size(), 1u);
        store.SetInt("PlayerCoins", 200);
        // Saving does not create the missing folder; the same call succeeds once the test has made
        // it.
        EXPECT_FALSE(store.Save());
        fs::create_directories(folder);
        EXPECT_TRUE(store.Save());
    }
    EXPECT_EQ(SettingsStore(file).GetInt("PlayerCoins"), 200);
}

}  // namespace
