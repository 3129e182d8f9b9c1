// The lucky wheels' shared rules: which prize a stop angle wins, a spin's angle, a wheel shown anew.
#include "game/Scripts/1_LIveScreen/WheelPrizes.h"

#include <algorithm>
#include <cmath>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "game/Scripts/StationFrame/StationFrame.h"
#include "game/Scripts/Utils/RandomRange.h"

namespace sizzle {

namespace {

// The eased wheel's segment borders: segment i spans (kEasedBorders[i], kEasedBorders[i + 1]].
constexpr std::array<float, 8> kEasedBorders = {22, 67, 112, 157, 202, 247, 292, 337};

}  // namespace

// fmod keeps the sign of its input, so a clockwise turn needs 360 added: -2138 leaves -338, which
// becomes 22.
float StopAngle(float rotation) {
    // Infinity or not-a-number would pass through fmod as not-a-number and reach the integer cast
    // in CurveWheelPrize, where the result is undefined.
    if (!std::isfinite(rotation)) return 0;
    float a = std::fmod(rotation, 360.0f);
    if (a < 0) a += 360;
    // fmod of a tiny negative value plus 360 rounds up to 360 in float.
    return a >= 360 ? 0 : a;
}

int EasedWheelPrize(float stopAngle) {
    // Eight borders enclose seven segments, so i stops at 6 and i + 1 stays inside the array. An
    // angle of 90 lies in (67, 112], giving index 1 and 80 coins.
    for (size_t i = 0; i + 1 < kEasedBorders.size(); ++i)
        if (stopAngle > kEasedBorders[i] && stopAngle <= kEasedBorders[i + 1]) return kWheelPrizes[i];
    // The eighth segment wraps through 0°, so no single border pair describes it; angles such as
    // 350 or 10 match nothing above and end here.
    return kWheelPrizes.back();
}

int CurveWheelPrize(float stopAngle, int segmentCount) {
    if (segmentCount <= 0) return 0;
    // With eight segments each is 45° wide, so 100° gives 2.2, index 2 and 100 coins. With twelve
    // they are 30° wide, and 250° gives index 8, past the prizes.
    int index = static_cast<int>(std::floor(stopAngle / (360.0f / segmentCount)));
    if (index < 0 || index >= static_cast<int>(kWheelPrizes.size())) return 0;
    return kWheelPrizes[static_cast<size_t>(index)];
}

float SpinAngle(const std::function<float()>& randomPart, std::mt19937& rng, int fullRotations) {
    // A supplied part of 90 with six turns makes 90 + 2160 = 2250°.
    float part = randomPart ? std::clamp(randomPart(), 0.0f, 360.0f) : RandomRange(rng, 0, 360);
    return part + fullRotations * 360.0f;
}

// The same k means different prizes on the two wheels: k = 2 is 90° on the eased wheel, winning
// 80, but 112.5° on the curve wheel, winning 100.
float WheelSegmentMiddle(bool eased, int k) { return k * 45.0f + (eased ? 0.0f : 22.5f); }

void ResetShownWheel(engine::Transform& wheel, engine::Button* spinButton, bool& isSpinning,
                     engine::Text* winText) {
    wheel.localRotation = 0;
    if (spinButton) spinButton->interactable = true;
    isSpinning = false;
    HideWheelWin(winText);
}

void ShowWheelWin(engine::Text* winText, int coins, bool spinsAgainAtOnce) {
    if (!winText) return;
    winText->text = "You won " + std::to_string(coins) + " coins!<br>" +
                    (spinsAgainAtOnce ? "Spin again: it is free!" : "Next free spin: open the wheel again");
    if (engine::GameObject* plate = winText->gameObject().parent()) plate->SetActive(true);
    StationFrame::PictureMoment(engine::Engine::Current().ActiveSceneName() + "-WheelWin", 0.2f);
}

// Hiding switches off the parent plate and leaves the text alone; the next ShowWheelWin overwrites
// it.
void HideWheelWin(engine::Text* winText) {
    if (!winText) return;
    if (engine::GameObject* plate = winText->gameObject().parent()) plate->SetActive(false);
}

}  // namespace sizzle
