// Asks the consent SDK again when the main menu opens and shows its form when consent is required.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Component.h"

namespace platform {
class ConsentForm;
}

namespace sizzle {

/// Runs by itself when its scene starts: updates the consent information (debug geography
/// inside the consent region and one test device, the player not tagged as under age), loads
/// the form when one is available, shows it when consent is required, and loads a fresh form
/// after each dismissal so one is ready whenever the SDK asks again. Every error is logged;
/// none stops the game.
class GDPRScript : public engine::Behaviour {
public:
    GDPRScript();
    ~GDPRScript() override;

    /// The hashed id of the developer's test device, sent with the debug settings.
    std::string testDeviceHashedId = "8F2C4B1E07D94A3C9B6E5D2A1F0C7E38";
    std::unique_ptr<platform::ConsentForm> _consentForm;

    void Start() override;

    void OnConsentInfoUpdated(std::optional<std::string> error);
    void LoadConsentForm();
    void OnLoadConsentForm(std::unique_ptr<platform::ConsentForm> form, std::optional<std::string> error);
    void OnShowForm(std::optional<std::string> error);
};

}  // namespace sizzle
