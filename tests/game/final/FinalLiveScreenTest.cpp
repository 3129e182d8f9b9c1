// The final live screen with a carried burger: the reward, the hint, bites while held at the mouth, the celebration, Next.
#include <algorithm>
#include <set>
#include "engine/anim/Animation.h"
#include "engine/core/Time.h"
#include "game/Scripts/1_LIveScreen/ChatTexts.h"
#include "game/Scripts/1_LIveScreen/FinalChatMessageSpawner.h"
#include "game/Scripts/1_LIveScreen/FinalLiveScreen.h"
#include "game/Scripts/DishCatalogue.h"
#include "game/Scripts/Eating/EatingFoodDrag.h"
#include "game/Scripts/LoadingScene.h"
#include "game/Scripts/Utils/GameManager.h"
#include "game/Scripts/Utils/SoundManager.h"
#include "support/MealFixture.h"

using namespace engine;
using namespace sizzle;

namespace {

// The tests boot the game, carry a burger with a set number of bite marks into the live scene and
// play it through injected pointer events, then read the screen, the store and the sounds.
// ServeBurger has to come first, since it fills the screen and the dish that the other helpers
// dereference, and AcceptReward must follow before a bite can land, because the popup blocks the
// dish. HoldAtMouth leaves the finger down and Release lifts it at the same point. Progress is
// read from the marks left: 13 marks become 12 with the first bite.
class FinalLiveScreenTest : public testing_support::MealFixture {
protected:
    FinalLiveScreen* screen = nullptr;
    // Turns false once the dish is destroyed, which is how the tests see that it is gone without
    // touching a dead object.
    Ref<GameObject> dish;
    // Screen position of the finger, kept between calls so that Release lifts exactly where the
    // hold ended.
    Vec2 finger;

    /// Carries a burger with `marks` bite marks to the final live screen.
    void ServeBurger(int marks) {
        // The dish is made before the scene opens, so the live screen already finds a carried dish
        // when it starts.
        dish = &MakeCarriedBurger(marks);
        Open("7_LiveScreen");
        screen = engine().FindObjectOfType<FinalLiveScreen>();
        // A failed ASSERT returns from this helper only; the calling test carries on to its next
        // line.
        ASSERT_NE(screen, nullptr);
    }
    /// Waits for the OK button and taps it.
    void AcceptReward() {
        // About 3.05 seconds in the OK button is still hidden, as the first test checks, so the
        // wait goes well past that before tapping.
        Run(3.6f);
        ASSERT_TRUE(TapButton(screen->OkBtnShow));
    }
    // Zero stands both for a dish with no marks left and for a dish already destroyed; a test that
    // must tell them apart checks the dish itself.
    size_t Marks() { return dish ? dish->GetComponent<BitesHandler>()->BitesObjects.size() : 0; }
    Collider& Mouth() { return *GameObject::Find(BitesHandler::kMouthName)->GetComponent<Collider>(); }
    Collider& TouchArea() { return *dish->GetComponent<Collider>(); }

    /// Puts a finger on the dish and moves it until the dish's touch area sits on the
    /// mouth, as a player lifting it there would.
    void HoldAtMouth() {
        finger = sizzle::bot::WorldToScreen(sizzle::bot::ColliderCenter(TouchArea()));
        engine().input().Inject({InputEvent::Kind::PointerDown, 0, finger});
        // The press gets a frame of its own, so the drag has begun before the first move arrives.
        Frames(1);
        for (int i = 0; i < 3; ++i) {
            // Each round measures how far the touch area still is from the mouth and shifts the
            // finger by that much in world units. Once the dish sits on the mouth the miss is zero
            // and a further round changes nothing; a dish that does not follow exactly is
            // corrected by the next round.
            Vec2 miss = sizzle::bot::ColliderCenter(Mouth()) - sizzle::bot::ColliderCenter(TouchArea());
            finger = sizzle::bot::WorldToScreen(sizzle::bot::ScreenToWorld(finger) + Vec3(miss));
            engine().input().Inject({InputEvent::Kind::PointerMove, 0, finger});
            Frames(1);
        }
    }
    void Release() {
        engine().input().Inject({InputEvent::Kind::PointerUp, 0, finger});
        Frames(1);
    }
    std::string Lips() { return screen->CharacterLips->CurrentClip(); }
    std::string Hint() { return screen->Indication->GetComponent<Animation>()->CurrentClip(); }
};

}  // namespace

// Follows the visit by the clock: at 0.9 seconds the balance is still 200, at 1.05 it is 300, and
// at 3.05 the label has caught up.
TEST_F(FinalLiveScreenTest, TheRewardIsPaidOneSecondInBehindThePopupAndOkLetsThePlayerEat) {
    Boot();
    store().SetInt("PlayerCoins", 200);
    ServeBurger(13);
    // The label opens with a dollar sign, while the later count-up writes bare digits, hence "300"
    // further down.
    EXPECT_EQ(screen->coinsText->text, "$200");
    EXPECT_TRUE(screen->RewardedPopup->activeSelf());
    EXPECT_NE(screen->RewardText->text.find("<color=red>Burger</color>"), std::string::npos);
    EXPECT_TRUE(GameManager::Instance().ForUI);
    EXPECT_EQ(Stages().back(), "Started:BurgerEatScene");
    EXPECT_EQ(dish->transform().position(), Vec3(0, -2.36f, 0));
    EXPECT_EQ(dish->transform().localScale, Vec3(0.8f, 0.8f, 0.8f));

    Run(0.9f);
    EXPECT_EQ(store().GetInt("PlayerCoins"), 200);
    Run(0.15f);
    EXPECT_EQ(store().GetInt("PlayerCoins"), 300);
    EXPECT_EQ(Played("CoinsSounds"), 1);
    EXPECT_TRUE(screen->Coins->isPlaying());
    EXPECT_EQ(screen->coinsText->text, "$200") << "the label catches up after the burst";
    Run(2.0f);
    EXPECT_EQ(screen->coinsText->text, "300");
    EXPECT_FALSE(screen->OkBtnShow->activeSelf());

    // The popup keeps the burger out of reach until OK.
    HoldAtMouth();
    // The finger made the same moves as in a real hold, so an unmoved dish shows that the drag
    // itself is blocked, not just the bite.
    EXPECT_EQ(Marks(), 13u);
    EXPECT_EQ(dish->transform().position(), Vec3(0, -2.36f, 0));
    Release();
    // This waits another 3.6 seconds, long enough for a second payment to show in the balance
    // checked at the end.
    AcceptReward();
    EXPECT_FALSE(screen->RewardedPopup->activeSelf());
    EXPECT_FALSE(GameManager::Instance().ForUI);
    // The first burger served is also the channel's first-burger milestone: its 50 coins
    // come once the reward popup is closed.
    EXPECT_EQ(store().GetInt("PlayerCoins"), 300 + 50) << "paid once per visit, with the first burger's gift";
}

TEST_F(FinalLiveScreenTest, TheRewardIsPaidOneSecondInEvenWhenThePlayerLeavesAtOnce) {
    Boot();
    store().SetInt("PlayerCoins", 200);
    ServeBurger(12);
    EXPECT_TRUE(screen->NextBtn->activeSelf()) << "12 marks: Next shows from the first frame";
    EXPECT_FALSE(sizzle::bot::TapPoint(*screen->NextBtn->GetComponent<Button>())) << "but behind the popup";
    // Called directly because the popup leaves no point on the button that a tap could reach.
    screen->NextBtnPress();  // as a way out of the scene that the popup does not cover would
    // Long enough for the press to leave the scene in the usual way, yet it must end before the
    // one-second payment, or the unchanged balance below would not hold.
    Run(ClipLength("NextBtnSound") + 0.1f);
    EXPECT_EQ(Scene(), "7_LiveScreen") << "the visit's reward comes first";
    EXPECT_EQ(store().GetInt("PlayerCoins"), 200);
    // Carries the visit past its first second, where the payment is made and the delayed exit goes
    // through.
    Run(1.0f);
    EXPECT_EQ(store().GetInt("PlayerCoins"), 300);
    EXPECT_EQ(store().GetInt("Foods"), 1);
    EXPECT_EQ(Scene(), "LoadingScene");
    EXPECT_FALSE(GameManager::Instance().ForUI) << "the popup went with its scene";
    EXPECT_FALSE(dish);
}

// With the burger held still the marks go 13 to 12 at the first touch, then 11, 10 and 9 at
// three-second intervals.
TEST_F(FinalLiveScreenTest, HeldAgainstTheMouthTheBurgerLosesOneBiteEveryThreeSeconds) {
    Boot();
    ServeBurger(13);
    AcceptReward();
    EXPECT_FALSE(screen->NextBtn->activeSelf());
    // Later sound counts are taken relative to this one, so bite sounds played before the hold do
    // not matter.
    int bites = Played("BiteSound");
    HoldAtMouth();
    EXPECT_TRUE(screen->ObjectInDragableState);
    EXPECT_EQ(Marks(), 12u) << "the first touch of the mouth bites";
    EXPECT_EQ(Lips(), "LipsBite");
    EXPECT_EQ(Played("BiteSound"), bites + 1);
    // The bite fell somewhere within the frames of HoldAtMouth, so this time may be a few frames
    // late; the 0.05 tolerance below allows for that.
    double firstBite = Time::time();
    Frames(1);
    EXPECT_TRUE(screen->NextBtn->activeSelf()) << "with 12 marks left the player may leave";
    while (Marks() == 12 && Time::time() - firstBite < 4) Frames(1);
    // The loop above gives up after 4 seconds, so a missing bite fails here instead of hanging the
    // test.
    EXPECT_NEAR(Time::time() - firstBite, 3.0, 0.05) << "the next bite waits for the bite cycle";
    EXPECT_EQ(Marks(), 11u);
    // The two runs bracket the next bite: nothing after 2.9 seconds, one mark fewer after 3.05.
    Run(2.9f);
    EXPECT_EQ(Marks(), 11u);
    Run(0.15f);
    EXPECT_EQ(Marks(), 10u);
    // Reaching 10 marks does not change the touch area yet; the bite that starts from 10 and
    // leaves 9 does.
    EXPECT_EQ(TouchArea().size.y, 4.241036f);
    Run(3.0f);
    EXPECT_EQ(Marks(), 9u);
    EXPECT_EQ(TouchArea().size.y, 2.775695f) << "the bite taken with 10 marks left shrinks the touch area";
    EXPECT_EQ(Played("BiteSound"), bites + 4);
}

TEST_F(FinalLiveScreenTest, ABiteTakesTheFoodUnderTheMarkAwayButLeavesTheSharedPictureWhole) {
    Boot();
    ServeBurger(13);
    AcceptReward();
    SpriteRenderer& layer = *dish->FindChild("BottomBun")->GetComponent<SpriteRenderer>();
    // Holding the picture from before the bite lets the test see whether the layer was given
    // another one.
    SpritePtr shared = layer.sprite;
    auto centreAlpha = [](const Sprite& s) { return s.texture->AlphaAt(s.texture->Width() / 2, s.texture->Height() / 2); };
    // Checks the premise: the centre must be solid at first, or finding it empty later would prove
    // nothing.
    ASSERT_EQ(centreAlpha(*shared), 255);
    HoldAtMouth();
    ASSERT_EQ(Marks(), 12u);
    // The bite must be cut into a picture of the dish's own; cutting the shared one would show a
    // bitten bun wherever that picture is used.
    EXPECT_NE(layer.sprite, shared);
    EXPECT_EQ(centreAlpha(*layer.sprite), 0) << "the mark at the centre bit it out";
    EXPECT_EQ(layer.sprite->texture->AlphaAt(40, layer.sprite->texture->Height() / 2), 255) << "the edge is still there";
    // Loads the picture again by its path, so a hole cut into the shared resource would show up
    // here.
    EXPECT_EQ(centreAlpha(*Resources::LoadSprite("2_Burger/BurgerBottom/BottomBun1")), 255);
}

TEST_F(FinalLiveScreenTest, ReleaseReturnsTheDishToItsPlaceAndRestsTheMouth) {
    Boot();
    ServeBurger(13);
    AcceptReward();
    HoldAtMouth();
    EXPECT_GT(dish->transform().position().y, 0) << "lifted to the mouth";
    Run(1.0f);  // past the bite clip
    Release();
    EXPECT_EQ(dish->transform().position(), Vec3(0, -2.36f, 0));
    EXPECT_FALSE(screen->ObjectInDragableState);
    EXPECT_EQ(Lips(), "LipsRest");
    // With the one second already held this makes 3.2 seconds since the bite, just past the
    // three-second cycle.
    Run(2.2f);
    EXPECT_EQ(Lips(), "LipsHappy") << "the bite cycle ends with the dish put down";
}

TEST_F(FinalLiveScreenTest, TheEatingHintShowsOnlyUntilTheFirstTouchEver) {
    Boot();
    ServeBurger(13);
    EXPECT_EQ(Hint(), "IndicationIdel");
    AcceptReward();
    EXPECT_EQ(Hint(), "EatIndication");
    finger = sizzle::bot::WorldToScreen(sizzle::bot::ColliderCenter(TouchArea()));
    // A plain touch without a drag to the mouth is enough to end the hint.
    Tap(finger);
    EXPECT_EQ(Hint(), "IndicationIdel");
    // The flag lives in the store, so it outlasts the scene and keeps the hint away on the next
    // visit below.
    EXPECT_EQ(store().GetInt("EatIndication"), 1);

    // The next visit, with another burger: no hint after OK.
    Destroy(*dish);
    // The old burger has to be gone first: a dish made while another is still carried destroys
    // itself.
    Frames(1);
    ServeBurger(13);
    AcceptReward();
    EXPECT_EQ(Hint(), "IndicationIdel");
}

TEST_F(FinalLiveScreenTest, TheLastBiteFinishesTheBurgerAndItIsGoneJustAfterTheBiteCycle) {
    Boot();
    ServeBurger(2);
    AcceptReward();
    HoldAtMouth();
    // The touch takes the marks from 2 to 1 and the bite three seconds later from 1 to 0.
    Run(3.05f);
    ASSERT_EQ(Marks(), 0u);
    double lastBite = Time::time();
    Frames(1);
    EXPECT_EQ(Stages().back(), "Completed:BurgerEatScene");
    EXPECT_FALSE(screen->EatingComplete);
    // The finished dish stays as an object for about three more seconds, but without its drag and
    // collider it can no longer be picked up or bitten.
    EXPECT_EQ(dish->GetComponent<EatingFoodDrag>(), nullptr);
    EXPECT_EQ(dish->GetComponent<Collider>(), nullptr);
    EXPECT_TRUE(log.Contains("Level Completed"));
    Release();
    // Counted after the last bite, so only the end of that final cycle can add to it.
    int happy = Played("CatHappySound");
    while (dish && Time::time() - lastBite < 4) Frames(1);
    // Three seconds of bite cycle plus a tenth, which puts the happy sound before the dish
    // disappears.
    EXPECT_NEAR(Time::time() - lastBite, 3.1, 0.08);
    EXPECT_EQ(Played("CatHappySound"), happy + 1) << "the last bite cycle ends happily just before";
    EXPECT_FALSE(FoodSaver::instance);
    EXPECT_TRUE(screen->NextBtn->activeSelf());
}

TEST_F(FinalLiveScreenTest, NextAdvancesTheRotationDestroysTheDishAndGoesBackLive) {
    Boot();
    // The three pairs cover the start, a middle step and the wrap of a rotation of five: 4 goes
    // back to 0.
    for (auto [before, after] : {std::pair{0, 1}, std::pair{3, 4}, std::pair{4, 0}}) {
        store().SetInt("Foods", before);
        ServeBurger(12);
        AcceptReward();
        AudioSource& music = *SoundManager::instance->Bg1Loop;
        EXPECT_TRUE(music.isPlaying());
        ASSERT_TRUE(TapButton(screen->NextBtn));
        EXPECT_FALSE(music.isPlaying()) << "the final-screen music stops on Next";
        EXPECT_FALSE(sizzle::bot::TapPoint(*screen->NextBtn->GetComponent<Button>())) << "one press leaves";
        EXPECT_EQ(store().GetInt("Foods"), after);
        Frames(1);
        EXPECT_FALSE(dish);
        EXPECT_FALSE(FoodSaver::instance);
        EXPECT_EQ(LoadingScene::SceneName, "1_LiveScreen");
        Run(ClipLength("NextBtnSound") + 0.05f);
        EXPECT_EQ(Scene(), "LoadingScene");
        ASSERT_TRUE(RunUntilScene("1_LiveScreen", 6));
        // Read again after the loading screen, so a second advance on the way would be caught.
        EXPECT_EQ(store().GetInt("Foods"), after);
        // The loading screen's interstitial comes over the live screen and pauses the game.
        ASSERT_TRUE(RunUntilNoAdCovers());
    }
}

TEST_F(FinalLiveScreenTest, AfterOkTheCoinLabelCountsUpToTheNewBalance) {
    Boot();
    store().SetInt("PlayerCoins", 200);
    ServeBurger(13);
    AcceptReward();
    // The conversion needs bare digits and would throw on a label still reading "$200", so the
    // count must have started by the time AcceptReward returns.
    std::vector<int> shown{std::stoi(screen->coinsText->text)};
    for (int i = 0; i < 90; ++i) {
        Frames(1);
        shown.push_back(std::stoi(screen->coinsText->text));
    }
    // Behind the popup the label had already reached 300, so a value below 230 means that OK
    // starts the count again from near the old balance.
    EXPECT_LT(shown.front(), 230) << "the reward should be seen arriving, not already there";
    // After the reward's count-up the first burger's milestone gift (50) lands on the label.
    EXPECT_EQ(shown.back(), 350);
    EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end())) << "the label only counts up";
    // A label that jumped from 200 to 300 to 350 would give three different values; more than ten
    // need real steps in between.
    EXPECT_GT(std::set<int>(shown.begin(), shown.end()).size(), 10u) << "it counts, it does not jump";
    EXPECT_EQ(store().GetInt("PlayerCoins"), 350);
}

TEST_F(FinalLiveScreenTest, TheLastBiteIsCelebratedWithoutChangingWhenNextComes) {
    Boot();
    ServeBurger(2);
    AcceptReward();
    auto* feed = engine().FindObjectOfType<FinalChatMessageSpawner>();
    ASSERT_NE(feed, nullptr);
    HoldAtMouth();
    int cheers = Played("CheerSound");
    // Two marks: Next is there from the start (most of the food is gone), as it always was.
    EXPECT_TRUE(screen->NextBtn->activeSelf());
    for (int i = 0; i < 10 * 60 && Marks() > 0; ++i) {
        Frames(1);
        // The bubble is checked only while marks remain, because the last bite is what brings it
        // on.
        if (Marks() > 0) {
            ASSERT_FALSE(screen->YumBubble->activeSelf()) << "no celebration before the dish is gone";
        }
        EXPECT_TRUE(screen->NextBtn->activeSelf());
    }
    ASSERT_EQ(Marks(), 0u);
    Frames(1);
    // The frame that finishes the dish celebrates, and Next stays as it was.
    EXPECT_TRUE(screen->NextBtn->activeSelf());
    EXPECT_TRUE(screen->YumBubble->activeSelf());
    EXPECT_TRUE(screen->CelebrationCoins->isPlaying());
    EXPECT_EQ(Played("CheerSound"), cheers + 1);
    // The burger's lines as the viewers see them, ready and finished.
    auto linesOf = [](const std::vector<std::string>& lines) {
        std::set<std::string> out;
        // Dish lines carry {0} where the food's name goes; filling it in lets them be compared
        // with the text shown on screen.
        for (const auto& line : lines) out.insert(chat::ReplaceAll(line, "{0}", "Burger"));
        return out;
    };
    const Dish& burger = *FindDishByFood("Burger");
    const std::set<std::string> finished = linesOf(burger.chat.finished);
    const std::set<std::string> ready = linesOf(burger.chat.ready);
    const std::set<std::string> praise(chat::PraiseTexts().begin(), chat::PraiseTexts().end());
    ASSERT_FALSE(finished.empty());
    std::set<const GameObject*> before;
    bool cheered = false;
    for (auto& msg : feed->chatParent->gameObject().children()) {
        // Remembers the messages already on screen, which may include ready-to-eat lines from
        // before the last bite, so the later check looks at new messages only.
        before.insert(msg.get());
        if (auto* t = msg->FindChild("MessageText")) cheered = cheered || finished.count(t->GetComponent<Text>()->text);
    }
    EXPECT_TRUE(cheered) << "the chat does not react to the finished dish";
    Release();
    Run(FinalLiveScreen::kYumSeconds + 0.1f);
    EXPECT_FALSE(screen->YumBubble->activeSelf()) << "the bubble goes after a moment";
    EXPECT_TRUE(screen->NextBtn->activeSelf());
    // The bubble's whole time has passed with the dish finished, so a celebration repeated on each
    // frame would have raised this count.
    EXPECT_EQ(Played("CheerSound"), cheers + 1) << "one celebration per dish";
    EXPECT_EQ(screen->Celebrations(), 1);

    // From then on the viewers talk about the eaten burger, never about one ready to eat.
    std::set<std::string> said;
    for (int i = 0; i < 40 * 60; ++i) {
        // The feed is read after every frame, so a message that is soon removed again is still
        // collected.
        Frames(1);
        for (auto& msg : feed->chatParent->gameObject().children())
            if (!before.count(msg.get()))
                if (auto* t = msg->FindChild("MessageText")) said.insert(t->GetComponent<Text>()->text);
    }
    ASSERT_GE(said.size(), 4u) << "the chat went quiet";
    int finishedLines = 0;
    for (const std::string& line : said) {
        EXPECT_FALSE(ready.count(line)) << "after the last bite the chat says: " << line;
        EXPECT_TRUE(finished.count(line) || praise.count(line)) << "neither finished nor praise: " << line;
        // The collected lines form a set, so this counts different finished lines and a repeated
        // cheer does not count twice.
        finishedLines += finished.count(line) ? 1 : 0;
    }
    EXPECT_GE(finishedLines, 2) << "the finished feed goes on after its first cheer";
}
