// A colour with 8 bits per channel, as the paint canvas stores it in its bytes.
#pragma once

#include <cstdint>

namespace game {

struct Rgba8 {
    uint8_t r = 0, g = 0, b = 0, a = 0;

    constexpr bool operator==(const Rgba8&) const = default;
    /// The four bytes read as one little-endian word: r in the low byte, a in the high one.
    constexpr uint32_t Packed() const {
        return uint32_t{r} | uint32_t{g} << 8 | uint32_t{b} << 16 | uint32_t{a} << 24;
    }
    static constexpr Rgba8 FromPacked(uint32_t v) {
        return {static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8),
                static_cast<uint8_t>(v >> 16), static_cast<uint8_t>(v >> 24)};
    }
};

}  // namespace game
