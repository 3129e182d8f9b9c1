// The part of the screen no banner can cover: where every screen puts its controls and the labels a player must read.
#pragma once

#include "engine/core/Math.h"

namespace sizzle::kit {

/// The banners take a full-width strip at the top and one at the bottom (a standard or
/// adaptive banner may be asked for at either edge, left, right or centred); the safe
/// area is the canvas between them. Canvas units, origin at the bottom left, y up,
/// for a screen of `screen` pixels (any size the window's letterbox gives).
engine::Rect SafeArea(engine::Vec2 screen);
/// The safe area's top and bottom edges on the reference canvas (1080 × 1920), as
/// offsets from the canvas centre, for scene data that places controls from the
/// centre: a control whose top stays at or below `SafeTop()` and whose bottom stays at or
/// above `SafeBottom()` is never under a banner.
float SafeTop();
float SafeBottom();
/// The middle rectangle the loading screen's medium banner covers, in the same canvas
/// units as SafeArea; the loading screen's title and bar stay out of it.
engine::Rect MiddleBannerArea(engine::Vec2 screen);
/// The middle banner's top edge on the reference canvas, as an offset from the canvas
/// centre (the banner is centred at every size): a label whose bottom stays at or above
/// it is never under the middle banner.
float MiddleBannerTop();

}  // namespace sizzle::kit
