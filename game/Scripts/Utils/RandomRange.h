// A uniform random number between two bounds, as the stream effects draw their pauses and sizes.
#pragma once

#include <algorithm>
#include <random>

namespace sizzle {

/// A uniform float in [lo, hi]. Bounds given the wrong way round are swapped, so bad
/// scene data still yields a value between them.
inline float RandomRange(std::mt19937& rng, float lo, float hi) {
    if (hi < lo) std::swap(lo, hi);
    if (hi == lo) return lo;
    return std::uniform_real_distribution<float>(lo, hi)(rng);
}

}  // namespace sizzle
