// The burger's seven steps, each written once: what its controller does on the step and what its scene data builds for it.
#pragma once

#include <array>

#include "engine/core/Math.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Scripts/2_BurgerScene/BurgerScene.h"
#include "game/Scripts/StationFrame/StationStep.h"

namespace sizzle {

/// How a layer's placement clip looks (scene data draws it).
enum class BurgerLook { Drop, Squeeze, Pin };

/// One burger step: the frame's row, the press its buttons call, the layer sprites a
/// press loads, and the layer as the scene builds it.
struct BurgerStep {
    StationStep step;
    /// The press handler the step's buttons call with their variant number.
    void (BurgerScene::*press)(int) = nullptr;
    /// The layer a press loads from `step.variantPath` + n.
    engine::Ref<engine::SpriteRenderer> BurgerScene::*layer = nullptr;
    /// A second sprite loaded with the same number (the sauce's bottle), or none.
    engine::Ref<engine::SpriteRenderer> BurgerScene::*secondLayer = nullptr;
    const char* secondPath = "";
    /// The layer's object under the burger, where it rests on the stack, its drawing
    /// order and the look of its placement clip.
    const char* layerName = "";
    engine::Vec3 at;
    int order = 0;
    BurgerLook look = BurgerLook::Drop;
};

/// Bottom bun, patty, vegetable, cheese, sauce, top bun, topper.
const std::array<BurgerStep, BurgerScene::kStepCount>& BurgerSteps();

}  // namespace sizzle
