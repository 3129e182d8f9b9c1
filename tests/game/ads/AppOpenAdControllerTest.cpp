// The standalone app-open controller on its own: one scene, the ad services, nothing else of the game.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/Ads Resources/Scripts/AppOpenAdController.h"
#include "game/Services.h"
#include "platform/ads/AdsServices.h"
#include "tests/support/EngineFixture.h"

namespace ads_test {

using namespace engine;
using sizzle::AppOpenAdController;

// Runs one AppOpenAdController over simulated ad services and reads its behaviour from captured
// log lines, IsAdAvailable and the ad screen. Open registers the services before it loads the
// scene, so the controller finds them when it starts. Seconds then moves the queue and the engine
// on together, so loads and closes land without real waiting. The engine has to go before the
// services its controller uses, in TearDown and between cases.
class AppOpenAdControllerTest : public testing_support::EngineFixture {
  protected:
    LogCapture log;
    platform::MainThreadQueue queue;
    std::unique_ptr<platform::AdsServices> ads;
    AppOpenAdController* controller = nullptr;

    void Open(platform::AdsSimSettings settings) {
        ads = std::make_unique<platform::AdsServices>(queue, settings);
        sizzle::Services::Get().ads = ads.get();
        LoadScene([this](Scene&) { controller = &GameObject::Create("AppOpen").AddComponent<AppOpenAdController>(); });
    }
    void TearDown() override {
        engine.reset();
        sizzle::Services::Get() = {};
    }
    void Seconds(float s) {
        // The product is cut to whole frames: 0.2 s gives 12 steps, 0.1 s gives 6. The queue is
        // pumped first, so a callback due in a step runs before that step's frame.
        for (int i = 0; i < static_cast<int>(s * 60); ++i) {
            queue.Pump(queue.Now() + 1.0 / 60);
            engine->Frame(1.0f / 60);
        }
    }
    static platform::AdsSimSettings Consented() {
        platform::AdsSimSettings s;
        // Ads load with this status; the no-consent case below overrides it with 2.
        s.consentStatus = 3;
        s.adSeconds = 0;  // the ad stays until its close button
        return s;
    }
};

TEST_F(AppOpenAdControllerTest, LoadsWhenItsSceneStartsShowsOnAskingAndLoadsTheNextAfterTheClose) {
    Open(Consented());
    Seconds(0.2f);
    EXPECT_FALSE(controller->IsAdAvailable()) << "the SDK starts first";
    controller->ShowAppOpenAd();
    EXPECT_TRUE(log.Has("App open ad is not ready yet.", spdlog::level::err));
    Seconds(2);
    EXPECT_TRUE(log.Contains("primary SDK initialisation requested"));
    EXPECT_EQ(log.Count("Loading the app open ad."), 1);
    EXPECT_TRUE(log.Contains("App open ad loaded with response : "));
    ASSERT_TRUE(controller->IsAdAvailable());

    controller->ShowAppOpenAd();
    Seconds(0.1f);
    EXPECT_EQ(log.Count("Showing app open ad."), 1);
    auto showing = ads->screen.Showing();
    ASSERT_TRUE(showing);
    EXPECT_EQ(showing->format, platform::AdFormat::AppOpen);
    for (const char* line : {"App open ad full screen content opened.", "App open ad recorded an impression.",
                             "App open ad paid 3000 USD."})
        EXPECT_TRUE(log.Contains(line)) << line;
    controller->ShowAppOpenAd();  // pressed again while it is on screen: it has been shown
    // The first error came from asking at 0.2 s, before the load, and the second from this press,
    // so the count is 2.
    EXPECT_EQ(log.Count("App open ad is not ready yet."), 2);

    ads->screen.Close();
    // Two seconds are enough for the close to arrive and the next load to finish. The load count
    // covers the whole test, so it goes from 1 to 2.
    Seconds(2);
    EXPECT_TRUE(log.Contains("App open ad full screen content closed."));
    EXPECT_EQ(log.Count("Loading the app open ad."), 2) << "every close loads the next";
    EXPECT_TRUE(controller->IsAdAvailable());
    EXPECT_FALSE(log.Contains("OpenApp_Displayed")) << "it reports nothing to analytics";
}

TEST_F(AppOpenAdControllerTest, FailuresAreLoggedAndNothingLoadsWithoutConsent) {
    struct Case {
        const char* name;
        platform::AdsSimSettings settings;
        const char* line;
    };
    platform::AdsSimSettings noFill = Consented();
    // Consent stays granted here, so only the fill rate can stop the ad.
    noFill.appOpenFillRate = 0;
    platform::AdsSimSettings noConsent = Consented();
    noConsent.consentStatus = 2;
    const Case cases[] = {
        {"no fill", noFill, "app open ad failed to load an ad with error : "},
        {"no consent", noConsent, "App open ad not loaded: the player has not given consent"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine.reset();  // a fresh engine and fresh services for each case
        engine = std::make_unique<Engine>(backend);
        // Cleared after the old engine is gone, so no line from the last case, its shutdown
        // included, can satisfy the checks of the next.
        log.Clear();
        Open(c.settings);
        Seconds(3);
        EXPECT_TRUE(log.Contains(c.line));
        EXPECT_FALSE(controller->IsAdAvailable());
        controller->ShowAppOpenAd();
        EXPECT_TRUE(log.Has("App open ad is not ready yet.", spdlog::level::err));
        EXPECT_FALSE(ads->screen.IsBusy());
    }
}

}  // namespace ads_test
