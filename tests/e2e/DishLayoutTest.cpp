// The dish is always drawn whole: it stands on the table top with every table, is drawn over the table, and no panel, button or chat bubble covers it.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "game/Scripts/1_LIveScreen/FinalChatMessageSpawner.h"
#include "game/Scripts/1_LIveScreen/FinalLiveScreen.h"
#include "game/Scripts/4_TanghuluCandyScene/TanghuluCandyScene.h"
#include "game/Scripts/6_JuiceScene/JuiceScene.h"
#include "game/Scripts/LoadingScene.h"
#include "game/Scripts/Utils/RoomVariants.h"
#include "support/GameFixture.h"

using namespace engine;
using namespace sizzle;

namespace {

/// A thing at rest on the table may stand a little forward, over the front edge of the top.
constexpr float kFrontEdgeSlack = 0.4f;

bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

/// The drawn pictures under `root` (itself included): visible, with a picture, not clear.
std::vector<SpriteRenderer*> Pictures(GameObject& root) {
    std::vector<SpriteRenderer*> out;
    std::vector<GameObject*> todo{&root};
    while (!todo.empty()) {
        GameObject* o = todo.back();
        todo.pop_back();
        if (!o->activeInHierarchy()) continue;
        if (auto* sr = o->GetComponent<SpriteRenderer>(); sr && sr->visible && sr->sprite && sr->color.a > 0.05f)
            out.push_back(sr);
        for (const auto& child : o->children()) todo.push_back(child.get());
    }
    return out;
}

/// The world box around everything drawn under `root` (empty when nothing is).
Rect DrawnBox(GameObject& root) {
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (SpriteRenderer* sr : Pictures(root)) {
        Rect b = sr->Bounds();
        x0 = std::min(x0, b.x), y0 = std::min(y0, b.y), x1 = std::max(x1, b.x + b.w), y1 = std::max(y1, b.y + b.h);
    }
    return x1 < x0 ? Rect{} : Rect{x0, y0, x1 - x0, y1 - y0};
}

/// The world box a UI rectangle covers on screen.
Rect WorldBox(const RectTransform& rt) {
    Camera* camera = Camera::main();
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (Vec2 c : rt.CanvasCorners()) {
        Vec2 screen = rt.canvas()->CanvasToScreen(c);
        Vec3 w = camera->ScreenToWorldPoint({screen.x, screen.y, 0});
        x0 = std::min(x0, w.x), y0 = std::min(y0, w.y), x1 = std::max(x1, w.x), y1 = std::max(y1, w.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

std::string Describe(const Rect& r) {
    return "(" + std::to_string(r.x) + ", " + std::to_string(r.y) + ") " + std::to_string(r.w) + " x " +
           std::to_string(r.h);
}

class DishLayoutTest : public testing_support::GameFixture {
protected:
    void SetUp() override {
        options.adsOverrides["fillRate"] = "0";  // no full-screen ad pauses the scenes under test
        options.adsOverrides["secondNetworkSupported"] = "false";
        StartGame();
        ASSERT_TRUE(RunUntilScene("0_MainMenu"));
    }
    void Open(const std::string& scene, int table, int background) {
        store().SetInt(keys::TableSprite, table);
        store().SetInt(keys::BgSprite, background);
        LoadingScene::SceneName = "0_MainMenu";
        engine().LoadScene(scene);
        Run(1.0f);
    }
    GameObject* Find(const std::string& name) {
        for (GameObject* o : engine().AllObjects())
            if (o->name == name && o->activeInHierarchy()) return o;
        return nullptr;
    }
    SpriteRenderer& Table() { return *Find("Table")->GetComponent<SpriteRenderer>(); }
    /// What stands on the table stands on its top and is drawn over it, every picture of it.
    void ExpectStandsOnTable(GameObject& thing) {
        Rect box = DrawnBox(thing);
        ASSERT_GT(box.h, 0) << thing.name << " draws nothing";
        EXPECT_LE(box.y, kTableTop) << thing.name << " floats above the table top at " << Describe(box);
        EXPECT_GE(box.y, kTableTop - kTableTopDepth - kFrontEdgeSlack)
            << thing.name << " stands down in front of the table at " << Describe(box);
        SpriteRenderer& table = Table();
        for (SpriteRenderer* sr : Pictures(thing))
            if (Overlap(sr->Bounds(), table.Bounds())) {
                EXPECT_GT(sr->sortingOrder, table.sortingOrder)
                    << sr->gameObject().name << " of " << thing.name << " is drawn behind the table";
            }
    }
    /// No shown button or panel of the scene's canvases covers `thing`.
    void ExpectNoControlCovers(GameObject& thing, const std::vector<std::string>& controls) {
        Rect box = DrawnBox(thing);
        for (const std::string& name : controls)
            if (GameObject* control = Find(name)) {
                EXPECT_FALSE(Overlap(box, WorldBox(*control->GetComponent<RectTransform>())))
                    << name << " covers " << thing.name << " at " << Describe(box);
            }
    }
};

}  // namespace

TEST_F(DishLayoutTest, EveryTableInEveryRoomHasItsTopWhereTheDishesStand) {
    for (const char* scene : {"0_MainMenu", "1_LiveScreen", "2_BurgerScene", "3_PizzaScene", "4_TanghuluCandyScene",
                              "5_MalatangScene", "6_JuiceScene", "7_LiveScreen"})
        for (int table = 0; table < kTableCount; ++table) {
            const int background = (table + 1) % kBackgroundCount;
            SCOPED_TRACE(std::string(scene) + ", table " + std::to_string(table) + ", background " +
                         std::to_string(background));
            Open(scene, table, background);
            // Every table picture paints its top edge 8 px (at 25 px per unit) under its own top.
            constexpr float kPaintedTopInset = 8 / 25.0f;
            Rect box = Table().Bounds();
            EXPECT_NEAR(box.y + box.h - kPaintedTopInset, kTableTop, 0.03f)
                << "the table's top edge is not where the dishes stand";
        }
}

TEST_F(DishLayoutTest, TheTanghuluStoveStandsOnEveryTableAndIsDrawnOverIt) {
    for (int table = 0; table < kTableCount; ++table) {
        SCOPED_TRACE("table " + std::to_string(table));
        Open("4_TanghuluCandyScene", table, table % kBackgroundCount);
        auto* station = engine().FindObjectOfType<TanghuluCandyScene>();
        ASSERT_NE(station, nullptr);
        GameObject& stove = *station->Stove;
        stove.SetActive(true);  // as the cooking step shows it
        ExpectStandsOnTable(stove);
    }
}

TEST_F(DishLayoutTest, EveryGlassStandsOnTheTableClearOfTheStepPanelAndOfGoLive) {
    const std::vector<std::string> panels = {"GlassPanal", "IcePanal", "FruitPanal", "JuicePanal", "CoverPanal",
                                             "StickerPanal", "StrawPanal", "NextBtn"};
    for (int glass = 0; glass < 5; ++glass) {
        for (int table : {0, 5}) {
            SCOPED_TRACE("glass " + std::to_string(glass + 1) + ", table " + std::to_string(table));
            Open("6_JuiceScene", table, 4);
            auto* juice = engine().FindObjectOfType<JuiceScene>();
            ASSERT_NE(juice, nullptr);
            juice->GlassBtnPress(glass);
            Run(1.0f);
            GameObject* chosen = juice->ChosenGlass();
            ASSERT_NE(chosen, nullptr);
            ExpectStandsOnTable(*chosen);
            ExpectNoControlCovers(*chosen, panels);
            // Every panel of the steps stands where the first does; each must leave the glass whole.
            for (auto& panel : juice->frame.panels)
                if (panel) {
                    EXPECT_FALSE(Overlap(DrawnBox(*chosen), WorldBox(*panel->GetComponent<RectTransform>())))
                        << panel->name << " covers the glass";
                }
        }
        SCOPED_TRACE("glass " + std::to_string(glass + 1) + " on the food-ready screen");
        auto* juice = engine().FindObjectOfType<JuiceScene>();
        GameObject* chosen = juice->ChosenGlass();
        juice->frame.HandOver(*chosen, "6_JuiceScene", 0, "handed over");
        ASSERT_TRUE(RunUntilScene("FinalScene"));
        Run(6.0f);  // the jingle, then Go Live shows
        GameObject* carried = Find(chosen->name);
        ASSERT_NE(carried, nullptr);
        ASSERT_NE(Find("GoLiveBtn"), nullptr) << "Go Live never showed";
        ExpectNoControlCovers(*carried, {"GoLiveBtn", "Title"});
        Destroy(*carried);
        Run(0.1f);
    }
}

TEST_F(DishLayoutTest, TheFinalScreensChatNeverCoversTheRestingDishNorABubbleAnother) {
    // A glass of each height, and the bubbles through several of the feed's cycles with a
    // cheer cutting in at every point of a cycle.
    for (int glass : {0, 4}) {
        for (float cheerAt : {0.0f, 0.05f, 0.16f, 0.25f, 1.0f}) {
            SCOPED_TRACE("glass " + std::to_string(glass + 1) + ", cheer " + std::to_string(cheerAt) + " s into a cycle");
            Open("6_JuiceScene", 0, 0);
            auto* juice = engine().FindObjectOfType<JuiceScene>();
            juice->GlassBtnPress(glass);
            Run(1.0f);
            GameObject* chosen = juice->ChosenGlass();
            const std::string name = chosen->name;
            juice->frame.HandOver(*chosen, "6_JuiceScene", 0, "handed over");
            ASSERT_TRUE(RunUntilScene("FinalScene"));
            LoadingScene::GoTo("7_LiveScreen");
            ASSERT_TRUE(RunUntilScene("7_LiveScreen"));
            auto* feed = engine().FindObjectOfType<FinalChatMessageSpawner>();
            ASSERT_NE(feed, nullptr);
            GameObject* dish = Find(name);
            ASSERT_NE(dish, nullptr);
            size_t seenAtOnce = 0;
            bool cheered = false;
            const double start = Time::time();
            for (int frame = 0; frame < 60 * 16; ++frame) {
                session->Frame(1.0f / 60);
                const double t = Time::time() - start;
                // Cycles start 0.15 s in and come every 2.3 s; cut the third one short.
                if (!cheered && t >= 0.15 + 2 * 2.3 + cheerAt) {
                    feed->Cheer();
                    cheered = true;
                }
                std::vector<Rect> bubbles;
                for (const auto& msg : feed->chatParent->gameObject().children())
                    if (!msg->IsDestroying())
                        if (GameObject* bubble = msg->FindChild("BubbleFrame"))
                            bubbles.push_back(WorldBox(*bubble->GetComponent<RectTransform>()));
                seenAtOnce = std::max(seenAtOnce, bubbles.size());
                Rect box = DrawnBox(*dish);
                for (size_t i = 0; i < bubbles.size(); ++i) {
                    ASSERT_FALSE(Overlap(bubbles[i], box)) << "a bubble covers the dish at " << t << " s";
                    for (size_t j = i + 1; j < bubbles.size(); ++j) {
                        // A bubble only a sliver tall is still popping in or shrinking away.
                        if (bubbles[i].h < 0.3f || bubbles[j].h < 0.3f) continue;
                        ASSERT_FALSE(Overlap(bubbles[i], bubbles[j]))
                            << "two bubbles overlap at " << t << " s: " << Describe(bubbles[i]) << " and "
                            << Describe(bubbles[j]);
                    }
                }
            }
            EXPECT_GE(seenAtOnce, 3u) << "the chat showed too few messages to judge";
            Destroy(*dish);
            Run(0.1f);
        }
    }
}
