// Compares two pictures of the same frame the way a player would notice a difference.
#include "engine/render/PictureCompare.h"

#include <algorithm>
#include <cstdlib>

namespace engine {

namespace {

// Judges two pictures by how many pixels differ within each small square cell, so thin scattered
// noise passes while a local change counts. ComparePictures has Usable check the sizes, counts
// differing pixels per cell, then grows one box around the cells over the limit. DifferencePicture
// applies the same pixel test and paints the outcome. That test reads the first three bytes of a
// pixel, so alpha has no influence.
bool Differs(const uint8_t* p, const uint8_t* q, int channel) {
    return std::abs(p[0] - q[0]) > channel || std::abs(p[1] - q[1]) > channel || std::abs(p[2] - q[2]) > channel;
}

bool Usable(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b, int width, int height) {
    // Negative sizes become 0 before the cast, because a negative int would turn into a huge
    // size_t. A 4 by 2 picture needs 4 * 2 * 4 = 32 bytes.
    const size_t bytes = static_cast<size_t>(std::max(width, 0)) * static_cast<size_t>(std::max(height, 0)) * 4;
    return width > 0 && height > 0 && a.size() == bytes && b.size() == bytes;
}

}  // namespace

PictureDifference ComparePictures(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b, int width, int height,
                                  const PictureTolerance& tolerance) {
    PictureDifference d;
    d.width = width;
    d.height = height;
    if (!Usable(a, b, width, height)) {
        d.sizeMismatch = true;
        return d;
    }
    const int cell = std::max(1, tolerance.cell);
    // Rounds up so a partial last cell gets its own counter: width 100 with cell 16 gives 115 / 16
    // = 7 cells, the last one 4 pixels wide.
    const int cellsX = (width + cell - 1) / cell, cellsY = (height + cell - 1) / cell;
    std::vector<int> counts(static_cast<size_t>(cellsX) * cellsY, 0);
    for (int y = 0; y < height; ++y) {
        const size_t row = static_cast<size_t>(y) * width * 4;
        for (int x = 0; x < width; ++x) {
            const size_t i = row + static_cast<size_t>(x) * 4;
            if (!Differs(&a[i], &b[i], tolerance.channel)) continue;
            ++d.differingPixels;
            ++counts[static_cast<size_t>(y / cell) * cellsX + x / cell];
        }
    }
    for (int cy = 0; cy < cellsY; ++cy)
        for (int cx = 0; cx < cellsX; ++cx) {
            // A cell cut by the picture's edge is judged on the pixels it has.
            const int w = std::min(cell, width - cx * cell), h = std::min(cell, height - cy * cell);
            // A cell exactly at the limit passes: with cellShare 0.25, a full 16 by 16 cell may
            // hold 64 differing pixels, and the 65th makes it wrong.
            if (counts[static_cast<size_t>(cy) * cellsX + cx] <= tolerance.cellShare * static_cast<float>(w * h)) continue;
            const int x0 = cx * cell, y0 = cy * cell;
            if (d.wrongCells++ == 0) {
                d.x0 = x0, d.y0 = y0, d.x1 = x0 + w, d.y1 = y0 + h;
            } else {
                d.x0 = std::min(d.x0, x0), d.y0 = std::min(d.y0, y0);
                d.x1 = std::max(d.x1, x0 + w), d.y1 = std::max(d.y1, y0 + h);
            }
        }
    return d;
}

std::vector<uint8_t> DifferencePicture(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b, int width,
                                       int height, const PictureTolerance& tolerance) {
    if (!Usable(a, b, width, height)) return {};
    std::vector<uint8_t> out(a.size());
    for (size_t i = 0; i < a.size(); i += 4) {
        if (Differs(&a[i], &b[i], tolerance.channel)) {
            out[i] = 255, out[i + 1] = 0, out[i + 2] = 255;
        } else {
            for (int c = 0; c < 3; ++c) out[i + c] = static_cast<uint8_t>(a[i + c] / 3);
        }
        out[i + 3] = 255;
    }
    return out;
}

}  // namespace engine
