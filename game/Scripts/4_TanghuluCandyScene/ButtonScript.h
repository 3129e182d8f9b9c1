// The tanghulu station's one-tap behaviour: a tap on the sugar pack, the jug or the stove knob starts that object's action.
#pragma once

#include "engine/core/Component.h"

namespace sizzle {

class TanghuluCandyScene;

/// Attached by the station to one work-area object at a time. The first tap (a touch
/// released over the object it went down on; none while `GameManager::ForUI`) puts the
/// world hint at rest, removes this behaviour and one box collider of the object, and
/// then acts by the object's name: "SugarBox" pours the sugar, "Jug" the water,
/// "StoveBtn" lights the stove and "StoveBtnOff" switches it off (both with
/// `StoveBtnSound`). So each attachment yields exactly one tap.
class ButtonScript : public engine::Behaviour {
public:
    void Awake() override;
    bool HandlesPointer() const override { return true; }
    void OnPointerTap(const engine::PointerEvent& e) override;

private:
    engine::Ref<TanghuluCandyScene> tanghuluCandyScene_;
    bool used_ = false;
};

}  // namespace sizzle
