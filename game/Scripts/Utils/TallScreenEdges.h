// A room on a screen taller than the game's 9:16: the wall goes on above the picture and the
// table's front below it.
#pragma once

#include "engine/core/Component.h"
#include "engine/render/SpriteRenderer.h"

namespace sizzle {

/// Watches two pictures, `top` (the room, wall above and floor below) and `bottom` (the
/// table), and when the camera shows more than they cover (a tall screen the browser page
/// fills) draws the top picture's upper edge stretched up to the top of the view, and its
/// lower edge and the bottom picture's lower edge stretched down to its bottom, each in its
/// picture's own colours and order. On a
/// 9:16 screen nothing shows and nothing is drawn. The pictures may change (a room dressed
/// anew): the edges follow them every frame.
class TallScreenEdges : public engine::Behaviour {
public:
    engine::SpriteRenderer* top = nullptr;
    engine::SpriteRenderer* bottom = nullptr;
    /// The rows of each picture taken as its edge, in from the edge (a table's lower
    /// corners are rounded).
    float topRowInset = 1, bottomRowInset = 8;

    void LateUpdate() override;

private:
    engine::SpriteRenderer* upper_ = nullptr;
    engine::SpriteRenderer* lower_ = nullptr;
    engine::SpriteRenderer* floor_ = nullptr;
    engine::SpritePtr upperFrom_, lowerFrom_, floorFrom_;
};

/// On a full-screen panel of the design's size (a popup's dimmer, an ad's backdrop) made on
/// a canvas: on a screen taller than the design it grows with the canvas, so the whole
/// screen is covered; on the design's shape it is left exactly as made.
class CoversTallCanvas : public engine::Behaviour {
public:
    void Start() override { Fit(); }
    void LateUpdate() override { Fit(); }

private:
    void Fit();
    engine::Vec2 made_{};
    bool seen_ = false;
};

}  // namespace sizzle
