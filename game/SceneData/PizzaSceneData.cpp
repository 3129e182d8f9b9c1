// The pizza station as authored: tray and pizza, roller, sauce bowl and spoon, paint canvas, cheese bowl, catch game, oven, hints and three step panels.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Resources.h"
#include "engine/physics/Physics.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/QuadRenderer.h"
#include "game/Masking/Scripts/Masking.h"
#include "game/SceneData/MenuKit.h"
#include "game/SceneData/SceneKit.h"
#include "game/SceneData/Scenes.h"
#include "game/Art/HandArt.h"
#include "game/SceneData/StationKit.h"
#include "game/SceneData/StreamerKit.h"
#include "game/Scripts/3_PizzaScene/MiniGame/BasketCollision.h"
#include "game/Scripts/3_PizzaScene/MiniGame/BasketController.h"
#include "game/Scripts/3_PizzaScene/MiniGame/FallingObject.h"
#include "game/Scripts/3_PizzaScene/MiniGame/VegetableCollector.h"
#include "game/Scripts/3_PizzaScene/MiniGame/VegitablesGenerate.h"
#include "game/Scripts/3_PizzaScene/OvenTapArea.h"
#include "game/Scripts/3_PizzaScene/PizzaMaking.h"
#include "game/Scripts/3_PizzaScene/PizzaSteps.h"
#include "game/Scripts/DishCatalogue.h"
#include "game/Scripts/SceneNames.h"
#include "game/Scripts/Utils/MaskingHandler.h"

namespace sizzle {

using namespace engine;
using P = AnimTrack::Property;

namespace {

constexpr Vec3 kTrayAt{0, -1.6f, 0};
constexpr float kDoughStartScale = 0.6f;
// The cheese grows from nothing as it is sprinkled (a tiny start would sit on the dough
// as a yellow speck from the start).
constexpr float kCheeseStartScale = 0;
/// The sauce canvas: a square over the rolled dough.
constexpr float kSauceSize = 3.8f;
/// The middle of the spoon's bowl, from the spoon's origin (the picture's "3_Pizza/Sauces/Spoon" bowl).
constexpr Vec3 kSpoonBowl{0, -0.42f, 0};
/// Kinds in the catch game (each its own template and icon).
constexpr int kCatchKinds = 5;

SpritePtr Pic(const std::string& path) { return Resources::LoadSprite(path); }

Animation& Anim(GameObject& o) {
    auto& anim = o.AddComponent<Animation>();
    anim.playAutomatically = false;
    return anim;
}

/// A prepared topping: hidden until chosen; its clip scatters it onto the pizza.
GameObject& PreparedTopping(GameObject& pizza, const std::string& name, SpritePtr picture, int order,
                            const char* clip) {
    auto& sr = kit::MakeSprite(name, picture, {0, 0, 0}, order, &pizza.transform());
    GameObject& o = sr.gameObject();
    Anim(o).AddClip(kit::Clip(clip, 0.8f, false,
                              {kit::Track(P::LocalScale, {{0, {1.5f, 1.5f, 1}}, {0.5f, {0.95f, 0.95f, 1}}, {0.8f, {1, 1, 1}}}),
                               kit::Track(P::Alpha, {{0, {0, 0, 0}}, {0.3f, {1, 0, 0}}}),
                               kit::Track(P::LocalRotation, {{0, {-25, 0, 0}}, {0.5f, {0, 0, 0}}})}));
    o.SetActive(false);
    return o;
}

/// Bite marks over the round pizza, eaten from the top down: 18 marks, Next at 14 left.
const std::vector<Vec2> kPizzaBites = {
    {-1.1f, 1.3f}, {0, 1.55f},   {1.1f, 1.3f},                         // top crust
    {-1.6f, 0.6f}, {-0.55f, 0.75f}, {0.55f, 0.75f}, {1.6f, 0.6f},      // upper slices
    {-1.75f, -0.15f}, {-0.6f, 0}, {0.6f, 0}, {1.75f, -0.15f},          // middle
    {-1.5f, -0.9f}, {-0.5f, -0.75f}, {0.5f, -0.75f}, {1.5f, -0.9f},    // lower slices
    {-0.9f, -1.5f}, {0, -1.65f}, {0.9f, -1.5f},                        // bottom crust
};

/// The tray with the pizza on it: dough, sauce canvas and finished sauce, cheese, toppings.
void BuildPizza(PizzaMaking& station) {
    auto& board = kit::MakeSprite(FindDishByStation(scenes::PizzaScene)->objects.front().name, Pic("3_Pizza/Tray"),
                                  kTrayAt, 30);
    GameObject& tray = board.gameObject();
    tray.tag = "PizzaUnBaked";
    station.PizzaTray = &tray;

    // The pizza first: it is what is eaten later.
    auto& pizza = GameObject::Create("Pizza", tray);
    auto& doughClip = Anim(pizza);
    auto& dough = kit::MakeSprite("Dough", Pic("3_Pizza/Dough"), {0, 0, 0}, 31, &pizza.transform());
    dough.transform().localScale = {kDoughStartScale, kDoughStartScale, 1};
    station.Dough = &dough.gameObject();
    // Flour puffs up under the roller while the dough spreads.
    auto& flour = kit::MakeSprite("Flour", Pic("3_Pizza/Flour"), {0, 0, 0}, 32, &pizza.transform());
    flour.color.a = 0;
    doughClip.AddClip(kit::Clip("DoughScalingAnim", 1.2f, true,
                                {kit::Track(P::Alpha, {{0, {0, 0, 0}}, {0.3f, {0.8f, 0, 0}}, {0.9f, {0.5f, 0, 0}}, {1.2f, {0, 0, 0}}}, "Flour"),
                                 kit::Track(P::LocalScale, {{0, {0.7f, 0.7f, 1}}, {1.2f, {1.15f, 1.15f, 1}}}, "Flour"),
                                 kit::Track(P::LocalRotation, {{0, {0, 0, 0}}, {1.2f, {40, 0, 0}}}, "Flour")}));

    auto& finalSauce = kit::MakeSprite("FinalSauce", nullptr, {0, 0, 0}, 33, &pizza.transform());
    finalSauce.color = {1, 1, 1, 0};
    station.FinalSauce = &finalSauce;

    // The painting canvas: clear until a sauce is chosen; the finger (through the spoon
    // it holds) uncovers the chosen sauce's picture.
    auto& layer = GameObject::Create("SauceLayer", pizza);
    auto& quad = layer.AddComponent<QuadRenderer>();
    quad.size = {kSauceSize, kSauceSize};
    quad.sortingOrder = 34;
    quad.material = std::make_shared<Material>();
    if (SpritePtr first = Pic(std::string(PizzaSteps()[kSauceStep].variantPath) + std::to_string(kFirstSauce)))
        quad.material->SetTexture("_MainTex", first->texture);
    auto& canvas = layer.AddComponent<Masking>();
    canvas.isInitialAlphaZero = true;
    canvas.paintColor = {0, 0, 0, 255};
    canvas.brushSize = 14;
    canvas.brushSizeDiv4 = 3;
    layer.AddComponent<MaskingHandler>();
    layer.SetActive(false);
    station.SauceLayer = &layer;

    auto& cheese = kit::MakeSprite("CheeseLayerOnDough", Pic("3_Pizza/Cheese/Layer"), {0, 0, 0}, 35, &pizza.transform());
    cheese.transform().localScale = {kCheeseStartScale, kCheeseStartScale, 1};
    station.CheeseLayerOnDough = &cheese.gameObject();

    for (int n = kFirstTopping; n < kFirstTopping + kToppingCount; ++n) {
        station.VegetableToppings.emplace_back(&PreparedTopping(pizza, "VegeTopping" + std::to_string(n),
                                                                Pic("3_Pizza/VegeToppings/Vege" + std::to_string(n)), 36,
                                                                PizzaSteps()[kVegeToppingStep].placementClip));
        station.Toppings.emplace_back(&PreparedTopping(pizza, "Topping" + std::to_string(n),
                                                       Pic("3_Pizza/Toppings/Topping" + std::to_string(n)), 37,
                                                       PizzaSteps()[kToppingStep].placementClip));
    }
    kit::AddBiteMarks(pizza, kPizzaBites, 0.8f);
}

/// The roller, the sauce bowl with its spoon, and the cheese bowl, all waiting aside.
void BuildTools(PizzaMaking& station) {
    auto& roller = kit::MakeSprite("Rolling", Pic("3_Pizza/Roller"), {-9.25f, -3.43f, 0}, 40);
    station.DoughRoller = &roller.gameObject();

    auto& bowl = kit::MakeSprite("SauceBowl", Pic("3_Pizza/Sauces/Bowl"), PizzaMaking::kBowlAway, 40);
    station.SauceBowl = &bowl.gameObject();
    station.SauceInBowl = &kit::MakeSprite("SauceInBowl", Pic("3_Pizza/Sauces/BowlInnerLayer1"), {0, 0.25f, 0}, 41, &bowl.transform());
    auto& spoon = kit::MakeSprite("SauceSpoon", Pic("3_Pizza/Sauces/Spoon"), PizzaMaking::kSpoonRest, 43, &bowl.transform());
    station.Spoon = &spoon;
    station.SauceSpoon = &spoon.gameObject();
    spoon.gameObject().AddComponent<Collider>().size = {1.0f, 1.6f};
    // The sauce on the spoon sits in its bowl; the canvas paints under it.
    auto& onSpoon = kit::MakeSprite("SpoonLayer", Pic("3_Pizza/Sauces/SauceDoughLayer1"), kSpoonBowl, 44, &spoon.transform());
    onSpoon.transform().localScale = {0.16f, 0.12f, 1};
    onSpoon.color.a = 0;
    station.SpoonLayer = &onSpoon;
    station.BowlFront = &kit::MakeSprite("BowlFront", Pic("3_Pizza/Sauces/BowlFront1"), {0, -0.1f, 0}, 42, &bowl.transform());
    // The spoon dips into the sauce and comes out coated.
    const Vec3 rest = PizzaMaking::kSpoonRest;
    Anim(bowl.gameObject()).AddClip(kit::Clip("SauceSpoonAnim", 1.2f, false,
        {kit::Track(P::LocalPosition, {{0, rest}, {0.4f, {rest.x, rest.y - 0.5f, 0}}, {0.8f, {rest.x, rest.y - 0.5f, 0}}, {1.2f, rest}}, "SauceSpoon"),
         kit::Track(P::LocalRotation, {{0, {0, 0, 0}}, {0.4f, {15, 0, 0}}, {0.8f, {-15, 0, 0}}, {1.2f, {0, 0, 0}}}, "SauceSpoon"),
         kit::Track(P::Alpha, {{0, {0, 0, 0}}, {0.7f, {0, 0, 0}}, {0.8f, {1, 0, 0}}}, "SauceSpoon/SpoonLayer")}));

    auto& cheeseBowl = kit::MakeSprite("CheeseBowl", Pic("3_Pizza/Cheese/Bowl"), PizzaMaking::kCheeseAway, 40);
    station.CheeseBowl = &cheeseBowl.gameObject();
    kit::MakeSprite("CheeseInBowl", Pic("3_Pizza/Cheese/InBowl"), {0, 0.3f, 0}, 41, &cheeseBowl.transform());
    kit::MakeSprite("CheeseBowlFront", Pic("3_Pizza/Cheese/BowlFront"), {0, -0.15f, 0}, 42, &cheeseBowl.transform());

    auto& sprinkle = GameObject::Create("CheeseParticles");
    sprinkle.transform().localPosition = {-0.4f, 0.2f, 0};
    auto& particles = sprinkle.AddComponent<ParticleSystem>();
    particles.playOnAwake = false;
    particles.emissionRate = 70;
    particles.startLifetime = 0.9f;
    particles.startSpeed = 1.2f;
    particles.startSize = 0.16f;
    particles.startColor = Color::Hex(0xFFE08A);
    particles.endColor = {1, 0.92f, 0.6f, 0};
    particles.gravity = 4;
    particles.shapeRadius = 0.5f;
    particles.direction = 270;
    particles.spreadDegrees = 70;
    particles.sprite = Pic("3_Pizza/Cheese/Flake");
    particles.sortingOrder = 46;
    station.CheeseParticles = &particles;
}

void BuildOven(PizzaMaking& station) {
    station.OvenOpen = Pic("3_Pizza/Oven/Open");
    station.BakedDough = Pic("3_Pizza/DoughBaked");
    station.BakedCheese = Pic("3_Pizza/Cheese/Melted");
    station.OvenClose = Pic("3_Pizza/Oven/Close");
    auto& oven = kit::MakeSprite("Oven", station.OvenClose, PizzaMaking::kOvenAway, 22);
    station.OvenObj = &oven.gameObject();
    if (station.OvenClose) oven.gameObject().AddComponent<Collider>().size = station.OvenClose->WorldSize();
    oven.gameObject().AddComponent<OvenTapArea>().SetEnabled(false);
    // The window glows and flickers while it bakes.
    auto& glow = kit::MakeSprite("Glow", Pic("3_Pizza/Oven/Glow"), {0, 2.67f, 0}, 23, &oven.transform());
    glow.color.a = 0;
    auto& anim = Anim(oven.gameObject());
    anim.AddClip(kit::Clip("OvenWorkingANim", 0.8f, true,
                           {kit::Track(P::Alpha, {{0, {0.55f, 0, 0}}, {0.4f, {1, 0, 0}}, {0.8f, {0.55f, 0, 0}}}, "Glow"),
                            kit::Track(P::LocalScale, {{0, {1, 1, 1}}, {0.4f, {1.01f, 0.99f, 1}}, {0.8f, {1, 1, 1}}})}));
    anim.AddClip(kit::Clip("OvenWorkingANimIdel", 0.2f, false, {kit::Track(P::Alpha, {{0, {1, 0, 0}}, {0.2f, {0, 0, 0}}}, "Glow")}));
}

/// The world hint: a hand showing the next drag or tap in the work area.
void BuildWorldHint(PizzaMaking& station) {
    auto path = [](const char* name, std::vector<Vec3> points, float length) {
        return kit::HintClip(name, length, kit::EvenKeys(points, length));
    };
    station.Indication = &kit::BuildWorldHint(
        {0, 0, 0}, 1.3f * kHandWorldSide, 70,
        {path("DoughAnim", {{-0.2f, -3.6f, 0}, {-0.2f, 0.2f, 0}, {-0.2f, -3.6f, 0}}, 1.6f),
         path("SauceAnim", {{3.3f, 0.9f, 0}, {-0.8f, -0.8f, 0}, {0.8f, -2.2f, 0}, {-0.6f, -2.4f, 0}}, 2.0f),
         path("CheeseAnim", {{3.4f, 0.4f, 0}, {0.3f, -1.2f, 0}}, 1.4f),
         path("OvenOpenIndication", {{0.3f, -0.9f, 0}, {0.3f, -1.2f, 0}, {0.3f, -0.9f, 0}}, 0.8f),
         path("PizzaIndicaiton", {{0.2f, -3.4f, 0}, {0.4f, 0.4f, 0}}, 1.4f),
         path("PizzaOutAnim", {{0.4f, 0.4f, 0}, {0.2f, -3.4f, 0}}, 1.4f)});
}

/// The catch game: its backdrop and, on the panel, the spawner with one template per
/// kind, the basket with its catch zone, and the row of shadow icons.
void BuildCatchGame(PizzaMaking& station) {
    auto& bg = kit::MakeSprite("MiniGameBg", Pic("3_Pizza/MiniGame/Bg"), {0, 0, 0}, 60);
    bg.gameObject().SetActive(false);
    station.MiniGameBg = &bg.gameObject();

    auto& panel = GameObject::Create("MiniGamePanal");
    auto& spawner = panel.AddComponent<VegitablesGenerate>();
    auto& icons = GameObject::Create("VegetableIcons", panel);
    icons.transform().localPosition = {0, 6.4f, 0};
    auto& collector = icons.AddComponent<VegetableCollector>();
    for (int k = 0; k < kCatchKinds; ++k) {
        SpritePtr picture = Pic("3_Pizza/MiniGame/Vegetable" + std::to_string(k));
        auto& veg = kit::MakeSprite("Vegetable" + std::to_string(k), picture, {0, VegitablesGenerate::kSpawnY, 0}, 62, &panel.transform());
        veg.gameObject().tag = BasketCollision::kVegetableTag;
        veg.gameObject().AddComponent<Collider>().size = {0.8f, 0.8f};
        veg.gameObject().AddComponent<Rigidbody>().gravityScale = 0;
        veg.gameObject().AddComponent<FallingObject>().type = static_cast<VegetableType>(k);
        veg.gameObject().SetActive(false);
        spawner.Vegitables.emplace_back(&veg.gameObject());

        auto& icon = kit::MakeSprite("Icon" + std::to_string(k), picture, {-3.2f + 1.6f * k, 0, 0}, 64, &icons.transform());
        icon.color = {0, 0, 0, 0.45f};  // a shadow until caught
        auto& lit = Anim(icon.gameObject());
        lit.defaultClip = "IconLit";
        lit.AddClip(kit::Clip("IconLit", 0.5f, false, {kit::Track(P::LocalScale, {{0, {1, 1, 1}}, {0.2f, {1.4f, 1.4f, 1}}, {0.5f, {1, 1, 1}}})}));
        collector.shadowIcons.emplace_back(&icon);
    }

    auto& basket = kit::MakeSprite("Basket", Pic("3_Pizza/MiniGame/Basket"), {0, -5.2f, 0}, 63, &panel.transform());
    basket.gameObject().AddComponent<Rigidbody>().bodyType = BodyType::Kinematic;
    basket.gameObject().AddComponent<BasketController>();
    auto& zone = GameObject::Create(BasketCollision::kZoneName, basket.gameObject());
    zone.transform().localPosition = {0, 0.35f, 0};
    auto& catchArea = zone.AddComponent<Collider>();
    catchArea.size = {1.7f, 0.5f};
    catchArea.isTrigger = true;
    zone.AddComponent<BasketCollision>();

    panel.SetActive(false);
    station.MiniGamePanal = &panel;
}

/// A popup card in the middle of the screen with a title, a line and one button.
GameObject& Popup(GameObject& canvas, const std::string& name, const std::string& title, const std::string& line,
                  const std::string& buttonName, const std::string& label, const std::function<void()>& onPress) {
    auto& card = kit::MakeImage(canvas, name, Pic("3_Pizza/Popup"), {0, 150}, {860, 760});
    card.gameObject().tag = kit::kPopupTag;
    kit::MakeText(card.gameObject(), "Title", title, {0, 230}, {780, 120}, 72, Color::Hex(0x7A2E12)).bold = true;
    kit::MakeText(card.gameObject(), "Line", line, {0, 40}, {760, 200}, 46, Color::Hex(0x5A3A20));
    kit::MakeButton(card.gameObject(), buttonName, Pic("UI/Station/NextBtn"), {0, -230}, {360, 150}, label,
                    Color::White(), 60).AddListener(onPress);
    card.gameObject().SetActive(false);
    return card.gameObject();
}

}  // namespace

void BuildPizzaScene(Scene&) {
    auto& station = kit::MakeStation<PizzaMaking>("PizzaMaking");
    Ref<PizzaMaking> ref(&station);

    BuildPizza(station);
    BuildTools(station);
    // The sauce goes on under the spoon's bowl, so it is painted only once the spoon is
    // held, and where the player sees the spoon touch the dough.
    auto* sauceCanvas = station.SauceLayer->GetComponent<Masking>();
    sauceCanvas->isFollowObject = true;
    sauceCanvas->objectToFollow = &station.SpoonLayer->gameObject();
    auto& ring = kit::MakeSprite("SauceProgress", Pic("3_Pizza/SauceRing0"), kTrayAt, 39);
    ring.gameObject().SetActive(false);
    station.SauceProgress = &ring;
    BuildOven(station);
    BuildWorldHint(station);
    BuildCatchGame(station);

    auto& canvas = kit::MakeCanvas("StationCanvas");
    auto left = kit::Calls(ref, &PizzaMaking::MoveLeft);
    auto right = kit::Calls(ref, &PizzaMaking::MoveRight);
    struct PanelRow {
        int step, first, count;
        void (PizzaMaking::*press)(int);
        int group;
    };
    for (PanelRow p : {PanelRow{kSauceStep, kFirstSauce, kSauceCount, &PizzaMaking::SaucesBtnPress, kNoIndex},
                       PanelRow{kVegeToppingStep, kFirstTopping, kToppingCount, &PizzaMaking::VegesToppingBtnPress, kVegeButtons},
                       PanelRow{kToppingStep, kFirstTopping, kToppingCount, &PizzaMaking::ToppingBtnPress, kToppingButtons}}) {
        auto press = p.press;
        StepPanel panel = kit::BuildStepPanel(canvas, PizzaSteps()[p.step], p.first, p.count,
                                              [ref, press](int n) { if (ref) (ref.Get()->*press)(n); }, left, right);
        kit::AddToFrame(station.frame, panel);
        // Four variants fill the strip's first page: no second page to slide to.
        panel.left->gameObject().SetActive(false);
        panel.right->gameObject().SetActive(false);
        if (p.group != kNoIndex)
            for (Button* b : panel.buttons) station.frame.buttonGroups[p.group].emplace_back(b);
    }
    auto& next = kit::BuildNextButton(canvas, "NextBtn", kit::Calls(ref, &PizzaMaking::NextBtnPress));
    station.NextBtn = &next.gameObject();
    station.MiniGameInstructionPopup = &Popup(canvas, "MiniGameInstructionPopup", std::string(PizzaSteps()[kMiniGameStep].title) + "!",
                                              "Slide the basket and catch one of every vegetable.", "ReadyBtn", "Ready",
                                              kit::Calls(ref, &PizzaMaking::ReadyBtn));
    station.MiniGameCompletePopup = &Popup(canvas, "MiniGameCompletePopup", "Well done!",
                                           "Every vegetable is in the basket.", "OkBtn", "OK",
                                           kit::Calls(ref, &PizzaMaking::OkBtnPress));
    station.StationTitle = &kit::BuildStationHeader(canvas, station.frame, "Bake your pizza!");
}

}  // namespace sizzle
