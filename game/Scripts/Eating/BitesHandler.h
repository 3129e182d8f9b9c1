// Takes bites out of the food whenever it touches the streamer's mouth, one bite per bite cycle.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Physics.h"

namespace sizzle {

class FinalLiveScreen;
struct EatingRow;

/// On the bitten object of a dish: the burger root, the pizza, the tanghulu candy
/// (tag "CandyDetect") or the malatang portion (tag "MalatangEat"). Each physics step
/// in which its collider overlaps the trigger named "Lips4" takes a bite unless a bite
/// cycle is running (`hasBitten`); the final live screen's `LipsBiteReset` clears it.
class BitesHandler : public engine::Behaviour {
public:
    /// Bite marks still to show, in eating order, each hidden until its bite.
    std::vector<engine::Ref<engine::GameObject>> BitesObjects;
    /// Set by the final live screen when its scene starts.
    engine::Ref<FinalLiveScreen> finalLiveScreen;
    bool hasBitten = false;

    static constexpr const char* kMouthName = "Lips4";
    /// Where a bowl's portion rests, unseen, when no finger lifts it.
    static constexpr engine::Vec3 kPortionRest{0.083f, 1.6f, -1};

    void OnTriggerStay(engine::Collider& other) override;

private:
    /// A bite of a food with bite marks, resized by its catalogue eating row.
    void BiteFood(const EatingRow& eating);
    /// A bite of the lifted portion; false when every portion is already eaten.
    bool BitePortion();
    /// Shows the next bite mark, which bites its piece out of the food.
    void ShowFirstMark();
    void ResizeCollider(engine::Vec2 offset, engine::Vec2 size);
    /// The common end of a bite: crumbs, sound, haptic pulse, the bite cycle.
    void EndBite(bool candy);
};

}  // namespace sizzle
