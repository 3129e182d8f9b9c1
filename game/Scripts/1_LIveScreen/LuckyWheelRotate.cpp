// The eased lucky wheel: one free spin per showing, four seconds of cubic ease-out, a coin prize.
#include "game/Scripts/1_LIveScreen/LuckyWheelRotate.h"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/Scripts/1_LIveScreen/WheelPrizes.h"
#include "game/Scripts/Utils/CoinBalance.h"

namespace sizzle {

using namespace engine;

// Spins the wheel by an angle chosen before it moves, then reads the prize from where it stops.
// Rotete locks the button and starts SpinWheel, which eases the turn and calls GetReward; Win
// pays, saves and shows the prize. isSpinning refuses a second spin while one runs, and OnEnable
// resets the wheel for each showing.
void LuckyWheelRotate::OnEnable() {
    ResetShownWheel(transform(), SpinBtn.Get(), isSpinning, winText.Get());
}

void LuckyWheelRotate::Rotete() {
    if (isSpinning) return;
    if (Button* b = SpinBtn.Get()) b->interactable = false;
    isSpinning = true;
    StartRoutine(SpinWheel(SpinAngle(randomPart, rng_, fullRotations)));
}

Routine LuckyWheelRotate::SpinWheel(float totalAngle) {
    float start = transform().localRotation;
    float end = start - totalAngle;
    float elapsed = 0;
    while (elapsed < kSpinSeconds) {
        elapsed += Time::deltaTime();
        // Share of the time left, cubed below for the ease-out: halfway through, left is 0.5 and
        // the wheel has already made 1 - 0.125 = 87.5% of its turn.
        float left = 1 - std::clamp(elapsed / kSpinSeconds, 0.0f, 1.0f);
        transform().localRotation = start + (end - start) * (1 - left * left * left);
        if (elapsed >= kSpinSeconds) break;
        co_await NextFrame{};
    }
    // The prize is read from this rotation, so it is set to the exact end.
    transform().localRotation = end;
    isSpinning = false;
    GetReward();
}

void LuckyWheelRotate::GetReward() {
    Win(EasedWheelPrize(StopAngle(transform().localRotation)));
}

void LuckyWheelRotate::Win(int Score) {
    spdlog::info("Lucky wheel won {} coins", Score);
    if (ParticleSystem* burst = CoinsPartiles.Get()) burst->Play();
    AddCoinsAndSave(Engine::Current().store(), Score);
    ShowWheelWin(winText.Get(), Score, false);
    // The coins are already saved; only the balance label waits for kCoinsDelay.
    StartRoutine(DelayCoins());
}

Routine LuckyWheelRotate::DelayCoins() {
    co_await WaitSeconds{kCoinsDelay};
    UpdateCoinsUI();
}

void LuckyWheelRotate::UpdateCoinsUI() {
    ShowPlainBalance(coinsText.Get(), Engine::Current().store());
}

}  // namespace sizzle
