// Pointer-down and pointer-up hooks on a UI element, for buttons that are held rather than clicked.
#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/input/Input.h"

namespace sizzle {

/// Calls `onDown` when a finger goes down on the element and `onUp` when that finger is
/// lifted (wherever it is then); when its touch is cancelled instead (the game left the
/// screen), `onCancel` if set, else `onUp`. `hooksOn` false (a locked button) lets no new
/// press through; a press that began before the lock still ends, so a piece held from the
/// button never stays stuck to a finger that has let go.
class PointerHooks : public engine::Behaviour {
public:
    std::function<void()> onDown, onUp, onCancel;
    bool hooksOn = true;

    bool HandlesUIPointer() const override { return true; }
    void OnUIPointerDown(const engine::PointerEvent&) override {
        if (!hooksOn || !isActiveAndEnabled()) return;
        down_ = true;
        if (onDown) onDown();
    }
    void OnUIPointerUp(const engine::PointerEvent& e) override {
        if (!down_) return;
        down_ = false;
        if (e.cancelled && onCancel) {
            onCancel();
        } else if (onUp) {
            onUp();
        }
    }

private:
    bool down_ = false;
};

}  // namespace sizzle
