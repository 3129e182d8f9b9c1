// The customisation panels of the menu and the live screen: room and streamer lists, wheel and
// reward panels.
#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "game/Scripts/0_MainMenu/CustomisationPanels.h"
#include "game/Scripts/Utils/RewardedVideoScript.h"

namespace sizzle {
class DailyRewardManager;
}

namespace sizzle {

/// Where the four panel buttons sit on the canvas.
struct CustomisationLayout {
    engine::Vec2 decorations{-430, 600};
    engine::Vec2 dressup{-430, 390};
    engine::Vec2 wheel{430, 600};
    engine::Vec2 dailyReward{-430, 180};
};

/// One tabbed panel as built: the members its controller holds.
struct TabbedPanelUi {
    engine::GameObject* panel = nullptr;
    std::vector<engine::Ref<engine::Image>> headers;
    std::vector<engine::SpritePtr> active, inactive;
    std::vector<engine::Ref<engine::GameObject>> pages;
    std::vector<engine::Ref<engine::Scrollbar>> bars;
    std::vector<engine::Button*> tabButtons;
    engine::Button* open = nullptr;
    engine::Button* close = nullptr;
};

/// Everything BuildCustomisationUi made. Buttons are named after their operations
/// ("DecorationsPanalBtn", "DressupPanalCloseBtn", "SpinWheelBtn", "DailyRewardCloseBtn"...),
/// tabs "DecorationTab<n>" and "DressupTab<n>", list items "BgBtn<n>", "TableBtn<n>",
/// "BodyBtn<n>", "DressBtn<n>" and "HeadBtn<n>" (0 = none for dresses and heads).
struct CustomisationUi {
    TabbedPanelUi decoration;  // tab 0 backgrounds, tab 1 tables
    TabbedPanelUi dressup;     // tab 0 body colours, tab 1 dresses, tab 2 head items
    engine::GameObject* luckyWheel = nullptr;
    engine::GameObject* dailyReward = nullptr;
    DailyRewardManager* dailyRewardManager = nullptr;
    engine::Button *wheelOpen = nullptr, *wheelClose = nullptr, *rewardOpen = nullptr,
                   *rewardClose = nullptr;
    std::vector<engine::Button*> bgButtons, tableButtons, bodyButtons, dressButtons, headButtons;
    /// The locked items' script, their lock buttons and buying popups (LockedItemsData).
    RewardedVideoScript* shop = nullptr;
};

/// Builds the four panel buttons and the four panels (all panels hidden) on `canvas`.
CustomisationUi BuildCustomisationUi(engine::GameObject& canvas,
                                     const CustomisationLayout& layout = {});

/// Gives `panels` (the member of MainMenu or LiveScreenScene) the panels' members and
/// binds every button of the panels to its operation; a press does nothing once
/// `owner`, the controller that holds `panels`, is gone.
void WireCustomisation(const CustomisationUi& ui, CustomisationPanels& panels, engine::Behaviour& owner);

}  // namespace sizzle
