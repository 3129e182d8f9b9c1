// A player coming back to the game from another app is greeted by an app-open ad, and only then.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/input/Input.h"
#include "game/Ads Resources/Scripts/MobAdsNetwork.h"
#include "game/Ads Resources/Scripts/RemoteAdConfig.h"
#include "game/Scripts/LoadingScene.h"
#include "platform/ads/AdsServices.h"
#include "support/LiveShowFixture.h"

namespace ads_test {

using namespace engine;
using sizzle::MobAdsNetwork;

// Sends the running game away and back through focus events and counts, from the log, how many
// app-open ads greet the return. Each test starts at Menu, which gives the ads time to load, so a
// count of zero should not come from a missing ad. The count runs on from the last log.Clear, so
// checks compare totals, and the loops over cases end each round with TearDown and a clear.
class AppOpenAdTest : public testing_support::LiveShowFixture {
  protected:
    MobAdsNetwork& Ads() { return *MobAdsNetwork::instance; }
    platform::AdScreen& Screen() { return session->ads().screen; }
    bool AppOpenOnScreen() {
        // Nothing on screen and an ad of another format both read false here, so a false does not
        // mean that the screen is free; IsBusy tells that.
        auto showing = Screen().Showing();
        return showing && showing->format == platform::AdFormat::AppOpen;
    }
    size_t AppOpenShows() { return log.Count("Showing app open ad."); }

    /// The menu with every ad loaded.
    void Menu() {
        OpenMenu();
        Frames(2 * 60);
    }
    /// The window loses focus and gets it back, through the input path the desktop uses.
    void LeaveAndComeBack() {
        engine().input().Inject({InputEvent::Kind::FocusLost});
        // This frame lets the game take the loss before the gain is injected; the two after it
        // give the ad time to open.
        Frames(1);
        engine().input().Inject({InputEvent::Kind::FocusGained});
        Frames(2);
    }
    void CloseWhatIsOnScreen() {
        Screen().Close();
        Frames(3);
    }
};

TEST_F(AppOpenAdTest, AnOrdinaryReturnShowsOneAndItsOwnCloseIsNoReturn) {
    Menu();
    ASSERT_TRUE(Ads().AppOpenRequiredOnAppPause) << "on in the game's scene data";
    LeaveAndComeBack();
    EXPECT_EQ(AppOpenShows(), 1u);
    EXPECT_TRUE(AppOpenOnScreen());
    EXPECT_TRUE(Ads().isAppOpenRunning);

    CloseWhatIsOnScreen();
    EXPECT_FALSE(Ads().isAppOpenRunning);
    EXPECT_TRUE(log.Contains("App open ad full screen content closed."));
    Frames(2 * 60);  // the next one loads
    // The total is still 1 after 123 frames, 3 in the close helper and 120 here. A new ad has had
    // time to load by now, so an unwanted second show would be possible and would be counted.
    EXPECT_EQ(AppOpenShows(), 1u) << "the ad's own close brought the game back, not the player";
    EXPECT_FALSE(Screen().IsBusy());

    LeaveAndComeBack();
    EXPECT_EQ(AppOpenShows(), 2u) << "the next trip away is greeted again, with a fresh ad";
    EXPECT_TRUE(AppOpenOnScreen());
}

TEST_F(AppOpenAdTest, NoAppOpenAdWhenTheGameOrTheOperatorsTurnedThemOff) {
    struct Case {
        const char* name;
        std::function<void(MobAdsNetwork&)> turnOff;
    };
    const Case cases[] = {
        {"AppOpenRequiredOnAppPause false", [](MobAdsNetwork& a) { a.AppOpenRequiredOnAppPause = false; }},
        {"remote switch off", [](MobAdsNetwork&) { sizzle::RemoteAdConfig::instance->OpenAppHandler = "false"; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Menu();
        c.turnOff(Ads());
        // Three trips, so an ad held back on the first return and shown on a later one would be
        // caught too.
        for (int trip = 0; trip < 3; ++trip) LeaveAndComeBack();
        EXPECT_EQ(AppOpenShows(), 0u);
        EXPECT_FALSE(Screen().IsBusy());
        // Called by hand so that the next case starts anew. GoogleTest calls TearDown again after
        // the last case, so it has to cope with running twice in a row.
        TearDown();
        log.Clear();
    }
}

TEST_F(AppOpenAdTest, ClosingTheGamesOwnFullScreenAdIsNoReturnButTheNextTripIs) {
    struct Case {
        const char* name;
        std::function<void(MobAdsNetwork&)> show;
        bool closeByHand;
    };
    const Case cases[] = {
        {"interstitial, closed by its countdown", [](MobAdsNetwork& a) { a.ShowInterstitial(); }, false},
        {"interstitial, closed by hand", [](MobAdsNetwork& a) { a.ShowInterstitial(); }, true},
        {"rewarded video watched to its end", [](MobAdsNetwork& a) { a.ShowRewardedAd([] {}, [] {}, "Coins"); }, false},
        {"rewarded video closed early", [](MobAdsNetwork& a) { a.ShowRewardedAd([] {}, [] {}, "Coins"); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Menu();
        c.show(Ads());
        ASSERT_TRUE(RunUntil([&] { return Screen().IsBusy(); }, 2));
        Frames(2);
        if (c.closeByHand) CloseWhatIsOnScreen();
        ASSERT_TRUE(RunUntil([&] { return !Screen().IsBusy(); }, 10));
        Frames(3);
        EXPECT_EQ(AppOpenShows(), 0u) << "the game came back from its own ad";
        EXPECT_FALSE(Ads().isAdClosed) << "that return has used it up";

        LeaveAndComeBack();
        // The total goes from 0 to 1: the return from the game's own ad is skipped, but not the
        // one after it.
        EXPECT_EQ(AppOpenShows(), 1u) << "the following ordinary return";
        TearDown();
        log.Clear();
    }
}

TEST_F(AppOpenAdTest, APauseAndResumeWhileARewardedVideoPlaysShowsNothing) {
    Menu();
    Ads().ShowRewardedAd([] {}, [] {}, "Coins");
    ASSERT_TRUE(RunUntil([&] { return Ads().isAdRunning; }, 2));
    // The window's own trip away during the video is the video's: the game hears nothing.
    LeaveAndComeBack();
    // A phone may still tell the game of a pause and a resume while the video runs.
    engine().SetFocus(false);
    // Both focus calls go straight to the engine with no frame between them, unlike
    // LeaveAndComeBack, whose events pass through the input path.
    engine().SetFocus(true);
    Frames(2);
    EXPECT_EQ(AppOpenShows(), 0u);
    EXPECT_EQ(Screen().Showing()->format, platform::AdFormat::Rewarded) << "the video is still there";

    ASSERT_TRUE(RunUntil([&] { return !Screen().IsBusy(); }, 10));
    Frames(3);
    EXPECT_EQ(AppOpenShows(), 0u) << "nor when it closes";
    LeaveAndComeBack();
    EXPECT_EQ(AppOpenShows(), 1u);
}

TEST_F(AppOpenAdTest, MinimisingWhileAnAdCoversTheGameGivesOnePauseAndOneResume) {
    Menu();
    struct Listener : Behaviour {
        std::vector<bool> paused;
        void OnApplicationPause(bool p) override { paused.push_back(p); }
    };
    GameObject& o = GameObject::Create("PauseListener");
    auto& heard = o.AddComponent<Listener>();
    Ads().ShowInterstitial();
    ASSERT_TRUE(RunUntil([&] { return Screen().IsBusy(); }, 2));
    Frames(1);
    // The ad has already paused the game, so this second reason to be away adds no event: the list
    // stays {true} until both the ad and the focus loss are over.
    engine().input().Inject({InputEvent::Kind::FocusLost});
    Frames(1);
    ASSERT_TRUE(RunUntil([&] { return !Screen().IsBusy(); }, 10));
    Frames(2);
    EXPECT_EQ(heard.paused, std::vector<bool>{true}) << "still away: the window has not come back";
    engine().input().Inject({InputEvent::Kind::FocusGained});
    Frames(2);
    EXPECT_EQ(heard.paused, (std::vector<bool>{true, false}));
    EXPECT_EQ(AppOpenShows(), 0u) << "one return, and it was the interstitial's";
}

TEST_F(AppOpenAdTest, BackToBackAdsNeverComeAReturnDuringTheCountdownDropsTheInterstitial) {
    Menu();
    // From the live screen the loading screen counts down to an interstitial; the player
    // leaves and comes back during the count.
    ASSERT_TRUE(Press("StartLiveBtn"));
    ASSERT_TRUE(RunUntilScene("1_LiveScreen"));
    Frames(60);
    // Going from the live screen to itself still passes through the loading screen, which is where
    // the countdown runs.
    sizzle::LoadingScene::GoTo("1_LiveScreen");
    ASSERT_TRUE(RunUntil([&] { return Ads().AdPanal && Ads().AdPanal->activeSelf(); }, 5)) << "the countdown";
    LeaveAndComeBack();
    ASSERT_TRUE(AppOpenOnScreen()) << "the return is greeted";
    CloseWhatIsOnScreen();
    ASSERT_TRUE(RunUntilScene("1_LiveScreen", 10));
    // These 180 frames give a late interstitial the chance to open before the count of 0 is
    // checked.
    Frames(3 * 60);
    EXPECT_EQ(log.Count("Interstitial ad full screen content opened."), 0u) << "no second ad right after the first";
    EXPECT_EQ(log.Count("Interstitial dropped"), 1u) << "one line says so";
    EXPECT_FALSE(Ads().AdPanal->activeSelf());
    EXPECT_FALSE(Screen().IsBusy());

    // The next scene change is an occasion of its own.
    sizzle::LoadingScene::GoTo("1_LiveScreen");
    ASSERT_TRUE(RunUntil([&] { return Screen().IsBusy(); }, 8));
    Frames(2);
    // The log has not been cleared, so this 1 is the whole test's total: none from the dropped
    // countdown, one from this scene change.
    EXPECT_EQ(log.Count("Interstitial ad full screen content opened."), 1u);
}

}  // namespace ads_test
