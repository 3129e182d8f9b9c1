// Scene data of the viewer chat feeds: the column, the message template, avatars and bubble colours.
#include <string>

#include "engine/core/Resources.h"
#include "engine/ui/Canvas.h"
#include "game/SceneData/LiveShowParts.h"
#include "game/SceneData/SafeArea.h"
#include "game/SceneData/SceneKit.h"
#include "game/Scripts/1_LIveScreen/ChatMessageSpawner.h"
#include "game/Scripts/1_LIveScreen/FinalChatMessageSpawner.h"
#include "game/Scripts/Utils/RoomVariants.h"

namespace sizzle {

using namespace engine;

namespace {

constexpr int kAvatarCount = 6;
constexpr Vec2 kMessageSize{760, 100};
/// Messages stand at 0.76 of their size: 38 canvas units make 14 px letters in a 540-wide window.
constexpr float kTextSize = 38;

GameObject& MakeChatMessage(GameObject& parent) {
    RectTransform& root = kit::MakeRect(parent, "ChatMessage", {0, 0}, kMessageSize);
    GameObject& msg = root.gameObject();
    auto& group = msg.AddComponent<FadeGroup>();
    group.interactable = false;
    group.blocksRaycasts = false;  // the chat never takes a press meant for the room or a button
    RectTransform& frame = kit::MakeRect(msg, "BubbleFrame", {55, 0}, {650, 100});
    Image& bubble = kit::MakeImage(frame.gameObject(), "Bubble", Resources::LoadSprite("1_LiveScreen/Chat/Bubble"),
                                   {0, 0}, {650, 100});
    bubble.gameObject().GetComponent<RectTransform>()->Stretch();
    bubble.raycastTarget = false;
    kit::MakeImage(msg, "Avatar", nullptr, {-330, 0}, {92, 92}).raycastTarget = false;
    Text& text = kit::MakeText(msg, "MessageText", "", {65, 3}, {600, 94}, kTextSize, Color::Hex(0x2B2233));
    text.alignment = TextAlign::Left;
    return msg;
}

void DressFeed(ChatFeedSettings& feed, RectTransform& column) {
    feed.chatParent = &column;
    feed.chatMessagePrefab = MakeChatMessage;
    for (int i = 0; i < kAvatarCount; ++i)
        feed.avatars.push_back(Resources::LoadSprite("1_LiveScreen/Chat/Avatar" + std::to_string(i)));
    feed.MessageBubbleColors = {Color::Hex(0xFFF3C4), Color::Hex(0xD7F0FF), Color::Hex(0xFFDDE6),
                                Color::Hex(0xDFF7D8), Color::Hex(0xEADFFF), Color::Hex(0xFFE4CC)};
}

/// A message's height as shown.
constexpr float kShownHeight = kMessageSize.y * 0.76f;

// Left of the streamer, from the table up to about chin height, so the face stays clear.
RectTransform& MakeColumn(GameObject& canvas) { return kit::MakeRect(canvas, "ChatColumn", {-240, -540}, kMessageSize); }

/// Canvas units per world unit: the canvas is 1920 tall, the camera shows 2 × 9.1 units.
constexpr float kCanvasPerWorld = 1920 / (2 * 9.1f);
/// On the final live screen the dish rests on the table in the middle and is lifted to the
/// mouth above it, so the ready feed runs over the table's front, below the lowest point a
/// resting dish reaches (a glass served low, on the table's front edge), from the bottom
/// banner up: its column holds as many messages as fit there.
constexpr float kReadyChatTop = (kTableTop - kTableTopDepth - 0.45f) * kCanvasPerWorld;
/// The ready feed's column makes its messages just over the bottom banner, and holds the
/// messages that fit, pushed up, between there and kReadyChatTop (the last one's pre-push
/// included: it leaves only when the next message comes).
void PlaceReadyColumn(RectTransform& column, ChatFeedSettings& feed) {
    const float made = kit::SafeBottom() + kShownHeight / 2 + 4;
    column.anchoredPosition = {-240, made};
    const float firstTop = made + feed.moveUpDistance - feed.preMoveDistance + kShownHeight / 2;
    feed.maxMessages = 1 + static_cast<int>((kReadyChatTop - firstTop - feed.preMoveDistance) / feed.moveUpDistance);
}

}  // namespace

ChatMessageSpawner& BuildChatFeed(GameObject& canvas) {
    RectTransform& column = MakeColumn(canvas);
    auto& feed = column.gameObject().AddComponent<ChatMessageSpawner>();
    DressFeed(feed, column);
    return feed;
}

FinalChatMessageSpawner& BuildReadyChatFeed(GameObject& canvas) {
    RectTransform& column = MakeColumn(canvas);
    auto& feed = column.gameObject().AddComponent<FinalChatMessageSpawner>();
    DressFeed(feed, column);
    PlaceReadyColumn(column, feed);
    return feed;
}

}  // namespace sizzle
