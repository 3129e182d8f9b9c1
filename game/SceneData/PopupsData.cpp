// The settings, exit and privacy popups as scene data, placed in any scene with one call each.
#include "game/SceneData/PopupsData.h"

#include "engine/core/Resources.h"
#include "game/SceneData/MenuKit.h"
#include "game/SceneData/SafeArea.h"
#include "game/SceneData/SceneKit.h"
#include "game/Scripts/0_MainMenu/ExitPopup.h"
#include "game/Scripts/0_MainMenu/PrivacyPolicy.h"
#include "game/Scripts/Utils/SettingPopup.h"

namespace sizzle {

using namespace engine;

namespace {

constexpr Color kInk = Color::Hex(0x6B2F1A);

SpritePtr Icon(const char* name) {
    return Resources::LoadSprite(std::string("UI/Menu/Icon/") + name);
}

/// A full-canvas container for one popup and its component.
GameObject& Holder(GameObject& canvas, const char* name) {
    RectTransform& rect = kit::MakeRect(canvas, name, {0, 0}, {0, 0});
    rect.Stretch();
    return rect.gameObject();
}

/// A switch of the settings panel: its button, the button's image and the two icons.
void Switch(GameObject& card, const char* name, const char* caption, const char* icon, Vec2 pos,
            Ref<Button>& button, Ref<Image>& image, SpritePtr& on, SpritePtr& off) {
    on = Icon((std::string(icon) + "On").c_str());
    off = Icon((std::string(icon) + "Off").c_str());
    Button& b = kit::IconButton(card, name, std::string(icon) + "On", pos, 170);
    kit::MakeText(b.gameObject(), "Caption", caption, {0, -125}, {260, 60}, 42, kInk).bold = true;
    button = &b;
    image = b.gameObject().GetComponent<Image>();
}

/// True when `o` or one of its descendants is a popup's dimmed layer.
bool HoldsPopup(const GameObject& o) {
    if (o.tag == kit::kPopupTag) return true;
    for (const auto& child : o.children())
        if (HoldsPopup(*child)) return true;
    return false;
}

}  // namespace

SettingPopup& BuildSettingsPopup(GameObject& canvas) {
    auto& popup = Holder(canvas, "SettingPopup").AddComponent<SettingPopup>();
    Button& gear = kit::IconButton(canvas, "SettingOpenButton", "Gear", {450, kit::SafeTop() - 75}, 130);
    popup.SettingOpenButton = &gear;
    // The gear is drawn before every popup on the canvas (this one included), so whichever
    // popup opens dims it with the rest of the screen.
    const auto& siblings = canvas.children();
    for (size_t i = 0; i < siblings.size(); ++i) {
        if (HoldsPopup(*siblings[i]) || siblings[i].get() == &popup.gameObject()) {
            gear.transform().SetSiblingIndex(static_cast<int>(i));
            break;
        }
    }

    GameObject& panel =
        kit::ModalCard(popup.gameObject(), "SettingPanelPopup", "Settings", {840, 980});
    GameObject& card = *panel.FindChild("Card");
    popup.SettingPanelPopup = &panel;
    popup.SettingCloseButton =
        &kit::IconButton(card, "SettingCloseButton", "Close", {360, 430}, 100);
    Switch(card, "MusicButton", "Music", "Music", {-250, 140}, popup.MusicButton, popup.MusicImage,
           popup.MusicOn, popup.MusicOff);
    Switch(card, "VolumeButton", "Sound", "Sound", {0, 140}, popup.VolumeButton, popup.VolumeImage,
           popup.VolumeOn, popup.VolumeOff);
    Switch(card, "VibrationButton", "Vibration", "Vibration", {250, 140}, popup.VibrationButton,
           popup.VibrationImage, popup.VibrationOn, popup.VibrationOff);
    popup.HomeButton = &kit::PillButton(card, "HomeButton", "Home", {0, -200}, {440, 140}, 3);
    return popup;
}

ExitPopup& BuildExitPopup(GameObject& canvas, GameObject* settingsPanel) {
    auto& exit = Holder(canvas, "ExitPopup").AddComponent<ExitPopup>();
    GameObject& layer =
        kit::ModalCard(exit.gameObject(), "ExitPopBg", "Leaving already?", {860, 640});
    GameObject& card = *layer.FindChild("Card");
    kit::MakeText(card, "Question", "Do you want to end the show and quit?", {0, 40}, {720, 140},
                  44, kInk);
    Ref<ExitPopup> ref = &exit;
    kit::PillButton(card, "ExitYesBtn", "Yes", {-190, -180}, {320, 130}, 0)
        .AddListener(kit::Calls(ref, &ExitPopup::YesButton));
    kit::PillButton(card, "ExitNoBtn", "No", {190, -180}, {320, 130}, 1)
        .AddListener(kit::Calls(ref, &ExitPopup::NoButton));
    exit.ExitPopBg = &layer;
    exit.SettingPannal = settingsPanel;
    layer.SetActive(false);
    return exit;
}

PrivacyPolicy& BuildPrivacyPopup(GameObject& canvas) {
    auto& privacy = Holder(canvas, "PrivacyPolicy").AddComponent<PrivacyPolicy>();
    GameObject& layer =
        kit::ModalCard(privacy.gameObject(), "PrivacyBox", "Your privacy", {900, 1000});
    GameObject& card = *layer.FindChild("Card");
    kit::MakeText(
        card, "Notice",
        "We store your coins and choices on this device.<br>Ads may use a device identifier<br>"
        "as described in our privacy policy.",
        // Sized so the first sentence keeps to one line in the card.
        {0, 90}, {800, 420}, 37, kInk);
    Ref<PrivacyPolicy> ref = &privacy;
    kit::PillButton(card, "PrivacyAcceptBtn", "Accept", {0, -200}, {440, 130}, 1)
        .AddListener(kit::Calls(ref, &PrivacyPolicy::AcceptBtn));
    kit::PillButton(card, "PrivacyVisitBtn", "Read the policy", {0, -360}, {520, 110}, 3)
        .AddListener(kit::Calls(ref, &PrivacyPolicy::VisitSiteBtn));
    privacy.privacyPanel = &layer;
    layer.SetActive(false);
    return privacy;
}

}  // namespace sizzle
