// Small symbols drawn on buttons and tabs: gear, note, speaker, house, shirt, hat and the like.
#pragma once

#include <string>

#include "game/Art/Painter.h"

namespace sizzle {

/// Paints symbol `name` centred at `centre`, fitting a square of half-size `half`, in
/// `ink`. Unknown names paint nothing. "Off" variants (MusicOff...) add a slash.
void PaintGlyph(Painter& p, const std::string& name, engine::Vec2 centre, float half,
                engine::Color ink);

}  // namespace sizzle
