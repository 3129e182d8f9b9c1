// How a chat column moves: the two pushes, a new message popping in and an old one fading out.
#pragma once

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/routine/Routine.h"
#include "game/Scripts/1_LIveScreen/ChatFeedSettings.h"

namespace sizzle::chat {

/// Tweens the local height of every current child of `column` up by `distance` from where
/// it stands, over `seconds` with OutQuad. A push of a message still under way ends at
/// once where it was going, so every push adds its whole distance.
void PushMessages(engine::GameObject& column, float distance, float seconds);

/// One cycle of a feed: pre-push, `spawn()`, push, pause. The new message gets the second
/// push and every message already in the column both, so a cycle started at any moment (a
/// previous cycle cut short included) leaves the new message `moveUpDistance` below the
/// others and never on one. `atOnce`: the message is made as the pre-push starts instead
/// of half a move later. `settings` must outlive the routine (it is the owner's own).
engine::Routine FeedCycle(const ChatFeedSettings& settings, std::function<void()> spawn, bool atOnce = false);
/// Runs FeedCycle for as long as its owner lives. A message thus arrives every
/// `moveUpDuration` + `spawnIngerval`, the first one `moveUpDuration` / 2 after the start.
engine::Routine FeedLoop(const ChatFeedSettings& settings, std::function<void()> spawn);

/// Makes a message from the template under the column, plays the message sound, sets its
/// height, a random bubble colour and avatar, `text`, and starts its fade-in and pop.
/// With `maxMessages` set, the oldest messages beyond it are removed first.
/// Returns null (with a log line) when the feed has no column or no template.
engine::GameObject* CreateMessage(ChatFeedSettings& settings, const std::string& text);

/// Waits `delay`, then fades the message out and shrinks it to 0.8 (both after 1 s more,
/// over `fadeOutDuration`) and destroys it. A message without a FadeGroup is destroyed
/// at once with a warning. Ends quietly when the message is already gone.
engine::Routine FadeOutAndDestroy(engine::Ref<engine::GameObject> message, float delay, float fadeOutDuration);

/// A praise text with chance `praiseMessageChance` (when there are any), else null: the
/// feed then picks from its food texts. Either draw is uniform among the texts other than
/// the ones the feed drew lately (`recentDrawn`), which it then joins.
const std::string* DrawPraise(ChatFeedSettings& settings);
/// A uniformly random entry of `messages` other than the last drawn, or null when there
/// are none.
const std::string* DrawFoodText(ChatFeedSettings& settings);

/// `messages` := a copy of `foodMessages[foodType]`; a name without texts logs
/// "No messages defined for: " + the name and leaves `messages` as it was.
void SelectFood(ChatFeedSettings& settings, const std::string& foodType);

}  // namespace sizzle::chat
