// Lets the player hold the dish (or its edible part) and move it to the streamer's mouth.
#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/input/Input.h"

namespace sizzle {

class FinalLiveScreen;

/// Added by the final live screen to the dragged object: the burger, the pizza, the
/// tanghulu stick, the malatang bowl (the finger moves its portion, the third child)
/// or a juice glass. Held food floats 0.5 units above the finger; release puts it back
/// where it lay when the component started. Touches are ignored while
/// `GameManager::ForUI` is set (the reward popup is open).
class EatingFoodDrag : public engine::Behaviour {
public:
    /// Object position minus the finger's world point at touch down.
    engine::Vec3 offset;
    /// Depth used for the finger while dragging (never set: the camera is orthographic).
    engine::Vec3 screenPoint;
    /// The object's x and y when the component started.
    engine::Vec2 pos;
    engine::Ref<FinalLiveScreen> finalLiveScreen;
    std::function<void()> ActionDownEvent, ActionMoveEvent, ActionUpEvent;

    /// How far above the finger held food floats.
    static constexpr float kLift = 0.5f;

    void Start() override;
    bool HandlesPointer() const override { return true; }
    void OnPointerDown(const engine::PointerEvent& e) override;
    void OnPointerDrag(const engine::PointerEvent& e) override;
    void OnPointerUp(const engine::PointerEvent& e) override;

private:
    engine::GameObject* Portion() const;
    void ScaleContents(float value);
    bool held_ = false;
};

}  // namespace sizzle
