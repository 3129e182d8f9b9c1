// The juice's shake step: a swipe across the screen shakes the glass in the swipe's direction.
#pragma once

#include <random>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/physics/Physics.h"
#include "game/Services.h"

namespace sizzle {

class JuiceScene;

/// While `canDetectSwipe` (and no popup covers the scene) the first pointer's swipe is
/// measured from its press point to its lift in screen pixels (a cancelled touch is no
/// swipe); one longer than `shakeThreshold`
/// shakes the glass for 0.5 s with a strength chosen by its angle. The pieces in
/// `cubeRigidbodies` are locked during the shake so they move with the glass, and let
/// go after it; Next is offered after every shake. A swipe during a shake is ignored.
class ShakeDetector : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> glassTransform;
    float shakeThreshold = 50;
    engine::Vec2 startTouchPos;
    engine::Ref<engine::GameObject> glassAudioSource;
    engine::Vec3 originalPosition;
    bool isShaking = false;
    std::vector<engine::Ref<engine::Rigidbody>> cubeRigidbodies;
    bool canDetectSwipe = false;
    engine::Ref<JuiceScene> juiceScene;

    static constexpr float kShakeSeconds = 0.5f;
    static constexpr int kOscillations = 10;
    static constexpr float kRandomness = 40;

    void Start() override;
    void Update() override;
    void ShakeBasedOnDirection(engine::Vec2 swipeDelta);

    /// The shake strength in world units for a swipe at `angle` degrees from rightwards
    /// (0..180, the sign of the swipe's vertical part ignored).
    static engine::Vec3 StrengthFor(float angle);
    /// The angle of `swipe` from rightwards in degrees, 0..180 (0 for a zero swipe).
    static float AngleOf(engine::Vec2 swipe);

private:
    void OnSwipe(engine::Vec2 delta);
    bool pressed_ = false;
    std::mt19937 rng_{Services::Get().RandomSeed()};  // the swings' directions
};

/// Locks (all movement and rotation) or releases every body of `bodies` still alive.
void FreezeBodies(const std::vector<engine::Ref<engine::Rigidbody>>& bodies, bool frozen);

}  // namespace sizzle
