// Whole bot rounds started on a store a previous launch left absurd: out-of-range indices, wrong types, odd flags.
#include <algorithm>
#include <climits>
#include <cmath>
#include <functional>
#include <limits>
#include <set>

#include "engine/render/SpriteRenderer.h"
#include "game/Bot/BotPlayer.h"
#include "game/Scripts/Utils/RoomVariants.h"
#include "support/MealFixture.h"

using namespace engine;
using namespace sizzle;

namespace {

/// Several bad keys at once (a round costs seconds), and what the store must hold after the round.
struct BadState {
    const char* name;
    std::function<void(SettingsStore&)> write;
    /// "PlayerCoins" after one burger round (its meal and the first-burger milestone's 50).
    int coinsAfter;
    /// A warning the game must have logged about the bad state (empty: none in particular).
    const char* expectedWarning = "";
};

void PrintTo(const BadState& c, std::ostream* os) { *os << c.name; }

const BadState kCases[] = {
    {"HugeIndicesAndFarFuture",
     [](SettingsStore& s) {
         s.SetInt("GameFirstTimePlay", 1);
         for (const char* key : {"BgSprite", "TableSprite", "CharacterBodyColor", "CharacterDress", "CharacterHead"})
             s.SetInt(key, INT_MAX);
         s.SetInt("Foods", INT_MAX);
         s.SetInt("CurrentRewardDay", 99);
         s.SetString("LastClaimTime", "9999-12-31T23:59:59.9999999+14:00");
         s.SetFloat("CameraSize", std::numeric_limits<float>::quiet_NaN());
         s.SetInt("PlayerCoins", INT_MAX);
     },
     // The reward would carry the balance past INT_MAX: it is held there instead of wrapping.
     INT_MAX, "is beyond the balance's range; holding it at 2147483647"},
    {"NegativeIndicesAndGarbageDate",
     [](SettingsStore& s) {
         s.SetInt("GameFirstTimePlay", 1);
         for (const char* key : {"BgSprite", "TableSprite", "CharacterBodyColor", "CharacterDress", "CharacterHead"})
             s.SetInt(key, INT_MIN);
         s.SetInt("Foods", -1000);
         s.SetInt("CurrentRewardDay", 0);
         s.SetString("LastClaimTime", "garbage");
         s.SetFloat("CameraSize", -5);
         s.SetInt("PlayerCoins", -50);
     },
     100, "Stored Foods = -1000 is not a dish of the rotation"},
    {"SlightlyOutOfRangeAndFlagsAtSeven",
     [](SettingsStore& s) {
         // Just past each list: the off-by-one a careless bounds check lets through.
         s.SetInt("BgSprite", kBackgroundCount);
         s.SetInt("TableSprite", kTableCount);
         s.SetInt("CharacterBodyColor", kBodyColourCount);
         s.SetInt("CharacterDress", kDressCount + 1);
         s.SetInt("CharacterHead", -1);
         s.SetInt("Foods", 5);
         s.SetFloat("CameraSize", std::numeric_limits<float>::infinity());
         // Flags are tested with == 1 / == 0, so 7 is neither yes nor no.
         for (const char* key : {"GameFirstTimePlay", "IsFirstTime", "Music", "Volume", "Vibration", "EatIndication"})
             s.SetInt(key, 7);
         s.SetInt("PlayerCoins", 1000);
     },
     1150, "Stored BgSprite = 6 is outside the scene's 6 variants"},
    {"StringsUnderIntKeys",
     [](SettingsStore& s) {
         for (const char* key : {"BgSprite", "TableSprite", "CharacterBodyColor", "CharacterDress", "CharacterHead",
                                 "Foods", "PlayerCoins", "CurrentRewardDay", "IsFirstTime", "Music", "Volume",
                                 "Vibration", "EatIndication", "GameFirstTimePlay"})
             s.SetString(key, "x");
         s.SetString("CameraSize", "wide");
         s.SetInt("LastClaimTime", 12);
     },
     // A "GameFirstTimePlay" that does not read as an int reads as 0: the start balance again.
     350},
};

class BadStoredStateTest : public testing_support::MealFixture, public ::testing::WithParamInterface<BadState> {
protected:
    std::unique_ptr<BotPlayer> bot;
    std::set<std::string> roomSprites;  // every room picture a scene showed during the round

    /// What a previous launch left on disk, written before the game opens the store.
    void WriteStoreBeforeLaunch(const std::function<void(SettingsStore&)>& write) {
        SettingsStore before(dir.path() / "store.db");
        write(before);
        ASSERT_TRUE(before.Save());
    }

    void NoteRoomSprites() {
        for (auto* r : engine().FindObjectsOfType<SpriteRenderer>())
            if (r->sprite && (r->sprite->name.starts_with("MainScene/BgsDeco/") ||
                              r->sprite->name.starts_with("MainScene/TablesDeco/")))
                roomSprites.insert(r->sprite->name);
    }

    bool PlayUntil(const std::string& scene, int times, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            bot->Step();
            session->Frame(1.0f / 60);
            if (i % 30 == 0) NoteRoomSprites();
            const auto& seen = bot->ScenesSeen();
            if (std::count(seen.begin(), seen.end(), scene) >= times) return true;
        }
        return false;
    }
};

}  // namespace

TEST_P(BadStoredStateTest, ARoundFromTheMenuPlaysThroughAndLeavesSaneValues) {
    const BadState& c = GetParam();
    WriteStoreBeforeLaunch(c.write);
    Boot();
    bot = std::make_unique<BotPlayer>(engine());
    ASSERT_TRUE(PlayUntil("1_LiveScreen", 2, 200)) << "bot stopped at: " << bot->Doing() << " in " << Scene();
    NoteRoomSprites();

    std::vector<std::string> route;
    for (const auto& s : bot->ScenesSeen())
        if (s != "LoadingScene") route.push_back(s);
    EXPECT_EQ(route, (std::vector<std::string>{"0_MainMenu", "1_LiveScreen", "2_BurgerScene", "FinalScene",
                                               "7_LiveScreen", "1_LiveScreen"}))
        << "a bad food index plays the burger";

    EXPECT_EQ(store().GetInt("PlayerCoins", -1), c.coinsAfter);
    EXPECT_EQ(store().GetInt("Foods", -1), 1) << "the burger was played, so the pizza is next";

    float camera = store().GetFloat("CameraSize", -1);
    EXPECT_TRUE(std::isfinite(camera) && camera > 0) << "CameraSize after the round: " << camera;

    // Every scene shows a room picture of the lists, never a made-up variant.
    std::set<std::string> allowed;
    for (int i = 0; i < kBackgroundCount; ++i) allowed.insert(BackgroundSpritePath(i));
    for (int i = 0; i < kTableCount; ++i) allowed.insert(TableSpritePath(i));
    EXPECT_FALSE(roomSprites.empty());
    for (const auto& name : roomSprites) EXPECT_TRUE(allowed.count(name)) << "a scene showed " << name;
    EXPECT_FALSE(log.Contains("Missing sprite resource"));
    if (*c.expectedWarning) {
        EXPECT_TRUE(log.Has(c.expectedWarning, spdlog::level::warn)) << c.expectedWarning;
    }

    // What the next launch reads back from disk is what this one ended with.
    session->Shutdown();
    SettingsStore after(dir.path() / "store.db");
    EXPECT_EQ(after.GetInt("PlayerCoins", -1), c.coinsAfter);
    EXPECT_EQ(after.GetInt("Foods", -1), 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, BadStoredStateTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<BadState>& info) { return info.param.name; });
