// Start-up and scene flow: consent, ad initialisation, the menu two seconds later, loading screens.
#include <algorithm>
#include <fstream>

#include "engine/anim/Animation.h"
#include "game/Ads Resources/Scripts/MobAdsNetwork.h"
#include "game/Ads Resources/Scripts/RemoteAdConfig.h"
#include "engine/routine/RoutineScheduler.h"
#include "game/SceneData/SceneKit.h"
#include "game/SceneData/Scenes.h"
#include "game/Scripts/LoadingScene.h"
#include "platform/ads/AdsServices.h"
#include "platform/ads/BannerView.h"
#include "platform/analytics/AnalyticsSdk.h"
#include "support/GameFixture.h"

using namespace engine;
using namespace sizzle;

namespace {

// Runs whole game sessions against simulated ads, consent and network, from the splash through the
// menu and the loading screens. Ad overrides, the offline option and the remote configuration file
// are put in place before StartGame; after it, time passes only as the test runs frames. Results
// are read from the active scene, the ad manager's flags, the store and the log, so several checks
// depend on the exact wording of log lines. The ad manager is a single static instance, so Ads()
// can be used only once a session has created it.
class StartupTest : public testing_support::GameFixture {
protected:
    int MenuLoads() const { return log.Count("Scene loaded: 0_MainMenu"); }
    MobAdsNetwork& Ads() { return *MobAdsNetwork::instance; }
    // The overlay object may not exist yet, so it is checked before it is asked whether it is
    // active.
    bool PanelShown() { return Ads().AdPanal && Ads().AdPanal->activeSelf(); }
};

}  // namespace

TEST_F(StartupTest, ConsentAlreadyObtainedLoadsTheMenuOnceTwoSecondsAfterStart) {
    options.adsOverrides["consentForm"] = "ask";  // a form shown by mistake would wait for an answer
    StartGame();
    // 1.9 s and then 2.1 s stand on either side of the two-second wait.
    Run(1.9f);
    EXPECT_EQ(Scene(), "SplashScene");
    Run(0.2f);
    EXPECT_EQ(Scene(), "0_MainMenu");
    // Time enough for a second, late menu load to show up in the count below.
    Run(5);
    EXPECT_EQ(MenuLoads(), 1);
    EXPECT_FALSE(log.Contains("waits for the player's answer")) << "no consent form, in the menu either";
    EXPECT_TRUE(Ads().initialized);
    EXPECT_TRUE(Ads().sceneLoadFirstTimeOnly);
}

TEST_F(StartupTest, ConsentRefusedReachesTheMenuWithoutAds) {
    options.adsOverrides["consentStatus"] = "2";
    options.adsOverrides["consentForm"] = "error";
    StartGame();
    ASSERT_TRUE(RunUntilScene("0_MainMenu", 10));
    Run(3);
    EXPECT_FALSE(Ads().initialized);
    EXPECT_TRUE(log.Contains("Failed to gather consent with error: "));
    // The default of -1 tells a stored refusal, 0, from a key that was never written.
    EXPECT_EQ(store().GetInt("Consent", -1), 0);
    EXPECT_EQ(MenuLoads(), 1);
}

TEST_F(StartupTest, OfflineStartRetriesEveryFiveSecondsWithOnePendingAndInitialisesOnceOnline) {
    options.offline = true;
    StartGame();
    Run(2.1f);
    EXPECT_EQ(Scene(), "0_MainMenu") << "the menu never waits for the network";
    // This flag stands for an attempt under way. It stays set while offline and is cleared once
    // initialisation succeeds, as the last check shows.
    EXPECT_TRUE(Ads().initializedCalled);
    EXPECT_FALSE(Ads().initialized);
    Run(4);
    // Taken about 6 s in, when retrying is already going on, so the count includes the one pending
    // routine.
    size_t routinesBefore = engine().routines().Count();
    // Ten seconds cover two retry periods; a routine leaked by each retry would raise the count.
    Run(10);
    EXPECT_FALSE(Ads().initialized);
    EXPECT_EQ(engine().routines().Count(), routinesBefore) << "retries must not pile up";
    session->ads().network.SetOffline(false);
    Run(5.0f + 1.5f);  // the next retry plus the SDK's own start-up time
    EXPECT_TRUE(Ads().initialized);
    EXPECT_FALSE(Ads().initializedCalled);
}

TEST_F(StartupTest, ReenteringTheSplashMakesNoSecondAdManager) {
    StartGame();
    ASSERT_TRUE(RunUntilScene("0_MainMenu"));
    MobAdsNetwork* first = MobAdsNetwork::instance.Get();
    // The splash is where the ad manager is first made, so going back to it is what could create
    // another.
    engine().LoadScene("SplashScene");
    Run(3);
    EXPECT_EQ(MobAdsNetwork::instance.Get(), first);
    EXPECT_EQ(engine().FindObjectsOfType<MobAdsNetwork>().size(), 1u);
    EXPECT_EQ(engine().FindObjectsOfType<RemoteAdConfig>().size(), 1u);
}

TEST_F(StartupTest, LoadingScreenAfterGoingLiveFromTheMenuShowsNoInterstitialButLaterOnesDo) {
    StartGame();
    ASSERT_TRUE(RunUntilScene("0_MainMenu"));
    Run(2);  // ads loaded
    // The mark for going live from the menu. It is "MainMenu", not the scene's own name
    // "0_MainMenu".
    LoadingScene::PreviousSceneName = "MainMenu";
    LoadingScene::GoTo("1_LiveScreen");
    bool shown = false;
    // Looks at every frame for 4 s, because an overlay that came and went would be missed by one
    // look at the end.
    for (int i = 0; i < 240; ++i) {
        session->Frame(1.0f / 60);
        shown = shown || PanelShown();
    }
    EXPECT_EQ(Scene(), "1_LiveScreen");
    EXPECT_FALSE(shown);
    // The mark is used up by one loading screen, which is why the next one does show an ad.
    EXPECT_EQ(LoadingScene::PreviousSceneName, "");

    LoadingScene::GoTo("2_BurgerScene");
    Run(2.4f);
    EXPECT_FALSE(PanelShown());
    Run(0.15f);
    EXPECT_TRUE(PanelShown()) << "the interstitial overlay comes 2.5 s into the loading screen";
    // The countdown shows four values at half-second steps, then the ad takes the screen.
    std::vector<std::string> seen;
    // 2.5 s, enough for four values half a second apart.
    for (int i = 0; i < 150; ++i) {
        session->Frame(1.0f / 60);
        // Keeps a text only when it differs from the last one, so each value appears once however
        // many frames it stays. The label can be gone by then, hence the null check.
        if (Text* t = Ads().TimeCounter.Get(); t && (seen.empty() || seen.back() != t->text)) seen.push_back(t->text);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"Loading Advertisment : 3", "Loading Advertisment : 2",
                                              "Loading Advertisment : 1", "Loading Advertisment : 0"}));
    EXPECT_TRUE(log.Contains("Interstitial ad full screen content opened."));
    EXPECT_EQ(Scene(), "2_BurgerScene") << "ads never hold up the scene switch";
}

TEST_F(StartupTest, FillingClipShorterThanTheAdDelayAsksForNoInterstitial) {
    StartGame();
    // Registers the loading screen again under its own name: the normal scene is built first, then
    // its filling clip is replaced by one of 2 s. That ends before the 2.5 s at which the overlay
    // is due.
    engine().RegisterScene("LoadingScene", [](engine::Scene& s) {
        BuildLoadingScene(s);
        auto* bar = GameObject::Find("FillingBar");
        auto* anim = bar->GetComponent<Animation>();
        anim->clips = {kit::Clip("FillingBar", 2.0f)};
    });
    ASSERT_TRUE(RunUntilScene("0_MainMenu"));
    Run(2);
    LoadingScene::GoTo("2_BurgerScene");
    bool shown = false;
    // 5 s, well past the moment the overlay would have come, so a request that outlived the
    // loading screen would be seen.
    for (int i = 0; i < 300; ++i) {
        session->Frame(1.0f / 60);
        shown = shown || PanelShown();
    }
    EXPECT_EQ(Scene(), "2_BurgerScene");
    EXPECT_FALSE(shown);
    EXPECT_FALSE(log.Contains("Interstitial ad full screen content opened."));
}

TEST_F(StartupTest, LoadingScreenWithoutATargetFallsBackToTheMenu) {
    StartGame();
    ASSERT_TRUE(RunUntilScene("0_MainMenu"));
    LoadingScene::GoTo("");
    Run(3.5f);
    EXPECT_EQ(Scene(), "0_MainMenu");
    // The game was in the menu before too, so the scene name alone proves nothing; this line shows
    // that the loading screen ran and fell back.
    EXPECT_TRUE(log.Contains("Loading screen has no valid next scene"));
}

TEST_F(StartupTest, BannerAskedForBeforeItLoadsFollowsTheWantedStatus) {
    StartGame();
    // Just long enough for the ad manager to exist, well before its SDK is ready.
    Run(0.05f);
    MobAdsNetwork& ads = Ads();
    ads.ShowBannerB2();  // before the SDK has started: the banner is created on first show
    ASSERT_TRUE(ads.bannerViewB2);
    ads.HideBannerB2();  // hidden while still loading
    Run(1.5f);           // loaded, and still before the main menu opens (it shows banner B2)
    EXPECT_TRUE(ads.bannerViewB2->IsLoaded());
    // Finishing the load must not bring the banner up; the last call, a hide, decides.
    EXPECT_FALSE(ads.bannerViewB2->IsVisible());
    ads.ShowBannerB2();
    EXPECT_TRUE(ads.bannerViewB2->IsVisible());
}

TEST_F(StartupTest, InterstitialSwitchOffMeansNoOverlay) {
    // Written before StartGame so that the session's first fetch finds it.
    std::ofstream(dir.path() / "remote-config.json") << R"({"interstitialDisplay": "TRUE"})";
    StartGame();
    ASSERT_TRUE(RunUntilScene("0_MainMenu"));
    Run(20);  // the switch reader polls until the remote values arrive
    ASSERT_TRUE(RemoteAdConfig::instance->connectionBuild);
    EXPECT_FALSE(RemoteAdConfig::instance->ReturnInterstitialState()) << "\"TRUE\" is not \"true\"";
    // The file does not mention the banner, so its switch keeps the default, on.
    EXPECT_TRUE(RemoteAdConfig::instance->ReturnBannerState());
    LoadingScene::GoTo("2_BurgerScene");
    bool shown = false;
    for (int i = 0; i < 300; ++i) {
        session->Frame(1.0f / 60);
        shown = shown || PanelShown();
    }
    EXPECT_FALSE(shown);
}

TEST_F(StartupTest, RewardedRequestWithNothingReadyFailsAtOnceAndStartsALoad) {
    // Both networks have to be without an ad, or the second could fill the request.
    options.adsOverrides["fillRate"] = "0";
    options.adsOverrides["secondNetworkSupported"] = "false";
    StartGame();
    ASSERT_TRUE(RunUntilScene("0_MainMenu"));
    Run(2);
    int success = 0, fail = 0;
    Ads().ShowRewardedAd([&] { ++success; }, [&] { ++fail; }, "Test");
    // No frame has run since the request, so the failure came within the call itself.
    EXPECT_EQ(fail, 1);
    EXPECT_EQ(success, 0);
    EXPECT_TRUE(log.Contains("Rewarded ad failed to load"));
}

TEST_F(StartupTest, WatchedRewardedAdPaysOnceAndReportsItsAdEvent) {
    StartGame();
    ASSERT_TRUE(RunUntilScene("0_MainMenu"));
    Run(2);
    // Without a loaded ad the request would fail at once, as in the test above, and prove nothing
    // about payment.
    ASSERT_TRUE(Ads().isRewardedAdLoaded);
    int success = 0, fail = 0;
    Ads().ShowRewardedAd([&] { ++success; }, [&] { ++fail; }, "CoinsButton");
    Run(40);  // the simulated video plays to its end and closes by itself
    EXPECT_EQ(success, 1);
    EXPECT_EQ(fail, 0);
    EXPECT_FALSE(Ads().isAdRunning);
    // The video's close brings the game back; that return was the ad's, so it greets the
    // player with no app-open ad.
    EXPECT_FALSE(log.Contains("Showing app open ad."));
    // Counts only events that carry the placement name given to ShowRewardedAd, so other ads in
    // the session do not matter.
    int adEvents = 0;
    for (const auto& e : session->analytics().Events())
        if (e.kind == platform::AnalyticsEventKind::Ad && e.location == "CoinsButton" && e.adId == "Rewarded") ++adEvents;
    EXPECT_EQ(adEvents, 1);
    EXPECT_TRUE(log.Contains("Rewarded ad full screen content closed."));
}

TEST_F(StartupTest, EarnedCoinsReachTheDiskWithinSecondsWithoutAQuit) {
    StartGame();
    ASSERT_TRUE(RunUntilScene("0_MainMenu"));
    Run(0.5f);
    store().SetInt("PlayerCoins", store().GetInt("PlayerCoins") + 100);
    // Setting a value changes only memory; the file follows at the next save.
    EXPECT_TRUE(store().HasUnsavedChanges());
    Run(2.5f);
    EXPECT_FALSE(store().HasUnsavedChanges()) << "the session saved on its own";
    // Another process opening the file now (as after the phone killed the game) sees them.
    engine::SettingsStore reopened(dir.path() / "store.db");
    // A new player's 200 start coins plus the 100 added here. The session is still open, so no
    // save on quitting can have written them.
    EXPECT_EQ(reopened.GetInt("PlayerCoins"), 300);
}
