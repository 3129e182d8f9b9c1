// The settings, exit and privacy popups as scene data, placed in any scene with one call each.
#pragma once

namespace engine {
class GameObject;
}

namespace sizzle {

class SettingPopup;
class ExitPopup;
class PrivacyPolicy;

/// The gear button (top right) and the settings panel on `canvas`. Call it after the
/// scene's other UI so the panel draws on top; then give the popup the scene's buttons
/// (`popup.AllButtons = kit::ButtonsUnder(canvas)`) so home can switch them off.
SettingPopup& BuildSettingsPopup(engine::GameObject& canvas);

/// The back-key exit popup; it never opens over `settingsPanel` (may be null).
ExitPopup& BuildExitPopup(engine::GameObject& canvas, engine::GameObject* settingsPanel);

/// The privacy notice (hidden) with its accept and policy-page buttons; the scene adds
/// the button that shows it.
PrivacyPolicy& BuildPrivacyPopup(engine::GameObject& canvas);

}  // namespace sizzle
