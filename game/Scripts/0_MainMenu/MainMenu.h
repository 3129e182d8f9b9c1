// The main menu: first-launch coins, dressing the room and the streamer, and going live.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "game/Scripts/0_MainMenu/PanelTabs.h"

namespace sizzle {

/// The controller of "0_MainMenu". Every choice is stored at once under its key; the
/// other scenes dress the room and the streamer from the same keys. Every button
/// operation plays NormalBtnSound and a haptic pulse first (the rate button: sound only).
class MainMenu : public engine::Behaviour {
  public:
    // ---- Room ----
    engine::Ref<engine::SpriteRenderer> Background;
    /// The overlay that plays the background-change clip (its first clip) over the room.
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

    // ---- Other panels and the coin display ----
    engine::Ref<engine::GameObject> LuckyWheel;
    engine::Ref<engine::GameObject> DailyRewardPanal;
    /// The privacy notice; hidden whenever the menu starts.
    engine::Ref<engine::GameObject> PrivacyBox;
    /// Written with "${0}" at first launch only.
    engine::Ref<engine::Text> CoinsText;
    /// Every button that goes dead once the player goes live.
    std::vector<engine::Ref<engine::Button>> AllUiButtons;

    static constexpr int kStartCoins = 200;
    /// The coin display's text for a balance: "${0}" ("$200").
    static std::string CoinsLabel(int coins);

    void Start() override;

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
    void RateusBtn();
    /// Goes to "1_LiveScreen" through the loading screen, without its interstitial.
    void StartLiveBtn();

    engine::Routine BgDisable(float delay, int BgNum);
    engine::Routine ResetScrollbarNextFrame();
    engine::Routine ResetScrollbarNextFrame(int index);
    engine::Routine DelayLoadScene(float timeDelay);

  private:
    PanelTabs DecorationTabs() const;
    PanelTabs DressupTabs() const;
};

}  // namespace sizzle
