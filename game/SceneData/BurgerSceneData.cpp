// The burger station as authored: room, the burger's layers and placement clips, its bite marks, and seven step panels.
#include <string>
#include <vector>

#include "engine/core/Resources.h"
#include "game/SceneData/SceneKit.h"
#include "game/SceneData/Scenes.h"
#include "game/SceneData/StationKit.h"
#include "game/SceneData/StreamerKit.h"
#include "game/Scripts/2_BurgerScene/BurgerScene.h"
#include "game/Scripts/2_BurgerScene/BurgerSteps.h"
#include "game/Scripts/DishCatalogue.h"
#include "game/Scripts/SceneNames.h"

namespace sizzle {

using namespace engine;
using P = AnimTrack::Property;

namespace {

constexpr Vec3 kBurgerAt{0, -2.2f, 0};

/// A layer drops onto the stack from above and squashes as it lands.
AnimationClipPtr DropClip(const BurgerStep& layer) {
    Vec3 at = layer.at;
    return kit::Clip(layer.step.placementClip, 0.7f, false,
                     {kit::Track(P::LocalPosition, {{0, {at.x, at.y + 3.5f, 0}}, {0.35f, at}, {0.45f, {at.x, at.y + 0.15f, 0}}, {0.55f, at}}, layer.layerName),
                      kit::Track(P::LocalScale, {{0, {1, 1, 1}}, {0.35f, {1, 1, 1}}, {0.45f, {1.08f, 0.9f, 1}}, {0.6f, {1, 1, 1}}}, layer.layerName),
                      kit::Track(P::Alpha, {{0, {0, 0, 0}}, {0.12f, {1, 0, 0}}}, layer.layerName)});
}

/// The bottle comes in, tips, squeezes the sauce out wider and wider, and leaves.
AnimationClipPtr SauceClip(const BurgerStep& sauce) {
    return kit::Clip(sauce.step.placementClip, 1.4f, false,
                     {kit::Track(P::Active, {{0, {1, 0, 0}}, {1.35f, {0, 0, 0}}}, "SauceBottle"),
                      kit::Track(P::LocalPosition, {{0, {2.6f, 4.5f, 0}}, {0.3f, {1.2f, 3.1f, 0}}, {1.0f, {-1.0f, 3.1f, 0}}, {1.3f, {-2.6f, 4.5f, 0}}}, "SauceBottle"),
                      kit::Track(P::LocalRotation, {{0, {0, 0, 0}}, {0.3f, {150, 0, 0}}, {1.0f, {150, 0, 0}}, {1.3f, {0, 0, 0}}}, "SauceBottle"),
                      kit::Track(P::LocalScale, {{0, {0.05f, 1, 1}}, {0.3f, {0.05f, 1, 1}}, {1.0f, {1, 1, 1}}}, sauce.layerName),
                      kit::Track(P::Alpha, {{0, {1, 0, 0}}}, sauce.layerName)});
}

/// The topper is pinned in from above with a little wobble.
AnimationClipPtr TopperClip(const BurgerStep& topper) {
    Vec3 at = topper.at;
    return kit::Clip(topper.step.placementClip, 0.8f, false,
                     {kit::Track(P::LocalPosition, {{0, {at.x, at.y + 3, 0}}, {0.35f, {at.x, at.y - 0.2f, 0}}, {0.5f, at}}, topper.layerName),
                      kit::Track(P::LocalRotation, {{0, {0, 0, 0}}, {0.5f, {0, 0, 0}}, {0.6f, {8, 0, 0}}, {0.7f, {-6, 0, 0}}, {0.8f, {0, 0, 0}}}, topper.layerName),
                      kit::Track(P::Alpha, {{0, {0, 0, 0}}, {0.1f, {1, 0, 0}}}, topper.layerName)});
}

/// Bite marks in eating order: the burger is eaten from the top down, left, right,
/// middle, so the last marks take away what is left of the bottom bun.
const std::vector<Vec2> kBites = {
    {-1.3f, 2.4f}, {1.3f, 2.4f},  {0, 2.7f},                                // top bun
    {-1.4f, 1.35f}, {1.4f, 1.35f}, {0, 1.45f},                               // sauce and cheese
    {-1.5f, 0.45f}, {1.5f, 0.45f}, {-0.5f, 0.5f}, {0.55f, 0.45f},            // vegetable and patty
    {-1.35f, -0.55f}, {1.35f, -0.55f}, {0, -0.6f},                           // bottom bun
};
constexpr float kBiteRadius = 1.05f;

}  // namespace

void BuildBurgerScene(Scene&) {
    auto& burgerScene = kit::MakeStation<BurgerScene>("BurgerScene");
    Ref<BurgerScene> station(&burgerScene);

    // The burger: an empty root with the layers as children, so that everything the
    // player stacked travels with it.
    // The name the later scenes know the burger by.
    auto& burger = GameObject::Create(FindDishByStation(scenes::BurgerScene)->objects.front().name);
    burger.transform().localPosition = kBurgerAt;
    burgerScene.BurgerObj = &burger;
    auto& anim = burger.AddComponent<Animation>();
    anim.playAutomatically = false;
    for (const BurgerStep& row : BurgerSteps()) {
        burgerScene.*row.layer = &kit::MakeSprite(row.layerName, nullptr, row.at, row.order, &burger.transform());
        switch (row.look) {
            case BurgerLook::Drop: anim.AddClip(DropClip(row)); break;
            case BurgerLook::Squeeze: anim.AddClip(SauceClip(row)); break;
            case BurgerLook::Pin: anim.AddClip(TopperClip(row)); break;
        }
    }
    auto& bottle = kit::MakeSprite("SauceBottle", nullptr, {2.6f, 4.5f, 0}, 40, &burger.transform());
    bottle.gameObject().SetActive(false);
    burgerScene.SauceBottle = &bottle;
    kit::AddBiteMarks(burger, kBites, kBiteRadius);

    // The step panels, bottom bun to topper.
    auto& canvas = kit::MakeCanvas("StationCanvas");
    for (const BurgerStep& row : BurgerSteps()) {
        auto press = row.press;
        StepPanel panel = kit::BuildStepPanel(
            canvas, row.step, row.step.firstVariant, row.step.variants, [station, press](int n) { if (station) (station.Get()->*press)(n); },
            kit::Calls(station, &BurgerScene::MoveLeft), kit::Calls(station, &BurgerScene::MoveRight));
        kit::AddToFrame(burgerScene.frame, panel);
        for (Button* b : panel.buttons) burgerScene.AllUiButtons.emplace_back(b);
    }
    auto& next = kit::BuildNextButton(canvas, "NextBtn", kit::Calls(station, &BurgerScene::NextSelection));
    burgerScene.NextBtn = &next.gameObject();
    auto& nextScene = kit::MakeButton(canvas, "NextSceneBtn", Resources::LoadSprite("UI/Station/NextBtn"), {360, -400},
                                      {300, 130}, "Done");
    burgerScene.NextSceneBtn = &nextScene.gameObject();
    burgerScene.AllUiButtons.emplace_back(&next);
    kit::BuildStationHeader(canvas, burgerScene.frame, "Build your burger!");
}

}  // namespace sizzle
