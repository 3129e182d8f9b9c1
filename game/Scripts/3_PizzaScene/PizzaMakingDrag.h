// The pizza station's drag tool: the roller, the sauce spoon, the cheese bowl and the tray into and out of the oven.
#pragma once

#include "engine/core/Math.h"
#include "engine/render/Camera.h"
#include "game/Scripts/StationFrame/DragTool.h"

namespace sizzle {

class PizzaMaking;

/// What the tool does is told by its object when it is attached: the name "Rolling"
/// (the roller), "SauceSpoon", "CheeseBowl", or the tag "PizzaUnBaked" / "PizzaBaked"
/// (the tray carried into or out of the oven). The station attaches it with
/// PizzaMaking::AttachTool, which also sets the world hint and the drag-hint clips.
///
/// - Roller: slides on x -0.52 between y -3.43 and 0.47. While it is held over the
///   tray's picture the dough grows by 0.08 of its scale a second (also held still) and
///   its scaling clip runs; at full size the goal ("Completed") calls RollerBackMove.
///   Outside the tray the clip is frozen. `PizzaDoughSound` starts when it moves after
///   standing still.
/// - Spoon: follows the finger; `PizzaSauceSound` starts when it moves over the tray.
///   It has no goal: the station takes the tool away when the sauce is painted.
/// - Cheese bowl, raw and baked tray: carried; the goal is the bowl or tray strictly
///   inside its rectangle ("in Rect").
class PizzaMakingDrag : public DragTool {
public:
    enum class Kind { None, Roller, Spoon, CheeseBowl, RawTray, BakedTray };

    /// Dough growth per second of held time, as a share of its scale.
    static constexpr float kDoughGrowth = 0.08f;
    static constexpr float kRollerX = -0.52f, kRollerMinY = -3.43f, kRollerMaxY = 0.47f;
    /// Goal rectangles (open on every side), x0, y0, x1, y1.
    struct Box {
        float x0, y0, x1, y1;
        bool StrictlyContains(engine::Vec2 p) const { return p.x > x0 && p.y > y0 && p.x < x1 && p.y < y1; }
    };
    static constexpr Box kCheeseRect{-2.65f, -3.54f, 2.44f, 0.21f};
    static constexpr Box kOvenRect{-2.59f, -1.25f, 3.27f, 2.59f};
    static constexpr Box kServeRect{-3.03f, -4.85f, 2.69f, -1.53f};
    static constexpr engine::Vec3 kBowlOverPizza{0.34f, 0.74f, 0};
    static constexpr engine::Vec3 kTrayInOven{0.3f, 0.53f, 0};

    /// Screen depth used when converting the pointer; always 0.
    engine::Vec3 screenPoint;
    engine::Vec3 lastPosition;
    bool isMovingSoundPlaying = false;
    bool hasStartedDragging = false;
    engine::Ref<PizzaMaking> pizzaMaking;
    bool isInTrayArea = false;
    bool isDragging = false;

    void Awake() override;
    Kind kind() const { return kind_; }
    /// The tool's kind for `object` by its name, else its tag.
    static Kind KindOf(const engine::GameObject& object);

protected:
    bool OnDown(const engine::PointerEvent& e) override;
    void OnDragStep(const engine::PointerEvent& e) override;
    bool OnRelease() override;

private:
    void RollerStep();
    void SpoonStep();
    void DoughClipSpeed(float speed);
    Kind kind_ = Kind::None;
};

}  // namespace sizzle
