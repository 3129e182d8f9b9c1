// The lucky wheels' shared rules: which prize a stop angle wins, a spin's angle, a wheel shown anew.
#pragma once

#include <array>
#include <functional>
#include <random>

namespace engine {
class Button;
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

/// What showing a wheel does: its rotation back to 0, its spin button live again and no
/// spin under way (one cut short when the panel closed has lost its routines).
void ResetShownWheel(engine::Transform& wheel, engine::Button* spinButton, bool& isSpinning);

}  // namespace sizzle
