// The eased lucky wheel: one free spin per showing, four seconds of cubic ease-out, a coin prize.
#pragma once

#include <functional>
#include <random>

#include "engine/core/Component.h"
#include "engine/render/ParticleSystem.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "game/Services.h"

namespace sizzle {

/// Sits on the wheel's rotating rectangle, under a pointer fixed above it. A press on
/// `SpinBtn` (bound to Rotete) turns the wheel clockwise by a random part in [0, 360] plus
/// `fullRotations` turns in exactly 4 s; where it stops decides the prize (EasedWheelPrize),
/// added to "PlayerCoins" and saved at once, shown in `coinsText` 2 s later. The button
/// stays dead after the spin until the wheel is shown again.
///
/// Showing the wheel (the panel opening) turns it back to 0 and makes it spinnable, even
/// when it was hidden mid-spin: the spin's routines end with the panel and that spin
/// grants nothing.
class LuckyWheelRotate : public engine::Behaviour {
  public:
    int fullRotations = 5;
    engine::Ref<engine::Button> SpinBtn;
    engine::Ref<engine::ParticleSystem> CoinsPartiles;
    engine::Ref<engine::Text> coinsText;
    /// Optional: the win message on its plate (ShowWheelWin).
    engine::Ref<engine::Text> winText;
    bool isSpinning = false;

    static constexpr float kSpinSeconds = 4;
    static constexpr float kCoinsDelay = 2;

    /// The random part of a spin, a uniform degree count in [0, 360]; null draws it from
    /// the wheel's own generator. Tests set it to choose where the wheel stops.
    std::function<float()> randomPart;

    void OnEnable() override;

    void Rotete();
    void GetReward();
    void Win(int Score);
    void UpdateCoinsUI();
    engine::Routine SpinWheel(float totalAngle);
    engine::Routine DelayCoins();

  private:
    /// The run's seed: two runs with one seed spin alike.
    std::mt19937 rng_{Services::Get().RandomSeed()};
};

}  // namespace sizzle
