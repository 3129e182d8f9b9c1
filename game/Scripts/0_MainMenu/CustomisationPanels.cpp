// The customisation panels the main menu and the live screen share: room and streamer choices, wheel and reward panels.
#include "game/Scripts/0_MainMenu/CustomisationPanels.h"

#include "engine/anim/Animation.h"
#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "engine/store/SettingsStore.h"
#include "game/Scripts/StoredKeys.h"
#include "game/Scripts/Utils/RoomVariants.h"
#include "game/Scripts/Utils/SoundManager.h"

namespace sizzle {

using namespace engine;

namespace {

SettingsStore& Store() {
    return Engine::Current().store();
}

// A reference that scene data left unset, or whose object is gone, yields null and is skipped, so
// a scene may lack any of these panels.
void SetActive(const Ref<GameObject>& object, bool active) {
    if (GameObject* o = object.Get()) o->SetActive(active);
}

void SetInteractable(const std::vector<Ref<Button>>& buttons, bool on) {
    for (const Ref<Button>& b : buttons)
        if (Button* button = b.Get()) button->interactable = on;
}

}  // namespace

void CustomisationPanels::Click() const {
    if (!clickFeedback) return;
    // With no sound manager the feedback is still requested, just with a null sound.
    SoundManager* sm = SoundManager::instance.Get();
    ClickFeedback(sm ? sm->NormalBtnSound : nullptr);
}

PanelTabs CustomisationPanels::DecorationTabs() const {
    return {DecorationHeaderBtns, DecorationHeaderActiveBtn, DecorationHeaderUnActiveBtn,
            DecorationType, DecorationUIScrolbar};
}

PanelTabs CustomisationPanels::DressupTabs() const {
    return {DressupHeaderBtns, DressupDecorationHeaderActiveBtn, DressupDecorationHeaderUnActiveBtn,
            DressupDecorationType, DressupDecorationUIScrolbar};
}

void CustomisationPanels::Start() {
    SetActive(LuckyWheel, false);
    SettingsStore& store = Store();
    DressRoom(Background.Get(), Table.Get(), store, roomAtStart);
    ShowStoredStreamer(store, CharacterBody, DressesBody, BodyHeadObject);
}

// ---------------------------------------------------------------- panels

void CustomisationPanels::SpinWheelPanalShow() {
    Click();
    SetActive(LuckyWheel, true);
}
void CustomisationPanels::SpinWheelPanalHide() {
    Click();
    SetActive(LuckyWheel, false);
}
void CustomisationPanels::DailyRewardBtn() {
    Click();
    SetActive(DailyRewardPanal, true);
}
void CustomisationPanels::DailyRewardBtnClose() {
    Click();
    SetActive(DailyRewardPanal, false);
}

void CustomisationPanels::DecorationsPanalBtn() {
    Click();
    PanelTabs tabs = DecorationTabs();
    for (size_t j = 0; j < tabs.Count(); ++j) {
        // True for j = 0 alone, so page 0 is the one shown, whichever tab was open when the panel
        // last closed.
        tabs.Set(j, j == 0);
        tabs.ResetScroll(j);
    }
    SetActive(DecorationsPanal, true);
}

void CustomisationPanels::DecorationsPanalCloseBtn() {
    Click();
    PanelTabs tabs = DecorationTabs();
    for (size_t j = 0; j < tabs.Count(); ++j) tabs.ResetScroll(j);
    SetActive(DecorationsPanal, false);
}

void CustomisationPanels::HeaderSelectionBtn(int num) {
    Click();
    PanelTabs tabs = DecorationTabs();
    // The cast is reached only once ShowOnly has accepted num; a refused tab leaves the scroll
    // bars alone.
    if (tabs.ShowOnly(num)) tabs.ResetScroll(static_cast<size_t>(num));
}

void CustomisationPanels::DressupPanalBtn() {
    Click();
    PanelTabs tabs = DressupTabs();
    tabs.ShowOnly(0);
    // The page's list is laid out when it shows; its scroll bar is reset after that.
    owner_.StartRoutine(ResetScrollbarNextFrame());
    SetActive(DressupDecorationsPanal, true);
}

void CustomisationPanels::DressupPanalCloseBtn() {
    Click();
    SetActive(DressupDecorationsPanal, false);
}

void CustomisationPanels::HeaderDressupSelectionBtn(int num) {
    Click();
    PanelTabs tabs = DressupTabs();
    // The other pages are scrolled back at once, while the chosen one waits a frame for its layout
    // in the routine started below.
    tabs.ResetScrollExcept(num);
    if (tabs.ShowOnly(num)) owner_.StartRoutine(ResetScrollbarNextFrame(num));
}

Routine CustomisationPanels::ResetScrollbarNextFrame() {
    co_await NextFrame{};
    DressupTabs().ResetScroll(0);
}

Routine CustomisationPanels::ResetScrollbarNextFrame(int index) {
    co_await NextFrame{};
    // Checked before the cast because a negative index would wrap to a huge size_t.
    if (index >= 0) DressupTabs().ResetScroll(static_cast<size_t>(index));
}

// ---------------------------------------------------------------- choices

void CustomisationPanels::BgDecoBtns(int BgNum) {
    Click();
    // Stored before any animation starts, so the choice is kept even if the scene ends before
    // BgDisable swaps the sprite.
    Store().SetInt(keys::BgSprite, BgNum);
    SpriteRenderer* overlay = BgAnim.Get();
    if (!overlay) {
        if (SpriteRenderer* background = Background.Get())
            background->sprite = Resources::LoadSprite(BackgroundSpritePath(BgNum));
        return;
    }
    // Stays 0 when the overlay has no Animation or no clips; BgDisable then waits zero seconds and
    // finishes the change without a reveal.
    float clipLength = 0;
    overlay->gameObject().SetActive(true);
    if (auto* anim = overlay->gameObject().GetComponent<Animation>(); anim && !anim->clips.empty()) {
        clipLength = anim->clips.front()->length;
        anim->Play(anim->clips.front()->name);
    }
    // From here the overlay carries the new picture while Background keeps the old one beneath it,
    // until BgDisable runs.
    overlay->sprite = Resources::LoadSprite(BackgroundSpritePath(BgNum));
    // Locked so that two changes can't overlap. With a 1 s clip and a second press at 0.6 s, the
    // first routine would hide the overlay at 1 s, 0.4 s into the second reveal.
    SetInteractable(BgButtons, false);
    owner_.StartRoutine(BgDisable(clipLength, BgNum));
}

// Both arguments are taken by value, so they stay valid in the coroutine after BgDecoBtns has
// returned.
Routine CustomisationPanels::BgDisable(float delay, int BgNum) {
    co_await WaitSeconds{delay};
    if (SpriteRenderer* background = Background.Get())
        background->sprite = Resources::LoadSprite(BackgroundSpritePath(BgNum));
    // Hidden only after Background has the new sprite, with no wait between the two steps, so the
    // old background doesn't flash up.
    if (SpriteRenderer* overlay = BgAnim.Get()) overlay->gameObject().SetActive(false);
    // Releases the lock set in BgDecoBtns, once the overlay is free for another change.
    SetInteractable(BgButtons, true);
}

void CustomisationPanels::TableDecoBtns(int TableNum) {
    Click();
    Store().SetInt(keys::TableSprite, TableNum);
    SpriteRenderer* table = Table.Get();
    if (!table) return;
    // Only the sprite changes here. Going from table 2 to table 0 with tableZeroMovesTable false
    // leaves table 0 drawn at table 2's height; other indices, and 0 when the flag is true, go
    // through PlaceTable.
    if (TableNum == 0 && !tableZeroMovesTable)
        table->sprite = Resources::LoadSprite(TableSpritePath(TableNum));
    else
        PlaceTable(*table, TableNum);
}

void CustomisationPanels::BodyColorsBtn(int BodyNum) {
    Click();
    Store().SetInt(keys::CharacterBodyColor, BodyNum);
    ShowBodyVariant(CharacterBody, BodyNum);
}

void CustomisationPanels::DressColorsBtn(int DressNum) {
    Click();
    Store().SetInt(keys::CharacterDress, DressNum);
    // Dresses and head items use ShowWornVariant rather than ShowBodyVariant because their entry 0
    // means "none", whereas body colour 0 is a real object.
    ShowWornVariant(DressesBody, DressNum);
}

void CustomisationPanels::HeadHatsBtn(int HatNum) {
    Click();
    Store().SetInt(keys::CharacterHead, HatNum);
    ShowWornVariant(BodyHeadObject, HatNum);
}

}  // namespace sizzle
