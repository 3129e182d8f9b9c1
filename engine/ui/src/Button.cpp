// A pressable UI button: click handlers, interactable state and a pressed look.
#include "engine/ui/Button.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// A button's clicks and tint hang on one check that walks from its own object up through its
// parents, so a single non-interactable FadeGroup above it disables it. Pointer down and up set
// the pressed flag that picks the tint, and a click runs the handlers. The scroll view turns its
// content's anchored offset into a position from 0 to 1 and back, measured against how far the
// content exceeds the viewport. Its LateUpdate then hands that position to the scrollbar.
bool Button::IsInteractable() const {
    if (!interactable) return false;
    for (GameObject* o = &gameObject(); o; o = o->parent())
        if (auto* g = o->GetComponent<FadeGroup>(); g && !g->interactable) return false;
    return true;
}

Color Button::StateTint() const {
    if (!IsInteractable()) return disabledColor;
    return pressed_ ? pressedColor : normalColor;
}

void Button::Click() {
    if (!IsInteractable() || !isActiveAndEnabled()) return;
    // Copy: a handler may change the listeners (or destroy the button).
    auto handlers = onClick;
    // The life token is held by this local, so after each handler the loop can tell whether the
    // button is gone without touching `this`.
    auto life = Life();
    for (auto& h : handlers) {
        if (h) h();
        if (!life->alive) return;
    }
}

void Button::OnUIPointerDown(const PointerEvent&) { pressed_ = IsInteractable(); }
void Button::OnUIPointerUp(const PointerEvent&) { pressed_ = false; }
void Button::OnUIPointerClick(const PointerEvent&) { Click(); }

void Scrollbar::SetValue(float v) {
    v = std::clamp(v, 0.0f, 1.0f);
    // An unchanged value returns before the listeners, so ScrollView::LateUpdate can push its
    // position repeatedly without firing them each time.
    if (v == value) return;
    value = v;
    for (auto& f : onValueChanged) f(v);
}

// ---------------------------------------------------------------- scroll view

float ScrollView::Overflow() const {
    const RectTransform* view = viewport ? viewport.Get() : gameObject().GetComponent<RectTransform>();
    if (!content || !view) return 0;
    Vec2 c = content->Size(), v = view->Size();
    // Content smaller than the viewport gives 0, not a negative range: 1500 in 1000 yields 500,
    // 800 in 1000 yields 0.
    return std::max(0.0f, horizontal ? c.x - v.x : c.y - v.y);
}

float ScrollView::NormalizedPosition() const {
    float over = Overflow();
    if (!content || over <= 0) return 0;
    // Scrolling right moves the content left, so the horizontal offset is negative: x = -250 with
    // an overflow of 500 gives 0.5.
    float p = horizontal ? -content->anchoredPosition.x : content->anchoredPosition.y;
    return std::clamp(p / over, 0.0f, 1.0f);
}

void ScrollView::SetNormalizedPosition(float t) {
    if (!content) return;
    float p = std::clamp(t, 0.0f, 1.0f) * Overflow();
    if (horizontal)
        content->anchoredPosition.x = -p;
    else
        content->anchoredPosition.y = p;
}

void ScrollView::OnUIPointerDown(const PointerEvent& e) { lastPointer_ = e.screenPosition; }

void ScrollView::OnUIDrag(const PointerEvent& e) {
    if (!content) return;
    Canvas* canvas = gameObject().GetComponentInParent<Canvas>();
    float k = canvas ? canvas->ScaleFactor() : 1;
    // Pointer positions are screen pixels and offsets are canvas units: at a scale of 2, a 30
    // pixel drag moves the content 15 units.
    Vec2 d = (e.screenPosition - lastPointer_) / k;
    lastPointer_ = e.screenPosition;
    float over = Overflow();
    if (horizontal) content->anchoredPosition.x = std::clamp(content->anchoredPosition.x + d.x, -over, 0.0f);
    // Screen y grows downwards and canvas y upwards, hence the minus: dragging up raises the
    // content. When both flags are set, horizontal wins.
    if (vertical && !horizontal) content->anchoredPosition.y = std::clamp(content->anchoredPosition.y - d.y, 0.0f, over);
}

void ScrollView::LateUpdate() {
    // A vertical bar reads 1 at the top, where the normalized position is 0.
    if (scrollbar) scrollbar->SetValue(horizontal ? NormalizedPosition() : 1 - NormalizedPosition());
}

}  // namespace engine
