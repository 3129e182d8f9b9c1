// The streamer's drink zone: while the glass's drinking part stays in it, the juice level sinks.
#include "game/Scripts/Eating/JuiceDringing.h"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Ads Resources/Scripts/GameAnalytics.h"
#include "game/Scripts/1_LIveScreen/FinalLiveScreen.h"
#include "game/Scripts/DishCatalogue.h"
#include "game/Scripts/Utils/SoundManager.h"

namespace sizzle {

using namespace engine;

void JuiceDringing::Start() {
    if (!finalLiveScreen) finalLiveScreen = Engine::Current().FindObjectOfType<FinalLiveScreen>();
}

void JuiceDringing::OnTriggerStay(Collider& other) {
    if (gameObject().name != "JuiceCollider" || other.gameObject().tag != "Juice") return;
    if (isGlassEmpty || juiceDrainCoroutine || !finalLiveScreen) return;
    finalLiveScreen->PlayLips(4);
    juiceDrainCoroutine = StartRoutine(SmoothJuiceDrain());
}

void JuiceDringing::OnTriggerExit(Collider& other) {
    if (other.gameObject().tag != "Juice") return;
    if (SoundManager* sm = SoundManager::instance.Get()) sm->StopLoop();
    if (juiceDrainCoroutine) {
        StopRoutine(juiceDrainCoroutine);
        juiceDrainCoroutine = {};
    }
    if (!isGlassEmpty && finalLiveScreen) finalLiveScreen->PlayLips(finalLiveScreen->ObjectInDragableState ? 1 : 0);
}

Routine JuiceDringing::SmoothJuiceDrain() {
    GameObject* glass = finalLiveScreen ? finalLiveScreen->FinalReadyItem.Get() : nullptr;
    SpriteRenderer* juice = nullptr;
    if (glass && glass->transform().childCount() > 0)
        juice = glass->transform().GetChild(0)->gameObject().GetComponent<SpriteRenderer>();
    if (!juice) {
        spdlog::warn("Drink zone found no juice to drink in the carried glass");
        juiceDrainCoroutine = {};
        co_return;
    }
    Ref<SpriteRenderer> level(juice);
    if (SoundManager* sm = SoundManager::instance.Get()) sm->PlayLoop(sm->DrinkSound);
    if (!juice->useCustomSize) {
        juice->size = juice->DrawSize();
        juice->useCustomSize = true;
    }
    while (level && level->size.y > 0) {
        level->size.y = std::max(level->size.y - kDrainPerSecond * Time::deltaTime(), 0.0f);
        co_await NextFrame{};
    }
    if (!isGlassEmpty) {
        HapticPulse();
        SoundManager* sm = SoundManager::instance.Get();
        if (sm) sm->StopLoop();
        if (GameAnalytics* analytics = GameAnalytics::instance.Get())
            for (const Dish& dish : Dishes())
                if (dish.eating.drinks) analytics->LevelCompleted(dish.stages.eat);
        spdlog::debug("Glass Empty");
        if (sm) sm->PlayEffect(sm->CatHappySound);
        if (finalLiveScreen) finalLiveScreen->JuiceGlassBackSet();
        isGlassEmpty = true;
    }
    juiceDrainCoroutine = {};
}

}  // namespace sizzle
