// The second ad network stand-in: initialisation, placement loads and shows, listener lifetimes.
#include <gtest/gtest.h>

#include "platform/ads/AdsServices.h"
#include "platform/ads/InterstitialAd.h"
#include "platform/ads/SecondAdNetwork.h"

using namespace platform;

namespace {

// Stands for the game's ad manager, which listens to all three kinds of callbacks.
class Recorder final : public SecondNetworkInitListener,
                       public SecondNetworkLoadListener,
                       public SecondNetworkShowListener {
  public:
    // Only a reference is kept, so the vector must outlive the recorder. In return a test can
    // delete the recorder and still read what it had received.
    explicit Recorder(std::vector<std::string>& log) : log_(log) {}
    void OnInitializationComplete() override { log_.push_back("init complete"); }
    void OnInitializationFailed(SecondNetworkInitError, const std::string& message) override {
        log_.push_back("init failed: " + message);
    }
    void OnAdLoaded(const std::string& p) override { log_.push_back("loaded " + p); }
    void OnAdFailedToLoad(const std::string& p, SecondNetworkLoadError error,
                          const std::string&) override {
        // The error goes in as its number and the message is left out, so tests pin down the kind
        // of failure but not its wording.
        log_.push_back("load failed " + p + " " + std::to_string(static_cast<int>(error)));
    }
    void OnShowFailure(const std::string& p, SecondNetworkShowError error,
                       const std::string&) override {
        log_.push_back("show failed " + p + " " + std::to_string(static_cast<int>(error)));
    }
    void OnShowStart(const std::string& p) override { log_.push_back("start " + p); }
    void OnShowClick(const std::string& p) override { log_.push_back("click " + p); }
    void OnShowComplete(const std::string& p, SecondNetworkCompletion state) override {
        // Any state other than Completed is written as skipped.
        log_.push_back("complete " + p +
                       (state == SecondNetworkCompletion::Completed ? " completed" : " skipped"));
    }

  private:
    std::vector<std::string>& log_;
};

// Tests drive the network through a hand-pumped queue and read the recorder's log. The recorder is
// held by pointer so that a test can destroy it while callbacks are still pending.
class SecondAdNetworkTest : public ::testing::Test {
  protected:
    void Advance(double seconds) { queue.Pump(queue.Now() + seconds); }
    // Half a second covers the start and one second the load. The log is then cleared so that
    // tests compare only what follows. The load is not checked here, so a test can also use this
    // with a fill rate of 0.
    void InitializeAndLoad(const std::string& placement) {
        network.Initialize("1234567", true, recorder.get());
        Advance(0.5);
        network.Load(placement, recorder.get());
        Advance(1);
        log.clear();
    }
    // Builds the same text as the recorder's OnShowFailure; the two must change together.
    static std::string Failed(const std::string& p, SecondNetworkShowError e) {
        return "show failed " + p + " " + std::to_string(static_cast<int>(e));
    }

    MainThreadQueue queue;
    AdsServices services{queue, {}};
    // This refers into `services` and so has to be declared after it.
    SecondAdNetwork& network = services.secondNetwork;
    std::vector<std::string> log;
    // Declared last, so it is destroyed first, while the log it refers to and the network that
    // calls it still exist.
    std::unique_ptr<Recorder> recorder = std::make_unique<Recorder>(log);
};

TEST_F(SecondAdNetworkTest, InitialiseLoadShowClickComplete) {
    EXPECT_TRUE(network.IsSupported());
    network.Initialize("1234567", true, recorder.get());
    // The two steps of 0.49 and 0.01 bracket the half second that the start takes: not ready just
    // before it, ready once it is reached.
    Advance(0.49);
    EXPECT_FALSE(network.IsInitialized());
    Advance(0.01);
    EXPECT_TRUE(network.IsInitialized());
    EXPECT_TRUE(network.TestMode());

    network.Load("Rewarded_Android", recorder.get());
    Advance(1);
    EXPECT_TRUE(network.IsReady("Rewarded_Android"));

    network.Show("Rewarded_Android", recorder.get());
    // Checked before any pump, so the placement has to be used up within Show itself and not when
    // the ad opens.
    EXPECT_FALSE(network.IsReady("Rewarded_Android")) << "a show uses the placement up";
    Advance(0);
    auto showing = services.screen.Showing();
    ASSERT_TRUE(showing);
    EXPECT_EQ(showing->format, AdFormat::Placement);
    EXPECT_EQ(showing->network, "second");
    services.screen.Click();
    Advance(5);
    EXPECT_EQ(log, (std::vector<std::string>{"init complete", "loaded Rewarded_Android",
                                             "start Rewarded_Android", "click Rewarded_Android",
                                             "complete Rewarded_Android completed"}));

    log.clear();
    // There was no new load after the first show, so this one must be refused. The refusal too is
    // delivered by the queue.
    network.Show("Rewarded_Android", recorder.get());
    Advance(0);
    EXPECT_EQ(
        log,
        (std::vector<std::string>{Failed("Rewarded_Android", SecondNetworkShowError::NotReady)}));
}

TEST_F(SecondAdNetworkTest, ClosedEarlyIsSkipped) {
    InitializeAndLoad("Interstitial_Android");
    network.Show("Interstitial_Android", recorder.get());
    Advance(1);
    // One second into a 5 second ad, closing it still ends with a completion callback, but with
    // the skipped state and not as a show failure.
    services.screen.Close();
    Advance(0);
    EXPECT_EQ(log, (std::vector<std::string>{"start Interstitial_Android",
                                             "complete Interstitial_Android skipped"}));
}

TEST_F(SecondAdNetworkTest, InitialisationFailuresLeaveItUninitialised) {
    struct Case {
        const char* name;
        // Runs after the services are built and before Initialize, so each case breaks one
        // condition on otherwise default services.
        std::function<void(AdsServices&)> setUp;
        std::string gameId;
    };
    const Case cases[] = {
        {"unsupported", [](AdsServices& s) { s.settings.secondNetworkSupported = false; },
         "1234567"},
        {"refused", [](AdsServices& s) { s.settings.secondNetworkInitOk = false; }, "1234567"},
        {"offline", [](AdsServices& s) { s.network.SetOffline(true); }, "1234567"},
        {"no game id", [](AdsServices&) {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case gets its own queue and services in place of the fixture's, so no state from
        // one failed start reaches the next.
        MainThreadQueue q;
        AdsServices s(q, {});
        c.setUp(s);
        std::vector<std::string> events;
        Recorder listener(events);
        s.secondNetwork.Initialize(c.gameId, false, &listener);
        // Called right after Initialize with no pump between them. The load must still be
        // answered, and its failure has to come after that of the start.
        s.secondNetwork.Load("Interstitial_Android", &listener);
        q.Pump(1);
        EXPECT_FALSE(s.secondNetwork.IsInitialized());
        ASSERT_EQ(events.size(), 2u);
        EXPECT_EQ(events[0].rfind("init failed: ", 0), 0u);
        // The text must be longer than the bare prefix, so an empty reason fails here.
        EXPECT_GT(events[0].size(), std::string("init failed: ").size()) << "the failure says why";
        EXPECT_EQ(events[1],
                  "load failed Interstitial_Android " +
                      std::to_string(static_cast<int>(SecondNetworkLoadError::NotInitialized)));
    }
}

TEST_F(SecondAdNetworkTest, LoadAndShowRefusals) {
    network.Show("Interstitial_Android", recorder.get());
    Advance(0);
    EXPECT_EQ(log.back(), Failed("Interstitial_Android", SecondNetworkShowError::NotInitialized));

    // With a fill rate of 0 the load inside the helper finds no ad, so the network is initialised
    // but the placement is not ready.
    services.settings.secondNetworkFillRate = 0;
    InitializeAndLoad("Interstitial_Android");
    EXPECT_FALSE(network.IsReady("Interstitial_Android"));

    // The network is not started again: the new rate has to apply to the next load.
    services.settings.secondNetworkFillRate = 1;
    network.Load("Interstitial_Android", recorder.get());
    Advance(1);
    std::unique_ptr<InterstitialAd> primary;
    InterstitialAd::Load(services.ads, "unit", {},
                         [&](std::unique_ptr<InterstitialAd> ad, std::optional<AdError>) {
                             primary = std::move(ad);
                         });
    Advance(1);
    ASSERT_TRUE(primary);
    // Both shows happen before the next pump. The primary ad must take the screen within Show,
    // otherwise the second network would not be refused here.
    primary->Show();
    network.Show("Interstitial_Android", recorder.get());
    Advance(0);
    EXPECT_EQ(log.back(), Failed("Interstitial_Android", SecondNetworkShowError::AlreadyShowing))
        << "the two networks share one screen";
    EXPECT_TRUE(network.IsReady("Interstitial_Android")) << "a refused show keeps the placement";
}

TEST_F(SecondAdNetworkTest, DestroyedListenerIsNeverCalled) {
    network.Initialize("1234567", false, recorder.get());
    network.Load("Rewarded_Android", recorder.get());
    // The start and the load are both still unanswered at this point, so their callbacks must be
    // dropped and not sent to the deleted object.
    recorder.reset();
    Advance(2);
    EXPECT_TRUE(network.IsInitialized()) << "the network itself still starts";
    EXPECT_TRUE(log.empty());

    recorder = std::make_unique<Recorder>(log);
    // The network finished starting during the two seconds above, so a new listener can load
    // without another Initialize.
    network.Load("Rewarded_Android", recorder.get());
    Advance(1);
    network.Show("Rewarded_Android", recorder.get());
    Advance(1);
    // The listener goes away one second into the ad. The ad must still run out and free the
    // screen, though nobody is told that it completed.
    recorder.reset();
    Advance(10);
    EXPECT_EQ(log, (std::vector<std::string>{"loaded Rewarded_Android", "start Rewarded_Android"}));
    EXPECT_FALSE(services.screen.IsBusy());
}

}  // namespace
