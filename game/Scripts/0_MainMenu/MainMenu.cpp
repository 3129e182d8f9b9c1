// The main menu: first-launch coins, dressing the room and the streamer, and going live.
#include "game/Scripts/0_MainMenu/MainMenu.h"

#include <spdlog/spdlog.h>

#include "engine/anim/Animation.h"
#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "engine/store/SettingsStore.h"
#include "game/Ads Resources/Scripts/GameAnalytics.h"
#include "game/Ads Resources/Scripts/MobAdsNetwork.h"
#include "game/Scripts/LoadingScene.h"
#include "game/Scripts/Utils/RoomDresser.h"
#include "game/Scripts/Utils/RoomVariants.h"
#include "game/Scripts/Utils/SoundManager.h"

namespace sizzle {

using namespace engine;

namespace {

SettingsStore& Store() {
    return Engine::Current().store();
}

void Click() {
    SoundManager* sm = SoundManager::instance.Get();
    ClickFeedback(sm ? sm->NormalBtnSound : nullptr);
}

void SetActive(const Ref<GameObject>& object, bool active) {
    if (GameObject* o = object.Get()) o->SetActive(active);
}

void SetInteractable(const std::vector<Ref<Button>>& buttons, bool on) {
    for (const Ref<Button>& b : buttons)
        if (Button* button = b.Get()) button->interactable = on;
}

}  // namespace

std::string MainMenu::CoinsLabel(int coins) {
    std::string label = "$";
    label += std::to_string(coins);
    return label;
}

PanelTabs MainMenu::DecorationTabs() const {
    return {DecorationHeaderBtns, DecorationHeaderActiveBtn, DecorationHeaderUnActiveBtn,
            DecorationType, DecorationUIScrolbar};
}

PanelTabs MainMenu::DressupTabs() const {
    return {DressupHeaderBtns, DressupDecorationHeaderActiveBtn, DressupDecorationHeaderUnActiveBtn,
            DressupDecorationType, DressupDecorationUIScrolbar};
}

void MainMenu::Start() {
    // The desktop and headless builds have no screen sleep or multi-touch switch to turn.
    SetActive(LuckyWheel, false);
    SetActive(PrivacyBox, false);

    SettingsStore& store = Store();
    if (store.GetInt("GameFirstTimePlay") == 0) {
        store.SetInt("PlayerCoins", kStartCoins);
        if (Text* coins = CoinsText.Get()) coins->text = CoinsLabel(kStartCoins);
        store.SetInt("GameFirstTimePlay", 1);
    }

    if (MobAdsNetwork* ads = MobAdsNetwork::instance.Get()) {
        ads->ShowBanner();
        ads->ShowBannerB2();
    }
    if (GameAnalytics* analytics = GameAnalytics::instance.Get())
        analytics->LevelStarted("0_MainMenu");

    DressRoom(Background.Get(), Table.Get(), store);

    ShowStoredStreamer(store, CharacterBody, DressesBody, BodyHeadObject);
}

// ---------------------------------------------------------------- panels

void MainMenu::SpinWheelPanalShow() {
    Click();
    SetActive(LuckyWheel, true);
}
void MainMenu::SpinWheelPanalHide() {
    Click();
    SetActive(LuckyWheel, false);
}
void MainMenu::DailyRewardBtn() {
    Click();
    SetActive(DailyRewardPanal, true);
}
void MainMenu::DailyRewardBtnClose() {
    Click();
    SetActive(DailyRewardPanal, false);
}

void MainMenu::DecorationsPanalBtn() {
    Click();
    PanelTabs tabs = DecorationTabs();
    for (size_t j = 0; j < tabs.Count(); ++j) {
        tabs.Set(j, j == 0);
        tabs.ResetScroll(j);
    }
    SetActive(DecorationsPanal, true);
}

void MainMenu::DecorationsPanalCloseBtn() {
    Click();
    PanelTabs tabs = DecorationTabs();
    for (size_t j = 0; j < tabs.Count(); ++j) tabs.ResetScroll(j);
    SetActive(DecorationsPanal, false);
}

void MainMenu::HeaderSelectionBtn(int num) {
    Click();
    PanelTabs tabs = DecorationTabs();
    if (tabs.ShowOnly(num)) tabs.ResetScroll(static_cast<size_t>(num));
}

void MainMenu::DressupPanalBtn() {
    Click();
    PanelTabs tabs = DressupTabs();
    tabs.ShowOnly(0);
    // The page's list is laid out when it shows; its scroll bar is reset after that.
    StartRoutine(ResetScrollbarNextFrame());
    SetActive(DressupDecorationsPanal, true);
}

void MainMenu::DressupPanalCloseBtn() {
    Click();
    SetActive(DressupDecorationsPanal, false);
}

void MainMenu::HeaderDressupSelectionBtn(int num) {
    Click();
    PanelTabs tabs = DressupTabs();
    tabs.ResetScrollExcept(num);
    if (tabs.ShowOnly(num)) StartRoutine(ResetScrollbarNextFrame(num));
}

Routine MainMenu::ResetScrollbarNextFrame() {
    co_await NextFrame{};
    DressupTabs().ResetScroll(0);
}

Routine MainMenu::ResetScrollbarNextFrame(int index) {
    co_await NextFrame{};
    if (index >= 0) DressupTabs().ResetScroll(static_cast<size_t>(index));
}

// ---------------------------------------------------------------- choices

void MainMenu::BgDecoBtns(int BgNum) {
    Click();
    Store().SetInt("BgSprite", BgNum);
    float clipLength = 0;
    if (SpriteRenderer* overlay = BgAnim.Get()) {
        overlay->gameObject().SetActive(true);
        if (auto* anim = overlay->gameObject().GetComponent<Animation>();
            anim && !anim->clips.empty()) {
            clipLength = anim->clips.front()->length;
            anim->Play(anim->clips.front()->name);
        }
        overlay->sprite = Resources::LoadSprite(BackgroundSpritePath(BgNum));
    }
    SetInteractable(BgButtons, false);
    StartRoutine(BgDisable(clipLength, BgNum));
}

Routine MainMenu::BgDisable(float delay, int BgNum) {
    co_await WaitSeconds{delay};
    if (SpriteRenderer* background = Background.Get())
        background->sprite = Resources::LoadSprite(BackgroundSpritePath(BgNum));
    if (SpriteRenderer* overlay = BgAnim.Get()) overlay->gameObject().SetActive(false);
    SetInteractable(BgButtons, true);
}

void MainMenu::TableDecoBtns(int TableNum) {
    Click();
    Store().SetInt("TableSprite", TableNum);
    if (SpriteRenderer* table = Table.Get()) PlaceTable(*table, TableNum);
}

void MainMenu::BodyColorsBtn(int BodyNum) {
    Click();
    Store().SetInt("CharacterBodyColor", BodyNum);
    ShowBodyVariant(CharacterBody, BodyNum);
}

void MainMenu::DressColorsBtn(int DressNum) {
    Click();
    Store().SetInt("CharacterDress", DressNum);
    ShowWornVariant(DressesBody, DressNum);
}

void MainMenu::HeadHatsBtn(int HatNum) {
    Click();
    Store().SetInt("CharacterHead", HatNum);
    ShowWornVariant(BodyHeadObject, HatNum);
}

// ---------------------------------------------------------------- leaving

void MainMenu::RateusBtn() {
    if (SoundManager* sm = SoundManager::instance.Get()) sm->PlayEffect(sm->NormalBtnSound);
    if (MobAdsNetwork* ads = MobAdsNetwork::instance.Get()) ads->RateUs();
}

void MainMenu::StartLiveBtn() {
    SoundManager* sm = SoundManager::instance.Get();
    if (sm) sm->PlayEffect(sm->NormalBtnSound);
    spdlog::info("Live Scene Start.");
    HapticPulse();
    SetInteractable(AllUiButtons, false);
    if (GameAnalytics* analytics = GameAnalytics::instance.Get()) analytics->PlayBtnPress();
    LoadingScene::PreviousSceneName = "MainMenu";
    LoadingScene::SceneName = "1_LiveScreen";
    StartRoutine(DelayLoadScene(SoundManager::Length(sm ? sm->NormalBtnSound : nullptr)));
}

Routine MainMenu::DelayLoadScene(float timeDelay) {
    co_await WaitSeconds{timeDelay};
    Engine::Current().LoadScene("LoadingScene");
}

}  // namespace sizzle
