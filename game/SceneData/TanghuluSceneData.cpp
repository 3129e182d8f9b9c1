// The tanghulu station as authored: the stick and its candy template, the fruit strip, the pot on the stove, sugar, jug and the world hint.
#include <string>

#include "engine/anim/Animation.h"
#include "engine/core/Resources.h"
#include "engine/physics/Physics.h"
#include "engine/render/ParticleSystem.h"
#include "game/SceneData/SceneKit.h"
#include "game/SceneData/Scenes.h"
#include "game/SceneData/StationKit.h"
#include "game/SceneData/StreamerKit.h"
#include "game/Scripts/4_TanghuluCandyScene/TanghuluCandyScene.h"
#include "game/Scripts/4_TanghuluCandyScene/TanghuluSteps.h"
#include "game/Scripts/DishCatalogue.h"
#include "game/Scripts/Eating/BiteMark.h"
#include "game/Scripts/Eating/BitesHandler.h"
#include "game/Scripts/SceneNames.h"
#include "game/Scripts/Utils/PointerHooks.h"

namespace sizzle {

using namespace engine;
using P = AnimTrack::Property;

namespace {

/// Where the stick stands while fruits go on it, and its first candy's place on it
/// (the bite areas of the eaten candy follow from it).
constexpr Vec3 kStickAt{0, 0.6f, 0};
constexpr Vec3 kStickBottom{0, -1.69f, 0};
/// The drop target: in the middle of where the candies stack.
constexpr Vec3 kTargetAt{0, 1.2f, 0};
/// Drawing orders: stick under its candies, coatings over the raw fruit.
constexpr int kStickOrder = 44, kCandyOrder = 45, kCoatingOrder = 46;
/// The stove stands on the table, so all of it is drawn over the table (order 20): the
/// body, the pot on it, the water and sugar in the pot, the flames over the pot's bottom.
constexpr int kStoveOrder = 21, kPotOrder = 22, kWaterOrder = 23, kSugarOrder = 24, kFireOrder = 25;

GameObject& MakeCandy() {
    auto& candy = GameObject::Create("Candy");
    // The template's parts: the raw fruit on the candy itself, the glaze over it and the
    // bite area that eats the whole fruit.
    auto& own = candy.AddComponent<SpriteRenderer>();
    own.sortingOrder = kCandyOrder;
    auto& coating = kit::MakeSprite("Coating", nullptr, {}, kCoatingOrder, &candy.transform());
    coating.color = {1, 1, 1, 0};
    auto& bite = GameObject::Create("BiteArea", candy);
    bite.AddComponent<BiteMark>().radius = 1.0f;  // sized to the fruit when it goes on the stick
    bite.SetActive(false);
    return candy;
}

AnimationClipPtr StickPlaceClip() {
    return kit::Clip("StickPlaceAnim", 0.6f, false,
                     {kit::Track(P::LocalPosition, {{0, {kStickAt.x, kStickAt.y + 9, 0}}, {0.4f, kStickAt},
                                                    {0.5f, {kStickAt.x, kStickAt.y + 0.2f, 0}}, {0.6f, kStickAt}})});
}

/// The world hint hand: taps on the pack, the jug and the knob, sweeps along the stick.
GameObject& BuildIndication() {
    auto tap = [](const char* name, Vec3 at) {
        Vec3 up{at.x + 0.25f, at.y - 0.35f, 0}, down{at.x + 0.15f, at.y - 0.6f, 0};
        return kit::HintClip(name, 1.0f, {{0, up}, {0.4f, down}, {0.55f, down}, {1.0f, up}}, {},
                             {kit::Track(P::LocalScale, {{0, {1, 1, 1}}, {0.4f, {0.85f, 0.85f, 1}}, {1.0f, {1, 1, 1}}})});
    };
    return kit::BuildWorldHint(
        {0, 0, 0}, 1.3f, 90,
        {tap("SugarTapAnim", {-1.14f, 4.24f, 0}), tap("JugTapAnim", {2.58f, 4.38f, 0}),
         tap("StoveTapAnim", {2.3f, -3.3f, 0}),
         kit::HintClip("CandiesDragAnim", 1.6f, kit::EvenKeys({{-1.2f, 2.2f, 0}, {1.2f, 2.2f, 0}, {-1.2f, 2.2f, 0}}, 1.6f))});
}

/// A stream poured from a spout: falling grains or drops.
kit::ParticleLook Pour(Color c) {
    return {.rate = 70, .direction = 270, .spread = 20, .speed = 1.5f, .gravity = 9, .lifetime = 0.7f, .size = 0.12f,
            .radius = 0.08f, .start = c, .end = {c.r, c.g, c.b, 0.3f}, .order = 49};
}

}  // namespace

void BuildTanghuluCandyScene(Scene&) {
    auto& scene = kit::MakeStation<TanghuluCandyScene>("TanghuluCandyScene");
    Ref<TanghuluCandyScene> station(&scene);

    // The pot on the stove, hidden until the cooking begins.
    auto& stove = GameObject::Create("Stove");
    scene.Stove = &stove;
    kit::MakeSprite("StoveBody", Resources::LoadSprite("TanghuluCandy/Stove"), {0, -3.0f, 0}, kStoveOrder, &stove.transform());
    // The flames lick the pot from under it, over its bottom.
    auto& fire = kit::MakeSprite("StoveFire", Resources::LoadSprite("TanghuluCandy/Fire"), {0, -2.2f, 0}, kFireOrder, &stove.transform());
    fire.color = {1, 1, 1, 0};
    auto& fireAnim = fire.gameObject().AddComponent<Animation>();
    fireAnim.playAutomatically = false;
    fireAnim.defaultClip = "StoveFireAnim";
    fireAnim.AddClip(kit::Clip("StoveFireAnim", 0.8f, false,
                               {kit::Track(P::Alpha, {{0, {0, 0, 0}}, {0.3f, {1, 0, 0}}}),
                                kit::Track(P::LocalScale, {{0, {0.2f, 0.1f, 1}}, {0.5f, {1.15f, 1.2f, 1}}, {0.8f, {1, 1, 1}}})}));
    fireAnim.AddClip(kit::Clip("StoveFireAnimLoop", 0.5f, true,
                               {kit::Track(P::Alpha, {{0, {1, 0, 0}}}),
                                kit::Track(P::LocalScale, {{0, {1, 1, 1}}, {0.25f, {1.06f, 1.15f, 1}}, {0.5f, {1, 1, 1}}})}));
    fireAnim.AddClip(kit::Clip("StoveFireOffAnim", 0.5f, false,
                               {kit::Track(P::LocalScale, {{0, {1, 1, 1}}, {0.5f, {0.2f, 0.05f, 1}}}),
                                kit::Track(P::Alpha, {{0, {1, 0, 0}}, {0.5f, {0, 0, 0}}})}));
    scene.StoveFire = &fire.gameObject();
    kit::MakeSprite("Pot", Resources::LoadSprite("TanghuluCandy/Pot"), {0, -0.75f, 0}, kPotOrder, &stove.transform());
    auto& water = kit::MakeSprite("WaterLayer", Resources::LoadSprite("TanghuluCandy/WaterLayer"), {0, -0.45f, 0}, kWaterOrder,
                                  &stove.transform());
    water.color = {0.62f, 0.82f, 1, 0.85f};
    water.transform().localScale = {1, 0, 1};
    auto& waterAnim = water.gameObject().AddComponent<Animation>();
    waterAnim.playAutomatically = false;
    waterAnim.defaultClip = "WaterFillAnim";
    waterAnim.AddClip(kit::Clip("WaterFillAnim", 1.5f, false,
                                {kit::Track(P::LocalScale, {{0, {1, 0.05f, 1}}, {1.5f, {1, 1, 1}}}),
                                 kit::Track(P::LocalPosition, {{0, {0, -1.3f, 0}}, {1.5f, {0, -0.45f, 0}}})}));
    scene.WaterLayer = &water;
    auto& sugar = kit::MakeSprite("SugarLayer", Resources::LoadSprite("TanghuluCandy/SugarLayer"), {0, -0.5f, 0}, kSugarOrder,
                                  &stove.transform());
    sugar.transform().localScale = {0, 0, 1};
    scene.SugarLayer = &sugar;
    scene.BubbleEffect = &kit::MakeParticles(
        "BubbleEffect", &stove.transform(), {0, 0.15f, 0},
        {.sprite = "TanghuluCandy/Bubble", .rate = 14, .direction = 90, .spread = 30, .speed = 0.35f, .gravity = 0,
         .lifetime = 0.9f, .size = 0.22f, .radius = 1.7f, .start = {0.85f, 1, 0.75f, 0.9f}, .end = {1, 1, 1, 0}, .order = 47});
    scene.SmokeEffect = &kit::MakeParticles(
        "SmokeEffect", &stove.transform(), {0, 0.9f, 0},
        {.sprite = "TanghuluCandy/Steam", .rate = 8, .direction = 90, .spread = 25, .speed = 0.9f, .gravity = 0,
         .lifetime = 2.2f, .size = 0.7f, .radius = 1.2f, .start = {1, 1, 1, 0.45f}, .end = {1, 1, 1, 0}, .order = 48});

    // The knob: one collider per tap it takes (on, then off).
    auto& knob = kit::MakeSprite("StoveBtn", Resources::LoadSprite("TanghuluCandy/StoveKnob"), {2.3f, -3.3f, 0}, 30,
                                 &stove.transform());
    knob.gameObject().AddComponent<Collider>().size = {1.2f, 1.2f};
    knob.gameObject().AddComponent<Collider>().size = {1.2f, 1.2f};
    auto& knobAnim = knob.gameObject().AddComponent<Animation>();
    knobAnim.playAutomatically = false;
    knobAnim.defaultClip = "StoveBtnOnAnim";
    knobAnim.AddClip(kit::Clip("StoveBtnOnAnim", 0.4f, false, {kit::Track(P::LocalRotation, {{0, {0, 0, 0}}, {0.4f, {-90, 0, 0}}})}));
    knobAnim.AddClip(kit::Clip("StoveBtnOff", 0.4f, false, {kit::Track(P::LocalRotation, {{0, {-90, 0, 0}}, {0.4f, {0, 0, 0}}})}));
    scene.StoveBtn = &knob.gameObject();
    stove.SetActive(false);

    // The sugar pack and the jug wait off screen.
    auto& pack = kit::MakeSprite("SugarBox", Resources::LoadSprite("TanghuluCandy/SugarPack"), {-8.97f, 4.24f, 0}, 50);
    pack.gameObject().AddComponent<Collider>().size = {1.6f, 2.2f};
    kit::MakeParticles("SugarPour", &pack.transform(), {0, 1.1f, 0}, Pour({1, 1, 1, 1}));
    scene.SugarPack = &pack.gameObject();
    auto& jug = kit::MakeSprite("Jug", Resources::LoadSprite("TanghuluCandy/Jug"), {9.61f, 4.379175f, 0}, 50);
    jug.gameObject().AddComponent<Collider>().size = {2.0f, 2.2f};
    kit::MakeParticles("WaterPour", &jug.transform(), {-1.0f, 0.8f, 0}, Pour({0.55f, 0.8f, 1, 0.9f}));
    scene.WagerJug = &jug.gameObject();

    // The stick: the dish the later scenes know by its name. Child 0 marks the first
    // candy's place, child 1 is the part the streamer bites (shown when eating).
    auto& stick = GameObject::Create(FindDishByStation(scenes::TanghuluCandyScene)->objects.front().name);
    stick.transform().localPosition = kStickAt;
    auto& stickSprite = stick.AddComponent<SpriteRenderer>();
    stickSprite.sortingOrder = kStickOrder;
    stickSprite.color = {1, 1, 1, 0};
    scene.Stick = &stickSprite;
    scene.StickObj = &stick;
    auto& stickAnim = stick.AddComponent<Animation>();
    stickAnim.playAutomatically = false;
    stickAnim.defaultClip = "StickPlaceAnim";
    stickAnim.AddClip(StickPlaceClip());
    auto& bottom = GameObject::Create("StickBottomPosition", stick);
    bottom.transform().localPosition = kStickBottom;
    scene.StickBottomPosition = &bottom;
    auto& candies = GameObject::Create("Candies", stick);
    candies.tag = "CandyDetect";
    auto& candyArea = candies.AddComponent<Collider>();
    candyArea.isTrigger = true;
    candyArea.offset = {0, 0.33f};
    candyArea.size = {1.399598f, 5.96f};
    candies.AddComponent<BitesHandler>();
    candies.SetActive(false);
    scene.CandyPrefab = MakeCandy;

    auto& target = kit::MakeSprite("DistanceCircles", Resources::LoadSprite("TanghuluCandy/DropTarget"), kTargetAt, 55);
    target.color = {0, 0, 0, 0};
    scene.DistanceCircles = &target;
    auto& held = kit::MakeSprite("DragableCandy", nullptr, {0, -5, 0}, 60);
    held.color = {1, 1, 1, 0};
    scene.DragableCandy = &held;
    scene.Indication = &BuildIndication();

    // The two step panels: sticks are pressed, fruits are held and dragged.
    auto& canvas = kit::MakeCanvas("StationCanvas");
    const auto& rows = TanghuluSteps();
    auto left = kit::Calls(station, &TanghuluCandyScene::MoveLeft);
    auto right = kit::Calls(station, &TanghuluCandyScene::MoveRight);
    StepPanel sticks = kit::BuildStepPanel(canvas, rows[kStickStep], rows[kStickStep].firstVariant, rows[kStickStep].variants,
                                           kit::Calls(station, &TanghuluCandyScene::StickBtnPress), left, right);
    kit::AddToFrame(scene.frame, sticks);
    StepPanel fruits = kit::BuildStepPanel(canvas, rows[kFruitStep], rows[kFruitStep].firstVariant, rows[kFruitStep].variants, [](int) {}, left, right);
    kit::AddToFrame(scene.frame, fruits);
    for (size_t i = 0; i < fruits.buttons.size(); ++i) {
        Button* b = fruits.buttons[i];
        const int fruit = static_cast<int>(i) + 1;
        auto& hooks = b->gameObject().AddComponent<PointerHooks>();
        hooks.onDown = kit::Calls(station, &TanghuluCandyScene::PointerDownPress, fruit);
        hooks.onUp = kit::Calls(station, &TanghuluCandyScene::PointerUpPress);
        // A touch taken away was never let go over the stick: the fruit is put away.
        hooks.onCancel = kit::Calls(station, &TanghuluCandyScene::PointerCancelled);
        scene.AllCandies.emplace_back(b);
    }
    auto& next = kit::BuildNextButton(canvas, "NextBtn", kit::Calls(station, &TanghuluCandyScene::NextBtnPress));
    scene.NextBtn = &next.gameObject();
    kit::BuildStationHeader(canvas, scene.frame, "Make tanghulu candy!");
}

}  // namespace sizzle
