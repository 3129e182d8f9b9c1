// A full-screen ad that cannot be shown never leaves the player stuck, whatever its kind or network.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "game/Ads Resources/Scripts/MobAdsNetwork.h"
#include "game/Scripts/LoadingScene.h"
#include "platform/ads/AdsServices.h"
#include "support/LiveShowFixture.h"

namespace ads_test {

using namespace engine;
using sizzle::LoadingScene;
using sizzle::MobAdsNetwork;

// Makes full-screen ads fail to show and checks that the game goes on as if none had been asked
// for. The tests open the menu with ads loaded, ask for an ad through the loading screen,
// MobAdsNetwork or a return to the app, then read the flags, the overlay, the callbacks and the
// log. Tests that loop over cases end each row with TearDown and a cleared log, so log lines don't
// carry over. One test differs: its ad does show, after two requests.
class FullScreenAdFailureTest : public testing_support::LiveShowFixture {
  protected:
    MobAdsNetwork& Ads() { return *MobAdsNetwork::instance; }
    // A panel that does not exist counts as not shown, so the second half never goes through a
    // null AdPanal.
    bool OverlayShown() { return Ads().AdPanal && Ads().AdPanal->activeSelf(); }
    /// The menu with every ad loaded, in a run where each show fails.
    void MenuWithShowsFailing(const std::map<std::string, std::string>& overrides = {}) {
        // The options are shared by the rows of a test, so one row's fill rates would otherwise
        // still apply in the next.
        options.adsOverrides.clear();
        options.adsOverrides["showFailRate"] = "1";
        for (auto& [key, value] : overrides) options.adsOverrides[key] = value;
        OpenMenu();
        // Two seconds at 60 frames a second let the ads load first. Without them a test would meet
        // a missing ad rather than one that fails to show.
        Frames(2 * 60);
    }
};

TEST_F(FullScreenAdFailureTest, InterstitialThatCannotShowLeavesTheLiveScreenPlayable) {
    struct Case {
        const char* label;
        std::map<std::string, std::string> overrides;
    };
    // The rows go down the chain of fallbacks. A fill rate of 0 leaves the primary network with no
    // interstitial, so the request moves to the second network, and the last row takes that one
    // away too.
    const Case cases[] = {
        {"the primary interstitial fails to open", {}},
        {"the second network's interstitial fails to show", {{"interstitialFillRate", "0"}}},
        {"neither network has one", {{"interstitialFillRate", "0"}, {"secondNetworkSupported", "false"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        MenuWithShowsFailing(c.overrides);
        // From any scene but the menu the loading screen asks for the interstitial.
        LoadingScene::GoTo("1_LiveScreen");
        ASSERT_TRUE(RunUntilScene("1_LiveScreen", 5));
        ASSERT_TRUE(RunUntil([&] { return Shown("MakeBtn"); }, 10)) << "the make button never came";
        EXPECT_FALSE(OverlayShown()) << "the overlay stays over the screen with no ad behind it";
        EXPECT_FALSE(session->ads().screen.IsBusy());
        EXPECT_FALSE(Ads().isAdLoad);
        // The flags above could be right while something still catches touches, so a real press
        // has to get through as well.
        ASSERT_TRUE(Press("MakeBtn"));
        EXPECT_EQ(LoadingScene::SceneName, "2_BurgerScene") << "the make button took the press";
        EXPECT_TRUE(RunUntilScene("LoadingScene", 3));
        // SetUp does not run again between rows, and the framework calls TearDown once more after
        // the last one, so TearDown has to bear a second call.
        TearDown();
        log.Clear();
    }
}

TEST_F(FullScreenAdFailureTest, TwoQuickRequestsShowOneInterstitialThatClosesNormally) {
    OpenMenu();
    Frames(2 * 60);
    // Two loading screens in quick succession (the settings' home button right after a
    // switch) both ask for the interstitial.
    Ads().ShowInterstitial("");
    Frames(60);
    Ads().ShowInterstitial("");
    ASSERT_TRUE(RunUntil([&] { return session->ads().screen.IsBusy(); }, 5));
    ASSERT_TRUE(RunUntilNoAdCovers(15));
    // One more second gives a second ad, or a late close event, the time to show up in the counts
    // below.
    Frames(60);
    EXPECT_EQ(log.Count("Interstitial ad full screen content opened."), 1u);
    EXPECT_EQ(log.Count("Interstitial ad full screen content closed."), 1u) << "the shown ad was pulled off the screen";
    EXPECT_FALSE(Ads().isAdRunning);
    EXPECT_FALSE(OverlayShown());
}

TEST_F(FullScreenAdFailureTest, RewardedVideoThatCannotShowReportsFailureOnce) {
    struct Case {
        const char* label;
        bool rewardedInterstitial;
        std::map<std::string, std::string> overrides;
    };
    const Case cases[] = {
        {"rewarded ad", false, {}},
        {"rewarded interstitial", true, {}},
        {"the second network's rewarded placement", false, {{"rewardedFillRate", "0"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        MenuWithShowsFailing(c.overrides);
        // The callbacks hold references to these two locals, so none of them may run after its row
        // has ended.
        int success = 0, fail = 0;
        if (c.rewardedInterstitial)
            Ads().ShowRewardedInterstitialAd([&] { ++success; }, [&] { ++fail; }, "Coins");
        else
            Ads().ShowRewardedAd([&] { ++success; }, [&] { ++fail; }, "Coins");
        Frames(60);
        // Exactly one: 0 would leave the caller waiting, and 2 would report the same request
        // twice.
        EXPECT_EQ(fail, 1) << "whoever asked for the video would wait for ever";
        EXPECT_EQ(success, 0);
        EXPECT_FALSE(Ads().isAdRunning);
        EXPECT_FALSE(session->ads().screen.IsBusy());
        TearDown();
        log.Clear();
    }
}

TEST_F(FullScreenAdFailureTest, AppOpenAdThatCannotShowIsTriedAgainOnTheNextReturn) {
    MenuWithShowsFailing();
    Ads().AppOpenRequiredOnAppPause = true;
    for (int visit = 1; visit <= 2; ++visit) {
        engine().SetFocus(false);  // the player leaves for another app and comes back
        engine().SetFocus(true);
        Frames(2);
        // The log is not cleared between visits, so the count adds up: 1 after the first return
        // and 2 after the second. A first failure that blocked the next try would leave it at 1.
        EXPECT_EQ(log.Count("Showing app open ad."), static_cast<size_t>(visit));
        EXPECT_TRUE(log.Contains("App open ad failed to open full screen content with error : "));
        EXPECT_FALSE(Ads().isAppOpenRunning) << "a failed ad does not count as running";
    }
}

}  // namespace ads_test
