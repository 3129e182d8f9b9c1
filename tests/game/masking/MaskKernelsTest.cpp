// The paint canvas's SIMD loops against plain per-byte versions, at every length and offset.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <vector>

#include "game/Masking/Scripts/MaskKernels.h"

namespace game {
namespace {

TEST(MaskKernels, CountZeroBytesMatchesAPlainCountAtAnyLengthAndAlignment) {
    std::mt19937 rng(3);
    std::vector<uint8_t> data(40000);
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
        ASSERT_EQ(CountZeroBytes(data.data() + 5, n), plain(5, n)) << n;
    }
    const std::vector<uint8_t> zeros(70000, 0);
    EXPECT_EQ(CountZeroBytes(zeros.data(), zeros.size()), zeros.size());
}

TEST(MaskKernels, PackAndSplitRoundTripAndIgnoreTheColourWordsHighByte) {
    std::mt19937 rng(5);
    for (std::size_t n = 0; n <= 40; ++n) {
        std::vector<uint32_t> colour(n);
        std::vector<uint8_t> alpha(n);
        for (std::size_t i = 0; i < n; ++i) {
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
        for (std::size_t i = 0; i < n; ++i) ASSERT_EQ(colourBack[i] & 0x00FFFFFFu, colour[i] & 0x00FFFFFFu);
    }
}

}  // namespace
}  // namespace game
