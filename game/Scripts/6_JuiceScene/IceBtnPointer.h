// The press and release on an ice or fruit button, which start and end dragging a piece towards the glass.
#pragma once

#include "engine/core/Component.h"
#include "engine/input/Input.h"

namespace sizzle {

class JuiceScene;

/// On an ice or fruit button (beside its UI button). Pointer down calls
/// `JuiceScene::PointerDownPress(number)`, pointer up `PointerUpPress()` (a cancelled
/// touch first ends the carry, so nothing is dropped); disabled (a locked button) it
/// passes nothing on.
class IceBtnPointer : public engine::Behaviour {
public:
    int number = 0;
    engine::Ref<JuiceScene> station;

    bool HandlesUIPointer() const override { return true; }
    void OnUIPointerDown(const engine::PointerEvent&) override;
    void OnUIPointerUp(const engine::PointerEvent&) override;

private:
    bool down_ = false;
};

}  // namespace sizzle
