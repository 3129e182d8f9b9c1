// How the chat column moves: first message at 0.15 s, one every 2.3 s, 100 units apart, 11.5 s on screen.
#include <algorithm>
#include <set>
#include <vector>

#include "tests/game/chat/StreamerSceneFixture.h"
#include "engine/ui/Canvas.h"
#include "game/Scripts/1_LIveScreen/ChatMessageSpawner.h"
#include "game/Scripts/1_LIveScreen/FinalChatMessageSpawner.h"
#include "engine/core/Log.h"

using namespace engine;
using namespace sizzle;

namespace {

class ChatColumnTest : public chat_test::StreamerSceneFixture {
protected:
    float dt = 0.01f;  // fine enough to time the 0.15 s halves, coarse enough to stay quick
    ChatFeedSettings* feed = nullptr;
    double start = 0;

    /// Starts a scene with the cooking feed (or the ready feed), `tune` setting its members first.
    void StartFeed(const std::function<void(ChatFeedSettings&)>& tune = {}, bool readyFeed = false) {
        start = StartScene([&](GameObject& c) {
            feed = readyFeed ? static_cast<ChatFeedSettings*>(&BuildReadyChatFeed(c)) : &BuildChatFeed(c);
            feed->rng.seed(5);
            if (tune) tune(*feed);
        }, dt);
    }
    GameObject& Column() const { return feed->chatParent->gameObject(); }
    /// The column's messages, newest first (the newest is made last).
    std::vector<GameObject*> Messages() const {
        std::vector<GameObject*> out;
        for (auto& c : Column().children())
            if (!c->IsDestroying()) out.insert(out.begin(), c.get());
        return out;
    }
    static float Height(GameObject* msg) { return msg->GetComponent<RectTransform>()->anchoredPosition.y; }
    /// Scaled times at which the first `n` messages appeared.
    std::vector<double> ArrivalTimes(size_t n) {
        std::vector<double> times;
        std::set<GameObject*> seen;
        while (times.size() < n && Now() < start + 60) {
            for (GameObject* m : Messages())
                if (seen.insert(m).second) times.push_back(Now());
            engine->Frame(dt);
        }
        return times;
    }
};

}  // namespace

TEST_F(ChatColumnTest, FirstMessageAfterHalfThePushThenOnePerPushAndPause) {
    struct Case {
        float moveUpDuration, spawnIngerval;
    };
    for (Case c : {Case{0.3f, 2}, Case{0.5f, 1}}) {
        StartFeed([c](ChatFeedSettings& s) {
            s.moveUpDuration = c.moveUpDuration;
            s.spawnIngerval = c.spawnIngerval;
        });
        EXPECT_TRUE(Messages().empty());
        std::vector<double> t = ArrivalTimes(4);
        ASSERT_EQ(t.size(), 4u);
        // The first frame whose clock has reached the due time shows it.
        EXPECT_NEAR(t[0] - start, c.moveUpDuration / 2 + dt / 2, dt / 2 + 1e-4) << c.moveUpDuration;
        for (size_t i = 1; i < t.size(); ++i)
            EXPECT_NEAR(t[i] - t[i - 1], c.moveUpDuration + c.spawnIngerval, dt + 1e-4) << c.moveUpDuration;
    }
}

TEST_F(ChatColumnTest, DefaultRhythmIsFirstAt015ThenEvery23Seconds) {
    StartFeed();
    std::vector<double> t = ArrivalTimes(4);
    ASSERT_EQ(t.size(), 4u);
    EXPECT_GE(t[0] - start, 0.15 - 1e-6);
    EXPECT_LE(t[0] - start, 0.15 + dt + 1e-6);
    EXPECT_NEAR(t[3] - t[0], 3 * 2.3, 1e-3);  // waits carry their overshoot: no drift
    EXPECT_EQ(PlayCount("MessageSound", "effectMessage"), 4);
}

TEST_F(ChatColumnTest, MessagesStandOnePushApartWithTheNewestAboveTheBottom) {
    struct Case {
        float preMove, moveUp;
    };
    dt = 0.02f;
    for (Case c : {Case{30, 100}, Case{10, 50}}) {
        StartFeed([c](ChatFeedSettings& s) {
            s.preMoveDistance = c.preMove;
            s.moveUpDistance = c.moveUp;
        });
        std::vector<double> t = ArrivalTimes(4);
        ASSERT_EQ(t.size(), 4u);
        RunUntil(t[3] + 1.0, dt);  // pushes done, pause running
        std::vector<GameObject*> m = Messages();
        ASSERT_EQ(m.size(), 4u);
        for (size_t i = 0; i < m.size(); ++i)
            EXPECT_NEAR(Height(m[i]), (c.moveUp - c.preMove) + c.moveUp * i, 1e-3) << c.moveUp << " #" << i;

        // Mid-cycle, after the pre-push and before the next message: every one has risen by it.
        RunUntil(t[3] + 2.3 - 2 * dt, dt);
        ASSERT_EQ(Messages().size(), 4u);
        EXPECT_NEAR(Height(Messages()[0]), c.moveUp, 0.25f * c.preMove) << c.moveUp;  // it ends as the next one comes
    }
}

TEST_F(ChatColumnTest, NewMessagePopsInWithAColourAnAvatarAndALine) {
    StartFeed([](ChatFeedSettings& s) { s.fixedMessageHeight = 90; });
    std::vector<double> t = ArrivalTimes(1);
    ASSERT_EQ(t.size(), 1u);
    GameObject* msg = Messages()[0];
    auto* group = msg->GetComponent<FadeGroup>();
    ASSERT_NE(group, nullptr);
    // One frame into the 0.3 s pop and fade-in.
    EXPECT_LT(group->alpha, 0.15f);
    EXPECT_LT(msg->transform().localScale.x, 0.35f);
    EXPECT_FLOAT_EQ(msg->GetComponent<RectTransform>()->Size().y, 90);

    RunUntil(t[0] + 0.35, dt);
    EXPECT_FLOAT_EQ(group->alpha, 1);
    EXPECT_NEAR(msg->transform().localScale.x, 0.76f, 1e-5);
    EXPECT_NEAR(msg->transform().localScale.y, 0.76f, 1e-5);

    Color bubble = msg->children()[0]->children()[0]->GetComponent<Image>()->color;
    EXPECT_NE(std::find(feed->MessageBubbleColors.begin(), feed->MessageBubbleColors.end(), bubble),
              feed->MessageBubbleColors.end());
    SpritePtr avatar = msg->FindChild("Avatar")->GetComponent<Image>()->sprite;
    EXPECT_NE(std::find(feed->avatars.begin(), feed->avatars.end(), avatar), feed->avatars.end());
    const std::string& line = msg->FindChild("MessageText")->GetComponent<Text>()->text;
    std::set<std::string> possible(feed->characterPraiseMessages.begin(), feed->characterPraiseMessages.end());
    for (const auto& m : feed->messages) possible.insert(chat::ReplaceAll(m, "{food}", "Burger"));
    EXPECT_TRUE(possible.count(line)) << line;
}

TEST_F(ChatColumnTest, MessageStaysTenSecondsThenFadesAndShrinksForHalfASecondAfterOne) {
    dt = 0.02f;  // a long run; the checks below leave a frame either side
    // The cooking feed: the ready feed's short column lets a message go once newer ones fill it.
    StartFeed();
    std::vector<double> t = ArrivalTimes(1);
    ASSERT_EQ(t.size(), 1u);
    Ref<GameObject> first = Messages()[0];
    auto* group = first->GetComponent<FadeGroup>();

    RunUntil(t[0] + 10.95, dt);
    EXPECT_FLOAT_EQ(group->alpha, 1);
    RunUntil(t[0] + 11.25, dt);
    EXPECT_GT(group->alpha, 0.05f);
    EXPECT_LT(group->alpha, 0.95f);
    EXPECT_GT(first->transform().localScale.x, 0.765f);
    EXPECT_LT(first->transform().localScale.x, 0.8f);
    RunUntil(t[0] + 11.45, dt);
    EXPECT_TRUE(first);
    RunUntil(t[0] + 11.5 + 4 * dt, dt);
    EXPECT_FALSE(first);

    // In the steady state about five messages share the column (41 s is mid-cycle).
    RunUntil(start + 41, 0.05f);
    EXPECT_EQ(Messages().size(), 5u);
}

TEST_F(ChatColumnTest, TemplateWithoutFadeGroupShowsFullyAndGoesAtTheEndOfItsLifetime) {
    engine::LogCapture log;
    StartFeed([](ChatFeedSettings& s) {
        s.chatMessagePrefab = [](GameObject& parent) -> GameObject& {
            return kit::MakeRect(parent, "Plain", {0, 0}, {300, 80}).gameObject();
        };
    });
    std::vector<double> t = ArrivalTimes(1);
    ASSERT_EQ(t.size(), 1u);
    Ref<GameObject> plain = Messages()[0];
    RunUntil(t[0] + 9.95, dt);
    EXPECT_TRUE(plain);
    RunUntil(t[0] + 10 + 2 * dt, dt);
    EXPECT_FALSE(plain);
    EXPECT_TRUE(log.Has("has no FadeGroup", spdlog::level::warn));
}
