// The customisation items sold for coins: their prices, lock buttons and the buying popups.
#pragma once

#include "engine/core/GameObject.h"
#include "game/SceneData/CustomisationData.h"
#include "game/Scripts/Utils/RewardedVideoScript.h"

namespace sizzle {

/// One locked item: its list button's name and its price in coins.
struct LockedItem {
    const char* itemButton;
    int price;
};

/// The items of every customisation family that are sold, each priced on a ladder from 150 to 600.
const std::vector<LockedItem>& LockedItems();

/// Puts a lock button over each locked item of `ui` (a child of the item's button, named
/// keys::UnlockedItem(item), its price in a label inside), builds the buying popups on
/// `canvas` (the buy, not-enough, video-offer and coins-received ones with the item's picture
/// and a number, and the no-internet and no-video ones) and the RewardedVideoScript that
/// runs them, with every button bound.
RewardedVideoScript& BuildLockedItems(engine::GameObject& canvas, const CustomisationUi& ui);

}  // namespace sizzle
