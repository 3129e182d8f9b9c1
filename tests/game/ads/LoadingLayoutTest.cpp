// The loading screen's bar and title stay in sight beside the banners it shows.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/Ads Resources/Scripts/MobAdsNetwork.h"
#include "game/Scripts/LoadingScene.h"
#include "platform/ads/AdsServices.h"
#include "platform/ads/BannerView.h"
#include "support/LiveShowFixture.h"

namespace ads_test {

using namespace engine;
using sizzle::MobAdsNetwork;

namespace {

// Compares banner rectangles with the loading screen's elements in a running game, then checks the
// placement arithmetic alone, without a game. Everything is measured in screen pixels from the top
// left corner with y growing downwards, so elements laid out in canvas units go through
// ScreenRectOf first. Overlap uses strict comparisons: a banner ending at y 100 does not cover a
// title that starts at y 100.
bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

}  // namespace

class LoadingLayoutTest : public testing_support::LiveShowFixture {
  protected:
    /// The screen pixels an element of the loading screen covers.
    Rect ScreenRectOf(const std::string& name) {
        auto* rt = Object(name)->GetComponent<RectTransform>();
        Canvas* canvas = rt->canvas();
        Vec2 centre = canvas->CanvasToScreen(rt->CanvasCenter());
        // Size is in canvas units, so it needs the scale factor to be comparable with a banner's
        // pixels.
        Vec2 size = rt->Size() * canvas->ScaleFactor();
        // From the centre to the top left corner: a centre of 540, 960 and a size of 200 by 100
        // give 440, 910.
        return {centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y};
    }
};

TEST_F(LoadingLayoutTest, NoBannerCoversTheBarOrTheTitle) {
    OpenMenu();
    Frames(2 * 60);  // every banner has loaded
    sizzle::LoadingScene::GoTo("2_BurgerScene");
    ASSERT_TRUE(RunUntilScene("LoadingScene", 2));
    Frames(60);
    MobAdsNetwork& ads = *MobAdsNetwork::instance;
    ASSERT_TRUE(ads.customBannerView && ads.customBannerView->IsVisible()) << "the loading screen's rectangle";
    Vec2 screen = engine().backend().ScreenSize();
    int visible = 0;
    for (const platform::BannerView* banner : session->ads().ads.Banners()) {
        // The list also holds banners that are hidden at the moment, and those cover nothing.
        if (!banner->IsVisible()) continue;
        ++visible;
        Rect ad = banner->ScreenRect(screen);
        for (const char* element : {"BarFrame", "FillingBar", "Title"})
            EXPECT_FALSE(Overlap(ad, ScreenRectOf(element)))
                << element << " is under the banner at y " << ad.y << " to " << ad.y + ad.h;
    }
    // Without this the test would pass with no banner on screen, since the loop would have
    // compared nothing.
    EXPECT_GE(visible, 2) << "banner B1 and the rectangle";
}

TEST(BannerPlacement, EachAnchorPutsTheBannerAgainstItsEdgeOfTheScreen) {
    using platform::AdPosition;
    using platform::AdSize;
    const Vec2 screen{1080, 1920};
    struct Case {
        AdSize size;
        AdPosition position;
        Rect expected;
    };
    // A 640 wide banner on a 1080 wide screen leaves 440, so centring puts it at x 220, and the
    // bottom edge gives y 1920 - 100 = 1820. The centred rectangle sits at (1080 - 600) / 2 = 240
    // and (1920 - 500) / 2 = 710, and at the right edge x is 1080 - 600 = 480.
    const Case cases[] = {
        {AdSize::Standard, AdPosition::Top, {220, 0, 640, 100}},
        {AdSize::Standard, AdPosition::Bottom, {220, 1820, 640, 100}},
        {AdSize::AdaptiveFullWidth, AdPosition::Bottom, {0, 1820, 1080, 100}},
        {AdSize::MediumRectangle, AdPosition::Center, {240, 710, 600, 500}},
        {AdSize::MediumRectangle, AdPosition::TopRight, {480, 0, 600, 500}},
        {AdSize::Standard, AdPosition::BottomLeft, {0, 1820, 640, 100}},
    };
    for (const Case& c : cases) {
        Rect r = platform::BannerView::ScreenRect(c.size, c.position, screen);
        EXPECT_EQ(r, c.expected) << static_cast<int>(c.size) << " at " << static_cast<int>(c.position) << ": " << r.x
                                 << "," << r.y << " " << r.w << "x" << r.h;
    }
}

}  // namespace ads_test
