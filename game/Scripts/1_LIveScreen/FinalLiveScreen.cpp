// The final live screen: the streamer eats the carried dish, the reward is paid, and Next starts the next round.
#include "game/Scripts/1_LIveScreen/FinalLiveScreen.h"

#include <spdlog/spdlog.h>

#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/store/SettingsStore.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "game/Ads Resources/Scripts/GameAnalytics.h"
#include "game/Ads Resources/Scripts/MobAdsNetwork.h"
#include "game/Scripts/Eating/BitesHandler.h"
#include "game/Scripts/Eating/EatingFoodDrag.h"
#include "game/Scripts/FoodSaver.h"
#include "game/Scripts/LoadingScene.h"
#include "game/Scripts/SceneNames.h"
#include "game/Scripts/StationFrame/StationFrame.h"
#include "game/Scripts/StoredKeys.h"
#include "game/Scripts/Utils/CoinBalance.h"
#include "game/Scripts/Utils/GameManager.h"
#include "game/Scripts/Utils/RoomDresser.h"
#include "game/Scripts/Utils/RoomVariants.h"
#include "game/Scripts/Utils/SoundManager.h"

namespace sizzle {

using namespace engine;

namespace {

// Runs one visit to the eating scene. Start takes the carried dish, finds its catalogue row,
// places it and makes its held part draggable, while RewardRoutine pays the coins on its own
// timer, even when no dish was found. OkBtnPress lifts the block that the popup puts on
// GameManager's ForUI flag and starts the coin count. NextBtnPress stores the next dish and
// leaves, but the scene change waits for rewardPaid_. Mouth clips are played by index through
// PlayLips, which ignores an index without a clip.
Collider& TouchArea(GameObject& o) {
    if (auto* c = o.GetComponent<Collider>()) return *c;
    return o.AddComponent<Collider>();
}

}  // namespace

// The order matters: the row in dish_ must be found before the reward is settled and before
// MakeEdible, which reads dish_.dish without a null check. A missing or unknown dish skips the
// placing and eating setup, but the room, the banners and the reward still run.
void FinalLiveScreen::Start() {
    startTime_ = Time::time();
    SoundManager* sm = SoundManager::instance.Get();
    if (sm) sm->BgLoop(sm->FinalLiveSceneSound);
    if (NextBtn) NextBtn->SetActive(false);
    ObjectInDragableState = false;
    if (JuiceColliderObj) JuiceColliderObj->SetActive(false);
    if (MobAdsNetwork* ads = MobAdsNetwork::instance.Get()) {
        ads->ShowBanner();
        ads->ShowBannerB2();
    }
    if (coinsText) coinsText->text = "$" + std::to_string(Engine::Current().store().GetInt(keys::PlayerCoins));
    DressRoomAndStreamer();

    // A dish assigned in the scene wins; otherwise the object that carries FoodSaver is itself the
    // dish.
    if (!FinalReadyItem)
        if (FoodSaver* carrier = FoodSaver::instance.Get()) FinalReadyItem = &carrier->gameObject();
    GameObject* dish = FinalReadyItem.Get();
    if (!dish) {
        spdlog::error("Final live screen started without a carried dish; nothing to eat");
    } else {
        dish->transform().SetParent(nullptr, true);
        dish_ = FindCarriedDish(*dish);
        if (!dish_) spdlog::error("Final live screen does not know the dish '{}'; it cannot be eaten", dish->name);
    }
    // 0 means "not set": the catalogue reward applies, or kMealReward without a known row. This
    // has to be settled before RewardRoutine starts, since that routine pays whatever rewardAmount
    // holds.
    if (rewardAmount == 0) rewardAmount = dish_ ? dish_.dish->eating.reward : kMealReward;
    if (dish && dish_) {
        const Dish& row = *dish_.dish;
        // Starts the portions afresh with this row's step count; DishFinished asks them, not a
        // BitesHandler, for dishes of the Portions style.
        portions = {.malatangSteps = row.eating.portionSteps};
        if (row.eating.bittenChild != EatingRow::kNothingBitten)
            if (GameObject* food = Part(*dish, row.eating.bittenChild))
                if (auto* bites = food->GetComponent<BitesHandler>()) {
                    // The link goes both ways: the handler gets this screen, and bitten_ lets the
                    // eating watch see which bites are left. For a Bites dish without a handler
                    // the watch returns early, so eating would never be reported as finished.
                    bites->finalLiveScreen = this;
                    bitten_ = bites;
                }
        if (GameAnalytics* analytics = GameAnalytics::instance.Get()) analytics->LevelStarted(row.stages.eat);
        if (RewardedPopup) RewardedPopup->SetActive(true);
        if (RewardText) RewardText->text = RewardPopupText(row.foodName);
        const DishPlace& at = dish_.object->eaten;
        Transform& t = dish->transform();
        t.SetPosition(at.position);
        t.SetRotation(at.rotation);
        t.localScale = {at.scale, at.scale, at.scale};
        MakeEdible(*dish);
    }
    StartRoutine(RewardRoutine());
    // Despite its name, true means that eating is still going on. Update watches the bites only
    // while it is set, and FinishEating clears it so that the dish is completed once.
    EatingComplete = true;
    PlayLips(0);
}

// The value for the dish itself is tested before the range check, so it is not turned away as a
// bad child index. With two children, 0 and 1 give a child and 2 gives null, so callers must test
// the result.
GameObject* FinalLiveScreen::Part(GameObject& dish, int index) {
    if (index == EatingRow::kDishItself) return &dish;
    if (index < 0 || index >= dish.transform().childCount()) return nullptr;
    return &dish.transform().GetChild(index)->gameObject();
}

void FinalLiveScreen::DressRoomAndStreamer() {
    // Dressed as the live screen dresses it, so the player eats in the room they cooked in.
    SettingsStore& store = Engine::Current().store();
    DressRoom(Background.Get(), Table.Get(), store, {.zeroKeepsScene = true});
    ShowStoredStreamer(store, CharacterBody, DressesBody, BodyHeadObject);
}

std::string FinalLiveScreen::RewardPopupText(const std::string& foodName) {
    return "Well done!<br> You\u2019ve crafted a perfect <color=red>" + foodName +
           "</color> with great skill and passion.<br> As a reward for your amazing work, you've earned "
           "<color=green>100</color> points!";
}

// Needs a known row in dish_. The part that is dragged and the part that is bitten may be
// different objects, so each is looked up by its own index in the row.
void FinalLiveScreen::MakeEdible(GameObject& dish) {
    const EatingRow& eating = dish_.dish->eating;
    // Rows that do not set a touch area keep the collider already on the object, with its offset
    // and size unchanged.
    auto touchArea = [&eating](GameObject& o) {
        if (!eating.setsTouchArea) return;
        Collider& c = TouchArea(o);
        c.offset = eating.touchOffset;
        c.size = eating.touchSize;
    };
    // The held object takes the touches: the dish itself, or its food off a board.
    GameObject* held = Part(dish, eating.heldChild);
    // An object that already has a drag component is left as it is, which also skips the touch
    // area, the bitten part and the drink zone below.
    if (!held || held->GetComponent<EatingFoodDrag>()) return;
    held->AddComponent<EatingFoodDrag>().finalLiveScreen = this;
    touchArea(*held);
    if (eating.showsBitten)
        if (GameObject* food = Part(dish, eating.bittenChild)) food->SetActive(true);
    // Start hid the drink zone; only a drink brings it back.
    if (eating.style == EatingStyle::Drink && JuiceColliderObj) JuiceColliderObj->SetActive(true);
}

// Timeline from the start: the coins are paid after kRewardDelay (1 s), the label shows the new
// balance at 3 s, and the OK button appears at 3.5 s. popupBlocking_ records that this screen set
// ForUI, so OnDestroy knows whether it still has to clear it.
Routine FinalLiveScreen::RewardRoutine() {
    GameManager::Instance().ForUI = true;
    popupBlocking_ = true;
    co_await WaitSeconds{kRewardDelay};
    SettingsStore& store = Engine::Current().store();
    // Read before AddCoins, because the count after OK starts from this old balance.
    coinsBefore_ = store.GetInt(keys::PlayerCoins);
    AddCoins(store, rewardAmount);
    // Set only after the coins are in the store: NextBtnPress holds the scene change until this is
    // true, so leaving early does not lose the reward.
    rewardPaid_ = true;
    if (SoundManager* sm = SoundManager::instance.Get()) sm->PlayEffect(sm->CoinsSounds);
    if (Coins) Coins->Play();
    co_await WaitSeconds{2};
    if (coinsText) coinsText->text = std::to_string(store.GetInt(keys::PlayerCoins));
    co_await WaitSeconds{0.5f};
    if (OkBtnShow) OkBtnShow->SetActive(true);
}

// Clearing popupBlocking_ along with ForUI keeps OnDestroy from touching the flag again. Before
// the payment coinsBefore_ has not been read yet, so the count is skipped.
void FinalLiveScreen::OkBtnPress() {
    if (RewardedPopup) RewardedPopup->SetActive(false);
    GameManager::Instance().ForUI = false;
    popupBlocking_ = false;
    if (Engine::Current().store().GetInt(keys::EatIndication) == 0) PlayClip(Indication.Get(), "EatIndication");
    // The player sees the reward arrive: the label counts up from the old balance.
    if (rewardPaid_) StartRoutine(CountCoinsUp(coinsBefore_, Engine::Current().store().GetInt(keys::PlayerCoins)));
}

// Moves the label in a straight line over kCountUpSeconds (0.8 s). From 200 to 300, at 0.4 s the
// fraction is 0.5 and the label shows 250; fractions of a coin are cut off.
Routine FinalLiveScreen::CountCoinsUp(int from, int to) {
    for (float t = 0; t < kCountUpSeconds; t += Time::deltaTime()) {
        if (coinsText) coinsText->text = std::to_string(from + static_cast<int>((to - from) * (t / kCountUpSeconds)));
        co_await NextFrame{};
    }
    // The loop ends without drawing the last value, so the exact balance is written here.
    if (coinsText) coinsText->text = std::to_string(to);
    if (coinsText) {
        // Enlarges the label at once, then lets it settle back to normal size as a small pop.
        coinsText->transform().localScale = {1.25f, 1.25f, 1};
        Tween::Scale(coinsText->transform(), 1.0f, 0.3f, {.ease = Ease::OutBack});
    }
}

void FinalLiveScreen::NextBtnPress() {
    // One press leaves: a second tap during the button sound must not advance the
    // rotation twice.
    if (leaving_) return;
    leaving_ = true;
    // Shows the player that the press was taken; leaving_ is what stops a second call, even if
    // there is no Button component.
    if (NextBtn)
        if (auto* button = NextBtn->GetComponent<Button>()) button->interactable = false;
    SoundManager* sm = SoundManager::instance.Get();
    if (sm) sm->PlayEffect(sm->NextBtnSound);
    SettingsStore& store = Engine::Current().store();
    // The dish just eaten is the one the live screen chose, which is the Burger for an
    // index outside the rotation; advancing from the raw index would keep a negative one
    // stuck on the Burger for many rounds.
    store.SetInt(keys::Foods, NextFood(StoredFood(store)));
    HapticPulse();
    if (GameObject* dish = FinalReadyItem.Get()) Destroy(*dish);
    if (sm) sm->StopBgLoop();
    // The reward of this visit is paid 1 s after the start, however early the player leaves.
    StartRoutine(LoadingScene::GoToAfter(sm ? SoundManager::Length(sm->NextBtnSound) : 0, scenes::LiveScreen,
                                         [this] { return rewardPaid_; }));
}

void FinalLiveScreen::OnDestroy() {
    // A reward popup that goes away with its scene must not keep blocking the next one.
    if (popupBlocking_) GameManager::Instance().ForUI = false;
}

// A missing animation or an index outside the list does nothing, so scene data may supply fewer
// clips.
void FinalLiveScreen::PlayLips(int index) {
    if (!CharacterLips || index < 0 || index >= static_cast<int>(LipsClipNames.size())) return;
    CharacterLips->Play(LipsClipNames[index]);
}

// True implies that the index is in the list, which is why MouthOpen and MouthRest can read
// LipsClipNames[2] after it.
bool FinalLiveScreen::LipsPlaying(int index) const {
    if (!CharacterLips || index < 0 || index >= static_cast<int>(LipsClipNames.size())) return false;
    return CharacterLips->IsPlaying(LipsClipNames[index]);
}

// A bite in progress is not cut short: while clip 2 plays, the request to open is dropped, not
// queued.
void FinalLiveScreen::MouthOpen() {
    if (LipsPlaying(2))
        spdlog::debug("{} is playing.", LipsClipNames[2]);
    else
        PlayLips(1);
}

// Follows the same rule as MouthOpen, so letting go of the food during a bite does not stop the
// bite clip.
void FinalLiveScreen::MouthRest() {
    if (LipsPlaying(2))
        spdlog::debug("{} is playing.", LipsClipNames[2]);
    else
        PlayLips(0);
}

BitesHandler* FinalLiveScreen::Bitten() const { return bitten_.Get(); }

}  // namespace sizzle
