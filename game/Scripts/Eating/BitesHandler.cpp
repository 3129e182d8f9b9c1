// Takes bites out of the food whenever it touches the streamer's mouth, one bite per bite cycle.
#include "game/Scripts/Eating/BitesHandler.h"

#include <spdlog/spdlog.h>

#include "engine/render/SpriteRenderer.h"
#include "game/Scripts/1_LIveScreen/FinalLiveScreen.h"
#include "game/Scripts/Eating/BiteMark.h"
#include "game/Scripts/DishCatalogue.h"
#include "game/Scripts/Utils/SoundManager.h"

namespace sizzle {

using namespace engine;

namespace {

/// The touch area for `marks` bite marks in the list, or null when it stays as it is.
const BiteArea* AreaFor(const EatingRow& eating, size_t marks) {
    for (const BiteArea& a : eating.biteAreas)
        if (a.marks == marks) return &a;
    return nullptr;
}

}  // namespace

void BitesHandler::OnTriggerStay(Collider& other) {
    if (other.gameObject().name != kMouthName || hasBitten) return;
    if (!finalLiveScreen) return;  // only the final live screen feeds the streamer
    const Dish* dish = FindEatenDish(gameObject(), false);
    if (!dish) return;
    switch (dish->eating.style) {
        case EatingStyle::Bites:
            if (BitesObjects.empty()) return;
            BiteFood(dish->eating);
            break;
        case EatingStyle::Portions:
            if (!BitePortion()) return;
            break;
        case EatingStyle::Drink: return;
    }
    spdlog::debug("{} : {}", other.gameObject().name, gameObject().name);
}

void BitesHandler::BiteFood(const EatingRow& eating) {
    FinalLiveScreen& screen = *finalLiveScreen;
    hasBitten = true;
    // The candy crunches: its own sound, and its area follows the marks still left.
    bool candy = eating.countsMarksAfterBite;
    if (candy) {
        screen.PlayLips(2);
        ShowFirstMark();
        BitesObjects.erase(BitesObjects.begin());
        if (const BiteArea* a = AreaFor(eating, BitesObjects.size())) ResizeCollider(a->offset, a->size);
        EndBite(true);
        return;
    }
    ShowFirstMark();
    screen.PlayLips(2);
    if (const BiteArea* a = AreaFor(eating, BitesObjects.size())) ResizeCollider(a->offset, a->size);
    EndBite(false);
    BitesObjects.erase(BitesObjects.begin());
}

bool BitesHandler::BitePortion() {
    FinalLiveScreen& screen = *finalLiveScreen;
    if (!screen.portions.Bite()) return false;
    hasBitten = true;
    if (screen.eatingParticles) screen.eatingParticles->Play();
    screen.PlayLips(2);
    // The eaten portion is gone from the finger, back (unseen) in the bowl.
    if (auto* sr = gameObject().GetComponent<SpriteRenderer>()) sr->color.a = 0;
    transform().localPosition = kPortionRest;
    if (SoundManager* sm = SoundManager::instance.Get()) sm->PlayEffect(sm->BiteSound);
    HapticPulse();
    screen.StartRoutine(screen.LipsBiteReset());
    return true;
}

void BitesHandler::ShowFirstMark() {
    GameObject* mark = BitesObjects.front().Get();
    if (!mark) return;
    mark->SetActive(true);
    if (auto* bite = mark->GetComponent<BiteMark>()) bite->TakeBite();
}

void BitesHandler::ResizeCollider(Vec2 offset, Vec2 size) {
    if (auto* c = gameObject().GetComponent<Collider>()) {
        c->offset = offset;
        c->size = size;
    }
}

void BitesHandler::EndBite(bool candy) {
    FinalLiveScreen& screen = *finalLiveScreen;
    if (screen.eatingParticles) screen.eatingParticles->Play();
    if (SoundManager* sm = SoundManager::instance.Get()) sm->PlayEffect(candy ? sm->CandyBiteSound : sm->BiteSound);
    HapticPulse();
    screen.StartRoutine(screen.LipsBiteReset());
}

}  // namespace sizzle
