// The one tap a work-area object of the malatang station gives: the jug, the sauce jar, the chilli shaker or the stove knob.
#pragma once

#include "engine/core/Component.h"

namespace sizzle {

class MalatangScene;

/// Attached by MalatangScene to one work-area object at a time. A tap (a touch released
/// over the object it went down on; none while `GameManager::ForUI`) puts the world hint
/// at rest, removes this behaviour and one box collider of the object, and then does
/// the object's action by its name: "Jug", "Jar", "Chili", "StoveBtn" (StoveBtnSound
/// first). So each attachment yields exactly one tap.
class MalatangButtonScript : public engine::Behaviour {
public:
    engine::Ref<MalatangScene> malatangScene;

    void Awake() override;
    bool HandlesPointer() const override { return true; }
    void OnPointerTap(const engine::PointerEvent& e) override;

private:
    bool used_ = false;
};

}  // namespace sizzle
