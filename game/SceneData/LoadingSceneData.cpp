// The loading screen: a backdrop, a title and the filling bar whose clip sets how long it stays.
#include "engine/core/Resources.h"
#include "game/SceneData/SceneKit.h"
#include "game/SceneData/Scenes.h"
#include "game/Scripts/LoadingScene.h"

namespace sizzle {

using namespace engine;

/// How long the loading screen stays: longer than the 2.5 s before the interstitial request.
constexpr float kFillingClipLength = 3.0f;

void BuildLoadingScene(Scene&) {
    kit::MakeCamera(9.6f, Color::Hex(0x2B1B3D));
    auto& canvas = kit::MakeCanvas("LoadingCanvas");
    kit::MakeImage(canvas, "Backdrop", Resources::LoadSprite("UI/LoadingBackdrop"), {0, 0}, {1080, 1920});
    // The medium-rectangle banner takes the middle of the screen and banner B1 the top
    // strip; the title and the bar sit in the free band below the rectangle.
    kit::MakeText(canvas, "Title", "Loading...", {0, -390}, {1000, 160}, 84).bold = true;
    kit::MakeImage(canvas, "BarFrame", nullptr, {0, -560}, {820, 90}, Color::Hex(0x1A1026));
    auto& bar = kit::MakeImage(canvas, "FillingBar", nullptr, {0, -560}, {800, 70}, Color::Hex(0xFF8A3D));
    bar.type = Image::Type::Filled;
    bar.fillAmount = 0;
    auto& anim = bar.gameObject().AddComponent<Animation>();
    anim.AddClip(kit::Clip("FillingBar", kFillingClipLength, false,
                           {kit::Track(AnimTrack::Property::FillAmount, {{0, {0, 0, 0}}, {kFillingClipLength, {1, 0, 0}}})}));
    anim.defaultClip = "FillingBar";
    anim.playAutomatically = false;

    auto& loading = GameObject::Create("LoadingScene").AddComponent<LoadingScene>();
    loading.fillingBar = &bar.gameObject();
}

}  // namespace sizzle
