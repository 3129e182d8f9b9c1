// The privacy notice of the main menu: shown on request, accepted once, linked to the policy page.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace sizzle {

class PrivacyPolicy : public engine::Behaviour {
  public:
    /// The notice.
    engine::Ref<engine::GameObject> privacyPanel;
    /// The game's privacy policy page (a setting of the build).
    std::string privacyPolicyUrl = "https://sizzle-game.example.com/privacy-policy";

    void ShowPrivacy();
    /// Stores "Privacy" = 1 and hides the notice.
    void AcceptBtn();
    /// Opens the policy page in the platform browser.
    void VisitSiteBtn();
};

}  // namespace sizzle
