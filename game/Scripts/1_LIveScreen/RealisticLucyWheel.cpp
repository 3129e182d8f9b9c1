// The curve lucky wheel: a spin whose speed follows a curve, a small back-swing, and a coin prize.
#include "game/Scripts/1_LIveScreen/RealisticLucyWheel.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <spdlog/spdlog.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/Scripts/1_LIveScreen/WheelPrizes.h"
#include "game/Scripts/Utils/CoinBalance.h"

namespace sizzle {

using namespace engine;

// Clearing isSpinning here matters because SpinThenReward clears it only after both of its waits.
// A spin cut off by hiding the wheel never gets that far, and Spin would then refuse each later
// press.
void RealisticLucyWheel::OnEnable() {
    ResetShownWheel(transform(), spinButton.Get(), isSpinning, winText.Get());
}

void RealisticLucyWheel::Spin() {
    if (isSpinning) return;
    isSpinning = true;
    if (Button* b = spinButton.Get()) b->interactable = false;
    HideWheelWin(winText.Get());
    StartRoutine(SpinThenReward(SpinAngle(randomPart, rng_, fullRotations)));
}

// The prize is read only after the back-swing, so it matches the angle at which the wheel finally
// rests. The button is live again before the coins label catches up.
Routine RealisticLucyWheel::SpinThenReward(float totalAngle) {
    co_await SpinWheel(totalAngle);
    co_await BounceStop();
    isSpinning = false;
    if (Button* b = spinButton.Get()) b->interactable = true;
    GetReward();
}

Routine RealisticLucyWheel::SpinWheel(float totalAngle) {
    // A spin of no length would divide by zero; it stops where it is.
    if (!(spinDuration > 0)) co_return;
    float time = 0;
    while (time < spinDuration) {
        float dt = Time::deltaTime();
        float f = speedCurve.Evaluate(time / spinDuration);
        // Subtracting turns the wheel clockwise. A 2250° spin over 5 s has a mean speed of 450°
        // per second, so a 0.02 s frame at curve value 1 turns it 9°. The real total depends on
        // the curve and the frame times, which is why GetReward reads the rotation and not
        // totalAngle.
        transform().localRotation -= dt * f * (totalAngle / spinDuration);
        time += dt;
        co_await NextFrame{};
    }
}

Routine RealisticLucyWheel::BounceStop() {
    float time = 0;
    while (time < kBounceSeconds) {
        float dt = Time::deltaTime();
        time += dt;
        transform().localRotation += dt * 4 * std::sin(std::sin(std::numbers::pi_v<float> * time / kBounceSeconds));
        co_await NextFrame{};
    }
}

void RealisticLucyWheel::GetReward() {
    // A rest at -2249.3° reads as 270.7°, which with eight segments is index 6 and wins 200.
    int prize = CurveWheelPrize(StopAngle(transform().localRotation), segmentCount);
    spdlog::info("Lucky wheel won {} coins", prize);
    // Coins are stored before the effect routine starts, so hiding the wheel during its wait
    // delays only the label.
    AddCoinsAndSave(Engine::Current().store(), prize);
    ShowWheelWin(winText.Get(), prize, true);
    StartRoutine(ShowRewardEffect());
}

Routine RealisticLucyWheel::ShowRewardEffect() {
    if (ParticleSystem* burst = coinParticles.Get()) burst->Play();
    co_await WaitSeconds{kCoinsDelay};
    UpdateCoinsUI();
}

void RealisticLucyWheel::UpdateCoinsUI() {
    ShowPlainBalance(coinsText.Get(), Engine::Current().store());
}

}  // namespace sizzle
