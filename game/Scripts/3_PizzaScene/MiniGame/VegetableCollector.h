// The catch game's icon row: a shadow per kind, lit when its kind is first caught; all lit ends the game.
#pragma once

#include <set>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Scripts/3_PizzaScene/MiniGame/VegetableType.h"

namespace sizzle {

class PizzaMaking;

/// `shadowIcons[type]` is the icon of that kind (an Animation on it plays when lit);
/// their number is the number of kinds to catch. The game completes once, when every
/// kind has been caught.
class VegetableCollector : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::SpriteRenderer>> shadowIcons;
    std::set<VegetableType> collected;
    engine::Ref<PizzaMaking> pizzaMaking;
    bool singleTimeCalling = true;

    void Start() override;
    /// Records a caught kind (lighting its icon the first time) and completes the game
    /// when every kind is in.
    void Register(VegetableType type);
    /// "🎉 Game Complete!" and the station closes the game.
    void GameComplete();
};

}  // namespace sizzle
