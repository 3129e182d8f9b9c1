// Reads a rectangle of a frame back as pixels by drawing the frame's quads in software.
#pragma once

#include "engine/core/Math.h"
#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"

namespace sizzle {

/// The pixels of `area` (screen pixels, y down) as the frame `list` shows them: the clear
/// colour, then every textured or solid quad back to front, sampled at pixel centres
/// (nearest texel), tinted, blended by alpha, honouring clip rectangles and sprite masks.
/// Text is not drawn. The texture is area.w × area.h (at least 1 × 1), row 0 at the top
/// of the area. Callers keep the area on the screen: nothing is clipped to it here.
engine::TexturePtr ReadScreenArea(const engine::DrawList& list, engine::Rect area);

}  // namespace sizzle
