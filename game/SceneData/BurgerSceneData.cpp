// The burger station as authored: room, the burger's layers and placement clips, its bite marks, and seven step panels.
#include <string>
#include <vector>

#include "engine/core/Resources.h"
#include "game/SceneData/SceneKit.h"
#include "game/SceneData/Scenes.h"
#include "game/SceneData/StationKit.h"
#include "game/SceneData/StreamerKit.h"
#include "game/Scripts/2_BurgerScene/BurgerScene.h"
#include "game/Scripts/Eating/BiteMark.h"
#include "game/Scripts/Eating/BitesHandler.h"

namespace sizzle {

using namespace engine;
using P = AnimTrack::Property;

namespace {

/// Variants per step, numbered 1..kVariants: two strip pages of four buttons.
constexpr int kVariants = 6;
constexpr Vec3 kBurgerAt{0, -2.2f, 0};

struct Layer {
    const char* name;
    Vec3 at;
    int order;
};
// Bottom to top; sizes come from the art (100 pixels per unit).
constexpr Layer kLayers[] = {
    {"BottomBun", {0, -0.55f, 0}, 31}, {"Patty", {0, 0.3f, 0}, 32},  {"Vegetable", {0, 0.75f, 0}, 33},
    {"Cheese", {0, 0.95f, 0}, 34},     {"Sauce", {0, 1.2f, 0}, 35},  {"BurgerTopBun", {0, 1.95f, 0}, 36},
    {"Topper", {0, 2.9f, 0}, 37},
};

/// A layer drops onto the stack from above and squashes as it lands.
AnimationClipPtr DropClip(const std::string& clip, const Layer& layer) {
    Vec3 at = layer.at;
    return kit::Clip(clip, 0.7f, false,
                     {kit::Track(P::LocalPosition, {{0, {at.x, at.y + 3.5f, 0}}, {0.35f, at}, {0.45f, {at.x, at.y + 0.15f, 0}}, {0.55f, at}}, layer.name),
                      kit::Track(P::LocalScale, {{0, {1, 1, 1}}, {0.35f, {1, 1, 1}}, {0.45f, {1.08f, 0.9f, 1}}, {0.6f, {1, 1, 1}}}, layer.name),
                      kit::Track(P::Alpha, {{0, {0, 0, 0}}, {0.12f, {1, 0, 0}}}, layer.name)});
}

/// The bottle comes in, tips, squeezes the sauce out wider and wider, and leaves.
AnimationClipPtr SauceClip(const Layer& sauce) {
    return kit::Clip("4_BurgerSouceAnim", 1.4f, false,
                     {kit::Track(P::Active, {{0, {1, 0, 0}}, {1.35f, {0, 0, 0}}}, "SauceBottle"),
                      kit::Track(P::LocalPosition, {{0, {2.6f, 4.5f, 0}}, {0.3f, {1.2f, 3.1f, 0}}, {1.0f, {-1.0f, 3.1f, 0}}, {1.3f, {-2.6f, 4.5f, 0}}}, "SauceBottle"),
                      kit::Track(P::LocalRotation, {{0, {0, 0, 0}}, {0.3f, {150, 0, 0}}, {1.0f, {150, 0, 0}}, {1.3f, {0, 0, 0}}}, "SauceBottle"),
                      kit::Track(P::LocalScale, {{0, {0.05f, 1, 1}}, {0.3f, {0.05f, 1, 1}}, {1.0f, {1, 1, 1}}}, sauce.name),
                      kit::Track(P::Alpha, {{0, {1, 0, 0}}}, sauce.name)});
}

/// The topper is pinned in from above with a little wobble.
AnimationClipPtr TopperClip(const Layer& topper) {
    Vec3 at = topper.at;
    return kit::Clip("6_BurgerTopperAnim", 0.8f, false,
                     {kit::Track(P::LocalPosition, {{0, {at.x, at.y + 3, 0}}, {0.35f, {at.x, at.y - 0.2f, 0}}, {0.5f, at}}, topper.name),
                      kit::Track(P::LocalRotation, {{0, {0, 0, 0}}, {0.5f, {0, 0, 0}}, {0.6f, {8, 0, 0}}, {0.7f, {-6, 0, 0}}, {0.8f, {0, 0, 0}}}, topper.name),
                      kit::Track(P::Alpha, {{0, {0, 0, 0}}, {0.1f, {1, 0, 0}}}, topper.name)});
}

/// Bite marks in eating order: the burger is eaten from the top down, left, right,
/// middle, so the last marks take away what is left of the bottom bun.
constexpr Vec2 kBites[] = {
    {-1.3f, 2.4f}, {1.3f, 2.4f},  {0, 2.7f},                                // top bun
    {-1.4f, 1.35f}, {1.4f, 1.35f}, {0, 1.45f},                               // sauce and cheese
    {-1.5f, 0.45f}, {1.5f, 0.45f}, {-0.5f, 0.5f}, {0.55f, 0.45f},            // vegetable and patty
    {-1.35f, -0.55f}, {1.35f, -0.55f}, {0, -0.6f},                           // bottom bun
};
constexpr float kBiteRadius = 1.05f;

void BuildBiteMarks(GameObject& burger) {
    auto& bites = burger.AddComponent<BitesHandler>();
    for (size_t i = 0; i < std::size(kBites); ++i) {
        auto& mark = GameObject::Create("BiteMark" + std::to_string(i), burger);
        mark.transform().localPosition = {kBites[i].x, kBites[i].y, 0};
        mark.AddComponent<BiteMark>().radius = kBiteRadius;
        mark.SetActive(false);
        bites.BitesObjects.emplace_back(&mark);
    }
}

std::vector<SpritePtr> Icons(const std::string& path) {
    std::vector<SpritePtr> icons;
    for (int n = 1; n <= kVariants; ++n) icons.push_back(Resources::LoadSprite(path + std::to_string(n)));
    return icons;
}

}  // namespace

void BuildBurgerScene(Scene&) {
    kit::MakeCamera();
    kit::MakeSceneSounds();
    Room room = BuildRoom();

    auto& controllerObject = GameObject::Create("BurgerScene");
    auto& burgerScene = controllerObject.AddComponent<BurgerScene>();
    Ref<BurgerScene> station(&burgerScene);
    burgerScene.Background = room.background;
    burgerScene.Table = room.table;

    // The burger: an empty root with the layers as children, so that everything the
    // player stacked travels with it.
    auto& burger = GameObject::Create("BurgerBottomBun");
    burger.transform().localPosition = kBurgerAt;
    burgerScene.BurgerObj = &burger;
    std::vector<SpriteRenderer*> layers;
    for (const Layer& l : kLayers) layers.push_back(&kit::MakeSprite(l.name, nullptr, l.at, l.order, &burger.transform()));
    burgerScene.BottomBun = layers[0];
    burgerScene.Patty = layers[1];
    burgerScene.Vegetable = layers[2];
    burgerScene.Cheese = layers[3];
    burgerScene.Sauce = layers[4];
    burgerScene.BurgerTopBun = layers[5];
    burgerScene.Topper = layers[6];
    auto& bottle = kit::MakeSprite("SauceBottle", nullptr, {2.6f, 4.5f, 0}, 40, &burger.transform());
    bottle.gameObject().SetActive(false);
    burgerScene.SauceBottle = &bottle;

    auto& anim = burger.AddComponent<Animation>();
    anim.playAutomatically = false;
    const char* dropClips[] = {"0_BurgerBottomBunAnim", "1_BurgerPettyAnim", "2_BurgerVegetableAnim",
                               "3_BurgerCheeseAnim", nullptr, "5_BurgerBunTopAnim", nullptr};
    for (size_t i = 0; i < std::size(kLayers); ++i)
        if (dropClips[i]) anim.AddClip(DropClip(dropClips[i], kLayers[i]));
    anim.AddClip(SauceClip(kLayers[4]));
    anim.AddClip(TopperClip(kLayers[6]));
    BuildBiteMarks(burger);

    // The step panels, bottom bun to topper.
    auto& canvas = kit::MakeCanvas("StationCanvas");
    using Press = void (BurgerScene::*)(int);
    struct StepData {
        const char* name;
        const char* iconPath;
        Press press;
    };
    const StepData steps[] = {
        {"BottomBunPanal", "2_Burger/BurgerBottom/BottomBun", &BurgerScene::BottomBunBtnPress},
        {"PattyPanal", "2_Burger/Patties/Patty", &BurgerScene::PattyBtnPress},
        {"VegetablePanal", "2_Burger/burgerVeges/Vegetable", &BurgerScene::VegetableBtnPress},
        {"CheesePanal", "2_Burger/Cheese/Cheese", &BurgerScene::CheeseBtnPress},
        {"SaucePanal", "2_Burger/Sauce/SauceBottle", &BurgerScene::SauceBtnPress},
        {"BurgerTopPanal", "2_Burger/BurgerTopBun/BurgerTopBun", &BurgerScene::BurgerTopBtnPress},
        {"TopperPanal", "2_Burger/Toppers/Topper", &BurgerScene::TopperBtnPress},
    };
    for (const StepData& s : steps) {
        Press press = s.press;
        StepPanel panel = kit::BuildStepPanel(
            canvas, s.name, Icons(s.iconPath), 1, [station, press](int n) { if (station) (station.Get()->*press)(n); },
            [station] { if (station) station->MoveLeft(); }, [station] { if (station) station->MoveRight(); });
        kit::AddToFrame(burgerScene.frame, panel);
        for (Button* b : panel.buttons) burgerScene.AllUiButtons.emplace_back(b);
    }
    auto& next = kit::BuildNextButton(canvas, "NextBtn", [station] { if (station) station->NextSelection(); });
    burgerScene.NextBtn = &next.gameObject();
    auto& nextScene = kit::MakeButton(canvas, "NextSceneBtn", Resources::LoadSprite("UI/Station/NextBtn"), {360, -400},
                                      {300, 130}, "Done");
    burgerScene.NextSceneBtn = &nextScene.gameObject();
    burgerScene.AllUiButtons.emplace_back(&next);
    kit::MakeText(canvas, "Title", "Build your burger!", {0, 820}, {1000, 120}, 64).bold = true;
}

}  // namespace sizzle
