// The final live screen's eating watch, bite cycle and glass return: when the dish counts as eaten.
#include <spdlog/spdlog.h>

#include "engine/core/Resources.h"
#include "engine/physics/Physics.h"
#include "engine/tween/Tween.h"
#include "game/Ads Resources/Scripts/GameAnalytics.h"
#include "game/Scripts/1_LIveScreen/FinalChatMessageSpawner.h"
#include "game/Scripts/1_LIveScreen/FinalLiveScreen.h"
#include "game/Scripts/Eating/BitesHandler.h"
#include "game/Scripts/Eating/EatingFoodDrag.h"
#include "game/Scripts/Utils/SoundManager.h"

namespace sizzle {

using namespace engine;

namespace {

/// Takes the eating drag and the touch area off `o`, so it can no longer be held.
void MakeUntouchable(GameObject& o) {
    if (auto* drag = o.GetComponent<EatingFoodDrag>()) Destroy(*drag);
    if (auto* area = o.GetComponent<Collider>()) Destroy(*area);
}

void ReportCompleted(const std::string& stage) {
    if (GameAnalytics* analytics = GameAnalytics::instance.Get()) analytics->LevelCompleted(stage);
}


}  // namespace

bool FinalLiveScreen::DishFinished() const {
    if (!dish_) return false;
    if (dish_.dish->eating.style == EatingStyle::Portions) return portions.Finished();
    BitesHandler* bites = bitten_.Get();
    return bites && bites->BitesObjects.empty();
}

void FinalLiveScreen::Update() {
    if (!EatingComplete || !dish_) return;
    GameObject* dish = FinalReadyItem.Get();
    if (!dish) return;
    WatchBites(*dish_.dish, *dish);
}

void FinalLiveScreen::WatchBites(const Dish& row, GameObject& dish) {
    const EatingRow& eating = row.eating;
    GameObject* food = nullptr;  // what goes once eaten, when it goes
    switch (eating.style) {
        case EatingStyle::Bites: {
            BitesHandler* bites = bitten_.Get();
            if (!bites) return;
            const int left = static_cast<int>(bites->BitesObjects.size());
            // The player may leave early once most of the food is gone.
            if (left <= eating.nextAtMarks && NextBtn) NextBtn->SetActive(true);
            if (left > 0) return;
            food = &bites->gameObject();
            break;
        }
        case EatingStyle::Portions:
            if (!portions.Finished()) return;
            break;
        case EatingStyle::Drink: return;  // the drink zone says when the glass is empty
    }
    ReportCompleted(row.stages.eat);
    if (GameObject* held = Part(dish, eating.heldChild)) MakeUntouchable(*held);
    switch (eating.afterEaten) {
        case AfterEaten::RemoveFood:
            // What held the food stays on the table (the pizza's board).
            if (food) StartRoutine(DestroyLater(food, kDishRemoval));
            break;
        case AfterEaten::ReturnDish:
            Tween::Move(dish.transform(), dish_.object->eaten.position, 0.5f, {.ease = Ease::Linear});
            break;
        case AfterEaten::LeaveDish: break;
    }
    FinishEating();
}

void FinalLiveScreen::FinishEating() {
    spdlog::debug("Level Completed");
    if (NextBtn) NextBtn->SetActive(true);
    ObjectInDragableState = false;
    EatingComplete = false;
    Celebrate();
}

void FinalLiveScreen::Celebrate() {
    if (celebrations_++ > 0) return;
    if (SoundManager* sm = SoundManager::instance.Get()) sm->PlayEffect(Resources::LoadClip("CheerSound"));
    if (CelebrationCoins) CelebrationCoins->Play();
    if (FinalChatMessageSpawner* feed = readyFeed.Get()) feed->Cheer();
    if (GameObject* yum = YumBubble.Get()) {
        yum->SetActive(true);
        yum->transform().localScale = {0, 0, 1};
        Tween::Scale(yum->transform(), 1.0f, 0.35f, {.ease = Ease::OutBack});
        StartRoutine(HideYumLater());
    }
}

Routine FinalLiveScreen::HideYumLater() {
    co_await WaitSeconds{kYumSeconds};
    if (GameObject* yum = YumBubble.Get()) yum->SetActive(false);
}

Routine FinalLiveScreen::DestroyLater(Ref<GameObject> object, float seconds) {
    co_await WaitSeconds{seconds};
    if (GameObject* o = object.Get()) Destroy(*o);
}

Routine FinalLiveScreen::LipsBiteReset() {
    co_await WaitSeconds{kBiteCycle};
    if (eatingParticles) eatingParticles->Stop();
    if (ObjectInDragableState) {
        PlayLips(1);
    } else {
        PlayLips(3);
        if (DishFinished())
            if (SoundManager* sm = SoundManager::instance.Get()) sm->PlayEffect(sm->CatHappySound);
    }
    if (EatingComplete)
        if (BitesHandler* bites = bitten_.Get()) bites->hasBitten = false;
}

void FinalLiveScreen::JuiceGlassBackSet() {
    PlayLips(3);
    GameObject* glass = FinalReadyItem.Get();
    if (!glass) return;
    MakeUntouchable(*glass);
    // Back to where the glass was served, which depends on the glass.
    DishMatch served = FindCarriedDish(*glass);
    if (served) Tween::Move(glass->transform(), served.object->eaten.position, 0.5f, {.ease = Ease::Linear});
    if (NextBtn) NextBtn->SetActive(true);
    Celebrate();
}

}  // namespace sizzle
