// A piece held from a panel button and dropped on a ring in the work area: the tanghulu's fruit on the stick, the juice's ice and fruit in the glass.
#include "game/Scripts/Utils/HeldPiece.h"

#include <algorithm>
#include <limits>

#include <spdlog/spdlog.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "game/Scripts/Utils/PointerHooks.h"
#include "game/Scripts/Utils/SoundManager.h"

namespace sizzle {

using namespace engine;

// A held piece goes through Pick, Follow each frame, then Release or Cancel, and the ring is
// recoloured at each of these steps. Release compares the piece's distance to the ring with
// dropDistance and either reports a drop or starts SpringBack towards the point where Follow first
// put the piece. `accepting_` remembers the last look asked for, so the later steps can redraw the
// ring without being told again.
float HeldPiece::DistanceToTarget() const {
    if (!piece || !target) return std::numeric_limits<float>::max();
    return Vec2::Distance(piece->transform().position().xy(), target->transform().position().xy());
}

void HeldPiece::ShowTarget(bool accepting) {
    accepting_ = accepting;
    if (!target) return;
    // The dark and green looks need a visible held piece; a piece picked while the step is full
    // leaves the ring as if nothing were held.
    if (active && shown_)
        target->color = Over() ? kRingOver : kRingHeld;
    else
        target->color = accepting ? kRingWaiting : kRingOff;
}

void HeldPiece::Pick(SpritePtr sprite, bool canPlace) {
    // A refused piece may still be flying back; its routine would otherwise go on to move and fade
    // the newly picked one.
    StopSpring();
    active = true;
    firstClick = true;
    shown_ = canPlace;
    if (SpriteRenderer* held = piece.Get()) {
        Tween::Kill(*held);
        held->sprite = std::move(sprite);
        held->color = canPlace ? Color::White() : Color::Clear();
    }
    ShowTarget(canPlace);
}

void HeldPiece::Follow(Vec3 finger) {
    if (!active || !piece) return;
    Transform& t = piece->transform();
    if (firstClick) {
        t.SetPosition({finger.x, finger.y, 0});
        pickedAt_ = {finger.x, finger.y, 0};
        firstClick = false;
    } else {
        // The piece trails the finger a little, as if it had weight.
        const Vec3 p = t.position();
        // At 0.02 s a frame, k is 10 × 0.02 = 0.2, a fifth of the remaining gap. The clamp stops a
        // slow frame from overshooting: 0.3 s would give 3 and is held at 1, which lands exactly
        // on the finger.
        const float k = std::clamp(smoothSpeed * Time::deltaTime(), 0.0f, 1.0f);
        t.SetPosition({p.x + (finger.x - p.x) * k, p.y + (finger.y - p.y) * k, 0});
    }
    ShowTarget(accepting_);
}

bool HeldPiece::Release() {
    const bool wasHeld = active;
    // Cleared before the ring is redrawn, so that it returns to its waiting or hidden look.
    active = false;
    if (!wasHeld || !piece) {
        ShowTarget(accepting_);
        return false;
    }
    const float d = DistanceToTarget();
    spdlog::debug("{}", d);
    // A release in the frame of the press (before the piece ever moved) is no drop.
    const bool over = !firstClick && d < dropDistance;
    firstClick = false;
    if (over || !shown_) {
        piece->color = Color::Clear();
        ShowTarget(accepting_);
        return over;
    }
    spdlog::debug("Drop refused {:.2f} from the ring (closer than {} counts); the piece goes back", d, dropDistance);
    if (SoundManager* sm = SoundManager::instance.Get()) sm->PlayEffect(sm->DropRefusedSound);
    StopSpring();
    spring_ = owner_.StartRoutine(SpringBack(pickedAt_));
    ShowTarget(accepting_);
    return false;
}

void HeldPiece::Cancel() {
    active = false;
    firstClick = false;
    StopSpring();
    if (piece) piece->color = Color::Clear();
    ShowTarget(accepting_);
}

Routine HeldPiece::SpringBack(Vec3 to) {
    Ref<SpriteRenderer> held = piece;
    if (!held) co_return;
    co_await Tween::Move(held->transform(), to, kSpringSeconds, {.ease = Ease::OutBack}).Done();
    SpriteRenderer* sr = held.Get();
    co_await Tween::Colour(*sr, [sr] { return sr->color; }, [sr](Color c) { sr->color = c; }, Color{1, 1, 1, 0},
                           kFadeSeconds, {.ease = Ease::Linear})
        .Done();
    // Marks the return as finished: SpringingBack turns false and StopSpring has no routine left
    // to stop.
    spring_ = {};
}

void HeldPiece::StopSpring() {
    if (spring_) owner_.StopRoutine(spring_);
    spring_ = {};
    if (piece) Tween::Kill(*piece);
}

void HeldPiece::LockButtons(std::vector<Ref<Button>>& buttons, bool locked) {
    for (auto& button : buttons) {
        if (!button) continue;
        if (auto* hooks = button->gameObject().GetComponent<PointerHooks>()) hooks->hooksOn = !locked;
        button->interactable = !locked;
    }
}

}  // namespace sizzle
