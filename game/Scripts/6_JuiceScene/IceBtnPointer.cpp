// The press and release on an ice or fruit button, which start and end dragging a piece towards the glass.
#include "game/Scripts/6_JuiceScene/IceBtnPointer.h"

#include "game/Scripts/6_JuiceScene/JuiceScene.h"

namespace sizzle {

void IceBtnPointer::OnUIPointerDown(const engine::PointerEvent&) {
    if (!isActiveAndEnabled() || !station) return;
    down_ = true;
    station->PointerDownPress(number);
}

void IceBtnPointer::OnUIPointerUp(const engine::PointerEvent&) {
    // A drag that began here always ends here, even when the buttons locked meanwhile,
    // so the dragged piece never stays stuck to a finger that has let go.
    if (!down_ || !station) return;
    down_ = false;
    station->PointerUpPress();
}

}  // namespace sizzle
