// The room dresser every scene uses: one table height per index, and the stored choices applied or kept as the scene built them.
#include <climits>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/store/SettingsStore.h"
#include "game/Art/ArtCatalogue.h"
#include "game/SceneData/SceneKit.h"
#include "game/Scripts/Utils/RoomDresser.h"
#include "game/Scripts/Utils/RoomVariants.h"
#include "support/EngineFixture.h"

using namespace engine;
using namespace sizzle;

namespace {

// Indices 0 to 5 have a fixed height. For any other index tested, the height passed in comes back
// unchanged, so a caller can hand over the current one and store the result without a range check.
TEST(TableHeight, EveryIndexHasOneHeightAndTheOthersKeepTheTableWhereItStands) {
    // It must differ from the fixed heights in the table below, or a kept height could not be told
    // from a looked-up one.
    constexpr float kStands = -1.0f;  // wherever the table stood before
    struct Case {
        int index;
        float y;
    };
    // Index 6 is a real table without a height of its own. The rest lie outside the list, with
    // kTableCount as its first invalid index and both ends of int as the extremes.
    const Case cases[] = {
        {0, -4.37f},       {1, -5.34f},      {2, -5.34f},      {3, -4.45f},
        {4, -5.34f},       {5, -5.34f},      {6, kStands},     {7, kStands},
        {kTableCount, kStands}, {42, kStands}, {-1, kStands}, {INT_MAX, kStands}, {INT_MIN, kStands},
    };
    for (const Case& c : cases) EXPECT_FLOAT_EQ(TableHeight(c.index, kStands), c.y) << "table " << c.index;
}

class RoomDresserTest : public testing_support::EngineFixture {
protected:
    SettingsStore store;
    SpriteRenderer* background = nullptr;
    SpriteRenderer* table = nullptr;

    /// A room as a live screen may author it: its own pictures and table height.
    void BuildOwnRoom() {
        engine->SetStore(&store);
        InstallArtCatalogue(engine->resources());
        LoadScene([this](Scene&) {
            // The room is authored with Bg2, Table4 and a height of -3, which is not even table
            // 4's own -5.34. A room left alone therefore differs from one dressed with index 0 in
            // all three values.
            background = &kit::MakeSprite("Background", Resources::LoadSprite("MainScene/BgsDeco/Bg2"), {0, 0, 0}, -100);
            table = &kit::MakeSprite("Table", Resources::LoadSprite("MainScene/TablesDeco/Table4"), {0, -3, 0}, 20);
        });
    }
};

}  // namespace

TEST_F(RoomDresserTest, StoredChoicesAreAppliedAndIndexZeroIsKeptOnlyWhereTheSceneAsks) {
    struct Case {
        const char* what;
        int bg, tableIndex;
        bool zeroKeepsScene;
        std::string bgSprite, tableSprite;
        float y;
        const char* warning;
    };
    // Damaged indices are clamped before the zero rule applies. On a live screen -3 and -1 become
    // 0 and the authored room stays, while 42 becomes Bg5 and Table6, and table 6 in turn keeps
    // the height of -3.
    const Case cases[] = {
        {"table 3", 3, 3, false, "MainScene/BgsDeco/Bg3", "MainScene/TablesDeco/Table3", -4.45f, ""},
        {"table 3 on a live screen", 3, 3, true, "MainScene/BgsDeco/Bg3", "MainScene/TablesDeco/Table3", -4.45f, ""},
        {"table 1", 1, 1, false, "MainScene/BgsDeco/Bg1", "MainScene/TablesDeco/Table1", -5.34f, ""},
        {"zeros in the menu and stations", 0, 0, false, "MainScene/BgsDeco/Bg0", "MainScene/TablesDeco/Table0", -4.37f, ""},
        {"zeros on a live screen", 0, 0, true, "MainScene/BgsDeco/Bg2", "MainScene/TablesDeco/Table4", -3, ""},
        {"table 6 keeps the height", 5, 6, false, "MainScene/BgsDeco/Bg5", "MainScene/TablesDeco/Table6", -3, ""},
        {"past the lists", 42, 42, false, "MainScene/BgsDeco/Bg5", "MainScene/TablesDeco/Table6", -3,
         "Stored BgSprite = 42"},
        {"negative on a live screen", -3, -1, true, "MainScene/BgsDeco/Bg2", "MainScene/TablesDeco/Table4", -3,
         "Stored TableSprite = -1"},
    };
    for (const Case& c : cases) {
        // Rebuilt for each row, because some rows expect the authored height of -3 and would
        // otherwise find the one left by an earlier table.
        BuildOwnRoom();
        store.SetInt("BgSprite", c.bg);
        store.SetInt("TableSprite", c.tableIndex);
        LogCapture log;
        DressRoom(background, table, store, {.zeroKeepsScene = c.zeroKeepsScene});
        EXPECT_EQ(background->sprite->name, c.bgSprite) << c.what;
        EXPECT_EQ(table->sprite->name, c.tableSprite) << c.what;
        EXPECT_FLOAT_EQ(table->transform().position().y, c.y) << c.what;
        // An empty warning text skips the log check, so those rows do not claim that nothing was
        // logged.
        if (*c.warning) {
            EXPECT_TRUE(log.Has(c.warning, spdlog::level::warn)) << c.what;
        }
    }
}

TEST_F(RoomDresserTest, AMissingTableStillGetsTheBackgroundDressed) {
    BuildOwnRoom();
    store.SetInt("BgSprite", 4);
    // The table may be null: its part is left out and the background is still changed from the
    // authored Bg2 to Bg4.
    DressRoom(background, nullptr, store);
    EXPECT_EQ(background->sprite->name, "MainScene/BgsDeco/Bg4");
}
