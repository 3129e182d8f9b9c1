// Where what a player taps or reads stands: between the banner strips on every screen, at every size the
// window's letterbox gives, and apart from the other parts of a menu popup's card.
#include <cmath>
#include <string>
#include <vector>

#include "engine/backend_sdl/Letterbox.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "game/SceneData/LuckyWheelData.h"
#include "game/SceneData/SafeArea.h"
#include "game/Scripts/LoadingScene.h"
#include "support/GameFixture.h"

using namespace engine;
using namespace sizzle;

namespace {

/// Screens of the sizes a window can be dragged to, after the letterbox.
std::vector<Vec2> LetterboxedScreens() {
    std::vector<Vec2> out;
    for (auto [w, h] : {std::pair{540, 960}, {1080, 1920}, {600, 900}, {1000, 700}, {360, 800}, {777, 1333}, {320, 480}}) {
        PixelRect v = LetterboxViewport(w, h);
        out.push_back({static_cast<float>(v.w), static_cast<float>(v.h)});
    }
    return out;
}

/// The banner strips span the whole width, so only the height decides (a button pulsing a
/// little past the screen's side is no banner's business).
bool BetweenTheStrips(const Rect& safe, Vec2 p) {
    constexpr float kSlack = 0.5f;  // a canvas unit is less than a pixel at these sizes
    return p.y >= safe.y - kSlack && p.y <= safe.y + safe.h + kSlack;
}

/// The canvas box around `corners`, or around the circle they enclose when `round` (a
/// wheel covers its circle whatever angle it was left at).
Rect BoxOf(const std::array<Vec2, 4>& corners, bool round) {
    float x0 = corners[0].x, x1 = corners[0].x, y0 = corners[0].y, y1 = corners[0].y;
    for (Vec2 c : corners) {
        x0 = std::min(x0, c.x), x1 = std::max(x1, c.x), y0 = std::min(y0, c.y), y1 = std::max(y1, c.y);
    }
    if (round) {
        Vec2 mid{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
        float r = std::hypot(corners[1].x - corners[0].x, corners[1].y - corners[0].y) / 2;
        return {mid.x - r, mid.y - r, 2 * r, 2 * r};
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

bool BoxesOverlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

bool Overlaps(const Rect& a, const std::array<Vec2, 4>& corners) { return BoxesOverlap(a, BoxOf(corners, false)); }

/// Something a player taps or reads, as it stands on its canvas now.
struct Shown {
    std::string what;
    std::array<Vec2, 4> corners;
};

/// The visible buttons and non-empty labels of the loaded scenes.
std::vector<Shown> ControlsAndLabels(Engine& engine) {
    std::vector<Shown> out;
    for (GameObject* o : engine.AllObjects()) {
        if (!o->activeInHierarchy()) continue;
        auto* rt = o->GetComponent<RectTransform>();
        if (!rt || !rt->canvas()) continue;
        bool button = o->GetComponent<Button>() != nullptr;
        auto* text = o->GetComponent<Text>();
        if (!button && !(text && !text->text.empty() && text->color.a > 0)) continue;
        out.push_back({o->name + (text ? " \"" + text->text + "\"" : ""), rt->CanvasCorners()});
    }
    return out;
}

class ScreenLayoutTest : public testing_support::GameFixture {
  protected:
    void TearDown() override {
        GameFixture::TearDown();
        LuckyWheelKind() = WheelKind::Eased;
    }
};

}  // namespace

TEST_F(ScreenLayoutTest, NoButtonOrLabelOfAnyScreenLiesUnderABanner) {
    StartGame();
    ASSERT_TRUE(RunUntilScene("0_MainMenu"));
    const std::vector<Vec2> screens = LetterboxedScreens();
    for (const char* scene : {"0_MainMenu", "1_LiveScreen", "2_BurgerScene", "3_PizzaScene", "4_TanghuluCandyScene",
                              "5_MalatangScene", "6_JuiceScene", "FinalScene", "7_LiveScreen", "LoadingScene"}) {
        SCOPED_TRACE(scene);
        LoadingScene::SceneName = "0_MainMenu";
        engine().LoadScene(scene);
        Run(2.5f);
        std::vector<Shown> shown = ControlsAndLabels(engine());
        ASSERT_FALSE(shown.empty()) << "the screen shows no button and no label";
        for (Vec2 screen : screens) {
            Rect safe = kit::SafeArea(screen);
            Rect middle = kit::MiddleBannerArea(screen);
            for (const Shown& s : shown) {
                for (Vec2 c : s.corners) {
                    EXPECT_TRUE(BetweenTheStrips(safe, c)) << s.what << " reaches under a banner at " << screen.x << "x"
                                                 << screen.y << " (corner " << c.x << ", " << c.y << ")";
                }
                if (std::string(scene) == "LoadingScene") {
                    EXPECT_FALSE(Overlaps(middle, s.corners)) << s.what << " lies under the middle banner";
                }
            }
        }
    }
}

TEST_F(ScreenLayoutTest, NoPanelOrPopupOfTheMenuReachesUnderABanner) {
    StartGame();
    ASSERT_TRUE(RunUntilScene("0_MainMenu"));
    Run(1.5f);
    const std::vector<Vec2> screens = LetterboxedScreens();
    // Each panel from its button; the shop's popups from a locked item (the balance of 200
    // covers dress 2, not head 4), the last one after a video has paid.
    const std::vector<std::vector<const char*>> openers = {
        {"DecorationsPanalBtn"},
        {"DressupPanalBtn"},
        {"SpinWheelBtn"},
        {"DailyRewardBtn"},
        {"PrivacyBtn"},
        {"SettingOpenButton"},
        {"DressupPanalBtn", "DressupTab1", "UnlockedDressBtn2"},
        {"DressupPanalBtn", "DressupTab2", "UnlockedHeadBtn4"},
        {"DressupPanalBtn", "DressupTab2", "UnlockedHeadBtn4", "WatchVideoBtn"},
        {"DressupPanalBtn", "DressupTab2", "UnlockedHeadBtn4", "WatchVideoBtn", "VideoYesBtn"},
    };
    for (const auto& presses : openers) {
        SCOPED_TRACE(presses.back());
        engine().LoadScene("0_MainMenu");
        Run(1.5f);
        size_t before = ControlsAndLabels(engine()).size();
        for (const char* press : presses) {
            ASSERT_TRUE(Press(press)) << press;
            RunUntilNoAdCovers();
        }
        Run(1.0f);
        std::vector<Shown> shown = ControlsAndLabels(engine());
        ASSERT_GT(shown.size(), before) << "nothing opened";
        for (Vec2 screen : screens) {
            Rect safe = kit::SafeArea(screen);
            for (const Shown& s : shown)
                for (Vec2 c : s.corners) {
                    EXPECT_TRUE(BetweenTheStrips(safe, c))
                        << s.what << " reaches under a banner at " << screen.x << "x" << screen.y;
                }
        }
    }
}

TEST_F(ScreenLayoutTest, NoTwoPartsOfAMenuPopupCoverEachOther) {
    struct Case {
        const char* what;
        WheelKind wheel;
        std::vector<const char*> openers;  // pressed in turn
        const char* panel;
        std::vector<const char*> parts;  // paths under the popup's card; a part may hold others
        std::vector<std::pair<const char*, const char*>> meant;  // pairs that touch on purpose
    };
    const std::vector<Case> cases = {
        // The pointer's tip rests on the wheel's rim, the close button on the card's corner by
        // the title pill's end.
        {"eased wheel", WheelKind::Eased, {"SpinWheelBtn"}, "LuckyWheel",
         {"Title", "Pointer", "Wheel", "SpinBtn", "WheelCoinsPlate", "SpinWheelCloseBtn"},
         {{"Pointer", "Wheel"}, {"Title", "SpinWheelCloseBtn"}}},
        {"curve wheel", WheelKind::Curve, {"SpinWheelBtn"}, "LuckyWheel",
         {"Title", "Pointer", "Wheel", "SpinBtn", "WheelCoinsPlate", "SpinWheelCloseBtn"},
         {{"Pointer", "Wheel"}, {"Title", "SpinWheelCloseBtn"}}},
        // A claimed day's tick is drawn over its box, never over its day or its amount.
        {"daily reward", WheelKind::Eased, {"DailyRewardBtn"}, "DailyRewardPanal",
         {"Title", "RewardCoins", "RewardCoins/RewardCoinsText", "Day1", "Day1/Label", "Day1/Coin", "Day1/Amount",
          "Day1/Tick", "Day2", "Day4", "Day7", "Day7/Label", "Day7/Coin", "Day7/Amount", "Day7/Tick", "ClaimBtn",
          "DailyRewardCloseBtn"},
         {{"Title", "DailyRewardCloseBtn"}}},
        // The shop's popups: the item's picture, the coin and its number, the question, the answers.
        {"buy", WheelKind::Eased, {"DressupPanalBtn", "DressupTab1", "UnlockedDressBtn2"}, "CoinsPopup",
         {"Title", "ItemSlot", "AmountRow/Coin", "AmountRow/PriceText", "Message", "YesPurchaseBtn", "NoPurchaseBtn"},
         {}},
        {"not enough coins", WheelKind::Eased, {"DressupPanalBtn", "DressupTab2", "UnlockedHeadBtn4"},
         "EnoughCoinsPopup",
         {"Title", "ItemSlot", "AmountRow/Coin", "AmountRow/PriceText", "Message", "WatchVideoBtn",
          "EnoughCoinsCloseBtn"},
         {}},
        {"video offer", WheelKind::Eased, {"DressupPanalBtn", "DressupTab2", "UnlockedHeadBtn4", "WatchVideoBtn"},
         "videoAdPopUp",
         {"Title", "ItemSlot", "AmountRow/Coin", "AmountRow/VideoCoinsText", "Message", "VideoYesBtn", "VideoNoBtn"},
         {}},
        {"coins received", WheelKind::Eased,
         {"DressupPanalBtn", "DressupTab2", "UnlockedHeadBtn4", "WatchVideoBtn", "VideoYesBtn"}, "CoinsReceivedPopUp",
         {"Title", "ItemSlot", "AmountRow/Coin", "AmountRow/VideoCoinsText", "Message", "CoinsReceivedContinueBtn"},
         {}},
    };
    StartGame();
    ASSERT_TRUE(RunUntilScene("0_MainMenu"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LuckyWheelKind() = c.wheel;
        engine().LoadScene("0_MainMenu");
        Run(1.5f);
        for (const char* press : c.openers) {
            ASSERT_TRUE(Press(press)) << press;
            RunUntilNoAdCovers();
        }
        Run(1.0f);
        GameObject* panel = nullptr;
        for (GameObject* o : engine().AllObjects())
            if (o->name == c.panel && o->activeInHierarchy()) panel = o;
        ASSERT_NE(panel, nullptr) << "the popup did not open";
        GameObject* card = panel->FindChild("Card");
        ASSERT_NE(card, nullptr);
        std::vector<std::pair<std::string, Rect>> parts;
        for (const char* path : c.parts) {
            GameObject* part = card->FindChild(path);
            ASSERT_NE(part, nullptr) << path;
            parts.emplace_back(path, BoxOf(part->GetComponent<RectTransform>()->CanvasCorners(),
                                           std::string(path) == "Wheel"));
        }
        auto meant = [&](const std::string& a, const std::string& b) {
            if (b.starts_with(a + "/") || a.starts_with(b + "/")) return true;  // one holds the other
            for (auto [x, y] : c.meant)
                if ((a == x && b == y) || (a == y && b == x)) return true;
            return false;
        };
        for (size_t i = 0; i < parts.size(); ++i)
            for (size_t j = i + 1; j < parts.size(); ++j) {
                if (meant(parts[i].first, parts[j].first)) continue;
                EXPECT_FALSE(BoxesOverlap(parts[i].second, parts[j].second))
                    << parts[i].first << " overlaps " << parts[j].first;
            }
    }
}

TEST_F(ScreenLayoutTest, TheAdCountdownIsReadableBesideTheLoadingScreensMiddleBanner) {
    StartGame();
    ASSERT_TRUE(RunUntilScene("0_MainMenu"));
    LoadingScene::SceneName = "0_MainMenu";
    engine().LoadScene("LoadingScene");
    Run(0.5f);
    // The overlay as the ad manager shows it while it counts down to the interstitial.
    auto* ads = MobAdsNetwork::instance.Get();
    ASSERT_NE(ads, nullptr);
    ASSERT_TRUE(ads->AdPanal && ads->TimeCounter);
    ads->AdPanal->SetActive(true);
    ads->TimeCounter->text = "Loading Advertisment : 3";
    const auto corners = ads->TimeCounter->gameObject().GetComponent<RectTransform>()->CanvasCorners();
    for (Vec2 screen : LetterboxedScreens()) {
        SCOPED_TRACE(std::to_string(screen.x) + "x" + std::to_string(screen.y));
        EXPECT_FALSE(Overlaps(kit::MiddleBannerArea(screen), corners)) << "the countdown is under the middle banner";
        for (Vec2 c : corners) EXPECT_TRUE(BetweenTheStrips(kit::SafeArea(screen), c)) << "the countdown is under a banner";
    }
    ads->AdPanal->SetActive(false);
}
