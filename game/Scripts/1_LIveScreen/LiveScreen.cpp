// The live screen: the streamer announces the dish of the round and the make button opens its
// station.
#include "game/Scripts/1_LIveScreen/LiveScreen.h"

#include "engine/core/Engine.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/Ads Resources/Scripts/GameAnalytics.h"
#include "game/Ads Resources/Scripts/MobAdsNetwork.h"
#include "game/Scripts/DishCatalogue.h"
#include "game/Scripts/LoadingScene.h"
#include "game/Scripts/Utils/RoomDresser.h"
#include "game/Scripts/Utils/RoomVariants.h"
#include "game/Scripts/Utils/SoundManager.h"

namespace sizzle {

using namespace engine;

// Opens a round: it dresses the room, announces the stored dish and sends the player to its
// station. Start prepares the scene with the make button hidden and starts MakeBtnShow, which
// plays the voice line and later reveals the button with the dish's picture, sized by NativeSize.
// MakeBtn then reads the stored dish again and loads its station after the press sound.
Vec2 NativeSize(const Sprite& sprite) {
    // At 200 pixels per unit k is 0.5, so a 400 x 200 sprite becomes 200 x 100. Zero or less would
    // break the division, so the pixel size is used as it is.
    float k = sprite.pixelsPerUnit > 0 ? kCanvasPixelsPerUnit / sprite.pixelsPerUnit : 1;
    return {sprite.rect.w * k, sprite.rect.h * k};
}

void LiveScreen::Start() {
    if (MobAdsNetwork* ads = MobAdsNetwork::instance.Get()) {
        ads->ShowBanner();
        ads->ShowBannerB2();
    }
    if (GameAnalytics* analytics = GameAnalytics::instance.Get())
        analytics->LevelStarted("1_LiveScene");
    if (Animation* lips = CharacterLips.Get(); lips && !LipsClipNames.empty())
        lips->Play(LipsClipNames[0]);
    // Index 0 keeps the room exactly as the scene set it up.
    SettingsStore& store = Engine::Current().store();
    DressRoom(Background.Get(), Table.Get(), store, {.zeroKeepsScene = true});
    ShowStoredStreamer(store, CharacterBody, DressesBody, BodyHeadObject);
    if (GameObject* make = MakeBtnActive.Get()) make->SetActive(false);
    StartRoutine(MakeBtnShow());
}

Routine LiveScreen::MakeBtnShow() {
    co_await WaitSeconds{kVoiceDelay};
    // Read once, before the second wait, so the picture matches the dish that was announced.
    int food = StoredFood(Engine::Current().store());
    if (SoundManager* sm = SoundManager::instance.Get()) sm->PlayEffect(sm->*Dishes()[food].voice);
    co_await WaitSeconds{kMakeButtonDelay};
    HapticPulse();
    GameObject* make = MakeBtnActive.Get();
    if (!make) co_return;
    // Without a picture for this dish the button keeps the image and size from the scene, and
    // still appears.
    if (auto* image = make->GetComponent<Image>();
        image && food < static_cast<int>(MakeBtnsSprite.size()) && MakeBtnsSprite[food]) {
        image->sprite = MakeBtnsSprite[food];
        if (auto* rect = make->GetComponent<RectTransform>())
            rect->sizeDelta = NativeSize(*image->sprite);
    }
    if (SoundManager* sm = SoundManager::instance.Get()) sm->PlayEffect(sm->BtnPopup);
    make->SetActive(true);
}

void LiveScreen::MakeBtn() {
    SoundManager* sm = SoundManager::instance.Get();
    ClickFeedback(sm ? sm->MakeBtnPressSound : nullptr);
    const Dish& food = StoredDish(Engine::Current().store());
    if (GameAnalytics* analytics = GameAnalytics::instance.Get())
        analytics->LevelSelection(food.stationScene);
    // The scene change waits for the press sound, so the buttons are switched off to keep further
    // presses from starting a second one.
    for (const Ref<Button>& b : AllButtons)
        if (Button* button = b.Get()) button->interactable = false;
    StartRoutine(LoadingScene::GoToAfter(SoundManager::Length(sm ? sm->MakeBtnPressSound : nullptr), food.stationScene));
}

}  // namespace sizzle
