// The lucky wheels' shared rules: which prize a stop angle wins, a spin's angle, a wheel shown anew.
#pragma once

#include <array>
#include <functional>
#include <random>

namespace engine {
class Button;
class Text;
class Transform;
}  // namespace engine

namespace sizzle {

/// The eight prizes in the order the wheels' segments list them.
inline constexpr std::array<int, 8> kWheelPrizes = {50, 80, 100, 120, 150, 180, 200, 10};

/// A wheel's rotation in degrees (counter-clockwise positive) read as its stop angle in
/// [0, 360): -2138 reads as 22. Not a number reads as 0.
float StopAngle(float rotation);

/// The eased wheel's prize: 45° segments centred on multiples of 45°, their borders at
/// 22, 67, 112 ... 337; a border belongs to the segment below it. (22, 67] wins 50,
/// (67, 112] 80 ... (292, 337] 200, and above 337 or up to 22 wins 10.
int EasedWheelPrize(float stopAngle);

/// The curve wheel's prize: segment floor(stopAngle / (360 / segmentCount)) wins the
/// prize of that index, [0, 45) 50 ... [315, 360) 10 with eight segments; an index
/// outside the eight prizes (more than eight segments, or none) wins 0.
int CurveWheelPrize(float stopAngle, int segmentCount);

/// The angle a spin turns the wheel: its random part (from `randomPart` when set, held
/// to [0, 360], else uniform from `rng`) plus `fullRotations` whole turns.
float SpinAngle(const std::function<float()>& randomPart, std::mt19937& rng, int fullRotations);

/// The middle of segment k (0..7) in degrees clockwise from the top of the wheel's
/// artwork: the eased wheel's segments are centred on multiples of 45°, the curve wheel's
/// begin there. Its prize is EasedWheelPrize / CurveWheelPrize of that angle.
float WheelSegmentMiddle(bool eased, int k);

/// What showing a wheel does: its rotation back to 0, its spin button live again, no
/// spin under way (one cut short when the panel closed has lost its routines) and no win
/// message left from the last showing (`winText` may be null).
void ResetShownWheel(engine::Transform& wheel, engine::Button* spinButton, bool& isSpinning,
                     engine::Text* winText);

/// The win message on its plate (the label's parent): "You won 80 coins!" and when the
/// next free spin is: at once for a wheel that spins again, else when the wheel is opened
/// again. HideWheelWin takes it away (a new spin).
void ShowWheelWin(engine::Text* winText, int coins, bool spinsAgainAtOnce);
void HideWheelWin(engine::Text* winText);

}  // namespace sizzle
