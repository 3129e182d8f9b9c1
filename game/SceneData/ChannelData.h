// The channel's pieces as scene data: the cookbook on the main menu, the follower counts, the follower gain and milestone card of the final live screen.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/Graphic.h"

namespace sizzle {

class Cookbook;
class FinalLiveScreen;
class FollowerGain;

/// The cookbook's button ("CookbookBtn", captioned "Cookbook") at `buttonAt` on `canvas`
/// and its panel ("CookbookPanal", hidden, over everything built so far: call it after the
/// menu's other panels and before its settings popup).
Cookbook& BuildCookbook(engine::GameObject& canvas, engine::Vec2 buttonAt);

/// The main menu's channel: the cookbook (its button below the menu's right column) and the
/// follower count beside the coin bar.
void BuildMenuChannel(engine::GameObject& canvas);

/// The channel's follower count on a plate ("FollowersPlate" holding "Followers") at `at`.
engine::Text& BuildFollowerCount(engine::GameObject& canvas, engine::Vec2 at, engine::Vec2 size = {380, 70});

/// The live screen's channel: the viewer label named "Viewers" on `canvas` made to follow
/// the followers (WatchingCount), and the follower count beside it.
void BuildLiveChannel(engine::GameObject& canvas);

/// The final live screen's channel on its `canvas`: the follower plate under the coin
/// balance (at `plateAt`) and the milestone card, both run by a FollowerGain that watches
/// `screen`. Built after the reward popup and before the settings popup: the plate is drawn
/// with the coin balance (under both popups), the card over the reward popup.
FollowerGain& BuildFinalChannel(engine::GameObject& canvas, FinalLiveScreen& screen, engine::Vec2 plateAt);

}  // namespace sizzle
