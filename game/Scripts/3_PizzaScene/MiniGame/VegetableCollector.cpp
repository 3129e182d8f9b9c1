// The catch game's icon row: a shadow per kind, lit when its kind is first caught; all lit ends the game.
#include "game/Scripts/3_PizzaScene/MiniGame/VegetableCollector.h"

#include <spdlog/spdlog.h>

#include "engine/anim/Animation.h"
#include "engine/core/Engine.h"
#include "game/Scripts/3_PizzaScene/PizzaMaking.h"

namespace sizzle {

using namespace engine;

void VegetableCollector::Start() {
    if (!pizzaMaking) pizzaMaking = Engine::Current().FindObjectOfType<PizzaMaking>();
}

void VegetableCollector::Register(VegetableType type) {
    const int index = static_cast<int>(type);
    // insert reports true only for a kind not yet in the set, so catching it again neither replays
    // the animation nor adds to the count.
    if (collected.insert(type).second) {
        // A kind with no slot or an empty slot only logs a warning; it stays in the set and counts
        // towards completion.
        if (index >= 0 && index < static_cast<int>(shadowIcons.size()) && shadowIcons[index]) {
            SpriteRenderer& icon = *shadowIcons[index];
            if (auto* anim = icon.gameObject().GetComponent<Animation>()) anim->Play(anim->defaultClip);
            icon.color = {1, 1, 1, 1};
        } else {
            spdlog::warn("Caught vegetable kind {} has no icon", index);
        }
    }
    // With five icons the fifth different kind completes the game. The test also runs on repeat
    // catches, so the flag is what keeps a later one from completing it again.
    if (collected.size() == shadowIcons.size() && singleTimeCalling) {
        GameComplete();
        singleTimeCalling = false;
    }
}

void VegetableCollector::GameComplete() {
    spdlog::debug("🎉 Game Complete!");
    // The lookup is repeated for the case where Start found no station.
    if (!pizzaMaking) pizzaMaking = Engine::Current().FindObjectOfType<PizzaMaking>();
    if (PizzaMaking* station = pizzaMaking.Get()) station->MiniGameCompletePoupShow();
    else spdlog::error("The catch game is complete but the scene has no pizza station");
}

}  // namespace sizzle
