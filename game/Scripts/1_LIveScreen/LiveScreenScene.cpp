// The live screen's customisation panels: the main menu's room and streamer choices, without
// clicks.
#include "game/Scripts/1_LIveScreen/LiveScreenScene.h"

#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "engine/store/SettingsStore.h"
#include "game/Scripts/Utils/RoomDresser.h"
#include "game/Scripts/Utils/RoomVariants.h"

namespace sizzle {

using namespace engine;

namespace {

SettingsStore& Store() {
    return Engine::Current().store();
}

void SetActive(const Ref<GameObject>& object, bool active) {
    if (GameObject* o = object.Get()) o->SetActive(active);
}

}  // namespace

PanelTabs LiveScreenScene::DecorationTabs() const {
    return {DecorationHeaderBtns, DecorationHeaderActiveBtn, DecorationHeaderUnActiveBtn,
            DecorationType, DecorationUIScrolbar};
}

PanelTabs LiveScreenScene::DressupTabs() const {
    return {DressupHeaderBtns, DressupDecorationHeaderActiveBtn, DressupDecorationHeaderUnActiveBtn,
            DressupDecorationType, DressupDecorationUIScrolbar};
}

void LiveScreenScene::Start() {
    SetActive(LuckyWheel, false);
    SettingsStore& store = Store();
    DressRoom(Background.Get(), Table.Get(), store, {.zeroKeepsScene = true});
    ShowStoredStreamer(store, CharacterBody, DressesBody, BodyHeadObject);
}

void LiveScreenScene::SpinWheelPanalShow() {
    SetActive(LuckyWheel, true);
}
void LiveScreenScene::SpinWheelPanalHide() {
    SetActive(LuckyWheel, false);
}
void LiveScreenScene::DailyRewardBtn() {
    SetActive(DailyRewardPanal, true);
}
void LiveScreenScene::DailyRewardBtnClose() {
    SetActive(DailyRewardPanal, false);
}

void LiveScreenScene::DecorationsPanalBtn() {
    PanelTabs tabs = DecorationTabs();
    for (size_t j = 0; j < tabs.Count(); ++j) {
        tabs.Set(j, j == 0);
        tabs.ResetScroll(j);
    }
    SetActive(DecorationsPanal, true);
}

void LiveScreenScene::DecorationsPanalCloseBtn() {
    PanelTabs tabs = DecorationTabs();
    for (size_t j = 0; j < tabs.Count(); ++j) tabs.ResetScroll(j);
    SetActive(DecorationsPanal, false);
}

void LiveScreenScene::HeaderSelectionBtn(int num) {
    PanelTabs tabs = DecorationTabs();
    if (tabs.ShowOnly(num)) tabs.ResetScroll(static_cast<size_t>(num));
}

void LiveScreenScene::DressupPanalBtn() {
    PanelTabs tabs = DressupTabs();
    tabs.ShowOnly(0);
    StartRoutine(ResetScrollbarNextFrame());
    SetActive(DressupDecorationsPanal, true);
}

void LiveScreenScene::DressupPanalCloseBtn() {
    SetActive(DressupDecorationsPanal, false);
}

void LiveScreenScene::HeaderDressupSelectionBtn(int num) {
    PanelTabs tabs = DressupTabs();
    tabs.ResetScrollExcept(num);
    if (tabs.ShowOnly(num)) StartRoutine(ResetScrollbarNextFrame(num));
}

Routine LiveScreenScene::ResetScrollbarNextFrame() {
    co_await NextFrame{};
    DressupTabs().ResetScroll(0);
}

Routine LiveScreenScene::ResetScrollbarNextFrame(int index) {
    co_await NextFrame{};
    if (index >= 0) DressupTabs().ResetScroll(static_cast<size_t>(index));
}

void LiveScreenScene::BgDecoBtns(int BgNum) {
    Store().SetInt("BgSprite", BgNum);
    if (SpriteRenderer* background = Background.Get())
        background->sprite = Resources::LoadSprite(BackgroundSpritePath(BgNum));
}

void LiveScreenScene::TableDecoBtns(int TableNum) {
    Store().SetInt("TableSprite", TableNum);
    if (SpriteRenderer* t = Table.Get()) {
        if (TableNum != 0)
            t->transform().SetPosition({0, TableHeight(TableNum, t->transform().position().y), 0});
        t->sprite = Resources::LoadSprite(TableSpritePath(TableNum));
    }
}

void LiveScreenScene::BodyColorsBtn(int BodyNum) {
    Store().SetInt("CharacterBodyColor", BodyNum);
    ShowBodyVariant(CharacterBody, BodyNum);
}

void LiveScreenScene::DressColorsBtn(int DressNum) {
    Store().SetInt("CharacterDress", DressNum);
    ShowWornVariant(DressesBody, DressNum);
}

void LiveScreenScene::HeadHatsBtn(int HatNum) {
    Store().SetInt("CharacterHead", HatNum);
    ShowWornVariant(BodyHeadObject, HatNum);
}

}  // namespace sizzle
