// The juice station as authored: room, five glasses with their juice, walls and decorations, the juicer and its stream, and seven step panels.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Resources.h"
#include "engine/physics/Physics.h"
#include "engine/render/ParticleSystem.h"
#include "game/SceneData/SceneKit.h"
#include "game/SceneData/Scenes.h"
#include "game/SceneData/StationKit.h"
#include "game/SceneData/StreamerKit.h"
#include "game/Scripts/6_JuiceScene/JuiceLevel.h"
#include "game/Scripts/6_JuiceScene/JuiceScene.h"
#include "game/Scripts/6_JuiceScene/JuiceSteps.h"
#include "game/Scripts/6_JuiceScene/ShakeDetector.h"
#include "game/Scripts/DishCatalogue.h"
#include "game/Scripts/SceneNames.h"
#include "game/Scripts/Utils/PointerHooks.h"
#include "game/Scripts/Utils/RoomVariants.h"

namespace sizzle {

using namespace engine;
using P = AnimTrack::Property;

namespace {

/// One glass: its size and how high its juice rises when full. A glass's origin is the
/// middle of its base, so every place it is put (here, for its shake, on the ready and the
/// final screens) says where it stands, whatever its height.
struct GlassShape {
    Vec2 size;
    float maxHeight;  // a full glass's juice
};
// Four glasses of one height, the fifth tall.
const GlassShape kGlasses[] = {
    {{2.2f, 3.0f}, 2.3f}, {{2.3f, 2.9f}, 2.2f}, {{2.1f, 3.0f}, 2.3f}, {{2.4f, 2.8f}, 2.1f}, {{2.0f, 4.2f}, 3.4f},
};
constexpr Vec3 kGlassAt = JuiceScene::kGlassAt;
/// The juicer's stream: where it leaves the tap, its speed down and its pull.
constexpr float kStreamStartY = JuiceScene::kJuicerPouring.y - 2.4f, kStreamSpeed = 5, kStreamGravity = 12;
/// The stream's drops live until they reach the floor of a glass whose floor is `floorY`
/// (world): the time to fall that far at kStreamSpeed under kStreamGravity.
float StreamLifetime(float floorY) {
    const float drop = std::max(0.0f, kStreamStartY - floorY);
    return (-kStreamSpeed + std::sqrt(kStreamSpeed * kStreamSpeed + 2 * kStreamGravity * drop)) / kStreamGravity;
}
/// Orange, strawberry, lime, grape, mango.
const Color kJuices[] = {Color::Hex(0xFF9A1F99, true), Color::Hex(0xE8323F99, true), Color::Hex(0x8CCB2E99, true),
                         Color::Hex(0x7B3FA899, true), Color::Hex(0xFFC93C99, true)};
/// The target circle over the tallest glass's rim: a piece let go near it drops in.
constexpr Vec3 kTarget{0, kGlassAt.y + 4.2f + 0.7f, 0};
/// The circle's catch area (a trigger: it never pushes the pieces that drop through it).
constexpr Vec2 kTargetArea{1.0f, 1.0f};
constexpr float kWall = 0.14f;
/// The straw as drawn over every glass, and the part of its top that drinks.
constexpr Vec2 kStrawSize{0.6f, 3.0f}, kStrawTip{0.7f, 0.6f};
/// The bend turns the straw's open end a little to the right ("Juice/Straws/Straw").
constexpr float kStrawMouthX = 0.1f;

AnimationClipPtr GlassClip() {
    return kit::Clip("GlassAnim", 0.5f, false,
                     {kit::Track(P::LocalScale, {{0, {0.85f, 0.85f, 1}}, {0.25f, {1.08f, 1.08f, 1}}, {0.5f, {1, 1, 1}}}, "Body"),
                      kit::Track(P::LocalScale, {{0, {0.85f, 0.85f, 1}}, {0.25f, {1.08f, 1.08f, 1}}, {0.5f, {1, 1, 1}}}, "Front")});
}

SpriteRenderer& Part(const std::string& name, const std::string& sprite, Vec3 at, Vec2 size, int order,
                     GameObject& parent) {
    auto& sr = kit::MakeSprite(name, sprite.empty() ? nullptr : Resources::LoadSprite(sprite), at, order, &parent.transform());
    sr.useCustomSize = true;
    sr.size = size;
    return sr;
}

/// A static wall of the glass that the pieces rest against.
void Wall(GameObject& glass, const std::string& name, Vec3 at, Vec2 size) {
    auto& wall = GameObject::Create(name, glass);
    wall.transform().localPosition = at;
    wall.AddComponent<Collider>().size = size;
}

GameObject& BuildGlass(JuiceScene& station, GameObject& glasses, int i, const DishObject& dish, const std::string& tag) {
    const GlassShape& shape = kGlasses[i];
    // Every part is placed from the glass's middle, `mid` above its base.
    const float w = shape.size.x, h = shape.size.y, mid = h / 2, floorY = 0.12f;
    auto& glass = GameObject::Create(dish.name, glasses);
    glass.tag = tag;
    glass.transform().localPosition = kGlassAt;
    const std::string n = std::to_string(i);

    // The juice is the glass's first child: drinking drains it later.
    SpriteRenderer& juice = Part("Juice", "Juice/JuiceFill", {0, floorY, 0}, {w * 0.78f, 0}, 33, glass);
    juice.gameObject().AddComponent<JuiceLevel>().floorY = floorY;
    station.JuiceGlasses.emplace_back(&juice);
    station.MaxHeights.push_back(shape.maxHeight);
    station.juiceParticlesStartLifetime.push_back(StreamLifetime(kGlassAt.y + floorY));

    Part("Body", "Juice/GlassBody/Glass" + n, {0, mid, 0}, shape.size, 30, glass);
    Part("Front", "Juice/GlassFront/Glass" + n, {0, mid, 0}, shape.size, 34, glass);
    SpriteRenderer& straw = Part("Straw", "", {0.35f, h + 0.5f, 0}, kStrawSize, 31, glass);
    SpriteRenderer& sticker = Part("Sticker", "", {-0.42f, mid + h * 0.12f, 0}, {0.8f, 0.8f}, 35, glass);
    SpriteRenderer& cover = Part("Cover", "", {0, h + 0.12f, 0}, {w + 0.25f, 0.55f}, 36, glass);
    for (SpriteRenderer* sr : {&straw, &sticker, &cover}) sr->color = Color::Clear();
    auto clipOn = [](SpriteRenderer& sr, AnimationClipPtr clip) {
        auto& anim = sr.gameObject().AddComponent<Animation>();
        anim.playAutomatically = false;
        anim.AddClip(std::move(clip));
    };
    const Vec3 coverAt = cover.transform().localPosition, strawAt = straw.transform().localPosition;
    clipOn(cover, kit::Clip("CoverAnim", 0.6f, false,
                            {kit::Track(P::LocalPosition, {{0, coverAt + Vec3{0, 2.5f, 0}}, {0.4f, coverAt}, {0.5f, coverAt + Vec3{0, 0.08f, 0}}, {0.6f, coverAt}})}));
    clipOn(sticker, kit::Clip("StickerAnim", 0.5f, false,
                              {kit::Track(P::LocalScale, {{0, {1.8f, 1.8f, 1}}, {0.3f, {0.9f, 0.9f, 1}}, {0.5f, {1, 1, 1}}}),
                               kit::Track(P::LocalRotation, {{0, {-25, 0, 0}}, {0.3f, {6, 0, 0}}, {0.5f, {0, 0, 0}}})}));
    clipOn(straw, kit::Clip("StrawAnim", 0.7f, false,
                            {kit::Track(P::LocalPosition, {{0, strawAt + Vec3{0, 3.5f, 0}}, {0.5f, strawAt - Vec3{0, 0.15f, 0}}, {0.7f, strawAt}})}));

    // The floor and walls hold the ice and fruit; the touch area and the drinking part
    // are triggers so they never push the pieces.
    Wall(glass, "Floor", {0, 0.05f, 0}, {w, 0.16f});
    Wall(glass, "WallLeft", {-w / 2 + kWall / 2, mid, 0}, {kWall, h});
    Wall(glass, "WallRight", {w / 2 - kWall / 2, mid, 0}, {kWall, h});
    auto& touch = glass.AddComponent<Collider>();
    touch.offset = {0, mid};
    touch.size = shape.size;
    touch.isTrigger = true;
    // The drinking part is the straw's tip: the streamer drinks when the player puts the
    // straw in the mouth. It rides on the straw, so it is where the straw is drawn.
    auto& tip = GameObject::Create("StrawTip", straw.gameObject());
    tip.tag = "Juice";
    tip.transform().localPosition = {kStrawMouthX, kStrawSize.y / 2 - kStrawTip.y / 2, 0};
    auto& sip = tip.AddComponent<Collider>();
    sip.size = kStrawTip;
    sip.isTrigger = true;

    auto& anim = glass.AddComponent<Animation>();
    anim.playAutomatically = false;
    anim.AddClip(GlassClip());
    glass.SetActive(false);
    return glass;
}

PieceTemplate Ice(int n) { return {"Ice" + std::to_string(n), "Juice/IceCubes/Ice" + std::to_string(n), {0.55f, 0.55f}, 32}; }
PieceTemplate Fruit(int n) {
    return {"Fruit" + std::to_string(n), "Juice/Fruits/Fruit" + std::to_string(n), {0.75f, 0.75f}, 32};
}

void BuildJuicer(JuiceScene& station) {
    auto& juicer = GameObject::Create("JucierMachine");
    juicer.transform().localPosition = JuiceScene::kJuicerResting;
    Part("Machine", "Juice/Juicer", {0, 0.4f, 0}, {3.6f, 4.6f}, 40, juicer);
    SpriteRenderer& tap = Part("Tap", "Juice/JuicerTap", {0, -2.05f, 0}, {0.7f, 0.9f}, 41, juicer);
    tap.transform().localRotation = JuiceScene::kTapClosed;
    station.JucierMachine = &juicer;

    auto& streamObject = GameObject::Create("JuiceStream");
    streamObject.transform().localPosition = {0, kStreamStartY, 0};
    auto& stream = streamObject.AddComponent<ParticleSystem>();
    stream.playOnAwake = false;
    stream.emissionRate = 220;
    stream.startSpeed = kStreamSpeed;
    stream.startSize = 0.3f;
    stream.gravity = kStreamGravity;
    stream.direction = -90;
    stream.spreadDegrees = 6;
    stream.shapeRadius = 0.06f;
    stream.endColor = {1, 1, 1, 0.85f};
    stream.maxParticles = 400;
    stream.sprite = Resources::LoadSprite("Juice/StreamDrop");
    stream.sortingOrder = 33;
    station.juiceParticles = &stream;
}

/// The world hint over the glass: a hand swiping side to side while it asks for a shake.
GameObject& BuildWorldHint() {
    return kit::BuildWorldHint(
        {0, -2.0f, 0}, 1.3f, 50,
        {kit::HintClip("ShakeIndication", 1.2f, kit::EvenKeys({{-1.4f, 0, 0}, {1.4f, 0, 0}, {-1.4f, 0, 0}}, 1.2f))});
}

}  // namespace

void BuildJuiceScene(Scene&) {
    auto& juiceScene = kit::MakeStation<JuiceScene>("JuiceScene");
    Ref<JuiceScene> station(&juiceScene);
    auto& detector = juiceScene.gameObject().AddComponent<ShakeDetector>();
    detector.juiceScene = station;
    juiceScene.shakeDetector = &detector;

    // The glasses, named and tagged as the later scenes know them.
    const Dish* dish = FindDishByStation(scenes::JuiceScene);
    auto& glasses = GameObject::Create("JuiceLayer");
    juiceScene.JuiceLayer = &glasses;
    for (int i = 0; i < static_cast<int>(std::size(kGlasses)) && i < static_cast<int>(dish->objects.size()); ++i)
        juiceScene.MainGlass.emplace_back(&BuildGlass(juiceScene, glasses, i, dish->objects[i], dish->tag));
    for (const Color& c : kJuices) juiceScene.JucieColor.push_back(c);
    const JuiceStep& iceRow = JuiceSteps()[kIceRow];
    const JuiceStep& fruitRow = JuiceSteps()[kFruitRow];
    for (int n = 0; n < iceRow.step.variants; ++n) juiceScene.IcePrefab.push_back(Ice(n));
    for (int n = 0; n < fruitRow.step.variants; ++n) juiceScene.FruitsPrefab.push_back(Fruit(n));
    for (auto& g : juiceScene.MainGlass) {
        juiceScene.GlassCover.emplace_back(g->FindChild("Cover")->GetComponent<SpriteRenderer>());
        juiceScene.Stickers.emplace_back(g->FindChild("Sticker")->GetComponent<SpriteRenderer>());
        juiceScene.Straws.emplace_back(g->FindChild("Straw")->GetComponent<SpriteRenderer>());
    }
    BuildJuicer(juiceScene);

    // The piece that follows the finger, and the circle it must be let go over.
    auto& dragged = kit::MakeSprite("DragableIce", nullptr, kTarget, 45);
    dragged.useCustomSize = true;
    dragged.size = {0.75f, 0.75f};
    dragged.color = Color::Clear();
    juiceScene.DragableIce = &dragged;
    auto& circle = kit::MakeSprite("DistanceCircles", Resources::LoadSprite("Juice/TargetCircle"), kTarget, 44);
    circle.useCustomSize = true;
    circle.size = {1.3f, 1.3f};
    circle.color = Color::Clear();
    juiceScene.DistanceCircles = &circle;
    auto& catchArea = circle.gameObject().AddComponent<Collider>();
    catchArea.size = kTargetArea;
    catchArea.isTrigger = true;
    juiceScene.Indication = &BuildWorldHint();

    // The step panels, glass to straw (the shake has none).
    auto& canvas = kit::MakeCanvas("StationCanvas");
    for (const JuiceStep& row : JuiceSteps()) {
        if (row.step.panel == kNoIndex) continue;
        auto press = row.press;
        StepPanel panel = kit::BuildStepPanel(
            canvas, row.step, row.step.firstVariant, row.step.variants,
            [station, press](int n) {
                if (station && press) (station.Get()->*press)(n);
            },
            kit::Calls(station, &JuiceScene::MoveLeft), kit::Calls(station, &JuiceScene::MoveRight));
        kit::AddToFrame(juiceScene.frame, panel);
        auto& group = juiceScene.frame.buttonGroups.emplace_back();
        for (Button* b : panel.buttons) group.emplace_back(b);
        for (size_t i = 0; i < panel.buttons.size(); ++i) {
            Button* b = panel.buttons[i];
            const int variant = row.step.firstVariant + static_cast<int>(i);
            if (row.input == JuiceInput::Drag) {
                auto& hooks = b->gameObject().AddComponent<PointerHooks>();
                hooks.onDown = kit::Calls(station, &JuiceScene::PointerDownPress, variant);
                hooks.onUp = kit::Calls(station, &JuiceScene::PointerUpPress);
                // A touch taken away was never let go over the glass: the piece is put away.
                hooks.onCancel = kit::Calls(station, &JuiceScene::PointerCancelled);
            }
            if (row.buttons) (juiceScene.*row.buttons).emplace_back(b);
        }
    }
    auto& next = kit::BuildNextButton(canvas, "NextBtn", kit::Calls(station, &JuiceScene::NextBtnPress));
    juiceScene.NextBtn = &next.gameObject();
    auto& remove = kit::MakeButton(canvas, "RemoveBtn", Resources::LoadSprite("UI/Station/NextBtn"), {-360, -540},
                                   {300, 130}, "Remove", Color::Hex(0xFF8A80), 52);
    remove.AddListener(kit::Calls(station, &JuiceScene::RemoveBtnPress));
    remove.gameObject().SetActive(false);
    juiceScene.RemoveBtn = &remove.gameObject();

    auto& shake = kit::MakeRect(canvas, "ShakePanal", {0, -700}, {900, 260}).gameObject();
    // The arrows come up once the glass stands ready to be shaken.
    kit::MakeImage(shake, JuiceScene::kShakeArrows, Resources::LoadSprite("Juice/ShakeArrows"), {0, 40}, {600, 140})
        .gameObject()
        .SetActive(false);
    kit::MakeText(shake, "Label", "Swipe to shake!", {0, -80}, {900, 110}, 64).bold = true;
    shake.SetActive(false);
    juiceScene.shakePanal = &shake;
    kit::BuildStationHeader(canvas, juiceScene.frame, "Make your juice!");
}

}  // namespace sizzle
