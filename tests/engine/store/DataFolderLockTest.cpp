// Only one copy of the game at a time holds a data folder; the lock goes with its holder.
#include <gtest/gtest.h>
#include <unistd.h>

#include <optional>
#include <string>

#include "StoreTestSupport.h"
#include "engine/store/DataFolderLock.h"

namespace {

using engine::DataFolderLock;

// Takes the lock, tries for it again while it is held, then lets it go and takes it once more.
// Both holders live in this one process, so the refusal must name the test's own process id. The
// other test covers a folder where no lock can be made, which must not be blamed on another copy.
TEST(DataFolderLock, ASecondHolderIsRefusedAndNamesTheFirstUntilItLetsGo) {
    storetest::TempFolder folder;
    // An optional, so that reset() can end the holder before the test does.
    std::optional<DataFolderLock> first(std::in_place, folder.Path());
    ASSERT_TRUE(first->Held()) << first->Why();
    EXPECT_TRUE(first->Why().empty());
    {
        const DataFolderLock second(folder.Path());
        EXPECT_FALSE(second.Held());
        EXPECT_TRUE(second.HeldByAnother());
        EXPECT_NE(second.Why().find("process " + std::to_string(getpid())), std::string::npos) << second.Why();
        EXPECT_NE(second.Why().find(folder.Path().string()), std::string::npos) << second.Why();
    }
    first.reset();
    const DataFolderLock third(folder.Path());
    EXPECT_TRUE(third.Held()) << "a lock file left behind does not keep the folder locked";
    EXPECT_FALSE(third.HeldByAnother());
}

TEST(DataFolderLock, AFolderThatCannotHoldALockIsNotTakenForAnotherCopy) {
    storetest::TempFolder folder;
    const DataFolderLock lock(folder.Path() / "missing");
    EXPECT_FALSE(lock.Held());
    EXPECT_FALSE(lock.HeldByAnother());
    EXPECT_FALSE(lock.Why().empty());
}

}  // namespace
