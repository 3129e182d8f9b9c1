// The final live screen as authored: the room, the streamer with mouth clips and mouth trigger, the reward popup, the hints and Next.
#include "engine/core/Resources.h"
#include "engine/physics/Physics.h"
#include "engine/render/ParticleSystem.h"
#include "game/SceneData/ChannelData.h"
#include "game/SceneData/MenuKit.h"
#include "game/SceneData/SceneKit.h"
#include "game/SceneData/Scenes.h"
#include "game/SceneData/StationKit.h"
#include "game/SceneData/LiveShowParts.h"
#include "game/SceneData/StreamerKit.h"
#include "game/Scripts/1_LIveScreen/FinalChatMessageSpawner.h"
#include "game/Scripts/1_LIveScreen/FinalLiveScreen.h"
#include "game/Scripts/Eating/BitesHandler.h"
#include "game/Scripts/Eating/JuiceDringing.h"

namespace sizzle {

using namespace engine;
using P = AnimTrack::Property;

namespace {

/// The streamer sits high enough that the dish on the table is clear of the mouth:
/// food is bitten only when the player lifts it there.
constexpr Vec3 kStreamerAt{0, 1.3f, 0};

void AddLipsClips(GameObject& lips, FinalLiveScreen& screen) {
    auto& anim = lips.AddComponent<Animation>();
    anim.playAutomatically = false;
    anim.AddClip(kit::Clip("LipsRest", 0.2f, false, {kit::Track(P::LocalScale, {{0, {1, 1, 1}}})}));
    anim.AddClip(kit::Clip("LipsOpen", 0.25f, false, {kit::Track(P::LocalScale, {{0, {1, 1, 1}}, {0.25f, {1.2f, 1.9f, 1}}})}));
    anim.AddClip(kit::Clip("LipsBite", 0.6f, false,
                           {kit::Track(P::LocalScale, {{0, {1.2f, 1.9f, 1}}, {0.15f, {1.25f, 0.6f, 1}}, {0.3f, {1.2f, 1.5f, 1}},
                                                       {0.45f, {1.2f, 0.7f, 1}}, {0.6f, {1.1f, 1.2f, 1}}})}));
    anim.AddClip(kit::Clip("LipsHappy", 0.8f, false,
                           {kit::Track(P::LocalScale, {{0, {1, 1, 1}}, {0.3f, {1.4f, 0.8f, 1}}, {0.8f, {1.3f, 0.9f, 1}}})}));
    anim.AddClip(kit::Clip("LipsSip", 0.5f, true,
                           {kit::Track(P::LocalScale, {{0, {0.8f, 1, 1}}, {0.25f, {0.7f, 1.2f, 1}}, {0.5f, {0.8f, 1, 1}}})}));
    screen.CharacterLips = &anim;
    screen.LipsClipNames = {"LipsRest", "LipsOpen", "LipsBite", "LipsHappy", "LipsSip"};
}

/// The hint hand: from the dish on the table up to the mouth, again and again.
GameObject& BuildEatingHint(Vec3 mouth) {
    const Vec3 atMouth{mouth.x + 0.4f, mouth.y - 0.9f, 0};
    GameObject& hint = kit::BuildWorldHint(
        {0, 0, 0}, 0, 70,
        {kit::HintClip("EatIndication", 1.6f, {{0, {0.4f, -2.6f, 0}}, {1.2f, atMouth}, {1.6f, atMouth}},
                       {{0, {0, 0, 0}}, {0.2f, {1, 0, 0}}, {1.3f, {1, 0, 0}}, {1.6f, {0, 0, 0}}})});
    // It rests on its hidden clip from the start; the screen plays the hint after the reward.
    auto& anim = *hint.GetComponent<Animation>();
    anim.defaultClip = "IndicationIdel";
    anim.playAutomatically = true;
    return hint;
}

ParticleSystem& BuildCrumbs(Vec3 at) {
    auto& crumbs = GameObject::Create("EatingParticles").AddComponent<ParticleSystem>();
    crumbs.transform().localPosition = at;
    crumbs.playOnAwake = false;
    crumbs.sprite = Resources::LoadSprite("FinalScene/Crumb");
    crumbs.emissionRate = 18;
    crumbs.burstCount = 10;
    crumbs.startLifetime = 0.9f;
    crumbs.startSpeed = 1.6f;
    crumbs.startSize = 0.16f;
    crumbs.gravity = 6;
    crumbs.direction = -90;
    crumbs.spreadDegrees = 160;
    crumbs.sortingOrder = 65;
    return crumbs;
}

/// The finished dish's celebration: a "Yum!" bubble beside the streamer's head and a coin
/// burst over the table, both hidden until the last bite.
void BuildCelebration(GameObject& canvas, FinalLiveScreen& screen) {
    auto& bubble = kit::MakeImage(canvas, "YumBubble", Resources::LoadSprite("1_LiveScreen/Chat/Bubble"), {250, 470},
                                  {300, 130}, Color::White());
    bubble.raycastTarget = false;
    kit::MakeText(bubble.gameObject(), "Yum", "Yum!", {0, 4}, {280, 110}, 72, Color::Hex(0x7A2E12)).bold = true;
    bubble.gameObject().SetActive(false);
    screen.YumBubble = &bubble.gameObject();

    ParticleSystem& coins =
        kit::MakeCoinBurst(canvas, "CelebrationCoins", {0, 100}, Resources::LoadSprite("UI/Coin"),
                           {.count = 24, .speed = 800, .size = 60, .lifetime = 1.1f, .gravity = 1100});
    coins.direction = 90;  // thrown up over the table
    coins.spreadDegrees = 120;
    screen.CelebrationCoins = &coins;
}

void BuildRewardPopup(GameObject& canvas, FinalLiveScreen& screen, Ref<FinalLiveScreen> ref) {
    // The dimmer takes every tap while the popup is open (Next may already show behind it).
    auto& dimmer = kit::MakeImage(canvas, "RewardedPopup", nullptr, {0, 0}, {1080, 1920}, {0, 0, 0, 0.55f});
    // A popup layer: the settings gear is drawn under it, dimmed with the rest.
    dimmer.gameObject().tag = kit::kPopupTag;
    auto& card = kit::MakeImage(dimmer.gameObject(), "Card", Resources::LoadSprite("UI/PopupCard"), {0, 60}, {900, 1000});
    kit::MakeText(card.gameObject(), "Header", "Reward", {0, 400}, {800, 120}, 72).bold = true;
    kit::MakeImage(card.gameObject(), "Coin", Resources::LoadSprite("UI/Coin"), {0, 210}, {200, 200});
    auto& text = kit::MakeText(card.gameObject(), "RewardText", "", {0, -60}, {800, 380}, 50, Color::Hex(0x3A2340));
    auto& ok = kit::MakeButton(card.gameObject(), "OkBtnShow", Resources::LoadSprite("UI/OkBtn"), {0, -360}, {360, 160},
                               "OK", Color::White(), 64);
    ok.AddListener(kit::Calls(ref, &FinalLiveScreen::OkBtnPress));
    ok.gameObject().SetActive(false);
    auto& coins = kit::MakeCoinBurst(card.gameObject(), "Coins", {0, 210}, Resources::LoadSprite("UI/Coin"));
    dimmer.gameObject().SetActive(false);
    screen.RewardedPopup = &dimmer.gameObject();
    screen.RewardText = &text;
    screen.OkBtnShow = &ok.gameObject();
    screen.Coins = &coins;
}

}  // namespace

void BuildFinalLiveScreen(Scene&) {
    kit::MakeCamera();
    kit::MakeSceneSounds();
    Room room = BuildRoom();
    StreamerRig rig = BuildStreamer(kStreamerAt);
    for (auto* list : {&rig.bodies, &rig.dresses, &rig.heads})
        for (GameObject* o : *list)
            if (o) o->SetActive(false);

    auto& screen = GameObject::Create("FinalLiveScreen").AddComponent<FinalLiveScreen>();
    Ref<FinalLiveScreen> ref(&screen);
    screen.Background = room.background;
    screen.Table = room.table;
    for (GameObject* o : rig.bodies) screen.CharacterBody.emplace_back(o);
    for (GameObject* o : rig.dresses) screen.DressesBody.emplace_back(o);
    for (GameObject* o : rig.heads) screen.BodyHeadObject.emplace_back(o);
    if (rig.lips) AddLipsClips(*rig.lips, screen);

    Vec3 mouth = rig.mouth ? rig.mouth->transform().position() : kStreamerAt;
    if (rig.mouth) rig.mouth->name = BitesHandler::kMouthName;
    auto& drinkZone = GameObject::Create("JuiceCollider");
    drinkZone.transform().localPosition = mouth;
    auto& zone = drinkZone.AddComponent<Collider>();
    zone.size = {1.4f, 1.0f};
    zone.isTrigger = true;
    drinkZone.AddComponent<JuiceDringing>().finalLiveScreen = ref;
    screen.JuiceColliderObj = &drinkZone;
    screen.eatingParticles = &BuildCrumbs(mouth);
    screen.Indication = &BuildEatingHint(mouth);

    auto& canvas = kit::MakeCanvas("FinalLiveCanvas");
    BuildStreamEffects(canvas, rig);
    screen.readyFeed = &BuildReadyChatFeed(canvas);
    // The balance and the badge stand on plates: the room behind them may be any colour.
    auto& coinPlate = kit::MakeImage(canvas, "CoinsPlate", Resources::LoadSprite("UI/Plate"), {-300, 760},
                                     {420, 120}, kit::kPlateColour);
    coinPlate.raycastTarget = false;
    kit::MakeImage(coinPlate.gameObject(), "CoinIcon", Resources::LoadSprite("UI/Coin"), {-140, 0}, {100, 100});
    auto& coins = kit::MakeText(coinPlate.gameObject(), "CoinsText", "", {70, 0}, {260, 110}, 64);
    coins.alignment = TextAlign::Left;
    coins.bold = true;
    screen.coinsText = &coins;
    // The top right corner is the settings gear's.
    auto& badge = kit::MakeImage(canvas, "LiveBadge", Resources::LoadSprite("UI/Menu/Pill0"), {220, 760}, {220, 100});
    badge.raycastTarget = false;
    kit::MakeText(badge.gameObject(), "Label", "LIVE", {0, 0}, {180, 90}, 50).bold = true;
    auto& next = kit::BuildNextButton(canvas, "NextBtn", kit::Calls(ref, &FinalLiveScreen::NextBtnPress));
    screen.NextBtn = &next.gameObject();
    BuildCelebration(canvas, screen);
    BuildRewardPopup(canvas, screen, ref);
    BuildFinalChannel(canvas, screen, {-300, 640});
    kit::BuildStationSettings(canvas);
}

}  // namespace sizzle
