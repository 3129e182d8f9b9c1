// No key or touch of the player reaches the game under the consent form or a full-screen ad.
#include <gtest/gtest.h>

#include <memory>

#include "engine/input/Input.h"
#include "game/Ads Resources/Scripts/MobAdsNetwork.h"
#include "game/ConsentFormView.h"
#include "platform/ads/AdsServices.h"
#include "platform/consent/ConsentForm.h"
#include "support/LiveShowFixture.h"

namespace ads_test {

using namespace engine;
using sizzle::ConsentFormView;
using sizzle::MobAdsNetwork;

class UnderACoverTest : public testing_support::LiveShowFixture {
  protected:
    void PressBack() {
        engine().input().Inject({InputEvent::Kind::Back});
        Frames(3);
    }
};

TEST_F(UnderACoverTest, TheBackKeyUnderTheConsentFormNeverOpensTheQuitPopup) {
    options.adsOverrides["consentForm"] = "ask";
    OpenMenu();
    Frames(60);
    // The consent form comes over the menu and waits for the player.
    auto& consent = session->ads().consent;
    std::unique_ptr<platform::ConsentForm> form;
    consent.RequestInfoUpdate({}, [](std::optional<std::string>) {});
    Frames(60);
    consent.LoadForm([&](std::unique_ptr<platform::ConsentForm> f, std::optional<std::string>) { form = std::move(f); });
    Frames(60);
    ASSERT_TRUE(form);
    form->Show([](std::optional<std::string>) {});
    Frames(2);
    ASSERT_TRUE(Shown(ConsentFormView::kRefuseButton));

    PressBack();
    EXPECT_FALSE(Shown("ExitPopBg")) << "the quit popup behind the form";
    EXPECT_FALSE(log.Contains("Exit Button Pressed"));
    ASSERT_TRUE(Press(ConsentFormView::kRefuseButton)) << "the form's own buttons still take touches";
    Frames(3);
    EXPECT_FALSE(Shown(ConsentFormView::kRefuseButton));
    EXPECT_FALSE(Shown("ExitPopBg")) << "answering the form leads to no quit question";

    PressBack();  // with nothing over the menu the back key is the game's again
    EXPECT_TRUE(Shown("ExitPopBg"));
}

TEST_F(UnderACoverTest, UnderAFullScreenAdNeitherTheBackKeyNorATouchReachesTheGame) {
    options.adsOverrides["adSeconds"] = "0";  // the ad waits for its close button
    OpenMenu();
    Frames(3 * 60);
    MobAdsNetwork::instance->ShowInterstitial();
    ASSERT_TRUE(RunUntil([&] { return session->ads().screen.IsBusy(); }, 2));

    PressBack();
    EXPECT_FALSE(Shown("ExitPopBg"));
    ASSERT_TRUE(Press("StartLiveBtn"));  // where the go-live button is, under the ad
    Frames(60);
    EXPECT_EQ(Scene(), "0_MainMenu") << "the tap was the ad's";

    session->ads().screen.Close();
    ASSERT_TRUE(RunUntilNoAdCovers(5));
    Frames(3);
    ASSERT_TRUE(Press("StartLiveBtn"));
    EXPECT_TRUE(RunUntilScene("LoadingScene", 2)) << "after the ad the menu takes touches again";
}

}  // namespace ads_test
