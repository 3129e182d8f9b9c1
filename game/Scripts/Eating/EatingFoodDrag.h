// Lets the player hold the dish (or its edible part) and move it to the streamer's mouth.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/input/Input.h"
#include "game/Scripts/StationFrame/DragTool.h"

namespace sizzle {

class FinalLiveScreen;
struct Dish;

/// Added by the final live screen to the dragged object: the burger, the pizza, the
/// tanghulu stick, the malatang bowl (the finger moves its portion, the third child)
/// or a juice glass. Held food floats 0.5 units above the finger; release puts it back
/// where it lay when the component started (`pos`, in world x and y here). Touches
/// are ignored while `GameManager::ForUI` is set (the reward popup is open). The
/// pointer hooks, `offset` and the three events are the drag tool's.
class EatingFoodDrag : public DragTool {
public:
    /// Depth used for the finger while dragging (never set: the camera is orthographic).
    engine::Vec3 screenPoint;
    engine::Ref<FinalLiveScreen> finalLiveScreen;

    /// How far above the finger held food floats.
    static constexpr float kLift = 0.5f;

    void Start() override;

protected:
    bool OnDown(const engine::PointerEvent& e) override;
    bool Follow(const engine::PointerEvent& e) override;
    bool OnRelease() override;

private:
    /// The dish row whose held object this is, or null.
    const Dish* Row() const;
    engine::GameObject* Portion() const;
    void ScaleContents(float value);
};

}  // namespace sizzle
