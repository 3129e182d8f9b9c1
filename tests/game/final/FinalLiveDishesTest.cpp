// The final live screen serves every kind of carried dish: placed by name or tag, made edible on the right object.
#include "engine/anim/Animation.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Scripts/1_LIveScreen/FinalLiveScreen.h"
#include "game/Scripts/Eating/EatingFoodDrag.h"
#include "game/Scripts/Eating/JuiceDringing.h"
#include "game/Scripts/Utils/SoundManager.h"
#include "support/MealFixture.h"

using namespace engine;
using namespace sizzle;

namespace {

// Builds pared-down dishes, opens the final screen with one of them and checks what the screen did
// to it. `screen` is the component found in the scene opened last, so look it up again after each
// opening.
class FinalLiveDishesTest : public testing_support::MealFixture {
protected:
    FinalLiveScreen* screen = nullptr;

    // Adds a child with a sprite and, where given, the tag by which a part can be found whatever
    // its name.
    static GameObject& Part(GameObject& parent, const std::string& name, const std::string& tag = "Untagged") {
        auto& o = GameObject::Create(name, parent);
        o.tag = tag;
        o.AddComponent<SpriteRenderer>();
        return o;
    }
    // Marks start inactive, and what counts for progress is how many are in BitesObjects. Zero is
    // allowed: the malatang portion gets the handler without marks.
    static void Bites(GameObject& food, int marks) {
        auto& bites = food.AddComponent<BitesHandler>();
        for (int i = 0; i < marks; ++i) {
            auto& mark = GameObject::Create("Mark" + std::to_string(i), food);
            mark.SetActive(false);
            bites.BitesObjects.emplace_back(&mark);
        }
    }
    /// The dishes as the stations build them (only what eating relies on).
    GameObject& MakeDish(const std::string& name) {
        // Board and Stick are left without a Collider, while the bowl and the glasses bring their
        // own. The placement test relies on this to tell a touch area added by the screen from one
        // that was kept.
        auto& dish = GameObject::Create(name);
        if (name == "Board") {
            Bites(Part(dish, "Pizza"), 16);
        } else if (name == "Stick") {
            Part(dish, "StickWood");
            auto& candy = Part(dish, "Candies", "CandyDetect");
            Bites(candy, 4);
            // Switched off so that the test can see the screen switch it on.
            candy.SetActive(false);
        } else if (name == "MalatangBowl") {
            Part(dish, "Contents");
            Part(dish, "Rim");
            Bites(Part(dish, "Portion", "MalatangEat"), 0);
            dish.AddComponent<Collider>().size = {3, 2};
        } else if (name.rfind("Glass", 0) == 0) {
            // rfind with start 0 succeeds just at the beginning of the name, so "Glass1", "Glass2"
            // and "Glass5" all match.
            dish.tag = "JuiceGlass";
            Part(dish, "Juice");
            dish.AddComponent<Collider>().size = {1.5f, 2.5f};
        }
        dish.AddComponent<FoodSaver>();
        return dish;
    }
    // The dish must exist before the scene opens, since the screen looks for a carried dish when
    // it starts. A name MakeDish does not know, such as "Teapot", yields a dish with no parts.
    Ref<GameObject> Serve(const std::string& name) {
        Ref<GameObject> dish = &MakeDish(name);
        Open("7_LiveScreen");
        screen = engine().FindObjectOfType<FinalLiveScreen>();
        return dish;
    }
};

}  // namespace

TEST_F(FinalLiveDishesTest, EveryDishIsPlacedReportedAndMadeEdibleOnItsOwnPart) {
    struct Case {
        std::string name;
        Vec3 position;
        float rotation, scale;
        std::string stage, food;
        std::string dragged;  // "" for the dish itself
        std::string bitten;   // "-" for none
        Vec2 touchSize;       // on the dragged object
    };
    // Glass2 and Glass5 are the same food in the same stage but stand at different places and
    // scales, so the name decides the placement as well as the kind. For Pizza one part is both
    // dragged and bitten; for the candy the whole stick is dragged and the Candies part is bitten.
    const Case cases[] = {
        {"Board", {0.5f, -2.47f, 0}, 0, 1, "PizzaEatScene", "Pizza", "Pizza", "Pizza", {3.366143f, 2.707439f}},
        {"Stick", {0.78f, -2.35f, 0}, 40, 0.7f, "TanghuluCandyEatScene", "Tanghulu Candy", "", "Candies", {2.02575f, 7.65f}},
        {"MalatangBowl", {0, -3.2f, 0}, 0, 1, "MalatangEatScene", "Malatang", "", "Portion", {3, 2}},
        {"Glass2", {0, -3.86f, 0}, 0, 0.7f, "JuiceDrinkingScene", "Juice", "", "-", {1.5f, 2.5f}},
        {"Glass5", {1.56f, -3.64f, 0}, 0, 0.6f, "JuiceDrinkingScene", "Juice", "", "-", {1.5f, 2.5f}},
    };
    Boot();
    for (const Case& c : cases) {
        Ref<GameObject> dish = Serve(c.name);
        ASSERT_TRUE(dish && screen) << c.name;
        Transform& t = dish->transform();
        EXPECT_EQ(t.position(), c.position) << c.name;
        EXPECT_FLOAT_EQ(t.rotation(), c.rotation) << c.name;
        EXPECT_EQ(t.localScale, Vec3(c.scale, c.scale, c.scale)) << c.name;
        EXPECT_EQ(Stages().back(), "Started:" + c.stage) << c.name;
        EXPECT_NE(screen->RewardText->text.find("<color=red>" + c.food + "</color>"), std::string::npos) << c.name;

        // An empty name stands for the dish itself. For Board the drag sits on the Pizza child
        // instead.
        GameObject& dragged = c.dragged.empty() ? *dish : *dish->FindChild(c.dragged);
        EXPECT_NE(dragged.GetComponent<EatingFoodDrag>(), nullptr) << c.name;
        ASSERT_NE(dragged.GetComponent<Collider>(), nullptr) << c.name;
        // The bowl and the glasses keep the sizes set in MakeDish; the sizes for Board and Stick
        // come from the screen.
        EXPECT_EQ(dragged.GetComponent<Collider>()->size, c.touchSize) << c.name;
        if (c.bitten != "-") {
            GameObject& bitten = *dish->FindChild(c.bitten);
            EXPECT_TRUE(bitten.activeInHierarchy()) << c.name << ": the candy is switched on";
            // The link has to hold both ways: the handler knows the screen, and the screen counts
            // the bites of this same handler.
            EXPECT_EQ(bitten.GetComponent<BitesHandler>()->finalLiveScreen.Get(), screen) << c.name;
            EXPECT_EQ(screen->Bitten(), bitten.GetComponent<BitesHandler>()) << c.name;
        } else {
            EXPECT_TRUE(screen->JuiceColliderObj->activeSelf()) << c.name << ": the drink zone opens";
        }
        // The old dish must be gone before the next one is served, or the screen could find two.
        // The extra frame lets the destruction take effect.
        Destroy(*dish);
        Frames(1);
    }
}

TEST_F(FinalLiveDishesTest, APizzaShowsNextAtFourteenMarksAndAnUnknownDishNeverDoes) {
    Boot();
    Ref<GameObject> board = Serve("Board");
    Frames(2);
    EXPECT_FALSE(screen->NextBtn->activeSelf());
    // A reference to the dish's own list, so removing entries below changes the count the screen
    // reads, with no dragging needed.
    auto& marks = board->FindChild("Pizza")->GetComponent<BitesHandler>()->BitesObjects;
    marks.pop_back();
    Frames(1);
    EXPECT_FALSE(screen->NextBtn->activeSelf()) << "15 marks left";
    // 16 marks at the start, 15 after the first removal and 14 now: the button has to appear
    // exactly at this step.
    marks.pop_back();
    Frames(1);
    EXPECT_TRUE(screen->NextBtn->activeSelf()) << "14 marks left";
    Destroy(*board);
    Frames(1);

    Ref<GameObject> odd = Serve("Teapot");
    // Waits several seconds, so a button that appeared late would be noticed too.
    Run(5);
    EXPECT_TRUE(log.Contains("does not know the dish 'Teapot'"));
    EXPECT_FALSE(screen->NextBtn->activeSelf());
    // An unknown dish is reported and left alone: nothing makes it draggable.
    EXPECT_EQ(odd->GetComponent<EatingFoodDrag>(), nullptr);
}

TEST_F(FinalLiveDishesTest, HoldingTheMalatangAwayFromTheMouthLeavesItsContentsAsTheyWere) {
    Boot();
    Ref<GameObject> bowl = Serve("MalatangBowl");
    Run(3.6f);
    // The drag below comes after this tap; an assertion is used because the remaining checks mean
    // nothing if the button was not there.
    ASSERT_TRUE(TapButton(screen->OkBtnShow));
    GameObject& contents = *bowl->FindChild("Contents");
    Vec2 at = sizzle::bot::WorldToScreen(bowl->transform().position());
    engine().input().Inject({InputEvent::Kind::PointerDown, 0, at});
    Frames(2);
    // Pressing is enough to take up a portion; the finger has not moved yet.
    EXPECT_TRUE(screen->portions.MalatangIsDrag);
    EXPECT_FLOAT_EQ(contents.transform().localScale.x, 0.8f) << "a held portion leaves less in the bowl";
    // Sideways by 60 pixels, which does not bring the portion to the mouth.
    engine().input().Inject({InputEvent::Kind::PointerMove, 0, at + Vec2{60, 0}});
    Frames(2);
    engine().input().Inject({InputEvent::Kind::PointerUp, 0, at + Vec2{60, 0}});
    Frames(1);
    // No portion was counted, so the contents must go back from 0.8 to their full size of 1.
    EXPECT_EQ(screen->portions.malatangTriggerCount, 0);
    EXPECT_FLOAT_EQ(contents.transform().localScale.x, 1.0f);
    // MakeDish gives the portion no position, so this resting place is one the screen sets.
    EXPECT_EQ(bowl->FindChild("Portion")->transform().localPosition, Vec3(0.083f, 1.6f, -1));
}

TEST_F(FinalLiveDishesTest, TheJuiceIsDrunkInPortionsWhileItsGlassIsHeldAtTheDrinkZone) {
    Boot();
    // Built by hand and not through Serve, because the juice level and the rim must be in place
    // before the scene opens.
    auto& glass = MakeDish("Glass1");
    auto& level = *glass.FindChild("Juice")->GetComponent<SpriteRenderer>();
    level.useCustomSize = true;
    // The height of this sprite is the juice level: 0.6 is full for this test and 0 is empty.
    level.size = {1, 0.6f};
    auto& lip = GameObject::Create("Rim", glass);
    // The tag "Juice" marks the part that has to reach the mouth. It is not the child named
    // "Juice", which shows the level.
    lip.tag = "Juice";
    lip.transform().localPosition = {0, 1, 0};
    lip.AddComponent<Collider>().size = {0.6f, 0.4f};
    Ref<GameObject> dish = &glass;
    Open("7_LiveScreen");
    screen = engine().FindObjectOfType<FinalLiveScreen>();
    Run(3.6f);
    ASSERT_TRUE(TapButton(screen->OkBtnShow));

    Collider& zone = *screen->JuiceColliderObj->GetComponent<Collider>();
    // Computed once and used for both holds, so the second press depends on the glass having
    // returned to the same spot.
    Vec2 finger = sizzle::bot::WorldToScreen(dish->transform().position());
    auto hold = [&](float seconds) {
        engine().input().Inject({InputEvent::Kind::PointerDown, 0, finger});
        Frames(1);
        // Measures how far the rim is from the drink zone after the press. Moving the finger by
        // the same distance in the world puts the rim on the middle of the zone, wherever on the
        // glass it was taken.
        Vec2 miss = sizzle::bot::ColliderCenter(zone) - sizzle::bot::ColliderCenter(*lip.GetComponent<Collider>());
        Vec2 held = sizzle::bot::WorldToScreen(sizzle::bot::ScreenToWorld(finger) + Vec3(miss));
        engine().input().Inject({InputEvent::Kind::PointerMove, 0, held});
        Run(seconds);
        engine().input().Inject({InputEvent::Kind::PointerUp, 0, held});
        Frames(1);
    };
    hold(1.0f);
    float afterFirst = level.size.y;
    // One second at 0.3 units a second takes the level from 0.6 to 0.3. The tolerance equals a
    // tenth of a second of drinking.
    EXPECT_NEAR(afterFirst, 0.3f, 0.03f) << "0.3 units of juice a second";
    EXPECT_EQ(screen->CharacterLips->CurrentClip(), "LipsRest");
    EXPECT_FALSE(SoundManager::instance->loopSource->isPlaying()) << "the drinking sound stops when the glass leaves";
    Run(1.0f);
    EXPECT_FLOAT_EQ(level.size.y, afterFirst) << "away from the mouth the level stays";

    // The remaining 0.3 needs one more second. Holding for 1.3 s also shows that the level stops
    // at zero and does not go negative.
    hold(1.3f);
    EXPECT_FLOAT_EQ(level.size.y, 0);
    auto stages = Stages();
    // Holding on after the glass is empty must not report the stage a second time.
    EXPECT_EQ(std::count(stages.begin(), stages.end(), "Completed:JuiceDrinkingScene"), 1);
    EXPECT_TRUE(screen->NextBtn->activeSelf());
    // The drag component is gone, so the empty glass can no longer be picked up.
    EXPECT_EQ(dish->GetComponent<EatingFoodDrag>(), nullptr);
    // Gives the glass time to travel back before its position is compared.
    Run(0.6f);
    EXPECT_NEAR(dish->transform().position().x, 0, 1e-5f) << "the glass is back in its place";
    EXPECT_NEAR(dish->transform().position().y, -3.86f, 1e-5f);
}

TEST_F(FinalLiveDishesTest, TheDrinkHintLiftsTheStrawIntoTheMouthAndALeftGlassIsDrunkByTheStreamerHerself) {
    Boot();
    auto& glass = MakeDish("Glass1");
    auto& level = *glass.FindChild("Juice")->GetComponent<SpriteRenderer>();
    level.useCustomSize = true;
    level.size = {1, 0.6f};
    auto& straw = GameObject::Create("Straw", glass);
    // The straw's origin is 2.2 above the glass's and its tip another 0.8, so the point that must
    // meet the mouth lies 3 local units up, far above the place where a finger takes the glass.
    straw.transform().localPosition = {0.3f, 2.2f, 0};
    auto& tip = GameObject::Create("StrawTip", straw);
    // The tagged part is a grandchild of the dish here, so finding it takes a search below the
    // direct children.
    tip.tag = "Juice";
    tip.transform().localPosition = {0, 0.8f, 0};
    tip.AddComponent<Collider>().size = {0.6f, 0.5f};
    Ref<GameObject> dish = &glass;
    Open("7_LiveScreen");
    screen = engine().FindObjectOfType<FinalLiveScreen>();
    Run(3.6f);
    ASSERT_TRUE(TapButton(screen->OkBtnShow));
    Frames(2);

    // The hint hand carries the glass exactly as far as its straw's tip is from the mouth.
    Collider& zone = *screen->JuiceColliderObj->GetComponent<Collider>();
    auto& hint = *screen->Indication->GetComponent<Animation>();
    ASSERT_TRUE(hint.IsPlaying(JuiceDringing::kHintClip)) << "the drink hint shows, not the eating one";
    AnimationClipPtr clip;
    for (auto& c : hint.clips)
        if (c->name == JuiceDringing::kHintClip) clip = c;
    ASSERT_NE(clip, nullptr);
    const auto& keys = clip->tracks.front().keys;
    // The net movement of the hint, from its first key to its last; what happens between them does
    // not matter here.
    const Vec3 moved = keys.back().value - keys.front().value;
    // Both colliders are measured while the glass stands in its place, as the hint's path starts
    // from there.
    const Vec2 needed = sizzle::bot::ColliderCenter(zone) - sizzle::bot::ColliderCenter(*tip.GetComponent<Collider>());
    EXPECT_NEAR(moved.x, needed.x, 1e-4f);
    EXPECT_NEAR(moved.y, needed.y, 1e-4f);
    EXPECT_GT(needed.y, 1) << "the mouth is well above the straw";

    // Held away from the mouth, the glass is the player's: the streamer does not take it.
    const Vec2 finger = sizzle::bot::WorldToScreen(dish->transform().position());
    engine().input().Inject({InputEvent::Kind::PointerDown, 0, finger});
    Frames(1);
    engine().input().Inject({InputEvent::Kind::PointerMove, 0, finger + Vec2{200, 0}});
    // Held one second longer than the waiting time. If waiting went on during a hold, the streamer
    // would have begun to drink; the level check further down would show it.
    Run(JuiceDringing::kHelpAfterSeconds + 1);
    EXPECT_FALSE(hint.IsPlaying(JuiceDringing::kHintClip)) << "no hint while the glass is held";
    engine().input().Inject({InputEvent::Kind::PointerUp, 0, finger + Vec2{200, 0}});
    Frames(2);
    // Letting go starts the hint again, and the wait for help is counted anew from here.
    EXPECT_TRUE(hint.IsPlaying(JuiceDringing::kHintClip)) << "let go, the hint comes again";

    // Left alone, the glass waits its time, then rises to the mouth and is drunk.
    Run(JuiceDringing::kHelpAfterSeconds - 1);
    // One second before the wait is over nothing has been drunk, neither now nor during the long
    // hold.
    EXPECT_FLOAT_EQ(level.size.y, 0.6f);
    // Adds up the last second of waiting, the rise to the mouth, the time to drain 0.6 units and
    // half a second to spare. At 0.3 units a second the draining takes 2 s.
    Run(1 + JuiceDringing::kHelpRiseSeconds + 0.6f / JuiceDringing::kDrainPerSecond + 0.5f);
    EXPECT_FLOAT_EQ(level.size.y, 0);
    auto stages = Stages();
    // Drinking without the player's help completes the stage just as a held glass does, and
    // reports it once.
    EXPECT_EQ(std::count(stages.begin(), stages.end(), "Completed:JuiceDrinkingScene"), 1);
    EXPECT_TRUE(screen->NextBtn->activeSelf()) << "the way on";
    Run(0.6f);
    EXPECT_NEAR(dish->transform().position().y, -3.86f, 1e-4f) << "the empty glass is back on the table";
}
