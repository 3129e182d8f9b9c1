// Takes bites out of the food whenever it touches the streamer's mouth, one bite per bite cycle.
#include "game/Scripts/Eating/BitesHandler.h"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "engine/render/SpriteRenderer.h"
#include "game/Scripts/1_LIveScreen/FinalLiveScreen.h"
#include "game/Scripts/Eating/BiteMark.h"
#include "game/Scripts/Eating/FoodKind.h"
#include "game/Scripts/Utils/SoundManager.h"

namespace sizzle {

using namespace engine;

namespace {

/// The touch area after a bite, by the marks in the list (before or after the bite's
/// mark is removed, as the food's row says): the food gets shorter from the top.
struct ColliderStep {
    size_t marks;
    Vec2 offset, size;
};
constexpr ColliderStep kBurgerSteps[] = {
    {10, {0, 0.1328472f}, {4.05f, 2.775695f}},
    {7, {0, -0.232559f}, {4.05f, 2.044882f}},
    {3, {0, -0.5979652f}, {4.05f, 1.31407f}},
};
constexpr ColliderStep kPizzaSteps[] = {
    {15, {0, 0.1328472f}, {3.366143f, 2.775695f}},
    {10, {0, -0.4152881f}, {3.366143f, 1.876863f}},
    {6, {0, -0.7374379f}, {3.366143f, 1.232563f}},
    {2, {0, -1.007551f}, {2.683719f, 0.6923375f}},
};
constexpr ColliderStep kCandySteps[] = {
    {3, {0, -0.2041549f}, {1.399598f, 4.287882f}},
    {2, {0, -1.041047f}, {1.399598f, 2.614098f}},
    {1, {0, -1.688286f}, {1.399598f, 1.31962f}},
};

template <size_t N>
const ColliderStep* StepFor(const ColliderStep (&steps)[N], size_t marks) {
    for (const ColliderStep& s : steps)
        if (s.marks == marks) return &s;
    return nullptr;
}

}  // namespace

void BitesHandler::OnTriggerStay(Collider& other) {
    if (other.gameObject().name != kMouthName || hasBitten) return;
    if (!finalLiveScreen) return;  // only the final live screen feeds the streamer
    switch (BittenFoodKind(gameObject())) {
        case FoodKind::Burger:
        case FoodKind::Pizza:
            if (BitesObjects.empty()) return;
            BiteFood(false);
            break;
        case FoodKind::Tanghulu:
            if (BitesObjects.empty()) return;
            BiteFood(true);
            break;
        case FoodKind::Malatang:
            if (finalLiveScreen->malatangTriggerCount >= static_cast<int>(finalLiveScreen->malatangSteps.size()))
                return;
            BitePortion();
            break;
        default: return;
    }
    spdlog::debug("{} : {}", other.gameObject().name, gameObject().name);
}

void BitesHandler::BiteFood(bool candy) {
    FinalLiveScreen& screen = *finalLiveScreen;
    hasBitten = true;
    if (candy) {
        screen.PlayLips(2);
        ShowFirstMark();
        BitesObjects.erase(BitesObjects.begin());
        if (const ColliderStep* s = StepFor(kCandySteps, BitesObjects.size())) ResizeCollider(s->offset, s->size);
        EndBite(true);
        return;
    }
    ShowFirstMark();
    screen.PlayLips(2);
    bool pizza = BittenFoodKind(gameObject()) == FoodKind::Pizza;
    const ColliderStep* s = pizza ? StepFor(kPizzaSteps, BitesObjects.size()) : StepFor(kBurgerSteps, BitesObjects.size());
    if (s) ResizeCollider(s->offset, s->size);
    EndBite(false);
    BitesObjects.erase(BitesObjects.begin());
}

void BitesHandler::BitePortion() {
    FinalLiveScreen& screen = *finalLiveScreen;
    hasBitten = true;
    int index = std::clamp(screen.malatangTriggerCount, 0, static_cast<int>(screen.malatangSteps.size()) - 1);
    screen.malatangValue = screen.malatangSteps[index];
    screen.malatangTriggerCount += 1;
    if (screen.eatingParticles) screen.eatingParticles->Play();
    screen.PlayLips(2);
    if (auto* sr = gameObject().GetComponent<SpriteRenderer>()) sr->color.a = 0;
    screen.MalatangIsDrag = false;
    transform().localPosition = {0.083f, 1.6f, -1};
    if (SoundManager* sm = SoundManager::instance.Get()) sm->PlayEffect(sm->BiteSound);
    HapticPulse();
    screen.StartRoutine(screen.LipsBiteReset());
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
