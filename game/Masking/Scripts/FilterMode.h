// How the paint canvas's texture is sampled when it is drawn larger or smaller than its pixels.
#pragma once

namespace sizzle {

enum class FilterMode {
    Point = 0,
    Bilinear = 1,
    Trilinear = 2,
};

}  // namespace sizzle
