// A rewarded video pays only when it was watched to its end, on either ad network.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "game/Ads Resources/Scripts/MobAdsNetwork.h"
#include "platform/ads/AdsServices.h"
#include "support/LiveShowFixture.h"

namespace ads_test {

using sizzle::MobAdsNetwork;

// Plays a rewarded video on each network, once closed early and once left to finish, and counts
// the callbacks. Setting the primary network's fill rate to 0 sends the same ShowRewardedAd call
// to the second network.
class RewardedVideoEndTest : public testing_support::LiveShowFixture {
  protected:
    MobAdsNetwork& Ads() { return *MobAdsNetwork::instance; }
};

TEST_F(RewardedVideoEndTest, AVideoSkippedOrClosedEarlyPaysNothingOnEitherNetwork) {
    struct Case {
        const char* label;
        std::map<std::string, std::string> overrides;
        bool closeEarly;
        int paid;
    };
    const Case cases[] = {
        {"primary network, skipped", {}, true, 0},
        {"second network, skipped", {{"rewardedFillRate", "0"}}, true, 0},
        {"primary network, watched to its end", {}, false, 1},
        {"second network, watched to its end", {{"rewardedFillRate", "0"}}, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        options.adsOverrides.clear();
        options.adsOverrides["adSeconds"] = "8";
        for (auto& [key, value] : c.overrides) options.adsOverrides[key] = value;
        OpenMenu();
        Frames(3 * 60);
        int success = 0, fail = 0;
        Ads().ShowRewardedAd([&] { ++success; }, [&] { ++fail; }, "Coins");
        // The video must be on screen first, or Close would have nothing to close and the wait for
        // a clear screen would end at once.
        ASSERT_TRUE(RunUntil([&] { return session->ads().screen.IsBusy(); }, 2));
        if (c.closeEarly) {
            Frames(static_cast<int>(2.7 * 60));
            session->ads().screen.Close();  // the player's X, 2.7 s into an 8 s video
        }
        ASSERT_TRUE(RunUntilNoAdCovers(15));
        Frames(60);
        EXPECT_EQ(success, c.paid);
        // Closing early is not a failure, so a skipped video calls neither callback: success and
        // fail both stay at 0.
        EXPECT_EQ(fail, 0) << "the video did show";
        TearDown();
        log.Clear();
    }
}

}  // namespace ads_test
