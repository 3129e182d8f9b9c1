// The consent form over the game: a press on Accept or Refuse decides whether the menu has ads, once.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "game/Ads Resources/Scripts/GDPRScript.h"
#include "game/Ads Resources/Scripts/MobAdsNetwork.h"
#include "game/ConsentFormView.h"
#include "platform/ads/AdsServices.h"
#include "platform/consent/ConsentForm.h"
#include "tests/support/GameFixture.h"

namespace ads_test {

using namespace engine;
using sizzle::ConsentFormView;
using sizzle::MobAdsNetwork;

class ConsentFormTest : public testing_support::GameFixture {
  protected:
    MobAdsNetwork& Ads() { return *MobAdsNetwork::instance; }
    bool FormShown() {
        for (GameObject* o : engine().AllObjects())
            if (o->name == ConsentFormView::kAcceptButton) return true;
        return false;
    }
    /// A launch on the temp folder where the platform says consent is required and the form
    /// waits for the player.
    void Launch() {
        options.adsOverrides["consentStatus"] = "2";
        options.adsOverrides["consentForm"] = "ask";
        session.reset();
        log.Clear();
        StartGame();
    }
    bool RunUntil(const std::function<bool()>& done, float timeout) {
        for (int i = 0; i < static_cast<int>(timeout * 60) && !done(); ++i) session->Frame(1.0f / 60);
        return done();
    }
};

TEST_F(ConsentFormTest, TheAnswerPressedOnTheFormDecidesTheAdsAndIsNotAskedAgain) {
    struct Case {
        const char* button;
        bool ads;
    };
    for (const Case& c : {Case{ConsentFormView::kAcceptButton, true}, Case{ConsentFormView::kRefuseButton, false}}) {
        SCOPED_TRACE(c.button);
        std::filesystem::remove(dir.path() / "consent.json");
        Launch();
        ASSERT_TRUE(RunUntil([&] { return FormShown(); }, 3)) << "the form comes over the splash";
        Run(10);
        EXPECT_EQ(Scene(), "SplashScene") << "the game waits for the player's answer";
        ASSERT_TRUE(Press(c.button));
        double answeredAt = engine().time().realNow;
        EXPECT_FALSE(FormShown());
        ASSERT_TRUE(RunUntilScene("0_MainMenu", 5));
        EXPECT_NEAR(engine().time().realNow - answeredAt, 2.0, 0.1) << "the menu 2 s after the answer";
        Run(3);
        EXPECT_EQ(Ads().initialized, c.ads);
        EXPECT_EQ(!session->ads().ads.Banners().empty(), c.ads);
        EXPECT_FALSE(FormShown()) << "the menu does not ask again";
        EXPECT_EQ(log.Count("Scene loaded: 0_MainMenu"), 1);

        Launch();  // the next start, with the platform still saying "required"
        ASSERT_TRUE(RunUntilScene("0_MainMenu", 5));
        Run(3);
        EXPECT_FALSE(log.Contains("waits for the player's answer")) << "no form at the second start";
        EXPECT_EQ(Ads().initialized, c.ads);
        EXPECT_EQ(log.Count("Scene loaded: 0_MainMenu"), 1);
    }
}

TEST_F(ConsentFormTest, AFormThatFailedAtStartIsOfferedAgainInTheMenuAndItsAnswerHolds) {
    options.adsOverrides["consentStatus"] = "2";
    options.adsOverrides["consentForm"] = "error";
    StartGame();
    ASSERT_TRUE(RunUntilScene("0_MainMenu", 10));
    Run(3);
    EXPECT_TRUE(log.Contains("Failed to gather consent with error: "));
    EXPECT_TRUE(log.Has("Consent form dismissal error: ", spdlog::level::err)) << "the menu's form failed too";
    EXPECT_EQ(Scene(), "0_MainMenu") << "and the game goes on";

    // A player who can answer this time: the menu's form waits, and after Accept a fresh
    // form is loaded for the next time the platform asks, without being shown.
    session->ads().settings.consentForm = platform::AdsSimSettings::ConsentFormAction::Ask;
    engine().LoadScene("0_MainMenu");
    ASSERT_TRUE(RunUntil([&] { return FormShown(); }, 3));
    auto* script = engine().FindObjectOfType<sizzle::GDPRScript>();
    ASSERT_TRUE(script);
    const platform::ConsentForm* shownForm = script->_consentForm.get();
    ASSERT_TRUE(Press(ConsentFormView::kAcceptButton));
    Run(3);
    EXPECT_EQ(session->ads().consent.Status(), platform::ConsentStatus::Obtained);
    EXPECT_TRUE(script->_consentForm && script->_consentForm.get() != shownForm) << "a fresh form is ready";
    EXPECT_FALSE(FormShown());
    EXPECT_EQ(Scene(), "0_MainMenu");
}

TEST_F(ConsentFormTest, OfflineTheMenusConsentCheckIsLoggedAndTheGameGoesOn) {
    options.offline = true;
    StartGame();
    ASSERT_TRUE(RunUntilScene("0_MainMenu", 3));
    Run(2);
    EXPECT_TRUE(log.Has("Consent information update error: ", spdlog::level::err));
    EXPECT_FALSE(FormShown());
}

TEST_F(ConsentFormTest, TheMenusAskUsesTheTestDevicesRegionWhenStartUpCouldNotAsk) {
    // Offline for the start-up's ask; back online when the menu asks. This device is outside
    // the consent region, but the menu's debug settings place the test device inside it.
    options.adsOverrides["consentStatus"] = "0";
    options.adsOverrides["consentRequired"] = "false";
    options.adsOverrides["consentForm"] = "ask";
    options.adsOverrides["offlinePeriods"] = R"([{"from": 0, "to": 1}])";
    StartGame();
    ASSERT_TRUE(RunUntilScene("0_MainMenu", 5));
    EXPECT_TRUE(log.Contains("Failed to gather consent with error: "));
    ASSERT_TRUE(RunUntil([&] { return FormShown(); }, 3)) << "the menu offers the form";
    ASSERT_TRUE(Press(ConsentFormView::kRefuseButton));
    Run(3);
    EXPECT_FALSE(FormShown());
    EXPECT_EQ(session->ads().consent.Status(), platform::ConsentStatus::Required);
    EXPECT_FALSE(Ads().initialized) << "refused: still no ads";
}

}  // namespace ads_test
