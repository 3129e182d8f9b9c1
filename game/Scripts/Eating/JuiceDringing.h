// The streamer's drink zone: while the straw's tip stays in it, the juice level sinks.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/Physics.h"
#include "engine/routine/Routine.h"

namespace sizzle {

class FinalLiveScreen;

/// On the object named "JuiceCollider" (the final live screen's `JuiceColliderObj`, at
/// the streamer's mouth). A collider tagged "Juice" (the tip of the glass's straw)
/// staying in the zone starts the drain: the juice sprite (the first child of the carried
/// glass, drawn at a custom size) loses 0.3 units of height per second with the drinking
/// sound looping; leaving the zone pauses it. At height 0 the glass is empty: the stage
/// completes and the screen takes the glass back.
///
/// While the glass waits to be drunk (the reward popup closed, the glass neither held
/// nor drinking) the hint hand shows the move ("DrinkIndication"): it takes the glass
/// and lifts it until the straw's tip is in the mouth. A glass left so for
/// kHelpAfterSeconds rises to the mouth by itself and the streamer drinks it: the screen
/// goes on even for a player who never finds the move.
class JuiceDringing : public engine::Behaviour {
public:
    engine::Ref<FinalLiveScreen> finalLiveScreen;
    /// The running drain, or none.
    engine::RoutineHandle juiceDrainCoroutine;
    bool isGlassEmpty = false;

    static constexpr float kDrainPerSecond = 0.3f;
    /// Seconds of a waiting glass before the streamer reaches for it herself.
    static constexpr float kHelpAfterSeconds = 8;
    /// How long the glass takes to rise to the mouth then.
    static constexpr float kHelpRiseSeconds = 0.8f;
    static constexpr char kHintClip[] = "DrinkIndication";

    void Start() override;
    void Update() override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    engine::Routine SmoothJuiceDrain();

    /// The drinking part of the carried glass (its collider tagged "Juice"), or null.
    engine::Collider* StrawTip() const;
    /// How far the glass must move for its straw's tip to be in the middle of the zone.
    engine::Vec2 LiftToMouth() const;
    /// The streamer is drinking on her own (the glass rose by itself).
    bool Helping() const { return helping_; }

private:
    void ShowHint();
    void HideHint();
    engine::Routine RiseToMouth();

    float waited_ = 0;
    bool hintShown_ = false;
    bool helping_ = false;
};

}  // namespace sizzle
