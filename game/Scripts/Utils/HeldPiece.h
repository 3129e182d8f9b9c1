// A piece held from a panel button and dropped on a ring in the work area: the tanghulu's fruit on the stick, the juice's ice and fruit in the glass.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Button.h"

namespace sizzle {

/// Owned by a station controller, which reads and writes its fields under the station's
/// own names. A finger down on a piece's button picks the piece up (`Pick`); each frame
/// it trails the finger (`Follow`); the finger lifted drops it (`Release`): over the ring
/// the station places it, anywhere else it springs back to the button with
/// `DropRefusedSound` and fades, so a refused drop is seen and heard.
///
/// The ring shows where a drop lands before anything is picked up: faint while the step
/// takes pieces (`ShowTarget(true)` each frame), dark while a piece is held, lit green
/// while the held piece is over it (a release then places it), and hidden once the step
/// takes no more.
class HeldPiece {
public:
    explicit HeldPiece(engine::Behaviour& owner) : owner_(owner) {}

    /// The piece that follows the finger; clear while nothing is held.
    engine::Ref<engine::SpriteRenderer> piece;
    /// The ring a piece is dropped on.
    engine::Ref<engine::SpriteRenderer> target;
    /// A piece is held and follows the finger.
    bool active = false;
    /// The next Follow puts the piece under the finger at once instead of easing.
    bool firstClick = false;
    /// How quickly the piece catches up with the finger (per second).
    float smoothSpeed = 10;
    /// A drop counts when it ends closer than this to the ring (x and y): a fruit on the
    /// stick, ice or fruit in the glass.
    static constexpr float kDropDistance = 0.5f;
    float dropDistance = kDropDistance;

    static constexpr engine::Color kRingWaiting{0, 0, 0, 0.45f};
    static constexpr engine::Color kRingHeld{0, 0, 0, 1};
    static constexpr engine::Color kRingOver{0.15f, 0.75f, 0.3f, 1};
    static constexpr engine::Color kRingOff{0, 0, 0, 0};
    /// How long a refused piece takes to spring back to its button, and to fade there.
    static constexpr float kSpringSeconds = 0.35f, kFadeSeconds = 0.2f;

    /// Every frame: the ring's look for the step (`accepting`: it takes another piece now).
    void ShowTarget(bool accepting);
    /// A finger down on a button: `sprite` is picked up. With `canPlace` false (the step is
    /// full) nothing shows and nothing will be placed.
    void Pick(engine::SpritePtr sprite, bool canPlace);
    /// Every frame while held: the piece moves towards `finger` (world).
    void Follow(engine::Vec3 finger);
    /// The finger lifted. True when the held piece was over the ring: the station places
    /// it now (the piece keeps its position and picture until the next Pick). Otherwise
    /// false and, when a piece showed, it springs back to where it was picked up.
    bool Release();
    /// The finger's touch was taken away (the game left the screen): nothing was let go,
    /// so nothing is placed or refused; the piece is put away at once.
    void Cancel();
    /// Distance in x and y between the piece and the ring (a large number without them).
    float DistanceToTarget() const;
    bool Over() const { return DistanceToTarget() < dropDistance; }
    /// A refused piece is on its way back to its button.
    bool SpringingBack() const { return static_cast<bool>(spring_); }

    /// Piece buttons locked (their hooks off and not interactable) or open again.
    static void LockButtons(std::vector<engine::Ref<engine::Button>>& buttons, bool locked);

private:
    engine::Routine SpringBack(engine::Vec3 to);
    void StopSpring();

    engine::Behaviour& owner_;
    engine::Vec3 pickedAt_;
    bool shown_ = false;
    bool accepting_ = false;
    engine::RoutineHandle spring_;
};

}  // namespace sizzle
