// A picture the game drew, as pixels a test can compare: colours in an area, and how much two pictures differ.
#pragma once

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <set>
#include <vector>

#include "support/PngFile.h"

namespace testing_support {

/// A drawn picture's RGBA pixels (rows top first), read back from the renderer or a PNG.
struct Picture {
    int w = 0, h = 0;
    std::vector<uint8_t> rgba;
    /// The picture in a PNG file (empty when it cannot be read).
    static Picture FromPng(const std::filesystem::path& file) {
        Png png = LoadPng(file);
        return {png.width, png.height, std::move(png.rgba)};
    }
    uint32_t At(int x, int y) const {
        const uint8_t* p = &rgba[(static_cast<size_t>(y) * w + x) * 4];
        return (p[0] << 16) | (p[1] << 8) | p[2];
    }
    /// Distinct colours in a square around (x, y), a cheap measure of "something is drawn".
    size_t Colours(int cx, int cy, int half) const {
        std::set<uint32_t> seen;
        for (int y = std::max(0, cy - half); y < std::min(h, cy + half); y += 2)
            for (int x = std::max(0, cx - half); x < std::min(w, cx + half); x += 2) seen.insert(At(x, y) & 0xF0F0F0);
        return seen.size();
    }
    /// Share of pixels that differ between two pictures inside a square.
    double Difference(const Picture& o, int cx, int cy, int half) const {
        size_t diff = 0, all = 0;
        for (int y = std::max(0, cy - half); y < std::min(h, cy + half); ++y)
            for (int x = std::max(0, cx - half); x < std::min(w, cx + half); ++x, ++all) diff += At(x, y) != o.At(x, y);
        return all ? static_cast<double>(diff) / all : 0;
    }
};

}  // namespace testing_support
