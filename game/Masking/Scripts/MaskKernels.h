// The tight loops of the paint canvas: counting transparent pixels and packing bytes for upload.
#pragma once

#include <cstddef>
#include <cstdint>

namespace sizzle {

/// Number of zero bytes in data[0..n). Uses SSE2 where the target has it.
std::size_t CountZeroBytes(const uint8_t* data, std::size_t n);

/// Writes n bytes at dst: copied from src, or all `fill` when src is null. Returns how many
/// more zero bytes dst holds than before (negative when fewer), found while writing.
std::ptrdiff_t WriteCountingZeros(uint8_t* dst, const uint8_t* src, uint8_t fill, std::size_t n);

/// dst (4 n bytes, RGBA) := the r, g, b bytes of each colour word with alpha[i] as a.
/// `colour` words hold r in the low byte; their own high byte is ignored.
void PackRgba(const uint32_t* colour, const uint8_t* alpha, uint8_t* dst, std::size_t n);

/// The reverse: splits 4 n RGBA bytes into colour words and an alpha plane.
void SplitRgba(const uint8_t* src, uint32_t* colour, uint8_t* alpha, std::size_t n);

}  // namespace sizzle
