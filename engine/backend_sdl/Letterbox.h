// Fits the game's 9:16 portrait picture into whatever drawable area the window has.
#pragma once

namespace engine {

/// A rectangle of whole device pixels, x/y the upper-left corner (y down).
struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;
    constexpr bool operator==(const PixelRect&) const = default;
};

/// The largest 9:16 rectangle inside a drawable of `width` x `height` pixels, centred,
/// with the bars (left/right or top/bottom) split evenly, the odd pixel going to the
/// right or bottom bar. An empty drawable gives an empty rectangle. With `fillTall` a
/// drawable taller than 9:16 is used whole (a phone's tall screen: the game extends into
/// the extra height); a wider one still gets bars at the sides.
PixelRect LetterboxViewport(int width, int height, bool fillTall = false);

}  // namespace engine
