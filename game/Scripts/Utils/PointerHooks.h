// Pointer-down and pointer-up hooks on a UI element, for buttons that are held rather than clicked.
#pragma once

#include <functional>

#include "engine/core/Component.h"

namespace sizzle {

/// Calls `onDown` when a finger goes down on the element and `onUp` when that finger is
/// lifted (wherever it is then). `hooksOn` false (a locked button) lets no new press
/// through; a press that began before the lock still ends with `onUp`, so a piece held
/// from the button never stays stuck to a finger that has let go.
class PointerHooks : public engine::Behaviour {
public:
    std::function<void()> onDown, onUp;
    bool hooksOn = true;

    bool HandlesUIPointer() const override { return true; }
    void OnUIPointerDown(const engine::PointerEvent&) override {
        if (!hooksOn || !isActiveAndEnabled()) return;
        down_ = true;
        if (onDown) onDown();
    }
    void OnUIPointerUp(const engine::PointerEvent&) override {
        if (!down_) return;
        down_ = false;
        if (onUp) onUp();
    }

private:
    bool down_ = false;
};

}  // namespace sizzle
