// The catch game's spawner: drops a copy of a random vegetable still to be caught every second.
#pragma once

#include <random>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/routine/Routine.h"
#include "game/Services.h"

namespace sizzle {

/// One per scene. While active it drops a vegetable 0.5 s after it became active and
/// then every second: a copy of a template chosen at random from `Vegitables`, at a
/// random x in [-3.33, 3.27] and y 5.25, tagged "Vegitable". Caught kinds leave the
/// list (RemoveFromList); once it is empty the drops stop with a warning.
class VegitablesGenerate : public engine::Behaviour {
public:
    static engine::Ref<VegitablesGenerate> Instance;

    static constexpr float kSpawnY = 5.25f;
    static constexpr float kMinX = -3.33f, kMaxX = 3.27f;
    static constexpr float kFirstDrop = 0.5f, kEvery = 1;

    /// Templates still to be caught, one per kind (inactive objects of the scene with a
    /// sprite, a box collider, a body and a FallingObject).
    std::vector<engine::Ref<engine::GameObject>> Vegitables;

    void OnEnable() override;
    void OnDisable() override;

    /// Drops one vegetable, or cancels the drops when nothing is left to catch.
    void Vegienerate();
    /// Takes `prefab` off the list when it is there ("Removed: " and its name).
    void RemoveFromList(engine::GameObject* prefab);

    /// The choice of template and place: the run's seed, so a run with one seed drops the
    /// same vegetables at the same places (tests may reseed it).
    std::mt19937 rng{Services::Get().RandomSeed()};

private:
    engine::Routine Drops();
    engine::GameObject& Copy(const engine::GameObject& prefab, engine::Vec3 at);
    engine::RoutineHandle drops_;
};

}  // namespace sizzle
