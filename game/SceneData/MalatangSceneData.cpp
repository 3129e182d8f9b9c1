// The malatang station as authored: the stove with its pot, knob and fire, the jug, sauce jar and chilli shaker, the vegetables, the spoon, the bowl and two step panels.
#include <cassert>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Resources.h"
#include "engine/physics/Physics.h"
#include "engine/render/ParticleSystem.h"
#include "game/SceneData/SceneKit.h"
#include "game/SceneData/Scenes.h"
#include "game/Art/HandArt.h"
#include "game/SceneData/StationKit.h"
#include "game/SceneData/StreamerKit.h"
#include "game/Scripts/5_MalatangScene/MalatangScene.h"
#include "game/Scripts/5_MalatangScene/MalatangSteps.h"
#include "game/Scripts/DishCatalogue.h"
#include "game/Scripts/Eating/BitesHandler.h"
#include "game/Scripts/SceneNames.h"

namespace sizzle {

using namespace engine;
using P = AnimTrack::Property;

namespace {

/// The vegetable buttons, in strip order (the number a button passes is its index).
constexpr const char* kVegeNames[] = {"BokChoy", "Mushroom", "Tofu", "LotusRoot", "FishBall", "Noodles", "Broccoli"};
constexpr int kVegeCount = static_cast<int>(std::size(kVegeNames));

// Drawing orders, back to front.
constexpr int kStoveOrder = 26, kFireOrder = 27, kPotOrder = 30, kSauceOrder = 31, kWaterOrder = 32,
              kVegeOrder = 33, kSpoonOrder = 34, kPotFrontOrder = 35, kBubbleOrder = 36, kSteamOrder = 37,
              kToolOrder = 42, kBowlOrder = 30, kHintOrder = 60;

/// Where the pot sits on the stove, and its soup surface inside it.
constexpr Vec3 kStoveAt{0, -2.19f, 0};
constexpr Vec3 kPotOnStove{0, 3.3f, 0};
constexpr Vec3 kSurfaceInPot{0, 1.35f, 0};
/// Where the spoon waits (hidden) above its place in the pot, in the stove's frame.
constexpr Vec3 kSpoonAbove{0.4f, 7.5f, 0};
constexpr Vec3 kBowlStart{0, -14, 0};

/// Where each dropped vegetable comes to rest on the soup, relative to the drop point:
/// spread over the surface in the order they are dropped.
constexpr Vec2 kLandings[] = {{-1.2f, -1.9f}, {1.0f, -2.0f},  {-0.1f, -1.85f}, {1.7f, -1.95f}, {-1.8f, -1.97f},
                              {0.5f, -1.83f}, {-0.7f, -2.05f}, {1.4f, -1.87f},  {-1.5f, -1.85f}, {0.2f, -2.03f}};

// Drops from the jug, sauce from the jar, chilli flakes, bubbles on the boil, steam.
constexpr kit::ParticleLook kPourLook{.sprite = "MalatangScene/Particles/Drop", .rate = 70, .direction = 260, .spread = 12,
                                      .speed = 2.5f, .gravity = 7, .lifetime = 0.45f, .size = 0.22f, .radius = 0.08f,
                                      .start = {0.75f, 0.88f, 1, 0.9f}, .end = {0.75f, 0.88f, 1, 0.3f}};
constexpr kit::ParticleLook kSauceLook{.sprite = "MalatangScene/Particles/Drop", .rate = 40, .direction = 270, .spread = 10,
                                       .speed = 1.5f, .gravity = 5, .lifetime = 0.35f, .size = 0.26f, .radius = 0.15f,
                                       .start = Color::Hex(0xC8201A), .end = {0.6f, 0.08f, 0.05f, 0.6f}};
constexpr kit::ParticleLook kFlakeLook{.sprite = "MalatangScene/Particles/Flake", .rate = 45, .direction = 270, .spread = 35,
                                       .speed = 1.2f, .gravity = 4, .lifetime = 0.45f, .size = 0.16f, .radius = 0.35f,
                                       .start = Color::Hex(0xE23A12), .end = {0.7f, 0.1f, 0.02f, 0.7f}};
constexpr kit::ParticleLook kBubbleLook{.sprite = "MalatangScene/Particles/Bubble", .rate = 14, .direction = 90, .spread = 40,
                                        .speed = 0.25f, .gravity = 0, .lifetime = 0.7f, .size = 0.28f, .radius = 1.7f,
                                        .start = {1, 0.95f, 0.9f, 0.9f}, .end = {1, 1, 1, 0}};
constexpr kit::ParticleLook kSteamLook{.sprite = "MalatangScene/Particles/Steam", .rate = 6, .direction = 90, .spread = 30,
                                       .speed = 0.9f, .gravity = 0, .lifetime = 2.2f, .size = 0.9f, .radius = 1.4f,
                                       .start = {1, 1, 1, 0.45f}, .end = {1, 1, 1, 0}};

/// A particle effect that waits until the station starts it, drawn in `order`.
ParticleSystem& MakeEffect(const std::string& name, Transform* parent, Vec3 at, int order, kit::ParticleLook look) {
    look.order = order;
    return kit::MakeParticles(name, parent, at, look);
}

Collider& TouchArea(GameObject& o, Vec2 size, Vec2 offset = {}) {
    auto& c = o.AddComponent<Collider>();
    c.size = size;
    c.offset = offset;
    return c;
}

Animation& Clips(GameObject& o, std::vector<AnimationClipPtr> clips, const std::string& defaultClip) {
    auto& anim = o.AddComponent<Animation>();
    anim.playAutomatically = false;
    for (auto& c : clips) anim.AddClip(std::move(c));
    anim.defaultClip = defaultClip;
    return anim;
}

/// The stove with the pot on it: fire, knob, the pot's layers, bubbles, steam and the
/// spoon all travel with it when it is cleared away.
void BuildStove(MalatangScene& s) {
    auto& stove = kit::MakeSprite("Stove", Resources::LoadSprite("MalatangScene/Stove/Stove"), kStoveAt, kStoveOrder);
    s.Stove = &stove.gameObject();
    Transform* st = &stove.transform();

    auto& fire = kit::MakeSprite("StoveFire", Resources::LoadSprite("MalatangScene/Stove/Fire"), {0, 1.45f, 0},
                                 kFireOrder, st);
    fire.color.a = 0;
    Clips(fire.gameObject(),
          {kit::Clip("StoveFireAnim", 0.8f, false,
                     {kit::Track(P::Alpha, {{0, {0, 0, 0}}, {0.2f, {1, 0, 0}}}),
                      kit::Track(P::LocalScale, {{0, {0.2f, 0.2f, 1}}, {0.5f, {1.15f, 1.2f, 1}}, {0.8f, {1, 1, 1}}})}),
           kit::Clip("StoveFireAnimLoop", 0.45f, true,
                     {kit::Track(P::Alpha, {{0, {1, 0, 0}}}),
                      kit::Track(P::LocalScale, {{0, {1, 1, 1}}, {0.15f, {1.04f, 1.12f, 1}}, {0.3f, {0.97f, 0.92f, 1}}, {0.45f, {1, 1, 1}}})}),
           kit::Clip("StoveFireOffAnim", 0.5f, false,
                     {kit::Track(P::LocalScale, {{0, {1, 1, 1}}, {0.5f, {0.2f, 0.1f, 1}}}),
                      kit::Track(P::Alpha, {{0, {1, 0, 0}}, {0.5f, {0, 0, 0}}})})},
          "StoveFireAnim");
    s.StoveFire = &fire.gameObject();

    auto& knob = kit::MakeSprite("StoveBtn", Resources::LoadSprite("MalatangScene/Stove/Knob"), {2.35f, -0.25f, 0},
                                 kStoveOrder + 1, st);
    TouchArea(knob.gameObject(), {1.2f, 1.2f});
    Clips(knob.gameObject(),
          {kit::Clip("StoveBtnOn", 0.3f, false, {kit::Track(P::LocalRotation, {{0, {0, 0, 0}}, {0.3f, {-90, 0, 0}}})}),
           kit::Clip("StoveBtnOff", 0.3f, false, {kit::Track(P::LocalRotation, {{0, {-90, 0, 0}}, {0.3f, {0, 0, 0}}})})},
          "StoveBtnOn");
    s.StoveBtn = &knob.gameObject();

    auto& pot = kit::MakeSprite("Pot", Resources::LoadSprite("MalatangScene/Pot/PotBack"), kPotOnStove, kPotOrder, st);
    Transform* pt = &pot.transform();
    kit::MakeSprite("PotFront", Resources::LoadSprite("MalatangScene/Pot/PotFront"), {0, -0.1f, 0}, kPotFrontOrder, pt);

    // The sauce lies under the water: as the stirring uses the water up, the red broth shows.
    auto& sauce = kit::MakeSprite("SauceLayer", Resources::LoadSprite("MalatangScene/Pot/Sauce"), kSurfaceInPot,
                                  kSauceOrder, pt);
    sauce.color.a = 0;
    sauce.transform().localScale = {1, 0.5f, 1};
    Clips(sauce.gameObject(),
          {kit::Clip("SaucePourAnim", 2.0f, false,
                     {kit::Track(P::Alpha, {{0, {0, 0, 0}}, {1.5f, {1, 0, 0}}}),
                      kit::Track(P::LocalScale, {{0, {0.4f, 0.5f, 1}}, {2.0f, {1, 0.9f, 1}}})})},
          "SaucePourAnim");
    s.SauceLayer = &sauce.gameObject();

    auto& water = kit::MakeSprite("WaterLayer", Resources::LoadSprite("MalatangScene/Pot/Water"), kSurfaceInPot,
                                  kWaterOrder, pt);
    water.color.a = 0;
    Clips(water.gameObject(),
          {kit::Clip("WaterFillAnim", 1.5f, false,
                     {kit::Track(P::Alpha, {{0, {0, 0, 0}}, {0.4f, {1, 0, 0}}}),
                      kit::Track(P::LocalScale, {{0, {0.5f, 0.3f, 1}}, {1.5f, {1, 1, 1}}})})},
          "WaterFillAnim");
    s.WaterLayer = &water.gameObject();

    s.BubbleEffect = &MakeEffect("BubbleEffect", pt, kSurfaceInPot, kBubbleOrder, kBubbleLook);

    s.SmokeEffect = &MakeEffect("SmokeEffect", pt, {0, 2.0f, 0}, kSteamOrder, kSteamLook);

    // The spoon's local place is in the stove's frame: its scoop in the soup, the handle
    // standing out of the pot.
    auto& spoon = kit::MakeSprite("SpoonObj", Resources::LoadSprite("MalatangScene/Tools/Spoon"), kSpoonAbove,
                                  kSpoonOrder, st);
    spoon.color.a = 0;
    TouchArea(spoon.gameObject(), {1.4f, 4.0f});
    s.SpoonObj = &spoon.gameObject();
}

/// The jug, the sauce jar and the chilli shaker, waiting off to the sides.
void BuildTools(MalatangScene& s) {
    auto& jug = kit::MakeSprite("Jug", Resources::LoadSprite("MalatangScene/Tools/Jug"), s.jugOut, kToolOrder);
    TouchArea(jug.gameObject(), {2.6f, 3.0f});
    MakeEffect("Pour", &jug.transform(), {-1.25f, 1.15f, 0}, kWaterOrder + 1, kPourLook);
    s.WagerJug = &jug.gameObject();

    auto& jar = kit::MakeSprite("Jar", Resources::LoadSprite("MalatangScene/Tools/Jar"), s.jarOut, kToolOrder);
    TouchArea(jar.gameObject(), {1.9f, 2.4f});
    Transform* jt = &jar.transform();
    // The stream waits inside the jar and slides out of its mouth while the jar is upside
    // down; the pot's front hides where it goes into the soup.
    kit::MakeSprite("SauceStream", Resources::LoadSprite("MalatangScene/Tools/SauceStream"), {0, 0.8f, 0},
                    kWaterOrder + 1, jt);
    kit::MakeSprite("Label", Resources::LoadSprite("MalatangScene/Tools/JarLabel"), {0, -0.1f, 0}, kToolOrder + 1, jt);
    kit::MakeSprite("Lid", Resources::LoadSprite("MalatangScene/Tools/JarLid"), {0, 1.3f, 0}, kToolOrder + 2, jt);
    s.JarObj = &jar.gameObject();
    s.SauceParticles = &MakeEffect("SauceParticles", nullptr, {s.jarIn.x, 2.9f, 0}, kSauceOrder + 3, kSauceLook);

    auto& shaker = kit::MakeSprite("Chili", Resources::LoadSprite("MalatangScene/Tools/Chili"), s.chilliOut, kToolOrder);
    TouchArea(shaker.gameObject(), {1.3f, 2.4f});
    s.ChilliObj = &shaker.gameObject();
    s.ChiliParticles = &MakeEffect("ChiliParticles", nullptr, {s.chilliIn.x, 2.95f, 0}, kVegeOrder + 1, kFlakeLook);
}

/// One template per vegetable button: a vegetable made in the pot's frame that falls from
/// the drop point onto the soup (landing 0.7 s after it is made) and bobs there.
void BuildVeges(MalatangScene& s, GameObject& pot) {
    auto dropped = std::make_shared<int>(0);
    Ref<GameObject> potRef(&pot);
    for (int i = 0; i < kVegeCount; ++i) {
        std::string name = kVegeNames[i];
        s.Veges.push_back([potRef, dropped, name, i]() -> GameObject& {
            auto& vege = GameObject::Create(name);
            if (potRef) vege.transform().SetParent(&potRef.Get()->transform(), false);
            Vec2 land = kLandings[static_cast<size_t>(*dropped) % std::size(kLandings)];
            ++*dropped;
            kit::MakeSprite("Piece", Resources::LoadSprite("MalatangScene/Veges/Vege" + std::to_string(i)), {0, 0, 0},
                            kVegeOrder, &vege.transform());
            Vec3 rest{land.x, land.y, 0};
            auto& anim = vege.AddComponent<Animation>();
            anim.AddClip(kit::Clip(
                "VegeDropAnim", 1.4f, false,
                {kit::Track(P::LocalPosition,
                            {{0, {0, 0, 0}}, {0.7f, rest}, {0.9f, {rest.x, rest.y - 0.18f, 0}}, {1.15f, {rest.x, rest.y + 0.06f, 0}}, {1.4f, rest}},
                            "Piece"),
                 kit::Track(P::LocalRotation, {{0, {0, 0, 0}}, {0.7f, {land.x * 25, 0, 0}}, {1.4f, {land.x * 18, 0, 0}}}, "Piece")}));
            anim.defaultClip = "VegeDropAnim";
            anim.playAutomatically = true;
            return vege;
        });
        s.buttonDataArray.push_back({});
    }
}

/// The serving bowl, waiting below the screen: its back (its own sprite), the soup (first
/// child, shrinking as it is eaten), its front (second child) and the portion that is
/// eaten (third child, shown while held).
void BuildBowl(MalatangScene& s) {
    const Dish& dish = *FindDishByStation(scenes::MalatangScene);
    const StationStep& row = MalatangSteps()[kBowlStep];
    auto& bowl = kit::MakeSprite(dish.objects.front().name, Resources::LoadSprite(std::string(row.variantPath) + "1"),
                                 kBowlStart, kBowlOrder);
    Transform* bt = &bowl.transform();
    kit::MakeSprite("Contents", Resources::LoadSprite("MalatangScene/Bowl/Soup"), {0, 0.95f, 0}, kBowlOrder + 1, bt);
    kit::MakeSprite("BowlFront", Resources::LoadSprite(std::string(kBowlFrontPath) + "1"), {0, -0.25f, 0},
                    kBowlOrder + 2, bt);
    auto& portion = kit::MakeSprite("Portion", Resources::LoadSprite("MalatangScene/Bowl/Portion"), {0.083f, 1.6f, -1},
                                    kBowlOrder + 5, bt);
    portion.gameObject().tag = dish.eating.bitten.tag;
    portion.color.a = 0;
    TouchArea(portion.gameObject(), {1.3f, 1.1f});
    portion.gameObject().AddComponent<BitesHandler>();
    // The bowl is picked up wherever it is touched, the portion in it included.
    TouchArea(bowl.gameObject(), {5.0f, 3.2f}, {0, 0.2f});
    Clips(bowl.gameObject(),
          {kit::Clip(row.placementClip, 0.6f, false,
                     {kit::Track(P::LocalScale, {{0, {1, 1, 1}}, {0.15f, {1.08f, 0.92f, 1}}, {0.35f, {0.96f, 1.05f, 1}}, {0.6f, {1, 1, 1}}})})},
          row.placementClip);
    s.MalatangBowl = &bowl.gameObject();
}

/// The world hint: a hand that taps the jug, the jar, the shaker and the knob, and
/// stirs the spoon.
void BuildWorldHint(MalatangScene& s, Vec3 knob, Vec3 spoon) {
    auto tap = [](const std::string& name, Vec3 at) {
        Vec3 hand{at.x + 0.45f, at.y - 0.75f, 0};
        return kit::HintClip(name, 1.0f, {{0, hand}, {0.4f, {hand.x - 0.2f, hand.y + 0.3f, 0}}, {1.0f, hand}});
    };
    Vec3 grip{spoon.x + 0.4f, spoon.y + 1.2f, 0};
    s.Indication = &kit::BuildWorldHint(
        {0, 0, 0}, 1.3f * kHandWorldSide, kHintOrder,
        {tap("JugTapAnim", s.jugIn), tap("SauceTapAnim", s.jarIn), tap("ChilliTapAnim", s.chilliIn),
         tap("StoveTapAnim", knob),
         kit::HintClip("SpoonDragAnim", 1.6f, kit::EvenKeys({grip, {grip.x + 1.4f, grip.y, 0}, grip}, 1.6f))});
}

}  // namespace

void BuildMalatangScene(Scene&) {
    auto& malatang = kit::MakeStation<MalatangScene>("MalatangScene");
    Ref<MalatangScene> station(&malatang);

    BuildStove(malatang);
    BuildTools(malatang);
    BuildVeges(malatang, *malatang.Stove->FindChild("Pot"));
    BuildBowl(malatang);
    Vec3 knob = malatang.StoveBtn->transform().position();
    Vec3 spoonAt = kStoveAt + Vec3{0.4f, 3.84f, 0};
    BuildWorldHint(malatang, knob, spoonAt);

    auto& canvas = kit::MakeCanvas("StationCanvas");
    auto left = kit::Calls(station, &MalatangScene::MoveLeft);
    auto right = kit::Calls(station, &MalatangScene::MoveRight);

    // Vegetables: one button per template, each with its counter.
    const StationStep& veges = MalatangSteps()[kVegesStep];
    assert(veges.variants == kVegeCount && "one vegetable button per template");
    StepPanel vegePanel = kit::BuildStepPanel(
        canvas, veges, veges.firstVariant, veges.variants, kit::Calls(station, &MalatangScene::VegesBtnPress), left, right);
    kit::AddToFrame(malatang.frame, vegePanel);
    for (int i = 0; i < kVegeCount; ++i) {
        VegesButtonData& record = malatang.buttonDataArray[i];
        auto& label = kit::MakeText(vegePanel.buttons[i]->gameObject(), "Counter",
                                    std::to_string(record.currentCount) + "/" + std::to_string(record.maxCount),
                                    {48, -62}, {110, 50}, 38, Color::Hex(0x7A1E10));
        label.bold = true;
        record.counterText = &label;
    }

    // Bowl colours.
    const StationStep& bowls = MalatangSteps()[kBowlStep];
    StepPanel bowlPanel = kit::BuildStepPanel(
        canvas, bowls, bowls.firstVariant, bowls.variants, kit::Calls(station, &MalatangScene::BowlColorBtns), left, right);
    kit::AddToFrame(malatang.frame, bowlPanel);
    for (Button* b : bowlPanel.buttons) malatang.BowlsButtons.emplace_back(b);

    auto& next = kit::BuildNextButton(canvas, "NextBtn", kit::Calls(station, &MalatangScene::NextBtnPress));
    malatang.NextBtn = &next.gameObject();
    kit::BuildStationHeader(canvas, malatang.frame, "Cook a spicy malatang!");
}

}  // namespace sizzle
