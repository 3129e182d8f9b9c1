// The live screen scene: the streamer on air, the dish's make button and the customisation panels.
#include "engine/core/Resources.h"
#include "game/SceneData/ChannelData.h"
#include "game/SceneData/CustomisationData.h"
#include "game/SceneData/MenuKit.h"
#include "game/SceneData/PopupsData.h"
#include "game/SceneData/SafeArea.h"
#include "game/SceneData/SceneBasics.h"
#include "game/SceneData/SceneKit.h"
#include "game/SceneData/Scenes.h"
#include "game/SceneData/LiveShowParts.h"
#include "game/SceneData/StreamerKit.h"
#include "game/Scripts/1_LIveScreen/DailyRewardManager.h"
#include "game/Scripts/1_LIveScreen/LiveScreen.h"
#include "game/Scripts/1_LIveScreen/LiveScreenScene.h"
#include "game/Scripts/DishCatalogue.h"
#include "game/Scripts/Utils/SettingPopup.h"

namespace sizzle {

using namespace engine;

namespace {

/// The red "LIVE" badge and the viewer count of the stream.
void OnAirBadge(GameObject& canvas) {
    // Both plates hang from kit::SafeTop() at the same offset of 65, so the badge and the viewer
    // count stay level with each other wherever the safe area ends.
    Image& badge = kit::MakeImage(canvas, "LiveBadge", Resources::LoadSprite("UI/Menu/Pill0"),
                                  {-390, kit::SafeTop() - 65}, {220, 100});
    kit::MakeText(badge.gameObject(), "Label", "LIVE", {0, 0}, {180, 90}, 50).bold = true;
    kit::PlateLabel(canvas, "Viewers", "1.2K watching", {-120, kit::SafeTop() - 65}, {300, 70}, 36,
                    Color::Hex(0xFFF4E0));
}

/// The make button, hidden until the voice line has played; it pops in when shown.
Button& MakeButton(GameObject& canvas, const std::vector<SpritePtr>& pictures) {
    // The list must not be empty, since front() on an empty vector is undefined; it holds one
    // picture per dish, so the catalogue needs at least one dish.
    SpritePtr first = pictures.front();
    Button& button = kit::MakeButton(canvas, "MakeBtn", first, {0, -770}, NativeSize(*first));
    kit::MakeText(button.gameObject(), "Label", "MAKE IT!", {88, 6}, {290, 120}, 50).bold = true;
    auto& pop = button.gameObject().AddComponent<Animation>();
    // The scale grows from 0 to 1.15 at 0.22 s, then settles at 1 at 0.35 s, which is also the
    // clip's length.
    pop.AddClip(
        kit::Clip("Popup", 0.35f, false,
                  {kit::Track(AnimTrack::Property::LocalScale,
                              {{0, {0, 0, 1}}, {0.22f, {1.15f, 1.15f, 1}}, {0.35f, {1, 1, 1}}})}));
    pop.defaultClip = "Popup";
    button.gameObject().SetActive(false);
    return button;
}

}  // namespace

// Builds in order of need: the room and the streamer come first because the effects, LiveScreen
// and the panels take references from them, then the canvas and its buttons, and last the
// components wired to both.
void BuildLiveScreen(Scene&) {
    Camera& camera = kit::MakeCamera();
    BuildSoundManager();
    BuildMenuMusic();
    BuildCameraFit(camera);
    Room room = BuildRoom();
    StreamerRig rig = BuildStreamer();

    GameObject& canvas = kit::MakeCanvas("Canvas");
    BuildStreamEffects(canvas, rig);
    OnAirBadge(canvas);
    BuildLiveChannel(canvas);
    BuildChatFeed(canvas);
    std::vector<SpritePtr> pictures;
    // Keeps the order of Dishes(), so index i in MakeBtnsSprite belongs to dish i of the
    // catalogue.
    for (const Dish& dish : Dishes()) pictures.push_back(Resources::LoadSprite(dish.makeButtonPicture));
    Button& make = MakeButton(canvas, pictures);
    CustomisationUi ui =
        BuildCustomisationUi(canvas, {.wheel = {430, 600}, .dailyReward = {430, 390}});
    // The menu offers a waiting reward by itself; here its button does, so it never covers MAKE IT.
    ui.dailyRewardManager->opensByItself = false;
    SettingPopup& settings = BuildSettingsPopup(canvas);

    auto& controllers = GameObject::Create("LiveScreen");
    auto& live = controllers.AddComponent<LiveScreen>();
    live.Background = room.background;
    live.Table = room.table;
    live.CharacterLips = rig.lipsAnimation;
    live.LipsClipNames = StreamerRig::kLipsClips;
    live.MakeBtnsSprite = pictures;
    live.MakeBtnActive = &make.gameObject();
    live.CharacterBody = rig.BodyRefs();
    live.DressesBody = rig.DressRefs();
    live.BodyHeadObject = rig.HeadRefs();
    Ref<LiveScreen> ref = &live;
    make.AddListener(kit::Calls(ref, &LiveScreen::MakeBtn));

    auto& twin = controllers.AddComponent<LiveScreenScene>();
    // A reference into the component, not a copy, so the assignments below fill twin itself. The
    // body, dress and head lists come from live, so both components hold the same streamer parts.
    CustomisationPanels& panels = twin.panels;
    panels.Background = room.background;
    panels.Table = room.table;
    panels.CharacterBody = live.CharacterBody;
    panels.DressesBody = live.DressesBody;
    panels.BodyHeadObject = live.BodyHeadObject;
    WireCustomisation(ui, panels, twin);

    // Gathered once the canvas is complete: a button added to it after this line would be missing
    // from both lists.
    live.AllButtons = kit::ButtonsUnder(canvas);
    settings.AllButtons = live.AllButtons;
}

}  // namespace sizzle
