// How a chat column moves: the two pushes, a new message popping in and an old one fading out.
#include "game/Scripts/1_LIveScreen/ChatColumn.h"

#include <spdlog/spdlog.h>

#include <algorithm>

#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "game/Scripts/Utils/SoundManager.h"

namespace sizzle::chat {

using namespace engine;

namespace {

template <typename T>
const T* PickFrom(const std::vector<T>& list, std::mt19937& rng) {
    if (list.empty()) return nullptr;
    std::uniform_int_distribution<size_t> pick(0, list.size() - 1);
    return &list[pick(rng)];
}

// About as many lines as a column shows at once, besides the new one.
constexpr size_t kRecentLines = 4;

/// A uniformly random entry of `texts` among those not drawn lately: the last few drawn are
/// left out, as many of them (up to kRecentLines) as still leave two to choose from, and the
/// very last one whenever anything else is left. Remembered as drawn.
const std::string* PickNew(const std::vector<std::string>& texts, ChatFeedSettings& s) {
    if (texts.empty()) return nullptr;
    auto drawnWithin = [&s](const std::string& t, size_t last) {
        return std::find(s.recentDrawn.end() - static_cast<std::ptrdiff_t>(last), s.recentDrawn.end(), t) !=
               s.recentDrawn.end();
    };
    std::vector<const std::string*> pool;
    for (size_t avoid = std::min(kRecentLines, s.recentDrawn.size());; --avoid) {
        pool.clear();
        for (const std::string& t : texts)
            if (!drawnWithin(t, avoid)) pool.push_back(&t);
        if (pool.size() >= 2 || (avoid <= 1 && !pool.empty()) || avoid == 0) break;
    }
    const std::string* picked = *PickFrom(pool, s.rng);
    s.recentDrawn.push_back(*picked);
    if (s.recentDrawn.size() > kRecentLines) s.recentDrawn.pop_front();
    return picked;
}

TweenRef FadeTo(FadeGroup& group, float alpha, float seconds, TweenOptions options = {}) {
    FadeGroup* g = &group;
    return Tween::Float(group, [g] { return g->alpha; }, [g](float a) { g->alpha = a; }, alpha, seconds, options);
}

}  // namespace

void PushMessages(GameObject& column, float distance, float seconds) {
    for (const auto& child : column.children()) {
        RectTransform* rt = child->GetComponent<RectTransform>();
        if (!rt || child->IsDestroying()) continue;
        // A push still running would go on setting the height from its own start and undo
        // this one: it ends where it was going first, so pushes always add up.
        Tween::Kill(*rt, true);
        // Relative to where the message stands when the tween starts, so each push adds
        // exactly `distance`.
        Tween::Custom(*rt, seconds, [rt, distance]() -> std::function<void(float)> {
            float from = rt->anchoredPosition.y;
            return [rt, from, distance](float e) { rt->anchoredPosition.y = from + distance * e; };
        }, {.ease = Ease::OutQuad});
    }
}

Routine FeedCycle(const ChatFeedSettings& s, std::function<void()> spawn, bool atOnce) {
    auto push = [&s](float distance) {
        if (RectTransform* column = s.chatParent.Get()) PushMessages(column->gameObject(), distance, s.moveUpDuration / 2);
    };
    push(s.preMoveDistance);
    if (!atOnce) co_await WaitSeconds{s.moveUpDuration / 2};
    spawn();
    push(s.moveUpDistance - s.preMoveDistance);
    co_await WaitSeconds{s.moveUpDuration / 2};
    co_await WaitSeconds{s.spawnIngerval};
}

Routine FeedLoop(const ChatFeedSettings& s, std::function<void()> spawn) {
    while (true) co_await FeedCycle(s, spawn);
}

GameObject* CreateMessage(ChatFeedSettings& s, const std::string& text) {
    RectTransform* column = s.chatParent.Get();
    if (!column || !s.chatMessagePrefab) {
        spdlog::warn("Chat feed has no column or no message template; no message made");
        return nullptr;
    }
    if (s.maxMessages > 0) {
        // The oldest messages are the first children; one place is kept for the new one.
        std::vector<GameObject*> live;
        for (const auto& child : column->gameObject().children())
            if (!child->IsDestroying()) live.push_back(child.get());
        for (size_t i = 0; i + s.maxMessages <= live.size(); ++i) Destroy(*live[i]);
    }
    GameObject& msg = s.chatMessagePrefab(column->gameObject());
    if (SoundManager* sound = SoundManager::instance.Get()) sound->PlayMessageEffect(sound->MessageSound);

    msg.transform().localPosition = {0, 0, 0};
    if (auto* rt = msg.GetComponent<RectTransform>()) {
        rt->anchoredPosition = {0, 0};
        rt->sizeDelta.y += s.fixedMessageHeight - rt->Size().y;  // the height, whatever the anchors
    }
    if (!msg.children().empty() && !msg.children()[0]->children().empty())
        if (auto* bubble = msg.children()[0]->children()[0]->GetComponent<Image>())
            if (const Color* colour = PickFrom(s.MessageBubbleColors, s.rng)) bubble->color = *colour;
    if (GameObject* avatar = msg.FindChild("Avatar"))
        if (auto* image = avatar->GetComponent<Image>())
            if (const SpritePtr* sprite = PickFrom(s.avatars, s.rng)) image->sprite = *sprite;
    if (GameObject* label = msg.FindChild("MessageText"))
        if (auto* t = label->GetComponent<Text>()) t->text = text;

    if (auto* group = msg.GetComponent<FadeGroup>()) {
        group->alpha = 0;
        FadeTo(*group, 1, s.fadeInDuration);
    }
    msg.transform().localScale = {0, 0, 0};
    Tween::Scale(msg.transform(), 0.76f, 0.3f, {.ease = Ease::OutBack});
    return &msg;
}

Routine FadeOutAndDestroy(Ref<GameObject> message, float delay, float fadeOutDuration) {
    co_await WaitSeconds{delay};
    GameObject* msg = message.Get();
    if (!msg) co_return;
    FadeGroup* group = msg->GetComponent<FadeGroup>();
    if (!group) {
        spdlog::warn("Chat message '{}' has no FadeGroup; removing it without a fade", msg->name);
        Destroy(*msg);
        co_return;
    }
    const TweenOptions late{.ease = Ease::InOutQuad, .delay = 1};
    Sequence fade = Tween::NewSequence(*msg);
    fade.Append(FadeTo(*group, 0, fadeOutDuration, late));
    fade.Join(Tween::Scale(msg->transform(), 0.8f, fadeOutDuration, late));
    TweenRef running = fade;
    co_await WaitUntil{[running] { return !running.IsActive(); }};
    if (GameObject* still = message.Get()) Destroy(*still);
}

const std::string* DrawPraise(ChatFeedSettings& s) {
    float r = std::uniform_real_distribution<float>(0, 1)(s.rng);
    if (r < s.praiseMessageChance && !s.characterPraiseMessages.empty()) return PickNew(s.characterPraiseMessages, s);
    return nullptr;
}

const std::string* DrawFoodText(ChatFeedSettings& s) { return PickNew(s.messages, s); }


void SelectFood(ChatFeedSettings& s, const std::string& foodType) {
    auto it = s.foodMessages.find(foodType);
    if (it == s.foodMessages.end()) {
        spdlog::warn("No messages defined for: {}", foodType);
        return;
    }
    s.messages = it->second;
}

}  // namespace sizzle::chat
