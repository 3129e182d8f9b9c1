// The burger station: seven layers stacked on the bottom bun, one variant strip per layer.
#include "game/Scripts/2_BurgerScene/BurgerScene.h"

#include <string>

#include <spdlog/spdlog.h>

#include "engine/anim/Animation.h"
#include "engine/core/Resources.h"
#include "game/Scripts/2_BurgerScene/BurgerSteps.h"
#include "game/Scripts/SceneNames.h"
#include "game/Scripts/Utils/SoundManager.h"

namespace sizzle {

using namespace engine;

// The rows are handed over at construction so that they are in place when Start opens the first
// step.
BurgerScene::BurgerScene() { frame.UseSteps(BurgerSteps()); }

void BurgerScene::Start() {
    frame.StartScene(scenes::BurgerScene);
    if (NextSceneBtn) NextSceneBtn->SetActive(false);
    // NextBtn is a reference to frame.nextButton, so this hides the frame's own button.
    if (NextBtn) NextBtn->SetActive(false);
    frame.OpenStep();
}

void BurgerScene::PressStep(int step, int variant) {
    // A press for a step that is not open stops here, before the frame is told of it and before a
    // sprite changes.
    if (step != frame.step()) {
        spdlog::warn("Burger press for step {} while on step {}; ignored", step, frame.step());
        return;
    }
    const BurgerStep& row = BurgerSteps()[step];
    frame.BeginVariantPress(variant);
    // The variant number is appended to the path, so patty 3 loads "2_Burger/Patties/Patty3". An
    // unset layer is skipped and the press carries on.
    auto load = [variant](const Ref<SpriteRenderer>& layer, const char* path) {
        if (SpriteRenderer* sr = layer.Get()) sr->sprite = Resources::LoadSprite(path + std::to_string(variant));
    };
    load(this->*row.layer, row.step.variantPath);
    // Only the sauce row has a second layer. It takes the same number, so sauce 4 comes with
    // bottle 4.
    if (row.secondLayer) load(this->*row.secondLayer, row.secondPath);
    // Placing comes after the sprites are swapped, so the clip moves the chosen variant and not
    // the previous picture.
    frame.Place(BurgerObj ? BurgerObj->GetComponent<Animation>() : nullptr);
}

// The number each of these handlers passes is its row's index in BurgerSteps; reordering the table
// means changing the numbers here too.
void BurgerScene::BottomBunBtnPress(int BottomBunNum) { PressStep(0, BottomBunNum); }
void BurgerScene::PattyBtnPress(int pattyBunNum) { PressStep(1, pattyBunNum); }
void BurgerScene::VegetableBtnPress(int VegetableBunNum) { PressStep(2, VegetableBunNum); }
void BurgerScene::CheeseBtnPress(int CheeseBunNum) { PressStep(3, CheeseBunNum); }
void BurgerScene::SauceBtnPress(int SauceBunNum) { PressStep(4, SauceBunNum); }
void BurgerScene::BurgerTopBtnPress(int BurgerTopBunNum) { PressStep(5, BurgerTopBunNum); }
void BurgerScene::TopperBtnPress(int TopperBunNum) { PressStep(6, TopperBunNum); }

void BurgerScene::MoveRight() { frame.MoveRight(); }
void BurgerScene::MoveLeft() { frame.MoveLeft(); }

void BurgerScene::NextSelection() {
    frame.NextFeedback();
    // A true result ends the press here; false falls through to handing over the burger.
    if (frame.Advance()) return;
    GameObject* burger = BurgerObj.Get();
    if (!burger) {
        spdlog::error("Burger station has no burger to hand over; staying on the station");
        return;
    }
    SoundManager* sm = SoundManager::instance.Get();
    // The length of the Next sound goes along with the hand-over, or 0 when there is no sound
    // manager.
    frame.HandOver(*burger, scenes::BurgerScene, sm ? SoundManager::Length(sm->NextBtnSound) : 0, "SceneCompleted");
}

}  // namespace sizzle
