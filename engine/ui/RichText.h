// Turns the game's rich-text markup into coloured runs on lines.
#pragma once

#include <string_view>
#include <vector>

#include "engine/render/DrawList.h"

namespace engine {

/// "<br>" (and a newline) break lines; "<color=#RRGGBB>", "<color=#RRGGBBAA>" or
/// "<color=name>" colour text up to "</color>" (nested colours stack); "<b>", "<i>",
/// "<size=…>" and their ends are dropped. Plain text gets `base`; a colour run keeps its
/// colour as written, its alpha multiplied by `base`'s so a fading label fades it too. Anything else that looks like a tag is kept as
/// text. Never fails: bad markup reads as plain text.
std::vector<TextLine> ParseRichText(std::string_view text, Color base, bool rich = true);

/// The plain text without markup, lines joined by '\n'.
std::string PlainText(const std::vector<TextLine>& lines);

}  // namespace engine
