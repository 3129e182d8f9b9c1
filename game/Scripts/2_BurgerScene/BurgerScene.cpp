// The burger station: seven layers stacked on the bottom bun, one variant strip per layer.
#include "game/Scripts/2_BurgerScene/BurgerScene.h"

#include <array>
#include <string>

#include <spdlog/spdlog.h>

#include "engine/anim/Animation.h"
#include "engine/core/Resources.h"
#include "game/Scripts/Utils/SoundManager.h"

namespace sizzle {

using namespace engine;

namespace {

using LayerField = Ref<SpriteRenderer> BurgerScene::*;
using ClipField = AudioClipPtr SoundManager::*;

/// One burger step: which layer sprites change, from which resource paths, with which
/// sound and placement clip.
struct BurgerStep {
    LayerField layer;
    const char* path;
    LayerField secondLayer;  // the sauce step also changes the bottle
    const char* secondPath;
    ClipField sound;
    const char* clip;
    bool hapticFirst;  // the topper pulses before its sound
};

const std::array<BurgerStep, BurgerScene::kStepCount>& Steps() {
    static const std::array<BurgerStep, BurgerScene::kStepCount> steps = {{
        {&BurgerScene::BottomBun, "2_Burger/BurgerBottom/BottomBun", nullptr, nullptr, &SoundManager::BunItemsPlaceSound,
         "0_BurgerBottomBunAnim", false},
        {&BurgerScene::Patty, "2_Burger/Patties/Patty", nullptr, nullptr, &SoundManager::BunItemsPlaceSound,
         "1_BurgerPettyAnim", false},
        {&BurgerScene::Vegetable, "2_Burger/burgerVeges/Vegetable", nullptr, nullptr,
         &SoundManager::BunItemsPlaceSound, "2_BurgerVegetableAnim", false},
        {&BurgerScene::Cheese, "2_Burger/Cheese/Cheese", nullptr, nullptr, &SoundManager::BunItemsPlaceSound,
         "3_BurgerCheeseAnim", false},
        {&BurgerScene::Sauce, "2_Burger/Sauce/Sauce", &BurgerScene::SauceBottle, "2_Burger/Sauce/SauceBottle",
         &SoundManager::BurgerKetchupSound, "4_BurgerSouceAnim", false},
        {&BurgerScene::BurgerTopBun, "2_Burger/BurgerTopBun/BurgerTopBun", nullptr, nullptr,
         &SoundManager::BunItemsPlaceSound, "5_BurgerBunTopAnim", false},
        {&BurgerScene::Topper, "2_Burger/Toppers/Topper", nullptr, nullptr, &SoundManager::BurgerDecorationPinSound,
         "6_BurgerTopperAnim", true},
    }};
    return steps;
}

void LoadLayer(const Ref<SpriteRenderer>& layer, const char* path, int variant) {
    if (SpriteRenderer* sr = layer.Get()) sr->sprite = Resources::LoadSprite(path + std::to_string(variant));
}

}  // namespace

void BurgerScene::Start() {
    frame.popupSoundWhenPlaced = true;
    frame.StartScene("2_BurgerScene");
    if (NextSceneBtn) NextSceneBtn->SetActive(false);
    if (NextBtn) NextBtn->SetActive(false);
    frame.ShowPanel(0);
}

void BurgerScene::PressStep(int step, int variant) {
    const BurgerStep& s = Steps()[step];
    SoundManager* sm = SoundManager::instance.Get();
    frame.BeginVariantPress(step, sm ? sm->*s.sound : nullptr, s.hapticFirst);
    LoadLayer(this->*s.layer, s.path, variant);
    if (s.secondLayer) LoadLayer(this->*s.secondLayer, s.secondPath, variant);

    float length = 0;
    if (GameObject* burger = BurgerObj.Get())
        if (auto* anim = burger->GetComponent<Animation>()) {
            anim->Play(s.clip);
            length = anim->ClipLength(s.clip);
        }
    frame.StartPlacementWait(length);
}

void BurgerScene::BottomBunBtnPress(int BottomBunNum) { PressStep(0, BottomBunNum); }
void BurgerScene::PattyBtnPress(int pattyBunNum) { PressStep(1, pattyBunNum); }
void BurgerScene::VegetableBtnPress(int VegetableBunNum) { PressStep(2, VegetableBunNum); }
void BurgerScene::CheeseBtnPress(int CheeseBunNum) { PressStep(3, CheeseBunNum); }
void BurgerScene::SauceBtnPress(int SauceBunNum) { PressStep(4, SauceBunNum); }
void BurgerScene::BurgerTopBtnPress(int BurgerTopBunNum) { PressStep(5, BurgerTopBunNum); }
void BurgerScene::TopperBtnPress(int TopperBunNum) { PressStep(6, TopperBunNum); }

void BurgerScene::MoveRight() { frame.MoveRight(NextBtnCounter); }
void BurgerScene::MoveLeft() { frame.MoveLeft(NextBtnCounter); }

void BurgerScene::NextSelection() {
    if (frame.Next()) return;
    GameObject* burger = BurgerObj.Get();
    if (!burger) {
        spdlog::error("Burger station has no burger to hand over; staying on the station");
        return;
    }
    SoundManager* sm = SoundManager::instance.Get();
    frame.HandOver(*burger, "2_BurgerScene", sm ? SoundManager::Length(sm->NextBtnSound) : 0, "SceneCompleted");
}

}  // namespace sizzle
