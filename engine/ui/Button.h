// A pressable UI button: click handlers, interactable state and a pressed look.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Graphic.h"

namespace engine {

/// Clicks when the pointer goes down and comes up on it while it is interactable (and
/// every FadeGroup above it is interactable). Its target graphic is tinted by state.
/// The button owns none of the objects it points at: `targetGraphic` is a `Ref`, so a
/// graphic destroyed before the button reads empty (then the Image on the same object is
/// tinted) instead of dangling.
class Button : public Behaviour {
public:
    bool interactable = true;
    Ref<Image> targetGraphic;  // empty: the Image on the same object
    Color normalColor = Color::White();
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    std::vector<std::function<void()>> onClick;

    void AddListener(std::function<void()> f) { onClick.push_back(std::move(f)); }
    void RemoveAllListeners() { onClick.clear(); }
    bool IsInteractable() const;
    bool isPressed() const { return pressed_; }
    /// Presses the button as a click would (used by tests only through input).
    void Click();

    /// The tint the button's graphic should have now.
    Color StateTint() const;

    bool HandlesUIPointer() const override { return true; }
    void OnUIPointerDown(const PointerEvent&) override;
    void OnUIPointerUp(const PointerEvent&) override;
    void OnUIPointerClick(const PointerEvent&) override;
    void OnDisable() override { pressed_ = false; }

private:
    bool pressed_ = false;
};

/// A scroll bar: a value 0..1 and the visible fraction as the handle size.
class Scrollbar : public Behaviour {
public:
    enum class Direction { LeftToRight, BottomToTop };
    Direction direction = Direction::BottomToTop;
    float value = 1;
    float size = 0.2f;
    std::vector<std::function<void(float)>> onValueChanged;
    void SetValue(float v);
};

class RectTransform;

/// A scrolling list: dragging inside the viewport moves the content along its axis,
/// clamped to the content's size; a linked scrollbar follows. It owns none of the three
/// objects it points at: each is a `Ref`, so one destroyed before the view reads empty and
/// the view does without it (no content: nothing scrolls; no viewport: this object's rect).
class ScrollView : public Behaviour {
public:
    Ref<RectTransform> content;
    Ref<RectTransform> viewport;  // empty: this object's rect
    bool horizontal = false;
    bool vertical = true;
    Ref<Scrollbar> scrollbar;

    /// 0 at the start (top or left) to 1 at the end.
    float NormalizedPosition() const;
    void SetNormalizedPosition(float t);

    bool HandlesUIPointer() const override { return true; }
    void OnUIPointerDown(const PointerEvent&) override;
    void OnUIDrag(const PointerEvent&) override;
    void LateUpdate() override;

private:
    float Overflow() const;
    Vec2 lastPointer_;
};

}  // namespace engine
