// The customisation panels the main menu and the live screen share: room and streamer choices, wheel and reward panels.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "game/Scripts/0_MainMenu/PanelTabs.h"
#include "game/Scripts/Utils/RoomDresser.h"

namespace sizzle {

/// Owned by a scene's controller as a member (MainMenu, LiveScreenScene); the controller
/// owns every routine the panels start, so they stop with its scene. Scene data fills
/// the members; the tuning fields say how the controller's scene differs. Every choice
/// is stored at once under its key.
class CustomisationPanels {
  public:
    explicit CustomisationPanels(engine::Behaviour& owner) : owner_(owner) {}
    CustomisationPanels(const CustomisationPanels&) = delete;
    CustomisationPanels& operator=(const CustomisationPanels&) = delete;

    // ---- Room ----
    engine::Ref<engine::SpriteRenderer> Background;
    /// The overlay that reveals a new background with its first clip; without one the
    /// new background is swapped in at once.
    engine::Ref<engine::SpriteRenderer> BgAnim;
    engine::Ref<engine::SpriteRenderer> Table;
    /// The background list's buttons: disabled while a background change plays.
    std::vector<engine::Ref<engine::Button>> BgButtons;

    // ---- Streamer: one object per variant; entry 0 of dresses and heads is "none" ----
    std::vector<engine::Ref<engine::GameObject>> CharacterBody;
    std::vector<engine::Ref<engine::GameObject>> DressesBody;
    std::vector<engine::Ref<engine::GameObject>> BodyHeadObject;

    // ---- Decoration panel: tab 0 backgrounds, tab 1 tables ----
    engine::Ref<engine::GameObject> DecorationsPanal;
    std::vector<engine::Ref<engine::Image>> DecorationHeaderBtns;
    std::vector<engine::SpritePtr> DecorationHeaderActiveBtn;
    std::vector<engine::SpritePtr> DecorationHeaderUnActiveBtn;
    std::vector<engine::Ref<engine::GameObject>> DecorationType;
    std::vector<engine::Ref<engine::Scrollbar>> DecorationUIScrolbar;

    // ---- Dress-up panel: tab 0 body colours, tab 1 dresses, tab 2 head items ----
    engine::Ref<engine::GameObject> DressupDecorationsPanal;
    std::vector<engine::Ref<engine::Image>> DressupHeaderBtns;
    std::vector<engine::SpritePtr> DressupDecorationHeaderActiveBtn;
    std::vector<engine::SpritePtr> DressupDecorationHeaderUnActiveBtn;
    std::vector<engine::Ref<engine::GameObject>> DressupDecorationType;
    std::vector<engine::Ref<engine::Scrollbar>> DressupDecorationUIScrolbar;

    // ---- Other panels ----
    engine::Ref<engine::GameObject> LuckyWheel;
    engine::Ref<engine::GameObject> DailyRewardPanal;

    // ---- How the scene differs ----
    /// Every button plays NormalBtnSound and a haptic pulse (the menu; the live screen is silent).
    bool clickFeedback = true;
    /// The table button with index 0 moves the table to table 0's height (the menu); the
    /// live screen leaves the height as it is.
    bool tableZeroMovesTable = true;
    /// How the room is dressed when the scene starts.
    RoomDressing roomAtStart;

    /// The scene's start: the lucky wheel hidden, the room and the streamer dressed from
    /// the stored keys.
    void Start();

    void SpinWheelPanalShow();
    void SpinWheelPanalHide();
    void DailyRewardBtn();
    void DailyRewardBtnClose();
    /// Always opens on tab 0 with both lists scrolled back to their start.
    void DecorationsPanalBtn();
    void DecorationsPanalCloseBtn();
    void HeaderSelectionBtn(int num);
    void DressupPanalBtn();
    void DressupPanalCloseBtn();
    void HeaderDressupSelectionBtn(int num);
    void BgDecoBtns(int BgNum);
    void TableDecoBtns(int TableNum);
    void BodyColorsBtn(int BodyNum);
    void DressColorsBtn(int DressNum);
    void HeadHatsBtn(int HatNum);

    engine::Routine BgDisable(float delay, int BgNum);
    /// The dress-up panel's first page, scrolled back one frame after it is laid out.
    engine::Routine ResetScrollbarNextFrame();
    engine::Routine ResetScrollbarNextFrame(int index);

  private:
    void Click() const;
    PanelTabs DecorationTabs() const;
    PanelTabs DressupTabs() const;
    engine::Behaviour& owner_;
};

}  // namespace sizzle
