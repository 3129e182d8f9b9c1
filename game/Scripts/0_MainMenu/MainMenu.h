// The main menu: first-launch coins, dressing the room and the streamer, and going live.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "game/Scripts/0_MainMenu/CustomisationPanels.h"

namespace sizzle {

/// The controller of "0_MainMenu". Its customisation panels (`panels`) store every
/// choice at once under its key; the other scenes dress the room and the streamer from
/// the same keys. Every button operation plays NormalBtnSound and a haptic pulse first
/// (the rate button: sound only).
class MainMenu : public engine::Behaviour {
  public:
    /// The room, the streamer and the panels that change them; every panel button is
    /// bound to an operation of it.
    CustomisationPanels panels{*this};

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

    void RateusBtn();
    /// Goes to "1_LiveScreen" through the loading screen, without its interstitial.
    void StartLiveBtn();
};

}  // namespace sizzle
