// The juice station's eight steps, each written once: what the controller does on the step and what its scene data builds for it.
#pragma once

#include <array>

#include "game/Scripts/6_JuiceScene/JuiceScene.h"
#include "game/Scripts/StationFrame/StationStep.h"

namespace sizzle {

/// How a step's buttons are worked.
enum class JuiceInput {
    /// Tapped: the press handler gets the variant number.
    Tap,
    /// Dragged from: pointer down and up go to the station (ice, fruit).
    Drag,
    /// No buttons (the shake).
    None,
};

/// One juice step: the frame's row (with the variant numbers its buttons pass), the press
/// its buttons call, how they are worked and the station's list that keeps them.
struct JuiceStep {
    StationStep step;
    void (JuiceScene::*press)(int) = nullptr;
    JuiceInput input = JuiceInput::Tap;
    std::vector<engine::Ref<engine::Button>> JuiceScene::*buttons = nullptr;
};

inline constexpr int kJuiceStepCount = 8;
/// Rows by `Counter`.
enum JuiceRow { kGlassRow, kIceRow, kFruitRow, kJuiceRow, kCoverRow, kStickerRow, kShakeRow, kStrawRow };

/// Glass, ice, fruit, juice, cover, sticker, shake, straw.
const std::array<JuiceStep, kJuiceStepCount>& JuiceSteps();

}  // namespace sizzle
