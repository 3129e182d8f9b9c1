// The tight loops of the paint canvas: counting transparent pixels and packing bytes for upload.
#include "game/Masking/Scripts/MaskKernels.h"

#include <algorithm>
#include <bit>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace sizzle {

static_assert(std::endian::native == std::endian::little,
              "colour words assume r is the first byte in memory");

namespace {

/// Zero bytes of an 8-byte word: a byte's high bit is set in z exactly when the byte is 0,
/// and the multiply adds the eight flags up in the top byte.
std::ptrdiff_t ZerosOfWord(uint64_t w) {
    const uint64_t low7 = 0x7F7F7F7F7F7F7F7FULL;
    const uint64_t z = ~(((w & low7) + low7) | w | low7);
    return static_cast<std::ptrdiff_t>(((z >> 7) * 0x0101010101010101ULL) >> 56);
}

}  // namespace

std::size_t CountZeroBytes(const uint8_t* data, std::size_t n) {
    std::size_t zeros = 0;
    std::size_t i = 0;
#if defined(__SSE2__)
    // Each cmpeq lane is 0 or -1, so subtracting it counts per byte lane. A byte lane
    // overflows after 255 blocks, hence chunks of at most 255 steps folded with sad.
    // Four accumulators keep four loads in flight per step.
    const __m128i zero = _mm_setzero_si128();
    constexpr std::size_t kStep = 64;
    while (n - i >= kStep) {
        std::size_t steps = (n - i) / kStep;
        if (steps > 255) steps = 255;
        __m128i a0 = zero, a1 = zero, a2 = zero, a3 = zero;
        for (std::size_t s = 0; s < steps; ++s, i += kStep) {
            const __m128i* p = reinterpret_cast<const __m128i*>(data + i);
            a0 = _mm_sub_epi8(a0, _mm_cmpeq_epi8(_mm_loadu_si128(p + 0), zero));
            a1 = _mm_sub_epi8(a1, _mm_cmpeq_epi8(_mm_loadu_si128(p + 1), zero));
            a2 = _mm_sub_epi8(a2, _mm_cmpeq_epi8(_mm_loadu_si128(p + 2), zero));
            a3 = _mm_sub_epi8(a3, _mm_cmpeq_epi8(_mm_loadu_si128(p + 3), zero));
#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
            // Pins the accumulators to their registers (x86 only: the SSE code also runs on
            // WebAssembly's SIMD, which has no such constraint): without it GCC 12 copies all four
            // every step, which makes the loop front-end bound well below read speed.
            asm("" : "+x"(a0), "+x"(a1), "+x"(a2), "+x"(a3));
#endif
        }
        __m128i sum = _mm_add_epi64(_mm_add_epi64(_mm_sad_epu8(a0, zero), _mm_sad_epu8(a1, zero)),
                                    _mm_add_epi64(_mm_sad_epu8(a2, zero), _mm_sad_epu8(a3, zero)));
        // Each 64-bit half holds at most 4 * 8 * 255, so its low 32 bits carry it all.
        zeros += static_cast<std::size_t>(_mm_cvtsi128_si32(sum)) +
                 static_cast<std::size_t>(_mm_cvtsi128_si32(_mm_unpackhi_epi64(sum, sum)));
    }
    // Short runs (a stamp's rows) and the rest of long ones: at most three 16-byte steps
    // are left, counted in one accumulator the same way.
    if (n - i >= 16) {
        __m128i acc = zero;
        for (; n - i >= 16; i += 16)
            acc = _mm_sub_epi8(acc, _mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(data + i)), zero));
        const __m128i sum = _mm_sad_epu8(acc, zero);
        zeros += static_cast<std::size_t>(_mm_cvtsi128_si32(sum)) +
                 static_cast<std::size_t>(_mm_cvtsi128_si32(_mm_unpackhi_epi64(sum, sum)));
    }
#endif
    for (; n - i >= 8; i += 8) {
        uint64_t w;
        std::memcpy(&w, data + i, 8);
        zeros += static_cast<std::size_t>(ZerosOfWord(w));
    }
    for (; i < n; ++i) zeros += data[i] == 0;
    return zeros;
}


std::ptrdiff_t WriteCountingZeros(uint8_t* dst, const uint8_t* src, uint8_t fill, std::size_t n) {
    // Rows are written in whole blocks; a row's last bytes are one more block ending at its
    // end, overlapping the one before. That block's old bytes are read before anything is
    // written (reading bytes just written through an overlapping store would stall), and
    // only its lanes past the other blocks are counted.
    std::ptrdiff_t delta = 0;
    std::size_t i = 0;
#if defined(__SSE2__)
    if (n >= 16) {
        alignas(16) static constexpr uint8_t kTailLanes[32] = {0,    0,    0,    0,    0,    0,    0,    0,
                                                               0,    0,    0,    0,    0,    0,    0,    0,
                                                               0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                                                               0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
        const __m128i zero = _mm_setzero_si128(), filled = _mm_set1_epi8(static_cast<char>(fill));
        const std::size_t rest = n % 16, last = n - 16;
        const __m128i tailOld = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + last));
        const __m128i tailNew = src ? _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + last)) : filled;
        auto fold = [&](__m128i before, __m128i after) {
            const __m128i b = _mm_sad_epu8(before, zero), a = _mm_sad_epu8(after, zero);
            delta += static_cast<std::ptrdiff_t>(_mm_cvtsi128_si32(a)) + _mm_cvtsi128_si32(_mm_unpackhi_epi64(a, a)) -
                     _mm_cvtsi128_si32(b) - _mm_cvtsi128_si32(_mm_unpackhi_epi64(b, b));
        };
        while (n - i >= 16) {
            // Byte lanes count up to 255 blocks before they are folded.
            std::size_t steps = std::min<std::size_t>((n - i) / 16, 255);
            __m128i before = zero, after = zero;
            for (std::size_t k = 0; k < steps; ++k, i += 16) {
                const __m128i old = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
                const __m128i now = src ? _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i)) : filled;
                before = _mm_sub_epi8(before, _mm_cmpeq_epi8(old, zero));
                after = _mm_sub_epi8(after, _mm_cmpeq_epi8(now, zero));
                _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), now);
            }
            fold(before, after);
        }
        if (rest != 0) {
            const __m128i lanes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(kTailLanes + rest));
            fold(_mm_sub_epi8(zero, _mm_and_si128(_mm_cmpeq_epi8(tailOld, zero), lanes)),
                 _mm_sub_epi8(zero, _mm_and_si128(_mm_cmpeq_epi8(tailNew, zero), lanes)));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + last), tailNew);
        }
        return delta;
    }
#endif
    // Eight bytes at a time, the same way: the last word read first, its earlier bytes
    // left out of the count.
    const uint64_t fillWord = 0x0101010101010101ULL * fill;
    auto read = [](const uint8_t* p) {
        uint64_t w;
        std::memcpy(&w, p, 8);
        return w;
    };
    if (n >= 8) {
        const std::size_t rest = n % 8, last = n - 8;
        const uint64_t tailOld = read(dst + last), tailNew = src ? read(src + last) : fillWord;
        for (; n - i >= 8; i += 8) {
            const uint64_t old = read(dst + i), now = src ? read(src + i) : fillWord;
            delta += ZerosOfWord(now) - ZerosOfWord(old);
            std::memcpy(dst + i, &now, 8);
        }
        if (rest != 0) {
            // Bytes are little-endian in the word: the earlier bytes are its low ones, so
            // setting them to 1 leaves them out of the zero count.
            const uint64_t earlier = ~uint64_t{0} >> (8 * rest);
            const uint64_t ones = 0x0101010101010101ULL & earlier;
            delta += ZerosOfWord(tailNew | ones) - ZerosOfWord(tailOld | ones);
            std::memcpy(dst + last, &tailNew, 8);
        }
        return delta;
    }
    for (; i < n; ++i) {
        const uint8_t now = src ? src[i] : fill;
        delta += static_cast<std::ptrdiff_t>(now == 0) - static_cast<std::ptrdiff_t>(dst[i] == 0);
        dst[i] = now;
    }
    return delta;
}

void PackRgba(const uint32_t* colour, const uint8_t* alpha, uint8_t* dst, std::size_t n) {
    std::size_t i = 0;
#if defined(__SSE2__)
    const __m128i rgbMask = _mm_set1_epi32(0x00FFFFFF);
    const __m128i zero = _mm_setzero_si128();
    for (; i + 16 <= n; i += 16) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(alpha + i));
        const __m128i lo = _mm_unpacklo_epi8(zero, a);  // alpha in the high byte of 16-bit lanes
        const __m128i hi = _mm_unpackhi_epi8(zero, a);
        const __m128i a32[4] = {_mm_unpacklo_epi16(zero, lo), _mm_unpackhi_epi16(zero, lo),
                                _mm_unpacklo_epi16(zero, hi), _mm_unpackhi_epi16(zero, hi)};
        for (int k = 0; k < 4; ++k) {
            const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(colour + i + 4 * k));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + 4 * (i + 4 * k)),
                             _mm_or_si128(_mm_and_si128(c, rgbMask), a32[k]));
        }
    }
#endif
    for (; i < n; ++i) {
        const uint32_t v = (colour[i] & 0x00FFFFFFu) | uint32_t{alpha[i]} << 24;
        std::memcpy(dst + 4 * i, &v, 4);
    }
}

void SplitRgba(const uint8_t* src, uint32_t* colour, uint8_t* alpha, std::size_t n) {
    if (n == 0) return;  // empty buffers may have null data, which memcpy must not see
    std::memcpy(colour, src, 4 * n);
    for (std::size_t i = 0; i < n; ++i) alpha[i] = src[4 * i + 3];
}

}  // namespace sizzle
