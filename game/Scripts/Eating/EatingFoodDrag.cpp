// Lets the player hold the dish (or its edible part) and move it to the streamer's mouth.
#include "game/Scripts/Eating/EatingFoodDrag.h"

#include <spdlog/spdlog.h>

#include "engine/core/Engine.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/store/SettingsStore.h"
#include "game/Scripts/1_LIveScreen/FinalLiveScreen.h"
#include "game/Scripts/Eating/BitesHandler.h"
#include "game/Scripts/DishCatalogue.h"
#include "game/Scripts/StationFrame/StationFrame.h"
#include "game/Scripts/StoredKeys.h"

namespace sizzle {

using namespace engine;

void EatingFoodDrag::Start() {
    Vec3 p = transform().position();
    // Only x and y are kept. OnRelease writes them back with depth 0, so whatever depth the held
    // food was given in Follow is dropped on release.
    pos = {p.x, p.y};
    if (!finalLiveScreen) finalLiveScreen = Engine::Current().FindObjectOfType<FinalLiveScreen>();
}

// The negative values kDishItself (-1) and kNothingBitten (-2) are not child indices, so they give
// null here and only an index of 0 or more reaches Part.
GameObject* EatingFoodDrag::Portion() const {
    const Dish* dish = Row();
    return dish && dish->eating.bittenChild >= 0 ? FinalLiveScreen::Part(gameObject(), dish->eating.bittenChild) : nullptr;
}

void EatingFoodDrag::ScaleContents(float value) {
    if (GameObject* contents = FinalLiveScreen::Part(gameObject(), 0))
        contents->transform().localScale = {value, value, value};
}

const Dish* EatingFoodDrag::Row() const { return FindEatenDish(gameObject(), true); }

bool EatingFoodDrag::OnDown(const PointerEvent&) {
    FinalLiveScreen* screen = finalLiveScreen.Get();
    const Dish* dish = Row();
    if (!screen || !dish) return false;
    const EatingRow& eating = dish->eating;
    offset.z = 0;
    switch (eating.style) {
        case EatingStyle::Bites: {
            SettingsStore& store = Engine::Current().store();
            // The stored flag goes from 0 to 1 on the first hold, so later holds skip this block.
            // It runs before the bite mark check and so does not depend on marks being left.
            if (eating.holdEndsHint && store.GetInt(keys::EatIndication) == 0) {
                store.SetInt(keys::EatIndication, 1);
                PlayClip(screen->Indication.Get(), "IndicationIdel");
            }
            // Food without bite marks left cannot be picked up: the hold is refused before the
            // mouth opens or ObjectInDragableState is set.
            BitesHandler* bites = screen->Bitten();
            if (!bites || bites->BitesObjects.empty()) return false;
            screen->MouthOpen();
            break;
        }
        case EatingStyle::Portions:
            screen->portions.Hold();
            // White also restores full alpha, which BitePortion and OnRelease set to 0 to hide the
            // portion in the bowl.
            if (GameObject* portion = Portion())
                if (auto* sr = portion->GetComponent<SpriteRenderer>()) sr->color = Color::White();
            ScaleContents(screen->portions.malatangValue);
            screen->MouthOpen();
            break;
        case EatingStyle::Drink: screen->PlayLips(1); break;
    }
    // JuiceDringing::Update reads this flag to hide its hint and restart its waiting time, so it
    // is set only once the hold is accepted.
    screen->ObjectInDragableState = true;
    return true;
}

bool EatingFoodDrag::Follow(const PointerEvent& e) {
    FinalLiveScreen* screen = finalLiveScreen.Get();
    if (!screen) return false;
    const Dish* dish = Row();
    const Vec2 at{e.worldPosition.x + offset.x, e.worldPosition.y + offset.y};
    // An object without a row is moved like bitten food, at depth 0. With no offset, a finger at y
    // 2 puts such food at y 2.5, while a glass stays at 2.
    switch (dish ? dish->eating.style : EatingStyle::Bites) {
        case EatingStyle::Bites:
            transform().SetPosition({at.x, at.y + kLift, dish ? dish->eating.heldDepth : 0});
            break;
        case EatingStyle::Portions:
            // The finger carries a portion; the bowl stays on the table.
            if (screen->portions.MalatangIsDrag)
                if (GameObject* portion = Portion()) portion->transform().SetPosition({at.x, at.y + kLift, 0});
            break;
        case EatingStyle::Drink: transform().SetPosition({at.x, at.y, 0}); break;
    }
    return true;
}

bool EatingFoodDrag::OnRelease() {
    FinalLiveScreen* screen = finalLiveScreen.Get();
    if (!screen) return false;
    const Dish* dish = Row();
    switch (dish ? dish->eating.style : EatingStyle::Bites) {
        case EatingStyle::Portions:
            // The portion is left as BitePortion leaves it: invisible, at its rest place in local
            // coordinates.
            if (GameObject* portion = Portion()) {
                if (auto* sr = portion->GetComponent<SpriteRenderer>()) sr->color.a = 0;
                portion->transform().localPosition = BitesHandler::kPortionRest;
            }
            screen->MouthRest();
            // Release comes before ScaleContents, so the contents are drawn with the value that
            // holds after the release.
            screen->portions.Release();
            ScaleContents(screen->portions.malatangValue);
            break;
        case EatingStyle::Drink:
            screen->PlayLips(0);
            transform().SetPosition({pos.x, pos.y, 0});
            break;
        case EatingStyle::Bites:
            screen->MouthRest();
            transform().SetPosition({pos.x, pos.y, 0});
            break;
    }
    screen->ObjectInDragableState = false;
    return true;
}

}  // namespace sizzle
