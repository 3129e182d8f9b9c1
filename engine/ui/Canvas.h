// A screen-space UI root that scales its reference resolution to the screen.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

/// Screen pixels per canvas unit for a canvas of `reference` size on a `screen` of pixels:
/// the canvas is the reference height tall, its width following the screen's aspect; on a
/// screen taller than the reference's aspect (a phone's tall screen the page fills, by more
/// than the pixel a letterbox rounds off) it is the reference width wide instead and grows
/// taller, so nothing designed for the reference is cut off at the sides.
float CanvasScale(Vec2 screen, Vec2 reference);
/// The screen the game is designed for, in pixels: canvases' reference and cameras' shape.
inline constexpr Vec2 kDesignScreen{1080, 1920};
/// True for a screen taller than the design's shape (CanvasScale then fits the width).
bool TallerThanDesign(Vec2 screen);

/// The root of a UI tree (its object also carries a RectTransform that fills the
/// reference resolution). Canvases draw after the world, in sortingOrder.
class Canvas : public Component {
public:
    Vec2 referenceResolution{1080, 1920};
    int sortingOrder = 0;

    /// Screen pixels per canvas unit (CanvasScale of the screen).
    float ScaleFactor() const;
    /// Canvas size in canvas units for the current screen (the screen over ScaleFactor).
    Vec2 CanvasSize() const;
    Vec2 CanvasToScreen(Vec2 canvas) const;   // y up → pixels y down
    Vec2 ScreenToCanvas(Vec2 screen) const;
};

/// Multiplies the alpha of everything below it and can switch its input off.
class FadeGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
};

/// Clips the drawing of its descendants to its own rectangle (scroll views).
class RectClip : public Component {};

}  // namespace engine
