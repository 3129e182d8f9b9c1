// The privacy notice of the main menu: shown on request, accepted once, linked to the policy page.
#include "game/Scripts/0_MainMenu/PrivacyPolicy.h"

#include <spdlog/spdlog.h>

#include "engine/core/Engine.h"
#include "engine/store/SettingsStore.h"
#include "game/Scripts/StoredKeys.h"
#include "game/Scripts/Utils/SoundManager.h"
#include "game/Services.h"
#include "platform/browser/Browser.h"

namespace sizzle {

using namespace engine;

namespace {
void ButtonSound() {
    if (SoundManager* sm = SoundManager::instance.Get()) sm->PlayEffect(sm->NormalBtnSound);
}
}  // namespace

// The stored acceptance is not looked at here, so the notice can be opened again after it was
// accepted.
void PrivacyPolicy::ShowPrivacy() {
    ButtonSound();
    if (GameObject* panel = privacyPanel.Get()) panel->SetActive(true);
}

void PrivacyPolicy::AcceptBtn() {
    ButtonSound();
    // Stored whether or not the panel reference is set, and written again with the same value on a
    // repeated accept.
    Engine::Current().store().SetInt(keys::Privacy, 1);
    if (GameObject* panel = privacyPanel.Get()) panel->SetActive(false);
}

void PrivacyPolicy::VisitSiteBtn() {
    ButtonSound();
    // The browser service is optional: without one the button still clicks, and the address goes
    // to the log instead.
    if (auto* browser = Services::Get().browser)
        browser->OpenUrl(privacyPolicyUrl);
    else
        spdlog::info("No browser service; privacy page {} not opened", privacyPolicyUrl);
}

}  // namespace sizzle
