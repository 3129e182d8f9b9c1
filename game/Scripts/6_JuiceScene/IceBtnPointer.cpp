// The press and release on an ice or fruit button, which start and end dragging a piece towards the glass.
#include "game/Scripts/6_JuiceScene/IceBtnPointer.h"

#include "game/Scripts/6_JuiceScene/JuiceScene.h"

namespace sizzle {

void IceBtnPointer::OnUIPointerDown(const engine::PointerEvent&) {
    if (!isActiveAndEnabled() || !station) return;
    down_ = true;
    station->PointerDownPress(number);
}

void IceBtnPointer::OnUIPointerUp(const engine::PointerEvent& e) {
    // A drag that began here always ends here, even when the buttons locked meanwhile,
    // so the dragged piece never stays stuck to a finger that has let go.
    if (!down_ || !station) return;
    down_ = false;
    // A touch taken away (the game left the screen) was never let go over the glass: the
    // piece is no longer carried, so the release puts it away without dropping it.
    if (e.cancelled) station->IceActive = false;
    station->PointerUpPress();
}

}  // namespace sizzle
