// What no banner may cover: on every screen, at every size the window's letterbox gives, the
// buttons and the labels a player reads stay inside the area between the banner strips.
#include <string>
#include <vector>

#include "engine/backend_sdl/Letterbox.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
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

bool Overlaps(const Rect& a, const std::array<Vec2, 4>& corners) {
    float x0 = corners[0].x, x1 = corners[0].x, y0 = corners[0].y, y1 = corners[0].y;
    for (Vec2 c : corners) {
        x0 = std::min(x0, c.x), x1 = std::max(x1, c.x), y0 = std::min(y0, c.y), y1 = std::max(y1, c.y);
    }
    return x0 < a.x + a.w && x1 > a.x && y0 < a.y + a.h && y1 > a.y;
}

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

class ScreenLayoutTest : public testing_support::GameFixture {};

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
    for (const char* opener : {"DecorationsPanalBtn", "DressupPanalBtn", "SpinWheelBtn", "DailyRewardBtn", "PrivacyBtn",
                               "SettingOpenButton"}) {
        SCOPED_TRACE(opener);
        engine().LoadScene("0_MainMenu");
        Run(1.5f);
        size_t before = ControlsAndLabels(engine()).size();
        ASSERT_TRUE(Press(opener));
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
