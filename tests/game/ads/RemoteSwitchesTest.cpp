// The remote ad switches reach the game however they are written and whenever the network returns.
#include <gtest/gtest.h>

#include <fstream>

#include "game/Ads Resources/Scripts/MobAdsNetwork.h"
#include "game/Ads Resources/Scripts/RemoteAdConfig.h"
#include "game/Scripts/LoadingScene.h"
#include "platform/ads/AdsServices.h"
#include "platform/ads/BannerView.h"
#include "platform/analytics/AnalyticsSdk.h"
#include "support/LiveShowFixture.h"

namespace ads_test {

using namespace engine;
using sizzle::MobAdsNetwork;
using sizzle::RemoteAdConfig;

// Writes switch values to a file in the test's folder and follows them through the remote service
// into RemoteAdConfig, and from there to the ads on screen. The tests wait for connectionBuild
// before they trust a switch, because until then the answers are the defaults, which allow the
// ads. The file is written before the game starts, or is followed by a Fetch.
class RemoteSwitchesTest : public testing_support::LiveShowFixture {
  protected:
    // The temporary stream replaces the old content and closes at the end of the statement, so the
    // whole text is on disk before the game can read it.
    void WriteRemote(const std::string& json) { std::ofstream(dir.path() / "remote-config.json") << json; }
    RemoteAdConfig& Switches() { return *RemoteAdConfig::instance; }
};

TEST_F(RemoteSwitchesTest, SwitchesArriveAfterAnOfflineStartOnceTheNetworkIsBack) {
    WriteRemote(R"({"interstitialDisplay": "false"})");
    options.offline = true;
    StartGame();
    Frames(30 * 60);
    EXPECT_FALSE(Switches().connectionBuild);
    EXPECT_TRUE(Switches().ReturnInterstitialState()) << "offline, every placement stays allowed";

    session->ads().network.SetOffline(false);
    // The service fetches as soon as it starts; the reader listens on its next round,
    // which may well be after the values came.
    ASSERT_TRUE(RunUntil([&] { return Switches().connectionBuild; }, 25)) << "the switches never arrived";
    EXPECT_FALSE(Switches().ReturnInterstitialState());
    // The file does not mention bannerDisplay, and a switch that is left out stays on.
    EXPECT_TRUE(Switches().ReturnBannerState());
}

TEST_F(RemoteSwitchesTest, ABooleanSwitchCountsAsItsText) {
    struct Case {
        const char* json;
        bool interstitialOn;
    };
    // A JSON boolean and the same word in quotes give the same result. The comparison is case
    // sensitive, so "TRUE" counts as off.
    const Case cases[] = {
        {R"({"interstitialDisplay": false})", false},
        {R"({"interstitialDisplay": true})", true},
        {R"({"interstitialDisplay": "false"})", false},
        {R"({"interstitialDisplay": "TRUE"})", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        WriteRemote(c.json);
        OpenMenu();
        ASSERT_TRUE(RunUntil([&] { return Switches().connectionBuild; }, 25));
        EXPECT_EQ(Switches().ReturnInterstitialState(), c.interstitialOn);
        sizzle::LoadingScene::GoTo("1_LiveScreen");
        bool overlay = false;
        for (int i = 0; i < 5 * 60; ++i) {
            Frames(1);
            // The overlay may come and go within these five seconds, so it is sampled on every
            // frame and remembered. A single look at the end could miss it.
            overlay = overlay || MobAdsNetwork::instance->AdPanal->activeSelf();
        }
        EXPECT_EQ(overlay, c.interstitialOn) << "the loading screen's interstitial follows the switch";
        TearDown();
    }
}

TEST_F(RemoteSwitchesTest, ABannerOnScreenIsTakenDownWhenItsSwitchTurnsOff) {
    WriteRemote(R"({"bannerDisplay": "true"})");
    OpenMenu();
    ASSERT_TRUE(RunUntil([&] { return Switches().connectionBuild; }, 25));
    MobAdsNetwork& ads = *MobAdsNetwork::instance;
    ASSERT_TRUE(ads.bannerViewB1);
    ASSERT_TRUE(ads.bannerViewB1->IsVisible()) << "the menu shows banner B1";

    WriteRemote(R"({"bannerDisplay": false})");
    // Asking for the fetch here keeps the test independent of when the service would next fetch by
    // itself.
    session->analytics().Remote().Fetch();  // the operators' next update
    Frames(5 * 60);
    EXPECT_FALSE(Switches().ReturnBannerState());
    // The view is hidden, not destroyed: bannerViewB1 must still point to an object here and after
    // the scene changes below.
    EXPECT_FALSE(ads.bannerViewB1->IsVisible()) << "the switched-off banner stays on screen";
    EXPECT_TRUE(ads.bannerViewB2 && ads.bannerViewB2->IsVisible()) << "the other banner is not touched";

    GoLive();  // the next scenes ask for banner B1 again
    Frames(2 * 60);
    EXPECT_FALSE(ads.bannerViewB1->IsVisible());
}

}  // namespace ads_test
