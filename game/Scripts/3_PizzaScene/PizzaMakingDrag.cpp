// The pizza station's drag tool: the roller, the sauce spoon, the cheese bowl and the tray into and out of the oven.
#include "game/Scripts/3_PizzaScene/PizzaMakingDrag.h"

#include <spdlog/spdlog.h>

#include "engine/anim/Animation.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Scripts/3_PizzaScene/PizzaMaking.h"
#include "game/Scripts/Utils/SoundManager.h"

namespace sizzle {

using namespace engine;

namespace {

// Drives the station's draggable objects with one class, which decides once, in Awake, which tool
// it is and sets up the drag to suit. While the object is dragged, OnDragStep tests the condition
// of that kind; when it is met, ReachGoal runs a callback that lets PizzaMaking start its next
// routine. The spoon has no goal here, because the station judges the sauce by its coverage and
// removes the tool itself. The roller and the spoon share lastPosition to tell movement from
// holding still, which decides when their sounds start.
constexpr char kDoughClip[] = "DoughScalingAnim";

void SingleLoop(AudioClipPtr SoundManager::*clip) {
    if (SoundManager* sm = SoundManager::instance.Get()) sm->SingleLoopSoundEffect(sm->*clip);
}

}  // namespace

// Matches are exact, and names go before tags. The tray keeps its name while its tag changes, so
// the same object is RawTray on the way into the oven and BakedTray on the way out.
PizzaMakingDrag::Kind PizzaMakingDrag::KindOf(const GameObject& object) {
    if (object.name == "Rolling") return Kind::Roller;
    if (object.name == "SauceSpoon") return Kind::Spoon;
    if (object.name == "CheeseBowl") return Kind::CheeseBowl;
    if (object.tag == "PizzaUnBaked") return Kind::RawTray;
    if (object.tag == "PizzaBaked") return Kind::BakedTray;
    return Kind::None;
}

void PizzaMakingDrag::Awake() {
    DragTool::Awake();
    // Fixed for the life of this tool: a later change of tag takes effect only through a newly
    // attached one.
    kind_ = KindOf(gameObject());
    if (kind_ == Kind::None) spdlog::error("Pizza drag tool on '{}', which is no pizza tool; it does nothing", gameObject().name);
    pizzaMaking = Station<PizzaMaking>();
    switch (kind_) {
        // The roller is held to a vertical line: x stays at kRollerX and y stays between the two
        // limits.
        case Kind::Roller: rail = Rail{.min = kRollerMinY, .max = kRollerMaxY, .fixed = kRollerX, .vertical = true}; break;
        case Kind::Spoon:
            raiseOrder = true;
            keepCollider = true;
            break;
        case Kind::CheeseBowl:
            raiseOrder = true;
            raiseSecondChild = true;
            break;
        default: break;
    }
}

bool PizzaMakingDrag::OnDown(const PointerEvent&) {
    hasStartedDragging = true;
    // SpoonStep does nothing unless this is set, and OnRelease clears it.
    if (kind_ == Kind::Spoon) isDragging = true;
    return kind_ != Kind::None;
}

void PizzaMakingDrag::DoughClipSpeed(float speed) {
    PizzaMaking* station = pizzaMaking.Get();
    GameObject* dough = station ? station->Dough.Get() : nullptr;
    Transform* parent = dough ? dough->transform().parent() : nullptr;
    if (!parent) return;
    if (auto* anim = parent->gameObject().GetComponent<Animation>()) {
        // Speed 0 freezes the clip in place, so a positive speed can carry on from there; Play is
        // called only when nothing is playing.
        if (speed > 0 && !anim->IsPlaying()) anim->Play(kDoughClip);
        anim->speed = speed;
    }
}

void PizzaMakingDrag::OnDragStep(const PointerEvent&) {
    PizzaMaking* station = pizzaMaking.Get();
    const Vec2 at = transform().position().xy();
    switch (kind_) {
        case Kind::Roller: RollerStep(); break;
        case Kind::Spoon: SpoonStep(); break;
        case Kind::CheeseBowl:
            if (kCheeseRect.StrictlyContains(at))
                ReachGoal("in Rect", [this, station] {
                    // The bowl is put at a fixed place before it tips, so the cheese falls from
                    // the same spot wherever the rectangle was entered.
                    transform().SetPosition(kBowlOverPizza);
                    if (station) station->CheeseBowlRotate();
                });
            break;
        case Kind::RawTray:
            if (kOvenRect.StrictlyContains(at))
                ReachGoal("in Rect", [this, station] {
                    transform().SetPosition(kTrayInOven);
                    if (station) station->PizzaBoardSet();
                });
            break;
        case Kind::BakedTray:
            // There is no snap for this goal: Serve moves the tray on from wherever it was carried
            // to.
            if (kServeRect.StrictlyContains(at))
                ReachGoal("in Rect", [station] {
                    if (station) station->OvenBackMove();
                });
            break;
        case Kind::None: break;
    }
}

void PizzaMakingDrag::RollerStep() {
    const Vec3 now = transform().position();
    const Vec3 d = now - lastPosition;
    // The length is compared squared, so 1e-10 means a move of 0.00001 units. Stopping only resets
    // the flag, and the next movement starts the sound again.
    if (d.x * d.x + d.y * d.y + d.z * d.z < 1e-10f) {
        isMovingSoundPlaying = false;
    } else if (!isMovingSoundPlaying) {
        isMovingSoundPlaying = true;
        SingleLoop(&SoundManager::PizzaDoughSound);
    }
    // Stored before the returns below, so movement off the tray is tracked too.
    lastPosition = now;

    PizzaMaking* station = pizzaMaking.Get();
    SpriteRenderer* tray = station && station->PizzaTray ? station->PizzaTray->GetComponent<SpriteRenderer>() : nullptr;
    GameObject* dough = station ? station->Dough.Get() : nullptr;
    if (!tray || !dough) return;
    if (!tray->Bounds().Contains(now.xy())) {
        // Written every frame the roller is held off the tray: below the log file's level.
        spdlog::trace("abc");
        DoughClipSpeed(0);
        return;
    }
    Vec3& scale = dough->transform().localScale;
    if (scale.x < 1) {
        // Growth follows time and not distance: a roller held still over the tray goes on widening
        // the dough. Both axes get the same amount, and x alone is tested for the end.
        const float grow = kDoughGrowth * Time::deltaTime();
        scale = {scale.x + grow, scale.y + grow, 1};
        DoughClipSpeed(1);
    } else {
        DoughClipSpeed(0);
        // The station needs no check here, because the dough tested above was reached through it.
        ReachGoal("Completed", [station] { station->RollerBackMove(); });
    }
}

void PizzaMakingDrag::SpoonStep() {
    if (!isDragging) return;
    PizzaMaking* station = pizzaMaking.Get();
    SpriteRenderer* tray = station && station->PizzaTray ? station->PizzaTray->GetComponent<SpriteRenderer>() : nullptr;
    const Vec3 now = transform().position();
    const bool over = tray && tray->Bounds().Contains(now.xy());
    const bool moved = Vec3::Distance(now, lastPosition) > 0.001f;
    if (moved && over) {
        // The flag really means moving over the tray: holding still clears it as well, so the
        // sound is started once for each stretch of movement.
        if (!isInTrayArea) {
            isInTrayArea = true;
            spdlog::debug("In Tray — Playing Sound");
            SingleLoop(&SoundManager::PizzaSauceSound);
        }
    } else if (isInTrayArea) {
        // The clip already playing is left to finish.
        isInTrayArea = false;
        spdlog::debug("Left Tray — Stopping Sound");
    }
    lastPosition = now;
}

bool PizzaMakingDrag::OnRelease() {
    // No drag step follows a release, so without this the dough's clip would keep running after
    // the finger is lifted.
    if (kind_ == Kind::Roller) DoughClipSpeed(0);
    if (kind_ == Kind::Spoon) isDragging = false;
    return DragTool::OnRelease();
}

}  // namespace sizzle
