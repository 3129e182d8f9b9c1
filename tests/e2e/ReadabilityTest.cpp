// What a player must read reads: the key labels of each screen stand out from what lies behind them
// (a contrast of at least 4.5 : 1 measured in the drawn picture) and chat text is big enough.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/backend_sdl/SdlBackend.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "game/Scripts/LoadingScene.h"
#include "support/Picture.h"
#include "support/PicturesFixture.h"

using namespace engine;
using namespace sizzle;

namespace {

using testing_support::Picture;

/// Relative luminance of an sRGB colour (channels 0..255), as the accessibility rules define it.
double Luminance(int r, int g, int b) {
    auto lin = [](int c) {
        double s = c / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * lin(r) + 0.7152 * lin(g) + 0.0722 * lin(b);
}
double Ratio(double a, double b) { return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05); }

/// A label as drawn: how many pixels carry its colour, and its contrast with the median of
/// the pixels clearly not of its colour inside its rectangle (what lies behind it).
struct Measured {
    size_t glyphPixels = 0;
    double contrast = 0;
};

Measured Measure(const Picture& p, const Text& text) {
    auto* rt = text.gameObject().GetComponent<RectTransform>();
    Canvas* canvas = rt->canvas();
    float x0 = 1e9f, x1 = -1e9f, y0 = 1e9f, y1 = -1e9f;
    for (Vec2 c : rt->CanvasCorners()) {
        Vec2 s = canvas->CanvasToScreen(c);
        x0 = std::min(x0, s.x), x1 = std::max(x1, s.x), y0 = std::min(y0, s.y), y1 = std::max(y1, s.y);
    }
    int r = static_cast<int>(std::lround(text.color.r * 255)), g = static_cast<int>(std::lround(text.color.g * 255)),
        b = static_cast<int>(std::lround(text.color.b * 255));
    Measured m;
    std::vector<double> behind;
    for (int y = std::max(0, static_cast<int>(y0)); y < std::min(p.h, static_cast<int>(y1)); ++y)
        for (int x = std::max(0, static_cast<int>(x0)); x < std::min(p.w, static_cast<int>(x1)); ++x) {
            uint32_t c = p.At(x, y);
            int pr = (c >> 16) & 0xFF, pg = (c >> 8) & 0xFF, pb = c & 0xFF;
            int distance = std::max({std::abs(pr - r), std::abs(pg - g), std::abs(pb - b)});
            if (distance < 40) ++m.glyphPixels;
            else if (distance > 110) behind.push_back(Luminance(pr, pg, pb));  // not a letter's soft edge
        }
    if (behind.empty()) return m;
    std::nth_element(behind.begin(), behind.begin() + behind.size() / 2, behind.end());
    m.contrast = Ratio(Luminance(r, g, b), behind[behind.size() / 2]);
    return m;
}

class ReadabilityTest : public testing_support::PicturesFixture {
protected:
    ReadabilityTest() {
        width = 540;  // the desktop window
        height = 960;
    }
    Picture Shoot(const std::string& scene, float seconds) {
        LoadingScene::SceneName = "0_MainMenu";
        session->engine().LoadScene(scene);
        session->Frame(1.0f / 60);
        session->Run(seconds);
        return Drawn();
    }
    /// The active labels named `name` (every one when several share the name).
    std::vector<const Text*> Labels(const std::string& name) {
        std::vector<const Text*> out;
        for (GameObject* o : session->engine().AllObjects())
            if (o->name == name)
                if (auto* t = o->GetComponent<Text>(); t && !t->text.empty()) out.push_back(t);
        return out;
    }
};

}  // namespace

TEST_F(ReadabilityTest, EveryKeyLabelStandsOutFromWhatLiesBehindIt) {
    struct Case {
        const char* scene;
        std::vector<const char*> labels;  // object names of the labels a player must read
    };
    const std::vector<Case> cases = {
        {"0_MainMenu", {"CoinsText", "Caption", "Label"}},  // the balance, the buttons' captions, GO LIVE
        {"1_LiveScreen", {"Label", "Viewers", "Caption"}},  // LIVE, the viewer count
        {"2_BurgerScene", {"Title", "StepLabel"}},
        {"3_PizzaScene", {"Title", "StepLabel"}},
        {"4_TanghuluCandyScene", {"Title", "StepLabel"}},
        {"5_MalatangScene", {"Title", "StepLabel"}},
        {"6_JuiceScene", {"Title", "StepLabel"}},
        {"7_LiveScreen", {"CoinsText", "Label"}},  // the balance and LIVE, here with nothing to eat
        {"LoadingScene", {"Title"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        Picture p = Shoot(c.scene, 2.5f);
        ASSERT_EQ(p.rgba.size(), static_cast<size_t>(p.w) * p.h * 4);
        for (const char* name : c.labels) {
            std::vector<const Text*> labels = Labels(name);
            ASSERT_FALSE(labels.empty()) << "no label " << name;
            for (const Text* t : labels) {
                Measured m = Measure(p, *t);
                EXPECT_GT(m.glyphPixels, 20u) << name << " \"" << t->text << "\" is not drawn in its colour";
                EXPECT_GE(m.contrast, 4.5) << name << " \"" << t->text << "\" hardly stands out";
            }
        }
    }
}

TEST_F(ReadabilityTest, ChatLettersAreAtLeastFourteenPixelsInTheDesktopWindow) {
    Shoot("1_LiveScreen", 3.0f);  // the first messages have popped in by now
    std::vector<const Text*> lines = Labels("MessageText");
    ASSERT_FALSE(lines.empty()) << "no chat message on the live screen";
    for (const Text* t : lines) {
        auto* rt = t->gameObject().GetComponent<RectTransform>();
        float pixels = t->fontSize * rt->CanvasScale().y * rt->canvas()->ScaleFactor();
        EXPECT_GE(pixels, 14.0f) << "\"" << t->text << "\"";
    }
}

TEST_F(ReadabilityTest, TheShopPopupsNameTheItemsPriceAndTheCoinsReadably) {
    struct Case {
        std::vector<const char*> taps;  // from the menu: the buttons tapped in turn
        const char* popup;
        std::vector<const char*> labels;  // paths under the popup's card
    };
    // A fresh folder holds 200 coins: dress 2 (150) can be bought, head 4 (600) cannot.
    const std::vector<Case> cases = {
        {{"DressupPanalBtn", "DressupTab1", "UnlockedDressBtn2"}, "CoinsPopup",
         {"Title", "AmountRow/PriceText", "Message", "YesPurchaseBtn/Label", "NoPurchaseBtn/Label"}},
        {{"DressupPanalBtn", "DressupTab2", "UnlockedHeadBtn4"}, "EnoughCoinsPopup",
         {"Title", "AmountRow/PriceText", "Message", "WatchVideoBtn/Label", "EnoughCoinsCloseBtn/Label"}},
        {{"DressupPanalBtn", "DressupTab2", "UnlockedHeadBtn4", "WatchVideoBtn"}, "videoAdPopUp",
         {"Title", "AmountRow/VideoCoinsText", "Message", "VideoYesBtn/Label", "VideoNoBtn/Label"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.popup);
        Shoot("0_MainMenu", 1.0f);
        for (const char* tap : c.taps) {
            GameObject* b = GameObject::Find(tap);
            ASSERT_NE(b, nullptr) << tap;
            b->GetComponent<Button>()->Click();
            session->Frame(1.0f / 60);
        }
        session->Run(0.5f);
        Picture p = Drawn();
        GameObject* popup = GameObject::Find(c.popup);
        ASSERT_NE(popup, nullptr) << "the popup did not open";
        for (const char* path : c.labels) {
            GameObject* o = popup->FindChild(std::string("Card/") + path);
            ASSERT_NE(o, nullptr) << path;
            const Text* t = o->GetComponent<Text>();
            ASSERT_NE(t, nullptr) << path;
            ASSERT_FALSE(t->text.empty()) << path;
            Measured m = Measure(p, *t);
            EXPECT_GT(m.glyphPixels, 20u) << path << " \"" << t->text << "\" is not drawn in its colour";
            EXPECT_GE(m.contrast, 4.5) << path << " \"" << t->text << "\" hardly stands out";
        }
    }
}

namespace {
class ConsentFormReadabilityTest : public ReadabilityTest {
protected:
    // Consent required and no answer given: the form comes up and waits for the player.
    ConsentFormReadabilityTest() { adsSettings = {{"consentStatus", "2"}, {"consentForm", "ask"}}; }
};
}  // namespace

TEST_F(ConsentFormReadabilityTest, TheConsentFormsQuestionAndBothAnswersStandOut) {
    for (int i = 0; i < 10 * 60 && !GameObject::Find("ConsentFormCanvas"); ++i) session->Frame(1.0f / 60);
    ASSERT_NE(GameObject::Find("ConsentFormCanvas"), nullptr) << "the form did not come up";
    session->Run(0.5f);
    Picture p = Drawn();
    std::vector<const Text*> labels;
    for (const char* name : {"ConsentTitle", "ConsentBody"})
        for (const Text* t : Labels(name)) labels.push_back(t);
    for (const char* button : {"ConsentAcceptBtn", "ConsentRefuseBtn"}) {
        GameObject* b = GameObject::Find(button);
        ASSERT_NE(b, nullptr) << button;
        labels.push_back(b->FindChild("Label")->GetComponent<Text>());
    }
    for (const Text* t : labels) {
        Measured m = Measure(p, *t);
        EXPECT_GT(m.glyphPixels, 20u) << "\"" << t->text << "\" is not drawn in its colour";
        EXPECT_GE(m.contrast, 4.5) << "\"" << t->text << "\" hardly stands out";
    }
}
