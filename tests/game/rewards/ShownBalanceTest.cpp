// Every coin display shows the stored balance each time it comes into view, after coins are spent and won elsewhere.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Graphic.h"
#include "game/SceneData/LuckyWheelData.h"
#include "game/Scripts/1_LIveScreen/LuckyWheelRotate.h"
#include "game/Scripts/Utils/CoinBalance.h"
#include "support/LiveShowFixture.h"

namespace rewards_test {

using namespace engine;

class ShownBalanceTest : public testing_support::LiveShowFixture {
  protected:
    void TearDown() override {
        LiveShowFixture::TearDown();
        sizzle::LuckyWheelKind() = sizzle::WheelKind::Eased;
    }
    /// The text of the label `name` in view (the two shop panels each carry one).
    std::string Label(const std::string& name) {
        for (GameObject* o : engine().AllObjects())
            if (o->name == name) return o->GetComponent<Text>()->text;
        ADD_FAILURE() << name << " is not in view";
        return {};
    }
    std::string Stored() { return std::to_string(store().GetInt("PlayerCoins")); }

    /// A panel opened by `open`: its balance label `label` against the store, then closed by `close`.
    void ExpectStoredBalanceIn(const char* open, const char* label, const char* close) {
        SCOPED_TRACE(open);
        ASSERT_TRUE(Press(open));
        EXPECT_EQ(Label(label), Stored());
        ASSERT_TRUE(Press(close));
    }
    void ReopenEveryPanel() {
        ExpectStoredBalanceIn("DailyRewardBtn", "RewardCoinsText", "DailyRewardCloseBtn");
        ExpectStoredBalanceIn("SpinWheelBtn", "WheelCoinsText", "SpinWheelCloseBtn");
        ExpectStoredBalanceIn("DressupPanalBtn", "ShopCoinsText", "DressupPanalCloseBtn");
        ExpectStoredBalanceIn("DecorationsPanalBtn", "ShopCoinsText", "DecorationsPanalCloseBtn");
    }
    /// Spends 150 on dress 2, then wins 10 on the wheel and closes it before the coins land.
    void SpendAndWin() {
        ASSERT_TRUE(Press("DressupPanalBtn"));
        ASSERT_TRUE(Press("DressupTab1"));
        ASSERT_TRUE(Press("UnlockedDressBtn2"));
        ASSERT_TRUE(Press("YesPurchaseBtn"));
        ASSERT_TRUE(Press("DressupPanalCloseBtn"));

        ASSERT_TRUE(Press("SpinWheelBtn"));
        auto* wheel = Find<sizzle::LuckyWheelRotate>();
        ASSERT_NE(wheel, nullptr);
        wheel->randomPart = [] { return 10.0f; };  // stops on a 10
        ASSERT_TRUE(Press("SpinBtn"));
        ASSERT_TRUE(RunUntil([&] { return !wheel->isSpinning; }, 6));
        ASSERT_TRUE(Press("SpinWheelCloseBtn"));
    }
};

TEST_F(ShownBalanceTest, AfterSpendingAndWinningEveryPanelOpensOnTheStoredBalance) {
    OpenMenu({{"GameFirstTimePlay", 1}, {"PlayerCoins", 300}});
    // Each panel has shown 300 once before the coins change.
    ReopenEveryPanel();
    EXPECT_EQ(Label("CoinsText"), "$300");

    SpendAndWin();
    ASSERT_EQ(Stored(), "160");
    EXPECT_EQ(Label("CoinsText"), "$160") << "the menu's bar, uncovered when the wheel closed before its coins landed";
    ReopenEveryPanel();
    Frames(200);  // past the wheel's delayed showing, which the close cut short
    EXPECT_EQ(Label("CoinsText"), "$160");

    // The live screen carries its own daily reward and wheel.
    GoLive();
    ExpectStoredBalanceIn("DailyRewardBtn", "RewardCoinsText", "DailyRewardCloseBtn");
    ExpectStoredBalanceIn("SpinWheelBtn", "WheelCoinsText", "SpinWheelCloseBtn");
}

TEST_F(ShownBalanceTest, ADailyClaimClosedBeforeItsCoinsLandReopensOnTheNewBalance) {
    dailyRewardWaiting = true;
    OpenMenu({{"GameFirstTimePlay", 1}, {"PlayerCoins", 300}});
    ASSERT_TRUE(Shown("DailyRewardPanal"));
    ASSERT_TRUE(Press("ClaimBtn"));
    ASSERT_TRUE(Press("DailyRewardCloseBtn"));
    ASSERT_EQ(Stored(), "400");
    EXPECT_EQ(Label("CoinsText"), "$400");
    ExpectStoredBalanceIn("DailyRewardBtn", "RewardCoinsText", "DailyRewardCloseBtn");
    ExpectStoredBalanceIn("SpinWheelBtn", "WheelCoinsText", "SpinWheelCloseBtn");
}

// A second game in one process (the tests, a session started again) starts with no balance
// shown: the last session's showing is not this one's.
TEST_F(ShownBalanceTest, ASecondSessionStartsWithNoBalanceShownYet) {
    OpenMenu({{"GameFirstTimePlay", 1}, {"PlayerCoins", 300}});
    ExpectStoredBalanceIn("DailyRewardBtn", "RewardCoinsText", "DailyRewardCloseBtn");
    ASSERT_EQ(sizzle::ShownBalance().coins, 300);
    ASSERT_GT(sizzle::ShownBalance().version, 0u);

    session.reset();
    StartGame();
    EXPECT_EQ(sizzle::ShownBalance().coins, 0) << "the first session's showing carried over";
    EXPECT_EQ(sizzle::ShownBalance().version, 0u) << "no panel of this session has shown a balance";
    store().SetInt("PlayerCoins", 120);
    ASSERT_TRUE(RunUntilScene("0_MainMenu"));
    Frames(2);
    EXPECT_EQ(Label("CoinsText"), "$120");
    ExpectStoredBalanceIn("SpinWheelBtn", "WheelCoinsText", "SpinWheelCloseBtn");
    EXPECT_EQ(sizzle::ShownBalance().coins, 120);
}

}  // namespace rewards_test
