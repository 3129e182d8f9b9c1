// The customisation panels of the menu and the live screen: room and streamer lists, wheel and
// reward panels.
#include "game/SceneData/CustomisationData.h"

#include <string>

#include "engine/core/Resources.h"
#include "game/SceneData/LockedItemsData.h"
#include "game/SceneData/LuckyWheelData.h"
#include "game/SceneData/DailyRewardData.h"
#include "game/SceneData/MenuKit.h"
#include "game/SceneData/SafeArea.h"
#include "game/SceneData/SceneKit.h"
#include "game/Scripts/0_MainMenu/ChosenItemMarker.h"
#include "game/Scripts/StoredKeys.h"
#include "game/Scripts/Utils/RoomVariants.h"

namespace sizzle {

using namespace engine;

namespace {

// Narrower than the 1060-wide sheet, which leaves 120 units free on each side of a list.
constexpr float kListWidth = 820;

std::string Num(int n) {
    return std::to_string(n);
}

/// A bottom sheet with a row of tabs, a close button and one list page per tab. Tab
/// pictures are "UI/Menu/TabOn<n>" / "UI/Menu/TabOff<n>" for n = firstIcon + tab.
TabbedPanelUi TabbedSheet(GameObject& canvas, const std::string& name, const std::string& tabName,
                          const std::string& closeName, int tabs, int firstIcon) {
    // Builds the frame only: the pages and bars stay empty until ListPage adds them, and no button
    // has a listener before WireCustomisation runs.
    TabbedPanelUi ui;
    constexpr Vec2 kSheetSize{1060, 520};
    // The position is the sheet's centre, so half its height is added to keep its lower edge 10
    // units above the safe area's bottom.
    Image& sheet = kit::MakeImage(canvas, name, Resources::LoadSprite("UI/Menu/Sheet"),
                                  {0, kit::SafeBottom() + kSheetSize.y * 0.5f + 10}, kSheetSize);
    ui.panel = &sheet.gameObject();
    for (int j = 0; j < tabs; ++j) {
        // Both sheets draw from one run of numbered pictures: the room sheet starts at 0 and uses
        // 0 and 1, the style sheet starts at 2 and uses 2 to 4. Another room tab would need the
        // later numbers moved.
        ui.active.push_back(Resources::LoadSprite("UI/Menu/TabOn" + Num(firstIcon + j)));
        ui.inactive.push_back(Resources::LoadSprite("UI/Menu/TabOff" + Num(firstIcon + j)));
        // Tabs are centred as a row 230 apart: two stand at -115 and 115, three at -230, 0 and
        // 230. They start with the inactive picture, even the first, whose page is the one left
        // on.
        Button& tab = kit::MakeButton(*ui.panel, tabName + Num(j), ui.inactive.back(),
                                      {(j - (tabs - 1) * 0.5f) * 230, 195}, {210, 110});
        ui.tabButtons.push_back(&tab);
        ui.headers.push_back(tab.gameObject().GetComponent<Image>());
    }
    ui.close = &kit::IconButton(*ui.panel, closeName, "Close", {470, 205}, 90);
    ui.panel->SetActive(false);
    return ui;
}

/// One list page of a sheet: `count` item buttons named `itemName` + n showing `picture(n)`,
/// the one stored under `key` ringed (a "ChosenMark" child of its button, drawn over the
/// picture and around it, so a badge in a corner leaves it seen).
template <typename Picture>
std::vector<Button*> ListPage(TabbedPanelUi& ui, const std::string& pageName,
                              const std::string& itemName, int count, Picture picture, const char* key) {
    kit::ScrollList list = kit::MakeScrollList(*ui.panel, pageName, {0, -40}, kListWidth, count);
    // Pages and bars are matched to tabs by position alone, so ListPage must be called once per
    // tab, in tab order.
    ui.pages.push_back(list.page);
    ui.bars.push_back(list.bar);
    auto& marker = list.page->AddComponent<ChosenItemMarker>();
    marker.key = key;
    std::vector<Button*> buttons;
    for (int i = 0; i < count; ++i) {
        Button& item = kit::AddListItem(list, itemName + Num(i), i, picture(i));
        // The ring is 16 units larger than the item, so it stands out 8 units on each side.
        Image& ring = kit::MakeImage(item.gameObject(), "ChosenMark", Resources::LoadSprite("UI/Menu/ChosenRing"), {0, 0},
                                     {list.itemSize + 16, list.itemSize + 16});
        // The ring covers the whole button, so it must let presses through to it.
        ring.raycastTarget = false;
        ring.gameObject().SetActive(false);
        // Hidden rings are added too, so that mark n always belongs to item n.
        marker.marks.emplace_back(&ring.gameObject());
        buttons.push_back(&item);
    }
    // The size is 1 only just after the first page was added, so that page stays on and later ones
    // start hidden.
    list.page->SetActive(ui.pages.size() == 1);
    return buttons;
}

SpritePtr Art(const std::string& path) {
    return Resources::LoadSprite(path);
}

/// A wearable list: entry 0 is "none", then the variants.
auto Wearable(const std::string& family) {
    // The family name is captured by value because the returned function outlives this call. For
    // "Dress", 0 gives the "None" icon and 2 gives "MainScene/Character/Dress2".
    return [family](int i) {
        return Art(i == 0 ? "UI/Menu/Icon/None" : "MainScene/Character/" + family + Num(i));
    };
}

GameObject& WheelPanel(GameObject& canvas, CustomisationUi& ui) {
    GameObject& layer = kit::ModalCard(canvas, "LuckyWheel", "Lucky Wheel", {900, 1100});
    GameObject& card = *layer.FindChild("Card");
    // The wheel goes in before the close button, which is therefore drawn over it where they meet.
    BuildLuckyWheel(card);
    ui.wheelClose = &kit::IconButton(card, "SpinWheelCloseBtn", "Close", {380, 480}, 100);
    layer.SetActive(false);
    return layer;
}

}  // namespace

// Build order is drawing order: the opening buttons come first, so the sheets, wheel and reward
// panel built after them cover them. The result does nothing when pressed until it is passed to
// WireCustomisation.
CustomisationUi BuildCustomisationUi(GameObject& canvas, const CustomisationLayout& layout) {
    CustomisationUi ui;
    Button& decorations =
        kit::IconButton(canvas, "DecorationsPanalBtn", "Decor", layout.decorations, 150, "Room");
    Button& dressup =
        kit::IconButton(canvas, "DressupPanalBtn", "Dressup", layout.dressup, 150, "Style");
    ui.wheelOpen = &kit::IconButton(canvas, "SpinWheelBtn", "Wheel", layout.wheel, 150, "Spin");
    ui.rewardOpen =
        &kit::IconButton(canvas, "DailyRewardBtn", "Gift", layout.dailyReward, 150, "Daily");

    ui.decoration =
        TabbedSheet(canvas, "DecorationsPanal", "DecorationTab", "DecorationsPanalCloseBtn", 2, 0);
    ui.decoration.open = &decorations;
    ui.bgButtons = ListPage(ui.decoration, "Backgrounds", "BgBtn", kBackgroundCount,
                            [](int i) { return Art(BackgroundSpritePath(i)); }, keys::BgSprite);
    ui.tableButtons = ListPage(ui.decoration, "Tables", "TableBtn", kTableCount,
                               [](int i) { return Art(TableSpritePath(i)); }, keys::TableSprite);

    // The pages below must follow the order of tab pictures 2, 3 and 4: body, dress, head.
    ui.dressup =
        TabbedSheet(canvas, "DressupDecorationsPanal", "DressupTab", "DressupPanalCloseBtn", 3, 2);
    ui.dressup.open = &dressup;
    ui.bodyButtons = ListPage(ui.dressup, "BodyColours", "BodyBtn", kBodyColourCount,
                              [](int i) { return Art("MainScene/Character/Body" + Num(i)); },
                              keys::CharacterBodyColor);
    // One button more than there are dresses, since entry 0 is "none"; dress n therefore keeps
    // button number n. The head list works the same way, while body colours have no "none" and
    // start at variant 0.
    ui.dressButtons = ListPage(ui.dressup, "Dresses", "DressBtn", kDressCount + 1, Wearable("Dress"),
                               keys::CharacterDress);
    ui.headButtons =
        ListPage(ui.dressup, "HeadItems", "HeadBtn", kHeadCount + 1, Wearable("Head"), keys::CharacterHead);

    ui.luckyWheel = &WheelPanel(canvas, ui);
    DailyRewardUi reward = BuildDailyRewardPanel(canvas);
    ui.dailyReward = reward.panel;
    ui.dailyRewardManager = reward.manager;
    ui.rewardClose = reward.close;
    // Comes last because it is handed the ui with its lists and panels already filled in.
    ui.shop = &BuildLockedItems(canvas, ui);
    return ui;
}

// Copies the built widgets into `panels` first, then ties each button to one of its methods. Tab
// pictures, headers, pages and bars are copied in the same order, so one tab index fits them all.
void WireCustomisation(const CustomisationUi& ui, CustomisationPanels& panels, Behaviour& owner) {
    panels.DecorationsPanal = ui.decoration.panel;
    panels.DecorationHeaderBtns = ui.decoration.headers;
    panels.DecorationHeaderActiveBtn = ui.decoration.active;
    panels.DecorationHeaderUnActiveBtn = ui.decoration.inactive;
    panels.DecorationType = ui.decoration.pages;
    panels.DecorationUIScrolbar = ui.decoration.bars;
    panels.DressupDecorationsPanal = ui.dressup.panel;
    panels.DressupHeaderBtns = ui.dressup.headers;
    panels.DressupDecorationHeaderActiveBtn = ui.dressup.active;
    panels.DressupDecorationHeaderUnActiveBtn = ui.dressup.inactive;
    panels.DressupDecorationType = ui.dressup.pages;
    panels.DressupDecorationUIScrolbar = ui.dressup.bars;
    panels.LuckyWheel = ui.luckyWheel;
    panels.DailyRewardPanal = ui.dailyReward;
    panels.BgButtons.assign(ui.bgButtons.begin(), ui.bgButtons.end());

    // The listeners hold `panels` as a plain pointer and test only `owner` before using it. So
    // `panels` must live at least as long as `owner`, as it does when it is a member of it.
    Ref<Behaviour> alive = &owner;
    CustomisationPanels* p = &panels;
    // A missing button is skipped here, but bindEach expects every entry of its list to be set.
    auto bind = [alive, p](Button* b, void (CustomisationPanels::*op)()) {
        if (b)
            b->AddListener([alive, p, op] {
                if (alive) (p->*op)();
            });
    };
    auto bindEach = [alive, p](const std::vector<Button*>& buttons, void (CustomisationPanels::*op)(int)) {
        for (size_t i = 0; i < buttons.size(); ++i)
            buttons[i]->AddListener([alive, p, op, n = static_cast<int>(i)] {
                if (alive) (p->*op)(n);
            });
    };
    bind(ui.decoration.open, &CustomisationPanels::DecorationsPanalBtn);
    bind(ui.decoration.close, &CustomisationPanels::DecorationsPanalCloseBtn);
    bind(ui.dressup.open, &CustomisationPanels::DressupPanalBtn);
    bind(ui.dressup.close, &CustomisationPanels::DressupPanalCloseBtn);
    bind(ui.wheelOpen, &CustomisationPanels::SpinWheelPanalShow);
    bind(ui.wheelClose, &CustomisationPanels::SpinWheelPanalHide);
    bind(ui.rewardOpen, &CustomisationPanels::DailyRewardBtn);
    bind(ui.rewardClose, &CustomisationPanels::DailyRewardBtnClose);
    bindEach(ui.decoration.tabButtons, &CustomisationPanels::HeaderSelectionBtn);
    bindEach(ui.dressup.tabButtons, &CustomisationPanels::HeaderDressupSelectionBtn);
    // The index passed is the one the item's picture was chosen by: "BgBtn3" shows background 3
    // and passes 3. For dresses and head items, 0 means "none".
    bindEach(ui.bgButtons, &CustomisationPanels::BgDecoBtns);
    bindEach(ui.tableButtons, &CustomisationPanels::TableDecoBtns);
    bindEach(ui.bodyButtons, &CustomisationPanels::BodyColorsBtn);
    bindEach(ui.dressButtons, &CustomisationPanels::DressColorsBtn);
    bindEach(ui.headButtons, &CustomisationPanels::HeadHatsBtn);
}

}  // namespace sizzle
