// The main menu scene: the dressed room and streamer, the coin display, the panels and the go-live
// button.
#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "engine/store/SettingsStore.h"
#include "game/Ads Resources/Scripts/GDPRScript.h"
#include "game/SceneData/ChannelData.h"
#include "game/SceneData/CustomisationData.h"
#include "game/SceneData/MenuKit.h"
#include "game/SceneData/PopupsData.h"
#include "game/SceneData/SafeArea.h"
#include "game/SceneData/SceneBasics.h"
#include "game/SceneData/SceneKit.h"
#include "game/SceneData/Scenes.h"
#include "game/SceneData/StreamerKit.h"
#include "game/Scripts/0_MainMenu/ExitPopup.h"
#include "game/Scripts/0_MainMenu/CoinBarLabel.h"
#include "game/Scripts/0_MainMenu/MainMenu.h"
#include "game/Scripts/0_MainMenu/PrivacyPolicy.h"
#include "game/Scripts/StoredKeys.h"
#include "game/Scripts/Utils/BlinkEffect.h"
#include "game/Scripts/Utils/SettingPopup.h"

namespace sizzle {

using namespace engine;

namespace {

/// The overlay that fades the new background in over the old one.
SpriteRenderer& BackgroundChangeOverlay() {
    SpriteRenderer& overlay =
        kit::MakeSprite("BgAnim", Resources::LoadSprite(BackgroundSpritePath(0)), {0, 0, 0}, -99);
    auto& anim = overlay.gameObject().AddComponent<Animation>();
    anim.playAutomatically = false;
    anim.AddClip(
        kit::Clip("BgChange", 0.8f, false,
                  {kit::Track(AnimTrack::Property::Alpha, {{0, {0, 0, 0}}, {0.6f, {1, 0, 0}}}),
                   kit::Track(AnimTrack::Property::LocalScale,
                              {{0, {1.15f, 1.15f, 1}}, {0.8f, {1, 1, 1}}})}));
    overlay.gameObject().SetActive(false);
    return overlay;
}

Text& CoinDisplay(GameObject& canvas) {
    Image& bar = kit::MakeImage(canvas, "CoinBar", Resources::LoadSprite("UI/Menu/Pill4"),
                                {-330, kit::SafeTop() - 70}, {380, 120});
    kit::MakeImage(bar.gameObject(), "Coin", Resources::LoadSprite("UI/Menu/Icon/Coin"), {-135, 0},
                   {100, 100});
    // Filled with the balance as it is; the menu writes it at first launch, and the bar
    // follows every balance a panel shows afterwards.
    int coins = Engine::Current().store().GetInt(keys::PlayerCoins);
    Text& text = kit::MakeText(bar.gameObject(), "CoinsText", MainMenu::CoinsLabel(coins), {40, 0},
                               {260, 100}, 60);
    text.bold = true;
    text.gameObject().AddComponent<CoinBarLabel>();
    return text;
}

}  // namespace

void BuildMainMenu(Scene&) {
    Camera& camera = kit::MakeCamera();
    BuildSoundManager();
    BuildMenuMusic();
    BuildCameraFit(camera);
    Room room = BuildRoom();
    SpriteRenderer& overlay = BackgroundChangeOverlay();
    StreamerRig rig = BuildStreamer();
    if (rig.eyes) rig.eyes->AddComponent<BlinkEffect>();

    GameObject& canvas = kit::MakeCanvas("Canvas");
    Text& coins = CoinDisplay(canvas);
    Button& rate = kit::IconButton(canvas, "RateusBtn", "Star", {430, 390}, 150, "Rate");
    Button& privacyButton =
        kit::IconButton(canvas, "PrivacyBtn", "Shield", {430, 180}, 150, "Privacy");
    Button& goLive = kit::PillButton(canvas, "StartLiveBtn", "GO LIVE",
                                      {0, kit::SafeBottom() + 115}, {620, 190}, 0);
    // Made before the panels, so the first launch's coins are given before the daily
    // reward's popup reads the balance (behaviours start in the order they were made).
    auto& menu = GameObject::Create("MainMenu").AddComponent<MainMenu>();
    CustomisationUi ui = BuildCustomisationUi(canvas);
    BuildMenuChannel(canvas);
    PrivacyPolicy& privacy = BuildPrivacyPopup(canvas);
    ExitPopup& exit = BuildExitPopup(canvas, nullptr);
    SettingPopup& settings = BuildSettingsPopup(canvas);
    exit.SettingPannal = settings.SettingPanelPopup;

    // The menu is the first scene after start-up has gathered consent, so this second ask
    // never races the start-up form; a player whose form failed there is offered it here.
    GameObject::Create("GDPRScript").AddComponent<GDPRScript>();
    CustomisationPanels& panels = menu.panels;
    panels.Background = room.background;
    panels.Table = room.table;
    panels.BgAnim = &overlay;
    panels.CharacterBody = rig.BodyRefs();
    panels.DressesBody = rig.DressRefs();
    panels.BodyHeadObject = rig.HeadRefs();
    WireCustomisation(ui, panels, menu);
    menu.PrivacyBox = privacy.privacyPanel;
    menu.CoinsText = &coins;

    Ref<MainMenu> ref = &menu;
    rate.AddListener(kit::Calls(ref, &MainMenu::RateusBtn));
    goLive.AddListener(kit::Calls(ref, &MainMenu::StartLiveBtn));
    Ref<PrivacyPolicy> privacyRef = &privacy;
    privacyButton.AddListener(kit::Calls(privacyRef, &PrivacyPolicy::ShowPrivacy));

    menu.AllUiButtons = kit::ButtonsUnder(canvas);
    settings.AllButtons = menu.AllUiButtons;
}

}  // namespace sizzle
