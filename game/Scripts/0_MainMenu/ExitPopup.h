// The exit popup: the device's back key in the main menu asks whether to quit the game.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace sizzle {

/// Opens on the back key unless a modal (GameManager.ForUI) or the settings panel is
/// showing. Yes reports the quit and asks the engine to end the run; No closes it.
class ExitPopup : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> ExitPopBg;
    /// The scene's settings panel; the popup never opens over it.
    engine::Ref<engine::GameObject> SettingPannal;

    void Start() override;
    void Update() override;

    void YesButton();
    void NoButton();
};

}  // namespace sizzle
