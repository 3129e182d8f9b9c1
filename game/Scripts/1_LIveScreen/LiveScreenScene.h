// The live screen's customisation panels: the main menu's room and streamer choices, without
// clicks.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "game/Scripts/0_MainMenu/PanelTabs.h"

namespace sizzle {

/// The members mean what they mean on MainMenu. The differences: no click sound or
/// haptic pulse; at start only the lucky wheel is hidden, and background and table are
/// changed only for stored indices above 0; a new background is swapped in at once; the
/// table button with index 0 leaves the table's height alone.
class LiveScreenScene : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> LuckyWheel;
    engine::Ref<engine::GameObject> DailyRewardPanal;

    engine::Ref<engine::GameObject> DecorationsPanal;
    std::vector<engine::SpritePtr> DecorationHeaderActiveBtn;
    std::vector<engine::SpritePtr> DecorationHeaderUnActiveBtn;
    std::vector<engine::Ref<engine::Image>> DecorationHeaderBtns;
    std::vector<engine::Ref<engine::GameObject>> DecorationType;
    std::vector<engine::Ref<engine::Scrollbar>> DecorationUIScrolbar;
    engine::Ref<engine::SpriteRenderer> Background;
    engine::Ref<engine::SpriteRenderer> Table;

    engine::Ref<engine::GameObject> DressupDecorationsPanal;
    std::vector<engine::SpritePtr> DressupDecorationHeaderActiveBtn;
    std::vector<engine::SpritePtr> DressupDecorationHeaderUnActiveBtn;
    std::vector<engine::Ref<engine::Image>> DressupHeaderBtns;
    std::vector<engine::Ref<engine::GameObject>> DressupDecorationType;
    std::vector<engine::Ref<engine::Scrollbar>> DressupDecorationUIScrolbar;

    std::vector<engine::Ref<engine::GameObject>> CharacterBody;
    std::vector<engine::Ref<engine::GameObject>> DressesBody;
    std::vector<engine::Ref<engine::GameObject>> BodyHeadObject;

    void Start() override;

    void SpinWheelPanalShow();
    void SpinWheelPanalHide();
    void DailyRewardBtn();
    void DailyRewardBtnClose();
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

    engine::Routine ResetScrollbarNextFrame();
    engine::Routine ResetScrollbarNextFrame(int index);

  private:
    PanelTabs DecorationTabs() const;
    PanelTabs DressupTabs() const;
};

}  // namespace sizzle
