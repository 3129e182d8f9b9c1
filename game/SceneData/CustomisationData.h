// The customisation panels of the menu and the live screen: room and streamer lists, wheel and
// reward panels.
#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"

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
    engine::Button *wheelOpen = nullptr, *wheelClose = nullptr, *rewardOpen = nullptr,
                   *rewardClose = nullptr;
    std::vector<engine::Button*> bgButtons, tableButtons, bodyButtons, dressButtons, headButtons;
};

/// Builds the four panel buttons and the four panels (all panels hidden) on `canvas`.
CustomisationUi BuildCustomisationUi(engine::GameObject& canvas,
                                     const CustomisationLayout& layout = {});

/// Gives `controller` (MainMenu or LiveScreenScene) the panels' members and binds every
/// button of the panels to its operation.
template <typename Controller>
void WireCustomisation(const CustomisationUi& ui, Controller& controller) {
    using engine::Ref;
    controller.DecorationsPanal = ui.decoration.panel;
    controller.DecorationHeaderBtns = ui.decoration.headers;
    controller.DecorationHeaderActiveBtn = ui.decoration.active;
    controller.DecorationHeaderUnActiveBtn = ui.decoration.inactive;
    controller.DecorationType = ui.decoration.pages;
    controller.DecorationUIScrolbar = ui.decoration.bars;
    controller.DressupDecorationsPanal = ui.dressup.panel;
    controller.DressupHeaderBtns = ui.dressup.headers;
    controller.DressupDecorationHeaderActiveBtn = ui.dressup.active;
    controller.DressupDecorationHeaderUnActiveBtn = ui.dressup.inactive;
    controller.DressupDecorationType = ui.dressup.pages;
    controller.DressupDecorationUIScrolbar = ui.dressup.bars;
    controller.LuckyWheel = ui.luckyWheel;
    controller.DailyRewardPanal = ui.dailyReward;

    Ref<Controller> c = &controller;
    auto bind = [c](engine::Button* b, void (Controller::*op)()) {
        if (b)
            b->AddListener([c, op] {
                if (c) (c.Get()->*op)();
            });
    };
    auto bindEach = [c](const std::vector<engine::Button*>& buttons, void (Controller::*op)(int)) {
        for (size_t i = 0; i < buttons.size(); ++i)
            buttons[i]->AddListener([c, op, n = static_cast<int>(i)] {
                if (c) (c.Get()->*op)(n);
            });
    };
    bind(ui.decoration.open, &Controller::DecorationsPanalBtn);
    bind(ui.decoration.close, &Controller::DecorationsPanalCloseBtn);
    bind(ui.dressup.open, &Controller::DressupPanalBtn);
    bind(ui.dressup.close, &Controller::DressupPanalCloseBtn);
    bind(ui.wheelOpen, &Controller::SpinWheelPanalShow);
    bind(ui.wheelClose, &Controller::SpinWheelPanalHide);
    bind(ui.rewardOpen, &Controller::DailyRewardBtn);
    bind(ui.rewardClose, &Controller::DailyRewardBtnClose);
    bindEach(ui.decoration.tabButtons, &Controller::HeaderSelectionBtn);
    bindEach(ui.dressup.tabButtons, &Controller::HeaderDressupSelectionBtn);
    bindEach(ui.bgButtons, &Controller::BgDecoBtns);
    bindEach(ui.tableButtons, &Controller::TableDecoBtns);
    bindEach(ui.bodyButtons, &Controller::BodyColorsBtn);
    bindEach(ui.dressButtons, &Controller::DressColorsBtn);
    bindEach(ui.headButtons, &Controller::HeadHatsBtn);
}

}  // namespace sizzle
