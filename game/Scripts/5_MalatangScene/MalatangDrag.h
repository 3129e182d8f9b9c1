// The stirring spoon: held over the pot it uses the water up, melts the vegetables into the soup and lets the sauce rise.
#pragma once

#include "engine/core/Math.h"
#include "game/Scripts/StationFrame/DragTool.h"

namespace sizzle {

class MalatangScene;

/// Attached by MalatangScene to "SpoonObj" once the spoon has settled over the pot. The
/// spoon slides along local x in [kLeft, kRight] at local y kHeight. Every drag update
/// (each frame the finger stays down, moving or not) takes kWaterFade × frame time off the
/// water's alpha, kVegeFade × frame time off each dropped vegetable still showing, and
/// stretches the sauce layer's vertical scale by kSauceGrow × frame time until it reaches
/// kSauceTop; the stirring sound starts again whenever the effect channel is silent. The
/// first update that finds the water gone removes the tool and the spoon's collider and
/// calls SpoonBack. The progress lives in the tints and the scale, so holds add up.
class MalatangDrag : public DragTool {
public:
    static constexpr float kLeft = -1.13f, kRight = 2.06f, kHeight = 3.84f;
    static constexpr float kWaterFade = 0.08f, kVegeFade = 0.5f, kSauceGrow = 0.08f, kSauceTop = 1.075f;

    engine::Ref<MalatangScene> malatangScene;
    /// The spoon where the previous drag update put it.
    engine::Vec3 lastPosition;
    /// The movement sound has been started for the current movement.
    bool isMovingSoundPlaying = false;

    void Awake() override;

protected:
    void OnDragStep(const engine::PointerEvent& e) override;
    /// The spoon (and a sauce spoon) goes back where it settled; anything else stays
    /// where it was let go.
    bool OnRelease() override;

private:
    bool IsSpoon() const;
};

}  // namespace sizzle
