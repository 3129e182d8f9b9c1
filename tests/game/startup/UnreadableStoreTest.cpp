// A launch on a store another program holds: the player is told progress is not saved, and none is lost.
#include <sqlite3.h>

#include <gtest/gtest.h>

#include "support/GameFixture.h"

namespace {

class UnreadableStoreTest : public testing_support::GameFixture {};

TEST_F(UnreadableStoreTest, TheScreenSaysProgressIsNotSavedUntilTheStoreIsReadAndTheStoredCoinsStay) {
    const auto file = dir.path() / "store.db";
    {
        engine::SettingsStore earlier(file);
        earlier.SetInt("PlayerCoins", 4421);
        earlier.SetInt("GameFirstTimePlay", 1);
        earlier.SetInt("Foods", 2);
        ASSERT_TRUE(earlier.Save());
    }
    // A backup tool holds the file's lock through the launch.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);

    StartGame();
    ASSERT_TRUE(RunUntilScene("0_MainMenu"));
    const engine::Text* notice = session->SaveProblemNotice();
    ASSERT_NE(notice, nullptr) << "the player sees that progress is not being saved";
    EXPECT_NE(notice->text.find("not being saved"), std::string::npos) << notice->text;
    EXPECT_TRUE(notice->gameObject().activeInHierarchy());
    EXPECT_TRUE(log.Contains("Progress is not being saved"));
    Run(3);  // autosaves come and go while the file is held

    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    Run(3);
    EXPECT_EQ(session->SaveProblemNotice(), nullptr) << "the notice goes once saving works again";
    // The menu could not know this player had launched before: it must not pay the start
    // coins a second time on top of the stored balance.
    EXPECT_EQ(store().GetInt("PlayerCoins"), 4421);
    EXPECT_EQ(store().GetInt("Foods"), 2);
    session.reset();
    EXPECT_EQ(engine::SettingsStore(file).GetInt("PlayerCoins"), 4421);
}

}  // namespace
