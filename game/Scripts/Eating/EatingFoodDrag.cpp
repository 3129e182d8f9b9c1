// Lets the player hold the dish (or its edible part) and move it to the streamer's mouth.
#include "game/Scripts/Eating/EatingFoodDrag.h"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "engine/core/Engine.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/store/SettingsStore.h"
#include "game/Scripts/1_LIveScreen/FinalLiveScreen.h"
#include "game/Scripts/Eating/BitesHandler.h"
#include "game/Scripts/Eating/FoodKind.h"
#include "game/Scripts/StationFrame/StationFrame.h"
#include "game/Scripts/StoredKeys.h"

namespace sizzle {

using namespace engine;

namespace {

GameObject* Child(const GameObject& o, int index) {
    return index < o.transform().childCount() ? &o.transform().GetChild(index)->gameObject() : nullptr;
}

bool HasBitesLeft(const GameObject* food) {
    auto* bites = food ? food->GetComponent<BitesHandler>() : nullptr;
    return bites && !bites->BitesObjects.empty();
}

float StepValue(const FinalLiveScreen& screen) {
    if (screen.malatangSteps.empty()) return 1;
    int last = static_cast<int>(screen.malatangSteps.size()) - 1;
    int index = screen.malatangTriggerCount;
    if (index < 0 || index > last) {
        spdlog::warn("Malatang step {} is outside the {} portion sizes; using the nearest", index, last + 1);
        index = std::clamp(index, 0, last);
    }
    return screen.malatangSteps[index];
}

}  // namespace

void EatingFoodDrag::Start() {
    Vec3 p = transform().position();
    pos = {p.x, p.y};
    if (!finalLiveScreen) finalLiveScreen = Engine::Current().FindObjectOfType<FinalLiveScreen>();
}

GameObject* EatingFoodDrag::Portion() const { return Child(gameObject(), 2); }

void EatingFoodDrag::ScaleContents(float value) {
    if (GameObject* contents = Child(gameObject(), 0)) contents->transform().localScale = {value, value, value};
}

bool EatingFoodDrag::OnDown(const PointerEvent&) {
    FinalLiveScreen* screen = finalLiveScreen.Get();
    if (!screen) return false;
    offset.z = 0;
    switch (DraggedFoodKind(gameObject())) {
        case FoodKind::Burger:
        case FoodKind::Pizza: {
            SettingsStore& store = Engine::Current().store();
            if (store.GetInt(keys::EatIndication) == 0) {
                store.SetInt(keys::EatIndication, 1);
                PlayClip(screen->Indication.Get(), "IndicationIdel");
            }
            if (!HasBitesLeft(&gameObject())) return false;
            screen->MouthOpen();
            break;
        }
        case FoodKind::Tanghulu:
            if (!HasBitesLeft(Child(gameObject(), 1))) return false;
            screen->MouthOpen();
            break;
        case FoodKind::Malatang: {
            screen->MalatangIsDrag = true;
            if (GameObject* portion = Portion())
                if (auto* sr = portion->GetComponent<SpriteRenderer>()) sr->color = Color::White();
            screen->malatangTriggerCount += 1;
            screen->malatangValue = StepValue(*screen);
            ScaleContents(screen->malatangValue);
            screen->MouthOpen();
            break;
        }
        case FoodKind::Juice: screen->PlayLips(1); break;
        case FoodKind::None: return false;
    }
    screen->ObjectInDragableState = true;
    return true;
}

bool EatingFoodDrag::Follow(const PointerEvent& e) {
    FinalLiveScreen* screen = finalLiveScreen.Get();
    if (!screen) return false;
    Vec3 finger{e.worldPosition.x, e.worldPosition.y, screenPoint.z};
    switch (DraggedFoodKind(gameObject())) {
        case FoodKind::Tanghulu:
            transform().SetPosition({finger.x + offset.x, finger.y + offset.y + kLift, -1});
            break;
        case FoodKind::Juice: transform().SetPosition({finger.x + offset.x, finger.y + offset.y, 0}); break;
        case FoodKind::Malatang:
            if (screen->MalatangIsDrag)
                if (GameObject* portion = Portion())
                    portion->transform().SetPosition({finger.x + offset.x, finger.y + offset.y + kLift, 0});
            break;
        default: transform().SetPosition({finger.x + offset.x, finger.y + offset.y + kLift, 0}); break;
    }
    return true;
}

bool EatingFoodDrag::OnRelease() {
    FinalLiveScreen* screen = finalLiveScreen.Get();
    if (!screen) return false;
    switch (DraggedFoodKind(gameObject())) {
        case FoodKind::Malatang:
            if (GameObject* portion = Portion()) {
                if (auto* sr = portion->GetComponent<SpriteRenderer>()) sr->color.a = 0;
                portion->transform().localPosition = {0.083f, 1.6f, -1};
            }
            screen->MouthRest();
            screen->malatangTriggerCount -= 1;
            screen->malatangValue = StepValue(*screen);
            ScaleContents(screen->malatangValue);
            screen->MalatangIsDrag = false;
            break;
        case FoodKind::Juice:
            screen->PlayLips(0);
            transform().SetPosition({pos.x, pos.y, 0});
            break;
        default:
            screen->MouthRest();
            transform().SetPosition({pos.x, pos.y, 0});
            break;
    }
    screen->ObjectInDragableState = false;
    return true;
}

}  // namespace sizzle
