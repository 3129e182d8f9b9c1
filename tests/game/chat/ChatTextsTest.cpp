// What the viewers write: each feed's lines for the stored food, praise, placeholders and fallbacks.
#include <algorithm>
#include <deque>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "tests/game/chat/StreamerSceneFixture.h"
#include "game/Scripts/1_LIveScreen/ChatMessageSpawner.h"
#include "game/Scripts/1_LIveScreen/FinalChatMessageSpawner.h"
#include "engine/core/Log.h"

using namespace engine;
using namespace sizzle;

namespace {

// Ties one stored "Foods" number to the name the feeds must use and to the expected lines with
// that name already written in. Some tests compare the vector directly, so its order counts;
// others turn it into a set first.
struct FoodCase {
    int foods;
    std::string name;
    std::vector<std::string> lines;
};

// The exact lines each feed writes, with the food name filled in, per stored "Foods".
const std::vector<FoodCase> kCookingCases = {
    {0, "Burger", {
        "Let's flip this Burger into something special!",
        "That Burger patty is calling your name.",
        "Sizzle it just right — perfect Burger coming up.",
        "Stack that Burger high, chef!",
        "Add sauce to the Burger like a pro!",
        "No one builds a Burger like you do.",
    }},
    {1, "Pizza", {
        "Time to toss that Pizza dough like a pro.",
        "Sauce, cheese, magic — make that Pizza happen!",
        "Turn that Pizza crust into art.",
        "Only you can bake the perfect Pizza slice.",
        "Let’s load that Pizza with your favorite toppings!",
    }},
    {2, "Tanghulu Candy", {
        "Let those Tanghulu Candy fruits shine like jewels.",
        "Coat the Tanghulu Candy just right — magic incoming!",
        "You're the sugar-coating master of Tanghulu Candy.",
        "Stick it sweet — that Tanghulu Candy will sparkle!",
        "Make this Tanghulu Candy candy pop!",
    }},
    {3, "Malatang", {
        "Spice up that Malatang — flavor explosion awaits!",
        "Mix that Malatang bold, mix it right.",
        "Let’s heat up this Malatang with your magic touch!",
        "Only you can balance the spicy Malatang perfection.",
        "This Malatang is going to be unforgettable!",
    }},
    {4, "Juice", {
        "Shake it up — it’s Juice time!",
        "Let’s pour some freshness into this Juice.",
        "Squeeze the flavor out of that Juice.",
        "This Juice is going to be refreshing!",
        "Blend that Juice like a boss!",
    }},
};

// The ready feed's expected lines, eight per food. They are compared byte for byte, so curly
// quotes and long dashes must match the feed's text. Entries sit at the index equal to their
// stored number, and later tests rely on that, for example kReadyCases[1] for Pizza.
const std::vector<FoodCase> kReadyCases = {
    {0, "Burger", {
        "Your Burger is hot and juicy, ready to eat!",
        "The Burger is stacked and served!",
        "Bite into that delicious Burger now!",
        "Your Burger is grilled to perfection!",
        "The Burger is loaded and ready for you!",
        "Get ready to savor that Burger!",
        "That Burger looks amazing and ready!",
        "Juicy and tasty—your Burger awaits!",
    }},
    {1, "Pizza", {
        "Your Pizza is cheesy and hot, ready to eat!",
        "The Pizza just came out of the oven!",
        "Slice into that delicious Pizza now!",
        "Your Pizza is perfectly baked and ready!",
        "The Pizza is topped and ready to serve!",
        "Ready for that cheesy Pizza goodness?",
        "That Pizza looks mouthwatering and ready!",
        "Hot and fresh—your Pizza awaits!",
    }},
    {2, "Tanghulu Candy", {
        "Your Tanghulu Candy is shiny and sweet, ready to enjoy!",
        "Crunch into that sweet Tanghulu Candy now!",
        "The Tanghulu Candy is perfectly candied and ready!",
        "Enjoy your deliciously sweet Tanghulu Candy!",
        "That Tanghulu Candy is fresh and ready for you!",
        "Sweetness overload—your Tanghulu Candy awaits!",
        "The Tanghulu Candy is glossy and ready to eat!",
        "Ready to enjoy that tasty Tanghulu Candy?",
    }},
    {3, "Malatang", {
        "Your Malatang is spicy and ready to warm you up!",
        "Get that flavorful Malatang while it's hot!",
        "The Malatang is steaming and packed with flavor!",
        "Ready to spice up your day with Malatang?",
        "Your Malatang is bubbling with deliciousness!",
        "That Malatang is perfectly cooked and ready!",
        "Enjoy the spicy goodness of your Malatang!",
        "The Malatang is hot, fresh, and ready!",
    }},
    {4, "Juice", {
        "Your Juice is chilled and ready!",
        "Sip time! Your Juice is ready to refresh.",
        "The Juice is cool and waiting for you!",
        "Enjoy your refreshing Juice!",
        "Your Juice is perfectly blended and ready!",
        "Quench your thirst with that Juice!",
        "The Juice is served cold and fresh!",
        "Time to enjoy your delicious Juice!",
    }},
};

// Both feeds must carry these ten lines. None of them is also a food line, so a test can tell
// praise from food by looking a drawn line up here.
const std::set<std::string> kPraise = {
    "You're looking sharp today!",
    "You’ve got this!",
    "That smile is everything.",
    "You were made for this.",
    "Chef vibes already.",
    "You light up the kitchen.",
    "Everyone’s cheering for you!",
    "You look so confident.",
    "Born to be a star!",
    "You're the heart of the show!",
};

/// Every distinct line of `draws` calls.
template <typename Feed>
std::set<std::string> Draw(Feed& feed, int draws = 400) {
    // Collecting into a set discards order and repeats, leaving the question of which lines can
    // come at all. The callers draw from at most ten candidates, so 400 draws leave next to no
    // chance of missing one.
    std::set<std::string> seen;
    for (int i = 0; i < draws; ++i) seen.insert(feed.GetRandomMessage());
    return seen;
}

// Puts an expected list into the form Draw returns. Duplicates vanish here, so a test that cares
// about the number of lines has to compare sizes separately.
std::set<std::string> AsSet(const std::vector<std::string>& v) { return {v.begin(), v.end()}; }

// Runs both feeds side by side in one scene. The two pointers belong to the scene built last: call
// StartFeeds before using them, and again to try another stored food.
class ChatTextsTest : public chat_test::StreamerSceneFixture {
protected:
    ChatMessageSpawner* cooking = nullptr;
    FinalChatMessageSpawner* ready = nullptr;

    /// A scene with both feeds for the stored `foods`, started; both draw with a fixed seed.
    void StartFeeds(int foods) {
        // The number has to be stored before the scene starts, because the feeds choose their food
        // while starting.
        store.SetInt("Foods", foods);
        StartScene([this](GameObject& c) {
            cooking = &BuildChatFeed(c);
            ready = &BuildReadyChatFeed(c);
            // Seeding happens while the scene is being built, ahead of its first frame, so draws
            // made during the start are repeatable too.
            cooking->rng.seed(11);
            ready->rng.seed(12);
        });
    }
};

}  // namespace

TEST_F(ChatTextsTest, CookingFeedWritesExactlyTheStoredFoodsLinesWithItsName) {
    // Each food gets a newly built scene, since the choice under test is made at the start and not
    // while the feed runs.
    for (const FoodCase& c : kCookingCases) {
        StartFeeds(c.foods);
        EXPECT_EQ(cooking->currentFood, c.name);
        // The set comparison below would hide a line listed twice; the count catches it.
        EXPECT_EQ(cooking->messages.size(), c.lines.size()) << c.name;
        // With a chance of 0 no praise is mixed in, so the drawn set must equal the food lines
        // exactly: nothing missing and nothing extra.
        cooking->praiseMessageChance = 0;
        EXPECT_EQ(Draw(*cooking), AsSet(c.lines)) << c.name;
    }
}

TEST_F(ChatTextsTest, ReadyFeedWritesExactlyTheStoredFoodsEightLinesFormattedAtStart) {
    for (const FoodCase& c : kReadyCases) {
        StartFeeds(c.foods);
        // Formatted once, when the feed starts: the stored texts already hold the name.
        EXPECT_EQ(ready->messages, c.lines) << c.name;
        // The list was compared above; drawing now shows that all eight lines can really come up
        // and that drawing does not alter their text.
        ready->praiseMessageChance = 0;
        EXPECT_EQ(Draw(*ready), AsSet(c.lines)) << c.name;
    }
}

TEST_F(ChatTextsTest, EveryFoodKeepsItsOwnLinesInBothFeeds) {
    // The burger is the active food, yet the tables of all five foods are checked: both feeds hold
    // the lines of foods that are not being served.
    StartFeeds(0);
    for (const FoodCase& c : kCookingCases) {
        // Checked before the lookup because operator[] on a map inserts an empty list for a
        // missing name, which would blur the reason for a failure.
        ASSERT_EQ(cooking->foodMessages.count(c.name), 1u) << c.name;
        std::vector<std::string> filled;
        // The cooking feed's table holds templates with "{food}", so the test fills in the name
        // itself before comparing.
        for (const auto& line : cooking->foodMessages[c.name]) filled.push_back(chat::ReplaceAll(line, "{food}", c.name));
        EXPECT_EQ(filled, c.lines) << c.name;  // in order
    }
    // No filling is needed here: the ready feed's table already contains finished sentences,
    // including those for foods other than the stored one.
    for (const FoodCase& c : kReadyCases) EXPECT_EQ(ready->foodMessages[c.name], c.lines) << c.name;
}

TEST_F(ChatTextsTest, PraiseChanceDecidesBetweenPraiseAndFoodLines) {
    // Foods 3 is Malatang, which is why the food-only check at the end of this test uses
    // kCookingCases[3].
    StartFeeds(3);
    EXPECT_EQ(AsSet(cooking->characterPraiseMessages), kPraise);
    EXPECT_EQ(AsSet(ready->characterPraiseMessages), kPraise);

    cooking->praiseMessageChance = 1.5f;  // above 1: praise only
    ready->praiseMessageChance = 1.5f;
    EXPECT_EQ(Draw(*cooking), kPraise);
    EXPECT_EQ(Draw(*ready), kPraise);

    cooking->praiseMessageChance = 0.4f;  // the default: about two praise lines in five
    int praise = 0;
    // Counting by membership in kPraise works because the praise and food lists share no line.
    for (int i = 0; i < 4000; ++i) praise += kPraise.count(cooking->GetRandomMessage()) ? 1 : 0;
    // For 4000 independent draws at 0.4 the standard deviation of the share is about 0.008, so a
    // tolerance of 0.03 is nearly four deviations wide, yet would still expose a chance of 0.35 or
    // 0.45.
    EXPECT_NEAR(praise / 4000.0, 0.4, 0.03);

    cooking->characterPraiseMessages.clear();  // no praise to draw: food lines only
    // The chance is put back above 1 so that praise would be picked on each draw if there were
    // any. Food lines coming out shows that an empty praise list overrides the chance.
    cooking->praiseMessageChance = 1.5f;
    EXPECT_EQ(Draw(*cooking), AsSet(kCookingCases[3].lines));
}

TEST_F(ChatTextsTest, EveryFoodPlaceholderIsFilledButPraiseIsLeftAlone) {
    StartFeeds(0);
    cooking->praiseMessageChance = 0;
    // A list of one line makes the next draw predictable whatever the seed. Two placeholders in it
    // show that replacement does not stop at the first.
    cooking->foodMessages["Pizza"] = {"{food} here, {food} there"};
    // Makes Pizza the current food in place of the stored burger, so the expected text proves that
    // both the lines and the name were switched.
    cooking->UpdateMessagesForFood("Pizza");
    EXPECT_EQ(cooking->GetRandomMessage(), "Pizza here, Pizza there");

    // "{0}" is the ready feed's placeholder only; the cooking feed keeps it as written.
    cooking->foodMessages["Pizza"] = {"{0} and {food}"};
    // Called again after editing the table, so that the draw below works from the new template.
    cooking->UpdateMessagesForFood("Pizza");
    EXPECT_EQ(cooking->GetRandomMessage(), "{0} and Pizza");

    // A praise line with a placeholder in it comes out unchanged: the food name is filled into
    // food lines, not into praise.
    cooking->characterPraiseMessages = {"Go {food}!"};
    cooking->praiseMessageChance = 1.5f;
    EXPECT_EQ(cooking->GetRandomMessage(), "Go {food}!");
}

TEST_F(ChatTextsTest, FoodWithoutLinesKeepsThePreviousLinesAndSaysSo) {
    StartFeeds(1);
    cooking->praiseMessageChance = 0;
    ready->praiseMessageChance = 0;
    // Opened after the scene has started, so it records what the two updates write and not
    // messages from the start.
    engine::LogCapture log;
    cooking->UpdateMessagesForFood("Soup");
    ready->UpdateMessagesForFood("Soup");
    EXPECT_TRUE(log.Has("No messages defined for: Soup", spdlog::level::warn));
    // The ready lines were finished at the start, so keeping the old list also keeps the word
    // Pizza in them.
    EXPECT_EQ(ready->messages, kReadyCases[1].lines);
    // The cooking feed has already switched its name, so the pizza lines now speak of soup.
    EXPECT_EQ(cooking->currentFood, "Soup");
    // The kept template is filled when drawn, using currentFood: "Turn that {food} crust into
    // art." now comes out with Soup in it.
    EXPECT_TRUE(Draw(*cooking).count("Turn that Soup crust into art."));
}

TEST_F(ChatTextsTest, NoFoodLinesFallBackToEachFeedsOwnLine) {
    StartFeeds(1);
    // A braced list needs one element type, so both feeds are cast to their shared base, which
    // holds the list and the chance changed here.
    for (auto* s : {static_cast<ChatFeedSettings*>(cooking), static_cast<ChatFeedSettings*>(ready)}) {
        s->messages.clear();
        // Without this, praise could be drawn and the empty food list would go unnoticed on those
        // draws.
        s->praiseMessageChance = 0;
    }
    // A set with one member means that all 400 draws gave this line. The cooking fallback names
    // the current food; the ready feed's is a constant sentence without a name.
    EXPECT_EQ(Draw(*cooking), std::set<std::string>{"Let's cook that Pizza!"});
    EXPECT_EQ(Draw(*ready), std::set<std::string>{"Let's cook!"});
}

TEST_F(ChatTextsTest, StoredFoodsOutsideTheRotationTalksAboutTheBurgerTheLiveScreenAnnounces) {
    // The chat must talk about the dish the streamer announces, which for a damaged
    // "Foods" is the Burger, whichever side of the rotation the value lies.
    for (int stored : {9, -2, 5}) {
        // Each value gets its own capture, opened before the scene starts, so a warning about an
        // earlier value cannot satisfy the check. The stored foods run from 0 to 4: 5 is the first
        // value above them, 9 lies further out and -2 below.
        engine::LogCapture log;
        StartFeeds(stored);
        EXPECT_TRUE(log.Has("Stored Foods = " + std::to_string(stored), spdlog::level::warn)) << stored;
        EXPECT_EQ(cooking->currentFood, "Burger") << stored;
        EXPECT_EQ(ready->messages, kReadyCases[0].lines) << stored;
    }
}

// A column shows about five lines at once: a line still in it does not come again.
TEST_F(ChatTextsTest, NoFeedShowsALineAgainWhileItIsStillInTheColumnYetEveryOtherLineStillComes) {
    struct Case {
        const char* what;
        float praiseChance;
    };
    // The two foods give different list sizes: Burger has six cooking lines, Tanghulu Candy only
    // five, which is the tightest case. The ready feed has eight for both.
    for (int foods : {0, 2}) {
        for (Case c : {Case{"food lines only", 0}, Case{"praise only", 1.5f}, Case{"both, as played", 0.4f}}) {
            StartFeeds(foods);
            for (ChatFeedSettings* feed : {static_cast<ChatFeedSettings*>(cooking), static_cast<ChatFeedSettings*>(ready)}) {
                feed->praiseMessageChance = c.praiseChance;
                feed->rng.seed(7);
            }
            // Pairs a feed's shared settings with a call to its own GetRandomMessage, so one loop
            // can test both feeds.
            struct Feed {
                ChatFeedSettings* settings;
                std::function<std::string()> draw;
            };
            for (const Feed& feed : {Feed{cooking, [&] { return cooking->GetRandomMessage(); }},
                                     Feed{ready, [&] { return ready->GetRandomMessage(); }}}) {
                const auto& draw = feed.draw;
                // The first line has nothing before it to be compared with. It starts all the
                // records: the previous line, the lines seen and the column.
                std::string last = draw();
                std::set<std::string> seen{last};
                std::map<std::string, std::set<std::string>> followers;  // which lines came after each
                std::deque<std::string> column{last};                     // the last few lines shown
                for (int i = 0; i < 600; ++i) {
                    std::string next = draw();
                    ASSERT_NE(next, last) << c.what << ", Foods " << foods << ": the same line twice in a row";
                    // Five food lines and ten of praise leave room to keep the last three apart.
                    ASSERT_EQ(std::count(column.begin(), column.end(), next), 0)
                        << c.what << ", Foods " << foods << ": \"" << next << "\" again while still in the column";
                    followers[last].insert(next);
                    seen.insert(next);
                    last = next;
                    column.push_back(next);
                    // Trimming after the push keeps the newest three lines. With five lines in the
                    // list, at least two stay free for the next draw, so the order can still vary.
                    if (column.size() > 3) column.pop_front();
                }
                // Still random among the others: every line appears, and a line is followed by
                // more than one other line (not a fixed cycle).
                size_t lines = c.praiseChance > 1    ? kPraise.size()
                               : c.praiseChance == 0 ? feed.settings->messages.size()
                                                     : kPraise.size() + feed.settings->messages.size();
                // For the cooking feed with Burger, 6 lines are expected at chance 0, 10 at 1.5
                // and 16 at 0.4. Adding the two sizes is right because no line is in both lists.
                EXPECT_EQ(seen.size(), lines) << c.what;
                // In an endlessly repeated order each line would have exactly one follower. Two or
                // more show that the choice stays random after the recent lines are ruled out.
                for (const auto& [line, after] : followers) EXPECT_GT(after.size(), 1u) << c.what << ": " << line;
            }
        }
    }
    // A list of one line has nothing else to offer: it repeats rather than falling silent.
    StartFeeds(1);
    cooking->praiseMessageChance = 0;
    // Set directly, without UpdateMessagesForFood, so the current food is still Pizza and its name
    // is filled in on drawing.
    cooking->messages = {"Only {food}"};
    EXPECT_EQ(cooking->GetRandomMessage(), "Only Pizza");
    EXPECT_EQ(cooking->GetRandomMessage(), "Only Pizza");
}
