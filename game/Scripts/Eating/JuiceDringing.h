// The streamer's drink zone: while the glass's drinking part stays in it, the juice level sinks.
#pragma once

#include "engine/core/Component.h"
#include "engine/physics/Physics.h"
#include "engine/routine/Routine.h"

namespace sizzle {

class FinalLiveScreen;

/// On the object named "JuiceCollider" (the final live screen's `JuiceColliderObj`).
/// A collider tagged "Juice" staying in the zone starts the drain: the juice sprite
/// (the first child of the carried glass, drawn at a custom size) loses 0.3 units of
/// height per second with the drinking sound looping; leaving the zone pauses it. At
/// height 0 the glass is empty: the stage completes and the screen takes the glass back.
class JuiceDringing : public engine::Behaviour {
public:
    engine::Ref<FinalLiveScreen> finalLiveScreen;
    /// The running drain, or none.
    engine::RoutineHandle juiceDrainCoroutine;
    bool isGlassEmpty = false;

    static constexpr float kDrainPerSecond = 0.3f;

    void Start() override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    engine::Routine SmoothJuiceDrain();
};

}  // namespace sizzle
