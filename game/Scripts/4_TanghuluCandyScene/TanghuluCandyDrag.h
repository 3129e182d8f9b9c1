// The tanghulu stick's drag tool: slide the stick through the syrup until the fruits are glazed.
#pragma once

#include "engine/core/Math.h"
#include "game/Scripts/StationFrame/DragTool.h"

namespace sizzle {

class TanghuluCandyScene;

/// On the stick (the dish, named "Stick") once it has settled in the syrup. While it is
/// held the stick slides along x in [kMinX, kMaxX] at y kSyrupY, whatever the finger's
/// height, and every frame of the hold (moving or not) the coating of each candy (the
/// first child of every stick child from the third on) gains `kCoatPerSecond` alpha.
/// The progress lives in the coatings' tints, so it survives releases; a release puts
/// the stick back where it settled. The first frame that finds a complete coating
/// reaches the goal: the tool and the stick's collider go and the station's SceneDone()
/// runs, once, however many coatings completed on that frame. The movement sound starts
/// when the stick moves after standing still (on an idle effect channel).
class TanghuluCandyDrag : public DragTool {
public:
    static constexpr float kMinX = -1.47f;
    static constexpr float kMaxX = 1.29f;
    static constexpr float kSyrupY = 1.14f;
    static constexpr float kCoatPerSecond = 0.1f;

    /// The stick position set by the previous drag update.
    engine::Vec3 lastPosition{};
    bool isMovingSoundPlaying = false;

    void Awake() override;

protected:
    void OnDragStep(const engine::PointerEvent& e) override;

private:
    TanghuluCandyScene* tanghuluCandyScene();
};

}  // namespace sizzle
