// Marks the item of a customisation list that the player has chosen, as the store holds it.
#include "game/Scripts/0_MainMenu/ChosenItemMarker.h"

#include "engine/core/Engine.h"
#include "engine/store/SettingsStore.h"

namespace sizzle {

using namespace engine;

void ChosenItemMarker::Update() {
    int chosen = Engine::Current().store().GetInt(key);
    if (chosen < 0 || chosen >= static_cast<int>(marks.size())) chosen = -1;
    if (chosen == shown_) return;
    shown_ = chosen;
    for (size_t i = 0; i < marks.size(); ++i)
        if (GameObject* mark = marks[i].Get()) mark->SetActive(static_cast<int>(i) == chosen);
}

}  // namespace sizzle
