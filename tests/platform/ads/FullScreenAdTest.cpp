// Showing full-screen ads: open, countdown, reward, close, refusals, destroyed ads.
#include <gtest/gtest.h>

#include "platform/ads/AdsServices.h"
#include "platform/ads/AppOpenAd.h"
#include "platform/ads/FullScreenAd.h"
#include "platform/ads/InterstitialAd.h"
#include "platform/ads/RewardedAd.h"
#include "platform/ads/RewardedInterstitialAd.h"

using namespace platform;

namespace {

// Time moves only when a test calls Advance, which pumps the queue that the ad services report
// through. Hooked ads append a short text for each callback to `events`, so a test can compare the
// exact order of what was delivered with what it expects.
class FullScreenAdTest : public ::testing::Test {
  protected:
    // Loads an ad of type Ad (fill 1, 1 s latency) and hooks every event into `events`.
    template <class Ad>
    std::unique_ptr<Ad> LoadHooked() {
        // The load callback writes into this local by reference, so it has to run before the
        // function returns; advancing by exactly the load latency makes that happen.
        std::unique_ptr<Ad> result;
        Ad::Load(services.ads, "unit-" + std::to_string(++units), {},
                 [&](std::unique_ptr<Ad> ad, std::optional<AdError>) { result = std::move(ad); });
        Advance(services.settings.loadLatency);
        // ASSERT macros need a function that returns void, so this records the failure and hands
        // back null. Callers that go on to use the ad can check it themselves.
        EXPECT_TRUE(result);
        if (!result) return result;
        // The handlers capture the fixture, which outlives the ads held in a test body. A test may
        // replace single handlers afterwards.
        FullScreenAdEvents& e = result->events;
        e.onOpened = [this] { events.push_back("opened"); };
        e.onImpression = [this] { events.push_back("impression"); };
        e.onPaid = [this](const AdValue& v) {
            // A payment without value gets a different text, so the comparisons with "paid" fail
            // if the amount is not positive.
            events.push_back(v.valueMicros > 0 ? "paid" : "paid nothing");
        };
        e.onClicked = [this] { events.push_back("clicked"); };
        e.onClosed = [this] { events.push_back("closed"); };
        e.onFailedToOpen = [this](const AdError& err) {
            events.push_back("failed: " + err.message);
        };
        return result;
    }
    template <class Ad>
    void Show(Ad& ad) {
        // Chosen at compile time: ad types whose Show takes no argument are called directly, and
        // the others get a handler for the reward. The reward thus arrives through Show and not
        // through the `events` member of the ad.
        if constexpr (requires { ad.Show(); })
            ad.Show();
        else
            ad.Show([this](const AdReward& r) {
                events.push_back(r.amount > 0 ? "reward" : "empty reward");
            });
    }
    // The step is relative to the queue's own clock. Advance(0) moves no time but runs what is
    // already due, which is how tests step to the next frame.
    void Advance(double seconds) { queue.Pump(queue.Now() + seconds); }

    // The queue is passed to the constructor of `services`, so it has to be declared first; it is
    // then also destroyed after it.
    MainThreadQueue queue;
    AdsServices services{queue, {}};
    std::vector<std::string> events;
    int units = 0;
};

template <class Ad>
class EveryFullScreenAd : public FullScreenAdTest {};
using FullScreenTypes =
    ::testing::Types<InterstitialAd, RewardedAd, RewardedInterstitialAd, AppOpenAd>;
// Each TYPED_TEST of this suite runs once for each of the four ad types in the list.
TYPED_TEST_SUITE(EveryFullScreenAd, FullScreenTypes);

TYPED_TEST(EveryFullScreenAd, OpensOnTheNextFrameAndClosesAfterItsDuration) {
    // The base class depends on the type parameter, so inherited members need `this->`, and the
    // call with explicit template arguments needs the `template` keyword.
    auto ad = this->template LoadHooked<TypeParam>();
    ASSERT_TRUE(ad);
    EXPECT_TRUE(ad->CanShowAd());
    this->Show(*ad);
    EXPECT_TRUE(this->events.empty()) << "nothing is reported inside Show";
    EXPECT_FALSE(ad->CanShowAd());
    this->Advance(0);
    EXPECT_EQ(this->events, (std::vector<std::string>{"opened", "impression", "paid"}));

    // The ad runs for 5 seconds, so after 4.9 it must still be up with about 0.1 left. The
    // tolerance absorbs floating-point rounding.
    this->Advance(4.9);
    auto showing = this->services.screen.Showing();
    ASSERT_TRUE(showing);
    EXPECT_EQ(showing->format, ad->Format());
    EXPECT_EQ(showing->adId, ad->UnitId());
    EXPECT_NEAR(showing->secondsLeft, 0.1, 1e-9);
    EXPECT_EQ(this->events.size(), 3u);

    this->Advance(0.1);
    EXPECT_FALSE(this->services.screen.Showing());
    bool rewarded =
        ad->Format() == AdFormat::Rewarded || ad->Format() == AdFormat::RewardedInterstitial;
    // The first three events are the same for every type. After them the two rewarded formats must
    // report the reward before the close, while the others report only the close.
    std::vector<std::string> tail = rewarded ? std::vector<std::string>{"reward", "closed"}
                                             : std::vector<std::string>{"closed"};
    EXPECT_EQ(std::vector<std::string>(this->events.begin() + 3, this->events.end()), tail);
}

TEST_F(FullScreenAdTest, RewardIsPaidOnlyForAnAdWatchedToItsEnd) {
    struct Case {
        const char* name;
        double adSeconds;
        double closeAfter;  // < 0: never press close
        bool grantReward;
        bool paid;
    };
    // With adSeconds at 0 the ad has no end of its own: it is still up after 100 seconds, and
    // pressing close then pays the reward. Closing a 5 second ad after 2 seconds pays nothing.
    const Case cases[] = {
        {"runs out", 5, -1, true, true},
        {"closed early", 5, 2, true, false},
        {"waits for close", 0, 100, true, true},
        {"rewards switched off", 5, -1, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The settings are changed on the live services before the ad is loaded, so both the load
        // and the show run under this case's values.
        services.settings.adSeconds = c.adSeconds;
        services.settings.grantReward = c.grantReward;
        events.clear();
        auto ad = LoadHooked<RewardedAd>();
        ASSERT_TRUE(ad);
        Show(*ad);
        if (c.closeAfter >= 0) {
            Advance(c.closeAfter);
            ASSERT_TRUE(services.screen.Showing());
            EXPECT_EQ(services.screen.Showing()->waitsForClose, c.adSeconds == 0);
            services.screen.Close();
            EXPECT_FALSE(services.screen.Showing()) << "the placeholder goes at once";
        }
        // Ten seconds outlast the 5 second ads that run out, and also deliver what a pressed close
        // has queued. The extra pump gives anything queued along the way its turn.
        Advance(10);
        Advance(0);
        ASSERT_FALSE(events.empty());
        EXPECT_EQ(events.back(), "closed");
        // Counting, not just searching, also catches a reward that is paid twice.
        EXPECT_EQ(std::count(events.begin(), events.end(), "reward"), c.paid ? 1 : 0);
    }
}

TEST_F(FullScreenAdTest, ClickOnTheScreenReachesTheAd) {
    auto ad = LoadHooked<InterstitialAd>();
    Show(*ad);
    Advance(1);
    services.screen.Click();
    // The click travels through the queue, so it needs a pump before the ad's handler has run.
    Advance(0);
    EXPECT_EQ(events.back(), "clicked");
}

TEST_F(FullScreenAdTest, ShowWhileAnotherAdIsOnScreenFailsToOpen) {
    auto first = LoadHooked<InterstitialAd>();
    auto second = LoadHooked<RewardedAd>();
    Show(*first);
    // The second Show comes before any pump, so the first ad must hold the screen from the moment
    // of its own Show and not only once it has opened.
    Show(*second);
    Advance(0);
    EXPECT_EQ(events,
              (std::vector<std::string>{"opened", "impression", "paid",
                                        "failed: Another full-screen ad is already showing."}));
    EXPECT_TRUE(second->CanShowAd()) << "a refused ad may be shown later";
    Advance(5);
    EXPECT_EQ(events.back(), "closed");

    // The first ad has closed after its 5 seconds, so the ad refused earlier now gets through to
    // its payment.
    Show(*second);
    Advance(0);
    EXPECT_EQ(events.back(), "paid");
}

TEST_F(FullScreenAdTest, AdShowsOnlyOnceAndShowFailuresFollowTheirRate) {
    auto ad = LoadHooked<AppOpenAd>();
    Show(*ad);
    Advance(5);
    // An ad object is used up by its first show; another Show must report a failure through the
    // events, not start the ad again.
    Show(*ad);
    Advance(0);
    EXPECT_EQ(events.back(), "failed: The ad has already been shown.");

    // A rate of 1 makes the show fail every time, which keeps the test free of chance.
    services.settings.showFailRate = 1;
    events.clear();
    auto unlucky = LoadHooked<InterstitialAd>();
    Show(*unlucky);
    Advance(0);
    ASSERT_EQ(events.size(), 1u);
    // Searching backwards from position 0 is a test for the prefix, which leaves the wording of
    // the message open.
    EXPECT_EQ(events[0].rfind("failed: ", 0), 0u);
    EXPECT_FALSE(services.screen.IsBusy());
}

TEST_F(FullScreenAdTest, DestroyedAdDeliversNoEventAndLeavesTheScreen) {
    auto ad = LoadHooked<RewardedAd>();
    Show(*ad);
    // Destroy comes before the first pump, when the opening events are still waiting. They must be
    // dropped and the screen given back at once.
    ad->Destroy();
    EXPECT_FALSE(services.screen.IsBusy());
    Advance(10);
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(ad->CanShowAd());

    auto onScreen = LoadHooked<InterstitialAd>();
    Show(*onScreen);
    Advance(1);
    ASSERT_EQ(events.size(), 3u);
    // Deleting the object must work like Destroy, here with the ad already on screen. The three
    // opening events stay the only ones, so no close is reported.
    onScreen.reset();
    EXPECT_FALSE(services.screen.IsBusy());
    Advance(10);
    EXPECT_EQ(events.size(), 3u);
}

TEST_F(FullScreenAdTest, HandlersMayDeleteTheirOwnAd) {
    auto ad = LoadHooked<RewardedAd>();
    // This replaces the recording handler, so "opened" is not logged. It deletes the ad from
    // inside the ad's own callback, so delivery must not touch the ad afterwards.
    ad->events.onOpened = [&] { ad.reset(); };
    Show(*ad);
    Advance(10);
    EXPECT_FALSE(ad);
    EXPECT_TRUE(events.empty()) << "impression and paid were already queued but the ad is gone";

    // Deleting the ad from its reward handler means closed never follows.
    ad = LoadHooked<RewardedAd>();
    // Show is called directly because the fixture's helper would pass its own reward handler. The
    // event is recorded before the reset, since the running handler may go away together with the
    // ad.
    ad->Show([&](const AdReward&) {
        events.push_back("reward");
        ad.reset();
    });
    Advance(10);
    EXPECT_EQ(events, (std::vector<std::string>{"opened", "impression", "paid", "reward"}));

    // The usual game pattern: the closed handler drops the ad and loads a new one.
    events.clear();
    auto interstitial = LoadHooked<InterstitialAd>();
    interstitial->events.onClosed = [&] { interstitial.reset(); };
    Show(*interstitial);
    Advance(10);
    EXPECT_FALSE(interstitial);
}

}  // namespace
