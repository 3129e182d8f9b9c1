// What both viewer chat feeds share: the column, the message template, the look and the timings.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/RectTransform.h"
#include "game/Scripts/1_LIveScreen/ChatTexts.h"
#include "game/Services.h"

namespace sizzle {

/// Makes one chat message under `parent` and returns it: a UI rectangle with a FadeGroup,
/// whose first child's first child carries the bubble Image, plus direct children
/// "Avatar" (an Image) and "MessageText" (a Text). Scene data gives it; it stands for
/// the template object an editor would hold.
using ChatMessageTemplate = std::function<engine::GameObject&(engine::GameObject& parent)>;

/// The members of both feeds, with their defaults; scene data may set other values.
/// Times are in seconds, distances in canvas units.
struct ChatFeedSettings {
    ChatMessageTemplate chatMessagePrefab;
    /// The column: every live message is a direct child of it.
    engine::Ref<engine::RectTransform> chatParent;
    /// Picked at random per message; scene data never leaves them empty.
    std::vector<engine::SpritePtr> avatars;
    std::vector<engine::Color> MessageBubbleColors;
    /// The texts of the current food, filled when the feed starts.
    std::vector<std::string> messages;
    std::map<std::string, std::vector<std::string>> foodMessages;
    std::vector<std::string> characterPraiseMessages = chat::PraiseTexts();
    float praiseMessageChance = 0.4f;
    /// Pause between the end of one message's push and the next push.
    float spawnIngerval = 2;
    /// Both push moves of one cycle together (each takes half).
    float moveUpDuration = 0.3f;
    /// The first push, before the new message is made.
    float preMoveDistance = 30;
    /// The whole push per message; the second push is this minus `preMoveDistance`.
    float moveUpDistance = 100;
    float fixedMessageHeight = 100;
    /// From a message's creation to the start of its fade-out.
    float messageLifetime = 10;
    /// The most messages the column holds (0: no limit): when a new one comes, the oldest
    /// beyond it leaves at once, so the column never rises past its top message's place.
    int maxMessages = 0;
    float fadeInDuration = 0.3f;
    float fadeOutDuration = 0.5f;
    /// The texts the feed drew last, oldest first (as listed, before any name is filled
    /// in): a draw leaves out the last few of them as long as its list still offers two
    /// others, so a line does not come back while it is still in the column, and never
    /// twice in a row.
    std::deque<std::string> recentDrawn;
    /// Draws texts, colours and avatars; tests seed it.
    std::mt19937 rng{Services::Get().RandomSeed()};
};

}  // namespace sizzle
