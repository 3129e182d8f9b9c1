// The settings popup: music, sound and vibration switches, a home button, and game time stopped
// while open.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"

namespace sizzle {

/// Placed in the scenes that offer settings. When its scene starts it hides the panel and
/// hooks its six buttons; the first popup of a fresh install switches music, sound and
/// vibration on (every scene's SoundManager applies the stored switches itself). While
/// the panel is open the time scale is 0, GameManager.ForUI is set and the game's effect
/// channels are off; the panel's own clicks are heard. Real time runs on.
class SettingPopup : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> SettingPanelPopup;
    engine::Ref<engine::Button> SettingOpenButton;
    engine::Ref<engine::Button> SettingCloseButton;
    engine::Ref<engine::Button> HomeButton;
    engine::Ref<engine::Button> VolumeButton;
    engine::Ref<engine::Image> VolumeImage;
    engine::SpritePtr VolumeOn, VolumeOff;
    engine::Ref<engine::Button> MusicButton;
    engine::Ref<engine::Image> MusicImage;
    engine::SpritePtr MusicOn, MusicOff;
    engine::Ref<engine::Button> VibrationButton;
    engine::Ref<engine::Image> VibrationImage;
    engine::SpritePtr VibrationOn, VibrationOff;
    /// The scene's buttons, disabled when the player leaves through home.
    std::vector<engine::Ref<engine::Button>> AllButtons;

    void Start() override;

    void MusicBtn();
    void VolumeBtn();
    void VibrationBtn();
    /// Back to "0_MainMenu" through the loading screen once LevelsBtnSound has played.
    void HomeBtn();
    /// Ignored while another modal holds GameManager.ForUI.
    void settingPanelOpen();
    void settingPanelClose();
    /// Clears GameManager.ForUI.
    void waitingforSound();
    /// Loads the scene at build position 1 directly (no loading screen), with game time
    /// running again.
    void BackBtnPress();

  private:
    void ButtonSound();
    bool PanelShown() const;
};

}  // namespace sizzle
