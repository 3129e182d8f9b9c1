// The primary ads SDK stand-in: start-up, load latency and fill, offline failures, banners.
#include <gtest/gtest.h>

#include "platform/ads/AdsSdk.h"
#include "platform/ads/AdsServices.h"
#include "platform/ads/AppOpenAd.h"
#include "platform/ads/BannerView.h"
#include "platform/ads/InterstitialAd.h"
#include "platform/ads/RewardedAd.h"
#include "platform/ads/RewardedInterstitialAd.h"

using namespace platform;

namespace {

// Loads simulated ads and checks what their callbacks report about fill, network state, bad
// requests and object lifetime. Time moves only when a test pumps the MainThreadQueue, so
// latencies are checked to the hundredth of a second without sleeping. The fixture's Load starts a
// request and turns both callback styles, the static Load and the banner's handlers, into one
// LoadResult; Advance then pumps until the answer is due. The callbacks hold the LoadResult by
// reference, so it must outlive any pump that can still deliver to it.
struct LoadResult {
    bool done = false;
    bool loaded = false;
    AdError error;
    std::string description;
};

class AdsSdkTest : public ::testing::Test {
  protected:
    // Serves the four formats whose static Load hands over either an ad or an error. The ad is
    // dropped when the callback returns, so only the facts copied into `r` remain.
    template <class Ad>
    void LoadAd(LoadResult& r, const std::string& unit) {
        Ad::Load(services.ads, unit, {},
                 [&r](std::unique_ptr<Ad> ad, std::optional<AdError> error) {
                     r.done = true;
                     r.loaded = ad != nullptr;
                     if (error) r.error = *error;
                     if (ad) r.description = ad->ResponseDescription();
                 });
    }
    // Starts a load of any format; its result lands in `r`.
    void Load(AdFormat format, LoadResult& r, const std::string& unit = "unit-1") {
        switch (format) {
            case AdFormat::Banner:
                // Assigning here destroys the previous banner, so the fixture holds one at a time.
                // The handlers are set before Load, and a failure leaves `loaded` at its default
                // of false.
                banner = std::make_unique<BannerView>(services.ads, unit, AdSize::Standard,
                                                      AdPosition::Bottom);
                banner->onLoaded = [&r] { r.done = r.loaded = true; };
                banner->onFailedToLoad = [&r](const AdError& e) {
                    r.done = true;
                    r.error = e;
                };
                banner->Load({});
                break;
            case AdFormat::Interstitial:
                LoadAd<InterstitialAd>(r, unit);
                break;
            case AdFormat::Rewarded:
                LoadAd<RewardedAd>(r, unit);
                break;
            case AdFormat::RewardedInterstitial:
                LoadAd<RewardedInterstitialAd>(r, unit);
                break;
            case AdFormat::AppOpen:
                LoadAd<AppOpenAd>(r, unit);
                break;
            case AdFormat::Placement:
                FAIL() << "not a primary format";
        }
    }
    // Pump takes an absolute time, so this adds the step to the present: with the queue at 1.0,
    // Advance(0.5) pumps up to 1.5.
    void Advance(double seconds) { queue.Pump(queue.Now() + seconds); }

    // The order of these members matters. Destruction runs backwards, so the banner goes before
    // the services it was built on, and the services before their queue.
    MainThreadQueue queue;
    AdsServices services{queue, {}};
    std::unique_ptr<BannerView> banner;
};

TEST_F(AdsSdkTest, InitializeCompletesAfterItsLatencyAndWorkRepostsToTheNextFrame) {
    std::optional<AdsInitStatus> status;
    services.ads.SetRaiseEventsOnMainThread(true);
    services.ads.Initialize([&](const AdsInitStatus& s) { status = s; });
    queue.Pump(0.49);
    EXPECT_FALSE(status);
    queue.Pump(0.5);
    ASSERT_TRUE(status);
    EXPECT_TRUE(status->ready);
    EXPECT_TRUE(services.ads.IsInitialized());

    bool ran = false;
    // The inner work is posted while the queue is being pumped, and that same pump must not run
    // it. The next pump does, although the time is still 0.5: a frame is one pump, not a step in
    // time.
    queue.Post(0, [&] { services.ads.RunOnMainThread([&] { ran = true; }); });
    queue.Pump(0.5);
    EXPECT_FALSE(ran) << "re-posted work waits for the next frame";
    queue.Pump(0.5);
    EXPECT_TRUE(ran);
}

TEST_F(AdsSdkTest, EveryFormatLoadsAfterTheLatencyAndHonoursFill) {
    const AdFormat formats[] = {AdFormat::Banner, AdFormat::Interstitial, AdFormat::Rewarded,
                                AdFormat::RewardedInterstitial, AdFormat::AppOpen};
    for (AdFormat format : formats) {
        for (double fill : {0.0, 1.0}) {
            SCOPED_TRACE(testing::Message()
                         << "format " << static_cast<int>(format) << " fill " << fill);
            // Changed on services that already exist, so the SDK has to read the rate from the
            // live settings rather than from a copy made at start.
            services.settings.fillRate = fill;
            LoadResult r;
            Load(format, r);
            // The load latency is one second: nothing may arrive at 0.99, and the answer must be
            // there at 1.00.
            Advance(0.99);
            EXPECT_FALSE(r.done);
            Advance(0.01);
            ASSERT_TRUE(r.done);
            EXPECT_EQ(r.loaded, fill == 1.0);
            if (fill == 0.0) {
                EXPECT_EQ(r.error.code, AdError::NoFill);
                EXPECT_FALSE(r.error.message.empty());
            } else if (format != AdFormat::Banner) {
                EXPECT_NE(r.description.find("unit-1"), std::string::npos);
            }
        }
    }
}

TEST_F(AdsSdkTest, FillRateIsAShareThatTheSeedReproduces) {
    // Each run builds its own queue and services, so the outcomes depend on nothing but the seed.
    auto run = [](uint32_t seed) {
        MainThreadQueue q;
        AdsSimSettings settings;
        settings.seed = seed;
        settings.fillRate = 0.5;
        AdsServices s(q, settings);
        std::vector<bool> outcomes;
        for (int i = 0; i < 400; ++i)
            InterstitialAd::Load(s.ads, "unit", {},
                                 [&](std::unique_ptr<InterstitialAd> ad, std::optional<AdError>) {
                                     outcomes.push_back(ad != nullptr);
                                 });
        // All 400 loads were started at time 0, so a single pump to one second answers every one
        // of them.
        q.Pump(1);
        return outcomes;
    };
    std::vector<bool> first = run(7);
    ASSERT_EQ(first.size(), 400u);
    long filled = std::count(first.begin(), first.end(), true);
    // Half of 400 is 200, with a standard deviation of 10, so these limits lie five deviations out
    // on either side. The fixed seed makes the result the same on every run.
    EXPECT_GT(filled, 150);
    EXPECT_LT(filled, 250);
    EXPECT_EQ(run(7), first);
    EXPECT_NE(run(8), first);
}

TEST_F(AdsSdkTest, PerFormatFillOverridesTheCommonRate) {
    // The common rate is left at its default, so the rewarded load, which has no override here,
    // still fills.
    services.settings.interstitialFillRate = 0.0;
    LoadResult interstitial, rewarded;
    Load(AdFormat::Interstitial, interstitial);
    Load(AdFormat::Rewarded, rewarded);
    Advance(1);
    EXPECT_FALSE(interstitial.loaded);
    EXPECT_TRUE(rewarded.loaded);
}

TEST_F(AdsSdkTest, OfflineFailsStartUpAndLoads) {
    services.network.SetOffline(true);
    std::optional<AdsInitStatus> status;
    services.ads.Initialize([&](const AdsInitStatus& s) { status = s; });
    LoadResult r;
    Load(AdFormat::Interstitial, r);
    // One second covers both waits: start-up answers after 0.5 s and the load after 1 s.
    Advance(1);
    ASSERT_TRUE(status);
    EXPECT_FALSE(status->ready);
    EXPECT_FALSE(status->description.empty());
    EXPECT_FALSE(services.ads.IsInitialized());
    EXPECT_EQ(r.error.code, AdError::Network);
    EXPECT_FALSE(r.error.message.empty());
}

TEST(AdsServicesTest, OfflinePeriodFailsALoadThatEndsInsideIt) {
    MainThreadQueue queue;
    AdsSimSettings settings;
    // The pair is the start and the end in seconds. The first load begins at 0, before the period,
    // and still fails because its answer falls inside. At 2.0 the network is back, so the end
    // itself is no longer offline.
    settings.offlinePeriods = {{0.5, 2.0}};
    AdsServices services(queue, settings);
    std::vector<bool> outcomes;
    auto load = [&] {
        InterstitialAd::Load(services.ads, "unit", {},
                             [&](std::unique_ptr<InterstitialAd> ad, std::optional<AdError>) {
                                 outcomes.push_back(ad != nullptr);
                             });
    };
    load();  // answers at 1.0, inside the period
    queue.Pump(1.0);
    EXPECT_FALSE(services.network.IsReachable());
    queue.Pump(2.0);
    EXPECT_TRUE(services.network.IsReachable());
    load();  // answers at 3.0
    queue.Pump(3.0);
    EXPECT_EQ(outcomes, (std::vector<bool>{false, true}));
}

TEST_F(AdsSdkTest, EmptyUnitIdIsAnInvalidRequest) {
    LoadResult r;
    Load(AdFormat::Rewarded, r, "");
    Advance(1);
    EXPECT_FALSE(r.loaded);
    EXPECT_EQ(r.error.code, AdError::InvalidRequest);
}

TEST_F(AdsSdkTest, LoadedBannerIsVisibleUntilHidden) {
    LoadResult r;
    Load(AdFormat::Banner, r);
    EXPECT_FALSE(banner->IsVisible());
    Advance(1);
    EXPECT_TRUE(banner->IsVisible());
    ASSERT_EQ(services.ads.Banners().size(), 1u);
    EXPECT_EQ(services.ads.Banners()[0], banner.get());
    banner->Hide();
    EXPECT_FALSE(banner->IsVisible());
    banner->Show();
    EXPECT_TRUE(banner->IsVisible());
}

TEST_F(AdsSdkTest, BannerHiddenWhileLoadingStaysHidden) {
    LoadResult r;
    Load(AdFormat::Banner, r);
    // The hiding is remembered through the load: the loaded event still arrives, but the banner
    // does not come up.
    banner->Hide();
    Advance(1);
    EXPECT_TRUE(r.loaded);
    EXPECT_FALSE(banner->IsVisible());
}

TEST_F(AdsSdkTest, NewBannerLoadReplacesThePendingOne) {
    LoadResult r;
    Load(AdFormat::Banner, r);
    int loads = 0;
    // Replaces the fixture's handler with a counter, since a flag could not tell one event from
    // two.
    banner->onLoaded = [&] { ++loads; };
    Advance(0.5);
    // The first load would have answered at 1.0. This one starts at 0.5 and answers at 1.5, so the
    // count is still 0 at 1.0 and exactly 1 at 1.5.
    banner->Load({});
    Advance(0.5);
    EXPECT_EQ(loads, 0);
    Advance(0.5);
    EXPECT_EQ(loads, 1);
}

TEST_F(AdsSdkTest, DestroyedOrDeletedBannerDeliversNoEvent) {
    LoadResult r;
    Load(AdFormat::Banner, r);
    banner->Destroy();
    EXPECT_TRUE(services.ads.Banners().empty());
    // A destroyed banner stays dead: neither the load pending before Destroy nor this new one may
    // deliver or show anything.
    banner->Load({});
    Advance(2);
    EXPECT_FALSE(r.done);
    EXPECT_FALSE(banner->IsVisible());

    // A result of its own for the second way to go, deleting the object while its load is pending.
    LoadResult second;
    Load(AdFormat::Banner, second);
    banner.reset();
    Advance(2);
    EXPECT_FALSE(second.done);
    EXPECT_TRUE(services.ads.Banners().empty());
}

TEST_F(AdsSdkTest, BannerMayDeleteItselfFromItsLoadedHandler) {
    LoadResult r;
    Load(AdFormat::Banner, r);
    bool called = false;
    // The banner owns this handler, so the reset can destroy the very closure that is running.
    // That is why `called` is set first, and why nothing may touch the banner once the handler
    // returns.
    banner->onLoaded = [&] {
        called = true;
        banner.reset();
    };
    Advance(1);
    EXPECT_TRUE(called);
    EXPECT_TRUE(services.ads.Banners().empty());
}

TEST_F(AdsSdkTest, AdsOutlivingTheSdkStaySilent) {
    auto queue2 = std::make_unique<MainThreadQueue>();
    auto services2 = std::make_unique<AdsServices>(*queue2, AdsSimSettings{});
    auto lateBanner = std::make_unique<BannerView>(services2->ads, "unit", AdSize::MediumRectangle,
                                                   AdPosition::Center);
    bool loaded = false;
    lateBanner->onLoaded = [&] { loaded = true; };
    lateBanner->Load({});
    // The SDK goes first, while the queue lives on and the banner's load is still pending. Pumping
    // to 5, well past the latency, shows that the leftover work reaches neither of them.
    services2.reset();
    queue2->Pump(5);
    EXPECT_FALSE(loaded);
    lateBanner.reset();  // must not touch the gone SDK
}

}  // namespace
