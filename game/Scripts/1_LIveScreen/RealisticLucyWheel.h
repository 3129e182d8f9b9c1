// The curve lucky wheel: a spin whose speed follows a curve, a small back-swing, and a coin prize.
#pragma once

#include <functional>
#include <random>

#include "engine/core/Component.h"
#include "engine/render/ParticleSystem.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "game/Services.h"
#include "game/Scripts/Utils/SpeedCurve.h"

namespace sizzle {

/// Sits on the wheel's rotating rectangle, under a pointer fixed above it. A press on
/// `spinButton` (bound to Spin) turns the wheel clockwise for `spinDuration` seconds at
/// `speedCurve` times the mean speed of a random part in [0, 360] plus `fullRotations`
/// turns, then swings it back about 0.68° in 0.3 s. The stop angle decides the prize
/// (CurveWheelPrize with `segmentCount`), added to "PlayerCoins" and saved at once, shown
/// in `coinsText` 1 s later; the button comes back after the back-swing.
///
/// Showing the wheel turns it back to 0 and makes it spinnable, even when it was hidden
/// mid-spin: that spin's routines ended with the panel and it grants nothing.
class RealisticLucyWheel : public engine::Behaviour {
  public:
    int fullRotations = 6;
    float spinDuration = 5;
    SpeedCurve speedCurve;
    int segmentCount = 8;
    engine::Ref<engine::Button> spinButton;
    engine::Ref<engine::ParticleSystem> coinParticles;
    engine::Ref<engine::Text> coinsText;
    /// Optional: the win message on its plate (ShowWheelWin).
    engine::Ref<engine::Text> winText;
    bool isSpinning = false;

    static constexpr float kBounceSeconds = 0.3f;
    static constexpr float kCoinsDelay = 1;

    /// The random part of a spin, a uniform degree count in [0, 360]; null draws it from
    /// the wheel's own generator.
    std::function<float()> randomPart;

    void OnEnable() override;

    void Spin();
    engine::Routine SpinWheel(float totalAngle);
    engine::Routine BounceStop();
    engine::Routine ShowRewardEffect();
    void GetReward();
    void UpdateCoinsUI();

  private:
    engine::Routine SpinThenReward(float totalAngle);
    /// The run's seed: two runs with one seed spin alike.
    std::mt19937 rng_{Services::Get().RandomSeed()};
};

}  // namespace sizzle
