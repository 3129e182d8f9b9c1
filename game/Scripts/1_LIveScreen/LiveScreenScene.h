// The live screen's customisation panels: the main menu's room and streamer choices, without
// clicks.
#pragma once

#include "engine/core/Component.h"
#include "game/Scripts/0_MainMenu/CustomisationPanels.h"

namespace sizzle {

/// The panels mean what they mean on MainMenu. The differences, set here: no click sound
/// or haptic pulse; at start background and table are changed only for stored indices
/// above 0; a new background is swapped in at once (scene data gives no overlay); the
/// table button with index 0 leaves the table's height alone.
class LiveScreenScene : public engine::Behaviour {
  public:
    LiveScreenScene();

    /// The room, the streamer and the panels; every panel button is bound to an
    /// operation of it.
    CustomisationPanels panels{*this};

    void Start() override;
};

}  // namespace sizzle
