// The paint canvas's SIMD loops against plain per-byte versions, at every length and offset.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <vector>

#include "game/Masking/Scripts/MaskKernels.h"

namespace sizzle {
namespace {

// Checks CountZeroBytes against a byte-by-byte count of the same range. Offsets 0 to 15 meet every
// position within a 16-byte block wherever the vector starts, and lengths 0 to 300 meet every
// leftover tail.
TEST(MaskKernels, CountZeroBytesMatchesAPlainCountAtAnyLengthAndAlignment) {
    std::mt19937 rng(3);
    std::vector<uint8_t> data(40000);
    // About a third of the bytes are forced to 0. The seed is fixed, so a failing offset and
    // length fail again on the next run.
    for (uint8_t& b : data) b = rng() % 3 == 0 ? 0 : static_cast<uint8_t>(rng());
    auto plain = [&](std::size_t from, std::size_t n) {
        std::size_t z = 0;
        for (std::size_t i = from; i < from + n; ++i) z += data[i] == 0;
        return z;
    };
    for (std::size_t offset = 0; offset < 16; ++offset) {
        for (std::size_t n = 0; n <= 300; ++n) {
            ASSERT_EQ(CountZeroBytes(data.data() + offset, n), plain(offset, n)) << offset << " " << n;
        }
    }
    // Longer than one 255-step chunk of 64 bytes, where byte counters would wrap.
    for (std::size_t n : {16320u, 16321u, 32705u, 39990u}) {
        // 16320 is exactly 255 × 64, 16321 leaves one byte over, 32705 is two chunks plus 65
        // bytes, and 5 + 39990 still ends inside the 40000 bytes.
        ASSERT_EQ(CountZeroBytes(data.data() + 5, n), plain(5, n)) << n;
    }
    // With nothing but zeros a per-byte counter rises at every step, so a missed reset shows up
    // here. The random data, only a third zeros, would hardly reach 255 in a chunk.
    const std::vector<uint8_t> zeros(70000, 0);
    EXPECT_EQ(CountZeroBytes(zeros.data(), zeros.size()), zeros.size());
}

TEST(MaskKernels, WritingARunCountsTheZerosItAddsAndRemovesAtAnyLength) {
    std::mt19937 rng(7);
    auto random = [&](std::size_t n) {
        std::vector<uint8_t> v(n);
        for (uint8_t& b : v) b = rng() % 3 == 0 ? 0 : static_cast<uint8_t>(rng());
        return v;
    };
    auto zeros = [](const std::vector<uint8_t>& v) {
        std::ptrdiff_t z = 0;
        for (uint8_t b : v) z += b == 0;
        return z;
    };
    // Lengths around every block size, a whole counting chunk and past it; copies and fills.
    for (std::size_t n : {0u, 1u, 7u, 8u, 9u, 15u, 16u, 17u, 31u, 32u, 33u, 47u, 48u, 4080u, 4081u, 4097u}) {
        // -1 copies from src, 0 fills with 0 and 1 fills with 200, so fills both add and remove
        // zeros.
        for (int fill = -1; fill <= 1; ++fill) {
            SCOPED_TRACE(testing::Message() << n << " bytes, " << (fill < 0 ? "copied" : "filled with ") << fill);
            std::vector<uint8_t> dst = random(n + 2), src = random(n);
            // The two spare bytes are saved before the call; a block write running past n would
            // change them.
            const uint8_t guard = dst[n], guard2 = dst[n + 1];
            std::vector<uint8_t> before(dst.begin(), dst.begin() + static_cast<std::ptrdiff_t>(n));
            const uint8_t value = static_cast<uint8_t>(fill < 0 ? 0 : fill * 200);
            // A null source selects the fill. The result is signed: overwriting zeros with 200
            // makes it negative.
            const std::ptrdiff_t delta = WriteCountingZeros(dst.data(), fill < 0 ? src.data() : nullptr, value, n);
            std::vector<uint8_t> after(dst.begin(), dst.begin() + static_cast<std::ptrdiff_t>(n));
            ASSERT_EQ(after, fill < 0 ? src : std::vector<uint8_t>(n, value));
            EXPECT_EQ(delta, zeros(after) - zeros(before));
            EXPECT_EQ(dst[n], guard);
            EXPECT_EQ(dst[n + 1], guard2);
        }
    }
}

TEST(MaskKernels, PackAndSplitRoundTripAndIgnoreTheColourWordsHighByte) {
    std::mt19937 rng(5);
    for (std::size_t n = 0; n <= 40; ++n) {
        std::vector<uint32_t> colour(n);
        std::vector<uint8_t> alpha(n);
        for (std::size_t i = 0; i < n; ++i) {
            // All 32 bits are random, so a high byte leaking into the packed alpha would differ
            // from alpha[i].
            colour[i] = static_cast<uint32_t>(rng());
            alpha[i] = static_cast<uint8_t>(rng());
        }
        std::vector<uint8_t> rgba(4 * n + 1, 0xEE);  // one guard byte past the end
        PackRgba(colour.data(), alpha.data(), rgba.data(), n);
        for (std::size_t i = 0; i < n; ++i) {
            ASSERT_EQ(rgba[4 * i + 0], colour[i] & 0xFF);
            ASSERT_EQ(rgba[4 * i + 1], (colour[i] >> 8) & 0xFF);
            ASSERT_EQ(rgba[4 * i + 2], (colour[i] >> 16) & 0xFF);
            ASSERT_EQ(rgba[4 * i + 3], alpha[i]) << n << " " << i;
        }
        ASSERT_EQ(rgba[4 * n], 0xEE);

        std::vector<uint32_t> colourBack(n);
        std::vector<uint8_t> alphaBack(n);
        SplitRgba(rgba.data(), colourBack.data(), alphaBack.data(), n);
        EXPECT_EQ(alphaBack, alpha);
        // Only the low 24 bits are compared, as the original high byte is lost in packing.
        for (std::size_t i = 0; i < n; ++i) ASSERT_EQ(colourBack[i] & 0x00FFFFFFu, colour[i] & 0x00FFFFFFu);
    }
}

}  // namespace
}  // namespace sizzle
