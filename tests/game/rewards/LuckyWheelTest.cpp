// The lucky wheels as a player meets them on the menu: where a spin stops, what it pays and when.
#include <gtest/gtest.h>

#include "engine/store/SettingsStore.h"
#include "engine/ui/Graphic.h"
#include "game/SceneData/LuckyWheelData.h"
#include "game/Scripts/1_LIveScreen/LuckyWheelRotate.h"
#include "game/Scripts/1_LIveScreen/RealisticLucyWheel.h"
#include "game/Scripts/1_LIveScreen/WheelPrizes.h"
#include "support/LiveShowFixture.h"

namespace rewards_test {

using namespace engine;
using sizzle::LuckyWheelRotate;
using sizzle::RealisticLucyWheel;
using sizzle::StopAngle;
using sizzle::WheelKind;

// Plays both kinds of lucky wheel through the real menu and live screen, and checks the stop
// angle, the stored prize, the file on disk and the coin labels. OpenWheel chooses the kind,
// starts a session with a known balance and opens the panel; SetRandomPart then replaces the
// wheel's randomness, so it has to come before the spin press. Time moves on by counted frames at
// 60 a second, which lets a test look just before and just after a moment. The chosen kind
// outlives a session, so TearDown puts it back to Eased for tests that never choose one.
class LuckyWheelTest : public testing_support::LiveShowFixture {
  protected:
    void TearDown() override {
        LiveShowFixture::TearDown();
        sizzle::LuckyWheelKind() = WheelKind::Eased;
    }
    /// The menu with the panel carrying `kind`, 500 coins, the wheel panel open.
    void OpenWheel(WheelKind kind) {
        sizzle::LuckyWheelKind() = kind;
        // GameFirstTimePlay at 1 marks a returning player, so no start coins are added and the
        // balance is exactly 500.
        OpenMenu({{"GameFirstTimePlay", 1}, {"PlayerCoins", 500}});
        // A failed ASSERT here leaves only this helper; the calling test goes on.
        ASSERT_TRUE(Press("SpinWheelBtn"));
    }
    int Coins() { return store().GetInt("PlayerCoins"); }
    /// What the wheel's coin label shows.
    std::string ShownCoins() { return Object("WheelCoinsText")->GetComponent<Text>()->text; }
    /// What the menu's coin bar shows.
    std::string MenuBar() { return Object("CoinsText")->GetComponent<Text>()->text; }
    /// The balance as the store file on disk holds it now.
    int CoinsOnDisk() { return engine::SettingsStore(dir.path() / "store.db").GetInt("PlayerCoins"); }
    // The raw angle, which can be negative and several turns long. StopAngle folds it into 0 to
    // 360 before a prize is looked up.
    float Rotation() { return Object("Wheel")->transform().localRotation; }
    LuckyWheelRotate* Eased() { return Find<LuckyWheelRotate>(); }
    RealisticLucyWheel* Curve() { return Find<RealisticLucyWheel>(); }
    // Needs one of the two wheels to be found, so tests open the panel before asking.
    bool Spinning() { return Eased() ? Eased()->isSpinning : Curve()->isSpinning; }
    // Fixes the part of the spin that is normally random. The value is captured by copy because
    // the wheel calls the function after this method has returned.
    void SetRandomPart(float part) {
        if (Eased()) Eased()->randomPart = [part] { return part; };
        if (Curve()) Curve()->randomPart = [part] { return part; };
    }
    bool SpinButtonLive() { return ButtonNamed("SpinBtn")->interactable; }
};

TEST(WheelPrizes, EachStopAngleWinsThePrizeOfItsSegment) {
    struct Case {
        float angle;
        int eased, curve;
    };
    // The two wheels place their borders differently. Eased segments straddle the multiples of 45,
    // so 337.5 and 22 both pay 10, while curve segments start on them: 112 / 45 gives index 2,
    // which pays 100.
    const Case cases[] = {{0, 10, 50},    {22, 10, 50},    {22.01f, 50, 50}, {44.9f, 50, 50},  {45, 50, 80},
                          {67, 50, 80},   {67.5f, 80, 80}, {112, 80, 100},   {180, 120, 150},  {315, 200, 10},
                          {337, 200, 10}, {337.5f, 10, 10}, {359.9f, 10, 10}};
    for (const Case& c : cases) {
        EXPECT_EQ(sizzle::EasedWheelPrize(c.angle), c.eased) << c.angle;
        EXPECT_EQ(sizzle::CurveWheelPrize(c.angle, 8), c.curve) << c.angle;
    }
    // Nine segments are 40 degrees wide, so 330 falls in index 8, one past the eight prizes.
    EXPECT_EQ(sizzle::CurveWheelPrize(330, 9), 0) << "a ninth segment has no prize";
    // Six turns are added: -2138 + 2160 = 22.
    EXPECT_FLOAT_EQ(StopAngle(-2138), 22);
    EXPECT_FLOAT_EQ(StopAngle(-1810), 350);
    // In float, 360 - 1e-7 rounds to 360 itself, which would count as segment 8 of the curve
    // wheel. The result has to stay below 360 even then.
    EXPECT_GE(StopAngle(-1e-7f), 0);
    EXPECT_LT(StopAngle(-1e-7f), 360);
}

TEST_F(LuckyWheelTest, EasedSpinStopsWhereItsRandomPartSaysAndPaysAtOnceShowingItTwoSecondsLater) {
    struct Case {
        float part, stop;
        int prize;
    };
    // The wheel turns backwards, so it stops at 360 minus the random part: 300 stops at 60, inside
    // the eased segment that pays 50.
    const Case cases[] = {{10, 350, 10}, {300, 60, 50}, {340, 20, 10}, {330, 30, 50}};
    OpenWheel(WheelKind::Eased);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.part);
        EXPECT_FLOAT_EQ(Rotation(), 0) << "every showing starts from 0";
        SetRandomPart(c.part);
        // Taken anew for each case because the prizes add up: 500, 510, 560, 570, 620.
        int before = Coins();
        ASSERT_TRUE(Press("SpinBtn"));
        Frames(230);  // 3.87 s after the press
        EXPECT_TRUE(Spinning()) << "the spin lasts 4 s";
        EXPECT_EQ(Coins(), before);
        ASSERT_TRUE(RunUntil([&] { return !Spinning(); }, 1));
        EXPECT_NEAR(StopAngle(Rotation()), c.stop, 1e-3);
        EXPECT_EQ(Coins(), before + c.prize) << "stored at the stop";
        EXPECT_EQ(CoinsOnDisk(), before + c.prize) << "saved at once";
        EXPECT_EQ(ShownCoins(), std::to_string(before));
        Frames(114);  // 1.9 s
        EXPECT_EQ(ShownCoins(), std::to_string(before)) << "shown only 2 s after the stop";
        EXPECT_EQ(MenuBar(), "$" + std::to_string(before)) << "the menu's bar waits for the coins too";
        // 114 + 12 frames make 2.1 s, so the two looks at the labels stand on either side of the 2
        // s delay.
        Frames(12);
        EXPECT_EQ(ShownCoins(), std::to_string(before + c.prize));
        EXPECT_EQ(MenuBar(), "$" + std::to_string(before + c.prize)) << "and then follows";
        // An eased wheel spins once per showing, so the next case needs the panel closed and
        // opened again.
        ASSERT_TRUE(Press("SpinWheelCloseBtn"));
        ASSERT_TRUE(Press("SpinWheelBtn"));
    }
}

TEST_F(LuckyWheelTest, EasedWheelSpinsOncePerShowingAndIgnoresASecondPress) {
    OpenWheel(WheelKind::Eased);
    SetRandomPart(10);
    ASSERT_TRUE(Press("SpinBtn"));
    Frames(60);
    EXPECT_FALSE(SpinButtonLive());
    ASSERT_TRUE(Press("SpinBtn"));
    // Calls the handler directly, past the disabled button, so the wheel's own guard is tested as
    // well as the button's.
    Eased()->Rotete();  // even a press that got through
    ASSERT_TRUE(RunUntil([&] { return !Spinning(); }, 5));
    EXPECT_NEAR(StopAngle(Rotation()), 350, 1e-3) << "the first spin's angle, not two spins'";
    EXPECT_EQ(Coins(), 510);

    EXPECT_FALSE(SpinButtonLive()) << "spent until the panel is shown again";
    Press("SpinBtn");
    // 5 s is longer than a whole spin, so a press that was accepted would have paid by now.
    Frames(300);
    EXPECT_EQ(Coins(), 510);

    ASSERT_TRUE(Press("SpinWheelCloseBtn"));
    ASSERT_TRUE(Press("SpinWheelBtn"));
    EXPECT_TRUE(SpinButtonLive());
    EXPECT_FLOAT_EQ(Rotation(), 0);
    SetRandomPart(300);
    ASSERT_TRUE(Press("SpinBtn"));
    ASSERT_TRUE(RunUntil([&] { return !Spinning(); }, 5));
    EXPECT_EQ(Coins(), 560);
}

TEST_F(LuckyWheelTest, CurveWheelPaysTheSegmentItStopsOnAndSpinsAgain) {
    OpenWheel(WheelKind::Curve);
    int before = Coins();
    // Both spins happen in one showing; unlike the eased wheel, this one needs no reopening.
    for (float part : {100.0f, 250.0f}) {
        SCOPED_TRACE(part);
        SetRandomPart(part);
        ASSERT_TRUE(Press("SpinBtn"));
        Frames(60);
        EXPECT_FALSE(SpinButtonLive());
        Curve()->Spin();  // a second press during the spin
        ASSERT_TRUE(RunUntil([&] { return !Spinning(); }, 6));
        // The stop is not predicted here. The prize is worked out from where the wheel really
        // stands, then compared with what was paid.
        int prize = sizzle::CurveWheelPrize(StopAngle(Rotation()), 8);
        EXPECT_EQ(Coins(), before + prize) << "one prize, stored at the stop";
        EXPECT_EQ(CoinsOnDisk(), before + prize) << "saved at once";
        EXPECT_TRUE(SpinButtonLive()) << "back after the back-swing";
        EXPECT_EQ(ShownCoins(), std::to_string(before));
        Frames(54);  // 0.9 s
        EXPECT_EQ(ShownCoins(), std::to_string(before));
        Frames(12);
        EXPECT_EQ(ShownCoins(), std::to_string(before + prize)) << "shown 1 s after the stop";
        before += prize;
    }
}

TEST_F(LuckyWheelTest, CurveWheelBordersBelongToTheSegmentAbove) {
    OpenWheel(WheelKind::Curve);
    const std::pair<float, int> cases[] = {{44.9f, 50}, {45, 80}, {359.9f, 10}, {-0.1f, 10}, {-2138, 50}};
    for (auto [rotation, prize] : cases) {
        int before = Coins();
        // Sets the wheel by hand and asks for the reward without a spin, so exact borders can be
        // tried. For example, -0.1 folds to 359.9, index 7, which pays 10.
        Object("Wheel")->transform().localRotation = rotation;
        Curve()->GetReward();
        EXPECT_EQ(Coins(), before + prize) << rotation;
        // No frame has run since GetReward, so an autosave cannot be what wrote the file.
        EXPECT_EQ(CoinsOnDisk(), before + prize) << "on disk before the next frame";
    }
    Curve()->segmentCount = 9;
    Object("Wheel")->transform().localRotation = 330;
    int before = Coins();
    Curve()->GetReward();
    EXPECT_EQ(Coins(), before) << "segment 8 of nine has no prize";
}

TEST_F(LuckyWheelTest, ClosingThePanelMidSpinGrantsNothingAndLeavesTheWheelSpinnable) {
    for (WheelKind kind : {WheelKind::Eased, WheelKind::Curve}) {
        SCOPED_TRACE(kind == WheelKind::Eased ? "eased" : "curve");
        OpenWheel(kind);
        SetRandomPart(300);
        ASSERT_TRUE(Press("SpinBtn"));
        Frames(60);
        ASSERT_TRUE(Spinning());
        ASSERT_TRUE(Press("SpinWheelCloseBtn"));
        // Over 8 s, well past the end of either kind of spin, so a payment still pending would
        // show up.
        Frames(500);
        EXPECT_EQ(Coins(), 500) << "the cut-short spin pays nothing";

        ASSERT_TRUE(Press("SpinWheelBtn"));
        EXPECT_FALSE(Spinning());
        EXPECT_TRUE(SpinButtonLive());
        EXPECT_FLOAT_EQ(Rotation(), 0);
        ASSERT_TRUE(Press("SpinBtn"));
        ASSERT_TRUE(Spinning()) << "the wheel spins again";
        ASSERT_TRUE(RunUntil([&] { return !Spinning(); }, 6));
        EXPECT_GT(Coins(), 500);
        // Ends this session so that the next kind starts a new game with 500 coins.
        session.reset();
    }
}

TEST_F(LuckyWheelTest, TheLiveScreensTwinSpinsAndSellsToo) {
    OpenMenu({{"GameFirstTimePlay", 1}, {"PlayerCoins", 500}});
    GoLive();
    ASSERT_TRUE(Press("SpinWheelBtn"));
    SetRandomPart(300);
    ASSERT_TRUE(Press("SpinBtn"));
    ASSERT_TRUE(RunUntil([&] { return !Spinning(); }, 5));
    // No kind was chosen, so this is the eased wheel: part 300 stops at 60 and pays 50.
    EXPECT_EQ(Coins(), 550);
    ASSERT_TRUE(Press("SpinWheelCloseBtn"));

    ASSERT_TRUE(Press("DressupPanalBtn"));
    ASSERT_TRUE(Press("DressupTab1"));
    ASSERT_TRUE(Press("UnlockedDressBtn2"));
    ASSERT_TRUE(Press("YesPurchaseBtn"));
    // The dress costs 150: 550 - 150 = 400. The sale therefore sees the coins just won.
    EXPECT_EQ(Coins(), 400);
    EXPECT_EQ(store().GetInt("UnlockedDressBtn2"), 1);
    // Buying only unlocks the dress; wearing it takes this separate press.
    ASSERT_TRUE(Press("DressBtn2"));
    EXPECT_EQ(store().GetInt("CharacterDress"), 2);
}

TEST_F(LuckyWheelTest, AWinSaysTheAmountAndWhenTheNextFreeSpinIs) {
    struct Case {
        WheelKind kind;
        const char* next;
    };
    for (const Case& c : {Case{WheelKind::Eased, "Next free spin: open the wheel again"},
                          Case{WheelKind::Curve, "Spin again: it is free!"}}) {
        SCOPED_TRACE(c.next);
        OpenWheel(c.kind);
        EXPECT_EQ(ButtonNamed("SpinBtn")->gameObject().GetComponentInChildren<Text>()->text, "FREE SPIN");
        EXPECT_FALSE(Shown("WheelWinText")) << "no message before a spin";
        SetRandomPart(300);
        const int before = Coins();
        ASSERT_TRUE(Press("SpinBtn"));
        // Waits for the stored coins to change, since both kinds store the prize at the stop.
        ASSERT_TRUE(RunUntil([&] { return Coins() != before; }, 7));
        Frames(2);
        ASSERT_TRUE(Shown("WheelWinText"));
        EXPECT_EQ(Object("WheelWinText")->GetComponent<Text>()->text,
                  "You won " + std::to_string(Coins() - before) + " coins!<br>" + c.next);
        // Called by hand to end the session between cases. The framework calls it again after the
        // test, so it has to bear a second call.
        TearDown();
        log.Clear();
    }
}

}  // namespace rewards_test
