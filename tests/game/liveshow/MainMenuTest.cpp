// Playing the main menu: first coins, dressing the room and the streamer, panels, going live.
#include <gtest/gtest.h>

#include "engine/ui/Graphic.h"
#include "game/Ads Resources/Scripts/MobAdsNetwork.h"
#include "game/Scripts/0_MainMenu/MainMenu.h"
#include "game/Scripts/LoadingScene.h"
#include "platform/browser/Browser.h"
#include "platform/haptics/Haptics.h"
#include "support/LiveShowFixture.h"

namespace liveshow_test {

using testing_support::LiveShowFixture;

using namespace engine;
using sizzle::LoadingScene;
using sizzle::MainMenu;

// The tests press buttons by object name and then compare three things that have to agree: the
// object on screen, the index in the store and, where it matters, the sound or event that was
// sent. Tests that load the menu again check that it rebuilds itself from the store.
class MainMenuTest : public LiveShowFixture {
  protected:
    float TableY() { return Object("Table")->transform().position().y; }
    /// Whether list item `name` lies inside its list's visible window.
    bool InView(const std::string& name) {
        // The list is nested as viewport, content, item, so the window is two parents up from the
        // item.
        GameObject* item = Object(name);
        GameObject* view = item->parent()->parent();
        Vec2 at = item->GetComponent<RectTransform>()->CanvasCenter();
        auto corners = view->GetComponent<RectTransform>()->CanvasCorners();
        // Corners 0 and 2 are opposite ones, which gives the left and right edges. Only x is
        // compared, and only for the centre, so an item cut off at the edge still counts as
        // visible while its centre is inside.
        return at.x > corners[0].x && at.x < corners[2].x;
    }
    /// Opens the decoration panel on its table tab.
    void OpenTables() {
        // A failed ASSERT in a helper leaves the helper and not the test that called it, so the
        // test goes on to its own checks.
        ASSERT_TRUE(Press("DecorationsPanalBtn"));
        ASSERT_TRUE(Press("DecorationTab1"));
    }
};

TEST_F(MainMenuTest, FreshInstallGetsTwoHundredCoinsOnlyOnce) {
    OpenMenu();
    EXPECT_EQ(store().GetInt("PlayerCoins"), 200);
    EXPECT_EQ(store().GetInt("GameFirstTimePlay"), 1);
    EXPECT_EQ(Object("CoinsText")->GetComponent<Text>()->text, "$200");
    EXPECT_EQ(Events("Scene").size(), 1u) << "the menu reports its started stage";
    EXPECT_EQ(Param(Events("Scene")[0], "Number"), "0_MainMenu");

    // 150 tells the outcomes apart: a second gift added on top would give 350, and a reset to the
    // starting sum would give 200.
    store().SetInt("PlayerCoins", 150);  // spent on something
    engine().LoadScene("0_MainMenu");
    // The first frame loads the scene at its end, and the second lets the new menu run before it
    // is read.
    Frames(2);
    EXPECT_EQ(store().GetInt("PlayerCoins"), 150);
    EXPECT_EQ(Object("CoinsText")->GetComponent<Text>()->text, "$150");
}

TEST_F(MainMenuTest, EveryTableStandsAtItsOwnHeight) {
    // Tables 2 and 4 are sold for coins: this player has bought them.
    OpenMenu({{"UnlockedTableBtn2", 1}, {"UnlockedTableBtn4", 1}});
    OpenTables();
    // The order makes the first four presses move the table: from -4.37 to -4.45, -5.34, -4.37 and
    // -5.34. Choosing 0 after 1 also shows that the menu gives table 0 its own height, where the
    // live screen keeps the old one. Tables 2, 4 and 5 share a height, so there the index and the
    // sprite tell them apart.
    const std::pair<int, float> cases[] = {{3, -4.45f}, {1, -5.34f}, {0, -4.37f},
                                           {2, -5.34f}, {4, -5.34f}, {5, -5.34f}};
    for (auto [table, y] : cases) {
        ASSERT_TRUE(Press("TableBtn" + std::to_string(table)));
        EXPECT_FLOAT_EQ(TableY(), y) << "table " << table;
        EXPECT_EQ(store().GetInt("TableSprite"), table);
        EXPECT_EQ(SpriteOf("Table"), "MainScene/TablesDeco/Table" + std::to_string(table));
    }
}

TEST_F(MainMenuTest, TableSixAfterTableThreeKeepsTheHeight) {
    OpenMenu();
    OpenTables();
    // Table 3 first puts the table at -4.45, away from the -4.37 it starts with. The height that
    // table 6 keeps can then be told from one that was reset.
    ASSERT_TRUE(Press("TableBtn3"));
    // Table 6 is at the far end of the list: scroll there like a player would.
    EXPECT_FALSE(InView("TableBtn6"));
    ASSERT_TRUE(Press("ArrowRight"));
    ASSERT_TRUE(Press("ArrowRight"));
    // Checked before the press, so that a list that did not scroll far enough fails here and not
    // as a button that does not answer.
    ASSERT_TRUE(InView("TableBtn6"));
    ASSERT_TRUE(Press("TableBtn6"));
    EXPECT_EQ(store().GetInt("TableSprite"), 6);
    EXPECT_EQ(SpriteOf("Table"), "MainScene/TablesDeco/Table6");
    EXPECT_FLOAT_EQ(TableY(), -4.45f);
}

TEST_F(MainMenuTest, BackgroundChangeLocksOnlyTheBackgroundButtons) {
    OpenMenu();
    ASSERT_TRUE(Press("DecorationsPanalBtn"));
    ASSERT_TRUE(Press("BgBtn2"));
    EXPECT_EQ(store().GetInt("BgSprite"), 2);
    // During the change two objects are in play: BgAnim already carries the new picture while
    // Background still shows the old one. The store holds the new index from the press on, so
    // leaving in the middle of the clip would not lose the choice.
    EXPECT_TRUE(Shown("BgAnim"));
    EXPECT_EQ(SpriteOf("BgAnim"), "MainScene/BgsDeco/Bg2");
    EXPECT_EQ(SpriteOf("Background"), "MainScene/BgsDeco/Bg0")
        << "swapped only when the clip has played";
    for (int i = 0; i < 6; ++i)
        EXPECT_FALSE(ButtonNamed("BgBtn" + std::to_string(i))->interactable);

    // The result is ignored because the button is locked. The stored index must still be 2, or the
    // picture being animated and the saved choice would differ.
    Press("BgBtn4");
    EXPECT_EQ(store().GetInt("BgSprite"), 2) << "a second background cannot be chosen meanwhile";
    ASSERT_TRUE(Press("DecorationTab1"));
    ASSERT_TRUE(Press("TableBtn1"));
    EXPECT_EQ(store().GetInt("TableSprite"), 1) << "other buttons still work";

    // The end of the clip is recognised by BgAnim going away; the swap and the unlocking must both
    // have happened by then.
    RunUntil([&] { return !Shown("BgAnim"); }, 2);
    EXPECT_EQ(SpriteOf("Background"), "MainScene/BgsDeco/Bg2");
    for (int i = 0; i < 6; ++i) EXPECT_TRUE(ButtonNamed("BgBtn" + std::to_string(i))->interactable);
}

TEST_F(MainMenuTest, DecorationPanelReopensOnItsFirstTabScrolledBack) {
    OpenMenu();
    // Despite its name this points at the panels member of the menu, which holds the tab pictures
    // and the scrollbars, not at the menu itself.
    sizzle::CustomisationPanels* menu = &Find<MainMenu>()->panels;
    ASSERT_TRUE(Press("DecorationsPanalBtn"));
    ASSERT_TRUE(Press("DecorationTab1"));
    // The list has to be moved first, or the check for a reset to 0 after reopening would pass
    // without any reset.
    ASSERT_TRUE(Press("ArrowRight"));
    EXPECT_GT(menu->DecorationUIScrolbar[1]->value, 0);
    ASSERT_TRUE(Press("DecorationsPanalCloseBtn"));
    EXPECT_FALSE(Shown("DecorationsPanal"));

    ASSERT_TRUE(Press("DecorationsPanalBtn"));
    EXPECT_TRUE(Shown("Backgrounds"));
    EXPECT_FALSE(Shown("Tables"));
    // The header pictures come in pairs per tab, so the first tab must carry its active sprite and
    // the second its inactive one. Comparing both catches two tabs lit together.
    EXPECT_EQ(menu->DecorationHeaderBtns[0]->sprite, menu->DecorationHeaderActiveBtn[0]);
    EXPECT_EQ(menu->DecorationHeaderBtns[1]->sprite, menu->DecorationHeaderUnActiveBtn[1]);
    for (auto& bar : menu->DecorationUIScrolbar) EXPECT_EQ(bar->value, 0);
    // The bar and the content are separate objects, so a bar at 0 does not prove that the list
    // moved. The position of the content is read as well.
    EXPECT_EQ(Object("Tables")
                  ->FindChild("Viewport/Content")
                  ->GetComponent<RectTransform>()
                  ->anchoredPosition.x,
              0)
        << "the list itself is back at its start";
}

TEST_F(MainMenuTest, DressUpShowsExactlyTheChosenItems) {
    OpenMenu();
    ASSERT_TRUE(Press("DressupPanalBtn"));
    ASSERT_TRUE(Press("BodyBtn2"));
    ASSERT_TRUE(Press("DressupTab1"));
    ASSERT_TRUE(Press("DressBtn3"));
    ASSERT_TRUE(Press("DressupTab2"));
    ASSERT_TRUE(Press("HeadBtn1"));
    // Collects the numbers of the visible objects in a family, starting at first: ("Dress", 4, 1)
    // looks at Dress1 to Dress4. Comparing the whole list with one number proves both that the
    // chosen item is on and that the others are off. Bodies count from 0, dresses and heads from
    // 1.
    auto shown = [&](const std::string& family, int count, int first) {
        std::vector<int> out;
        for (int i = first; i < first + count; ++i)
            if (Shown(family + std::to_string(i))) out.push_back(i);
        return out;
    };
    EXPECT_EQ(shown("Body", 4, 0), std::vector<int>{2});
    EXPECT_EQ(shown("Dress", 4, 1), std::vector<int>{3});
    EXPECT_EQ(shown("Head", 4, 1), std::vector<int>{1});
    EXPECT_EQ(store().GetInt("CharacterBodyColor"), 2);
    EXPECT_EQ(store().GetInt("CharacterDress"), 3);
    EXPECT_EQ(store().GetInt("CharacterHead"), 1);

    ASSERT_TRUE(Press("HeadBtn0"));
    EXPECT_TRUE(shown("Head", 4, 1).empty()) << "head item 0 is none";
    EXPECT_EQ(store().GetInt("CharacterHead"), 0);

    engine().LoadScene("0_MainMenu");  // the next visit dresses the streamer from the store
    Frames(2);
    EXPECT_EQ(shown("Body", 4, 0), std::vector<int>{2});
    EXPECT_EQ(shown("Dress", 4, 1), std::vector<int>{3});
    EXPECT_TRUE(shown("Head", 4, 1).empty());
}

TEST_F(MainMenuTest, PanelsOpenAndCloseWithClickFeedback) {
    OpenMenu();
    // Both counters are read after the menu has opened, so the test compares growth and does not
    // depend on what was played before.
    size_t pulses = session->haptics().LightImpactCount();
    size_t clicks = PlayedAt("NormalBtnSound").size();
    const char* const panels[][3] = {
        {"SpinWheelBtn", "LuckyWheel", "SpinWheelCloseBtn"},
        {"DailyRewardBtn", "DailyRewardPanal", "DailyRewardCloseBtn"},
        {"DressupPanalBtn", "DressupDecorationsPanal", "DressupPanalCloseBtn"}};
    for (auto [open, panel, close] : panels) {
        EXPECT_FALSE(Shown(panel));
        ASSERT_TRUE(Press(open));
        EXPECT_TRUE(Shown(panel)) << panel;
        ASSERT_TRUE(Press(close));
        EXPECT_FALSE(Shown(panel)) << panel;
    }
    // Three panels, each opened once and closed once, make six clicks and six pulses.
    EXPECT_EQ(PlayedAt("NormalBtnSound").size(), clicks + 6);
    EXPECT_EQ(session->haptics().LightImpactCount(), pulses + 6)
        << "vibration is on after the first settings popup";
}

TEST_F(MainMenuTest, ASecondFingerOnAnotherPanelButtonOpensNothing) {
    // Room and Style pressed together: the finger that came first is the one the menu
    // hears, whichever of the two lifts first; the other panel stays shut.
    OpenMenu();
    struct Panel {
        const char *button, *panel, *close;
    };
    const Panel room{"DecorationsPanalBtn", "DecorationsPanal", "DecorationsPanalCloseBtn"};
    const Panel style{"DressupPanalBtn", "DressupDecorationsPanal", "DressupPanalCloseBtn"};
    struct Case {
        Panel first, second;
        bool firstLiftsFirst;
    };
    // Two orders of pressing times two orders of lifting give the four cases.
    const Case cases[] = {{room, style, false}, {room, style, true}, {style, room, false}, {style, room, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.first.button) + " then " + c.second.button +
                     (c.firstLiftsFirst ? ", first lifted first" : ", second lifted first"));
        // Both points are taken before the first touch, because a panel that opens could change
        // what lies under them. The pointer numbers 0 and 1 stand for the two fingers, and 0
        // always goes down first.
        const Vec2 first = *ButtonPoint(c.first.button), second = *ButtonPoint(c.second.button);
        Touch(InputEvent::Kind::PointerDown, 0, first);
        Touch(InputEvent::Kind::PointerDown, 1, second);
        if (c.firstLiftsFirst) {
            Touch(InputEvent::Kind::PointerUp, 0, first);
            Touch(InputEvent::Kind::PointerUp, 1, second);
        } else {
            Touch(InputEvent::Kind::PointerUp, 1, second);
            Touch(InputEvent::Kind::PointerUp, 0, first);
        }
        EXPECT_TRUE(Shown(c.first.panel));
        EXPECT_FALSE(Shown(c.second.panel)) << "one panel at a time";
        // Closes whichever panel is open, also the wrong one after a failed check, so that the
        // next case starts with both shut.
        for (const Panel& p : {c.first, c.second})
            if (Shown(p.panel)) Press(p.close);
    }
    // With both fingers gone, no touch may be left holding the menu, or this press would not be
    // heard.
    ASSERT_TRUE(Press(style.button)) << "a single finger afterwards";
    EXPECT_TRUE(Shown(style.panel));
}

TEST_F(MainMenuTest, RateButtonOpensTheStorePageWithSoundOnly) {
    OpenMenu();
    // Vibration is switched on by the first run, so an unchanged count means that this button
    // gives no pulse, not that pulses are off.
    size_t pulses = session->haptics().LightImpactCount();
    ASSERT_TRUE(Press("RateusBtn"));
    EXPECT_EQ(session->browser().LastUrl(), "market://details?id=com.sizzle.cookinglive");
    EXPECT_NE(LastPlay("NormalBtnSound"), nullptr);
    EXPECT_EQ(session->haptics().LightImpactCount(), pulses);
}

TEST_F(MainMenuTest, GoingLiveReachesTheLiveScreenWithoutAnInterstitial) {
    OpenMenu();
    ASSERT_TRUE(Press("StartLiveBtn"));
    // This name marks a visit that came from the menu. It must be empty again once the live screen
    // is reached, as the last check shows, or a later loading screen would still see the menu as
    // its origin.
    EXPECT_EQ(LoadingScene::PreviousSceneName, "MainMenu");
    EXPECT_EQ(LoadingScene::SceneName, "1_LiveScreen");
    for (auto& b : Find<MainMenu>()->AllUiButtons) EXPECT_FALSE(b->interactable);
    Press("StartLiveBtn");  // a second press does nothing
    EXPECT_EQ(Events("PlayBtnPressed").size(), 1u);

    // loadingSeen guards the other flag: if the loading screen were skipped, a missing overlay
    // would prove nothing.
    bool overlaySeen = false, loadingSeen = false;
    ASSERT_TRUE(RunUntil([&] {
        loadingSeen |= Scene() == "LoadingScene";
        if (auto* ads = sizzle::MobAdsNetwork::instance.Get(); ads && ads->AdPanal)
            overlaySeen |= ads->AdPanal->activeSelf();
        return Scene() == "1_LiveScreen";
    }));
    EXPECT_TRUE(loadingSeen);
    EXPECT_FALSE(overlaySeen);
    EXPECT_EQ(LoadingScene::PreviousSceneName, "");
}

TEST_F(MainMenuTest, BackKeyOpensTheExitPopupOnlyWhileNoPanelIsOpen) {
    OpenMenu();
    ASSERT_TRUE(Press("SettingOpenButton"));
    // The key is only queued here, and the frames that follow deliver it.
    engine().input().Inject({InputEvent::Kind::Back});
    Frames(2);
    EXPECT_FALSE(Shown("ExitPopBg")) << "never over the settings panel";
    ASSERT_TRUE(Press("SettingCloseButton"));

    engine().input().Inject({InputEvent::Kind::Back});
    Frames(2);
    EXPECT_TRUE(Shown("ExitPopBg"));
    ASSERT_TRUE(Press("ExitNoBtn"));
    EXPECT_FALSE(Shown("ExitPopBg"));
    EXPECT_FALSE(engine().QuitRequested());

    // The answer No closed the popup, so the key is needed once more before Yes can be pressed.
    engine().input().Inject({InputEvent::Kind::Back});
    Frames(2);
    ASSERT_TRUE(Press("ExitYesBtn"));
    EXPECT_EQ(Events("0_MainMenu_GameQuit").size(), 1u);
    EXPECT_TRUE(engine().QuitRequested());
}

TEST_F(MainMenuTest, PrivacyNoticeIsAcceptedAndLinksToThePolicy) {
    OpenMenu();
    EXPECT_FALSE(Shown("PrivacyBox"));
    ASSERT_TRUE(Press("PrivacyBtn"));
    EXPECT_TRUE(Shown("PrivacyBox"));
    ASSERT_TRUE(Press("PrivacyVisitBtn"));
    // Searching backwards from position 0 can match only at the very start, so a result of 0 means
    // that the address begins with this prefix.
    EXPECT_EQ(session->browser().LastUrl().rfind("https://", 0), 0u);
    // Reading the policy is not accepting it: the key must stay absent until the accept button is
    // pressed.
    EXPECT_FALSE(store().HasKey("Privacy"));
    ASSERT_TRUE(Press("PrivacyAcceptBtn"));
    EXPECT_EQ(store().GetInt("Privacy"), 1);
    EXPECT_FALSE(Shown("PrivacyBox"));
}

}  // namespace liveshow_test
