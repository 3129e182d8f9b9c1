// Ads follow the player's consent: none without it, and with it every ad is asked for once.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "game/Ads Resources/Scripts/MobAdsNetwork.h"
#include "game/Scripts/LoadingScene.h"
#include "platform/ads/AdsServices.h"
#include "support/LiveShowFixture.h"

namespace ads_test {

using namespace engine;
using sizzle::LoadingScene;
using sizzle::MobAdsNetwork;

class ConsentGateTest : public testing_support::LiveShowFixture {
  protected:
    MobAdsNetwork& Ads() { return *MobAdsNetwork::instance; }
};

TEST_F(ConsentGateTest, RefusedConsentMeansNoAdIsEverAskedFor) {
    options.adsOverrides["consentStatus"] = "0";  // a first launch in a region that needs consent
    options.adsOverrides["consentForm"] = "refuse";
    OpenMenu();
    Ads().AppOpenRequiredOnAppPause = true;
    GoLive();  // the menu, the loading screen and the live screen each ask for banners
    Frames(5 * 60);
    LoadingScene::GoTo("0_MainMenu");  // a loading screen that asks for the interstitial
    ASSERT_TRUE(RunUntilScene("0_MainMenu", 5));
    Frames(3 * 60);
    int success = 0, fail = 0;
    Ads().ShowRewardedAd([&] { ++success; }, [&] { ++fail; }, "Coins");
    engine().SetFocus(false);  // leaving the app and coming back asks for an app-open ad
    engine().SetFocus(true);
    Frames(3 * 60);

    EXPECT_EQ(fail, 1) << "a rewarded request without consent fails at once";
    EXPECT_EQ(success, 0);
    EXPECT_FALSE(Ads().initialized);
    EXPECT_TRUE(session->ads().ads.Banners().empty()) << "no banner object was made";
    EXPECT_FALSE(Ads().bannerViewB1 || Ads().bannerViewB2 || Ads().customBannerView);
    EXPECT_EQ(log.Count("load requested"), 0u);
    EXPECT_EQ(log.Count("initialisation requested"), 0u);
    EXPECT_FALSE(log.Contains("Showing app open ad."));
    EXPECT_FALSE(Ads().AdPanal->activeSelf());
}

TEST_F(ConsentGateTest, ConsentOnRecordInitialisesTheSdkOnceAndAsksForEachAdOnce) {
    StartGame();  // consent "obtained" from an earlier run
    MobAdsNetwork& ads = Ads();
    ads.BannerB1UnitId = "unit-b1";
    ads.BannerB2UnitId = "unit-b2";
    ads.CustomBannerUnitId = "unit-rectangle";
    ASSERT_TRUE(RunUntilScene("0_MainMenu", 5));
    Frames(3 * 60);

    EXPECT_TRUE(ads.initialized);
    EXPECT_EQ(log.Count("primary SDK initialisation requested"), 1u);
    EXPECT_EQ(log.Count("Ads simulator: second network initialisation complete"), 1u);
    for (const char* request :
         {"Ads simulator: interstitial load requested", "Ads simulator: rewarded load requested",
          "Ads simulator: rewarded interstitial load requested", "Ads simulator: app open load requested",
          "for unit unit-b1", "for unit unit-b2", "for unit unit-rectangle",
          "second network load requested for placement Interstitial_Android",
          "second network load requested for placement Rewarded_Android"})
        EXPECT_EQ(log.Count(request), 1u) << request;
    EXPECT_EQ(log.Count("Scene loaded: 0_MainMenu"), 1u);
}

TEST_F(ConsentGateTest, ConsentTimeLimitLetsASilentServiceStartWithoutAdsAndTheNextStartAsksAgain) {
    // The consent service never answers in time: the splash must not wait for it.
    options.adsOverrides["consentStatus"] = "2";
    options.adsOverrides["consentLatency"] = "600";
    StartGame();
    ASSERT_TRUE(RunUntilScene("0_MainMenu", 10)) << "the menu opens after a few seconds' limit and the usual 2 s";
    Frames(5 * 60);
    EXPECT_EQ(log.Count("did not answer"), 1u) << "one line says why the game goes on without ads";
    EXPECT_TRUE(log.Has("Failed to gather consent with error: ", spdlog::level::err));
    EXPECT_FALSE(Ads().initialized);
    EXPECT_EQ(log.Count("load requested"), 0u) << "no ad is asked for without consent";
    EXPECT_EQ(log.Count("initialisation requested"), 0u);
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "consent.json")) << "silence is not an answer";

    // The next start, with a service that answers: the player is asked, and ads follow.
    session.reset();
    log.Clear();
    options.adsOverrides["consentLatency"] = "0.5";
    options.adsOverrides["consentForm"] = "accept";
    StartGame();
    ASSERT_TRUE(RunUntilScene("0_MainMenu", 10));
    Frames(3 * 60);
    EXPECT_FALSE(log.Contains("did not answer"));
    EXPECT_TRUE(Ads().initialized) << "the form was shown again and accepted";
}

}  // namespace ads_test
