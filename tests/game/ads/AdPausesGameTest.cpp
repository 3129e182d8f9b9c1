// A full-screen ad pauses the game as it does on a phone: nothing of the scene goes on behind it.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Time.h"
#include "game/Scripts/LoadingScene.h"
#include "platform/ads/AdsServices.h"
#include "support/LiveShowFixture.h"

namespace ads_test {

using namespace engine;
using sizzle::LoadingScene;

namespace {

/// Hears the app's pause and resume events, across scene loads.
class PauseEvents : public Behaviour {
  public:
    std::vector<bool> seen;
    void OnApplicationPause(bool paused) override { seen.push_back(paused); }
};

}  // namespace

class AdPausesGameTest : public testing_support::LiveShowFixture {};

TEST_F(AdPausesGameTest, TheLiveScreenWaitsBehindTheInterstitialAndGoesOnWhenItCloses) {
    OpenMenu();
    Frames(2 * 60);  // every ad has loaded
    GameObject& listener = GameObject::Create("PauseEvents");
    auto& events = listener.AddComponent<PauseEvents>();
    KeepAcrossLoads(listener);

    LoadingScene::GoTo("1_LiveScreen");
    ASSERT_TRUE(RunUntilScene("1_LiveScreen", 5));
    double liveTimeAtStart = Time::time();
    platform::AdScreen& adScreen = session->ads().screen;
    ASSERT_TRUE(RunUntil([&] { return adScreen.IsBusy(); }, 5)) << "the loading screen's interstitial";
    Frames(1);
    EXPECT_EQ(events.seen, std::vector<bool>{true}) << "the app hears that it is paused";
    EXPECT_EQ(Time::timeScale(), 0);

    double gameTimeBeforeAd = Time::time() - liveTimeAtStart;
    int adFrames = 0;
    while (adScreen.IsBusy() && adFrames < 30 * 60) {
        Frames(1);
        ++adFrames;
        ASSERT_FALSE(Shown("MakeBtn")) << "the make button came up behind the ad";
    }
    ASSERT_FALSE(adScreen.IsBusy());
    EXPECT_GT(adFrames, 60) << "the ad stayed for a while";
    EXPECT_NEAR(Time::time() - liveTimeAtStart, gameTimeBeforeAd, 0.05) << "game time stood still";
    Frames(1);
    EXPECT_EQ(events.seen, (std::vector<bool>{true, false})) << "and that it runs again";
    EXPECT_EQ(Time::timeScale(), 1);

    // The live screen's timeline carries on where the ad stopped it: the button comes 5 s
    // of game time after the scene started.
    ASSERT_TRUE(RunUntil([&] { return Shown("MakeBtn"); }, 6));
    EXPECT_NEAR(Time::time() - liveTimeAtStart, 5.0, 0.1);
}

}  // namespace ads_test
