// Compares two pictures of the same frame the way a player would notice a difference.
#pragma once

#include <cstdint>
#include <vector>

namespace engine {

/// How far two pictures may differ and still count as the same frame. Two renderers (or a
/// scaled copy and a stretch) round soft edges and filter stretched art differently by a few
/// counts, and a linear filter against a nearest one moves a one-pixel outline; what a player
/// sees as wrong is an area: a picture missing, another picture in its place, a blocky copy.
struct PictureTolerance {
    /// A pixel differs when any of its colour channels is off by more than this.
    int channel = 8;
    /// Side of the square cells the picture is cut into.
    int cell = 8;
    /// A cell is wrong when more than this share of its pixels differ.
    float cellShare = 0.5f;
};

struct PictureDifference {
    int width = 0, height = 0;
    int64_t differingPixels = 0;
    int wrongCells = 0;
    /// The bounds of the wrong cells, in pixels (empty when none).
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    /// Pictures of different sizes (or sizes that do not match their pixels) never match.
    bool sizeMismatch = false;

    bool Same() const { return !sizeMismatch && wrongCells == 0; }
    double DifferingShare() const {
        return width > 0 && height > 0 ? static_cast<double>(differingPixels) / (static_cast<double>(width) * height) : 0;
    }
};

/// Compares RGBA rows (top first, alpha ignored) of two width x height pictures.
PictureDifference ComparePictures(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b, int width, int height,
                                  const PictureTolerance& tolerance = {});

/// A picture of where `a` and `b` differ: `a` dimmed, differing pixels in magenta.
std::vector<uint8_t> DifferencePicture(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b, int width,
                                       int height, const PictureTolerance& tolerance = {});

}  // namespace engine
