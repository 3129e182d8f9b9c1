// The daily reward popup as the menu and the live screen carry it: calendar, claim button and manager.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

namespace sizzle {

class DailyRewardManager;

/// What BuildDailyRewardPanel made.
struct DailyRewardUi {
    /// "DailyRewardPanal": the dimmed layer holding the card; hidden.
    engine::GameObject* panel = nullptr;
    /// "DailyRewardCloseBtn" and "ClaimBtn" on the card.
    engine::Button* close = nullptr;
    engine::Button* claim = nullptr;
    /// On its own object "DailyRewardManager", active while the popup is hidden.
    DailyRewardManager* manager = nullptr;
};

/// Builds the popup on `canvas`: seven day cards "Day1".."Day7" (each with its amount, a
/// hidden "Tick", a "Veil" and a "Coins" burst), the balance "RewardCoinsText" (read from the
/// store each time the popup opens, as every panel's balance label is), the claim and
/// close buttons, the line "NextRewardText" saying when the next reward comes, and the
/// manager that runs it.
DailyRewardUi BuildDailyRewardPanel(engine::GameObject& canvas);

}  // namespace sizzle
