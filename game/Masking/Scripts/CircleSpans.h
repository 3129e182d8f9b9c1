// The rows of a circle brush footprint, worked out once per radius so a stamp only fills runs.
#pragma once

#include <span>
#include <vector>

namespace game {

/// The footprint of radius r is every offset (dx, dy) with dx and dy in -r..r-1 and
/// dx² + dy² ≤ r². Row i holds dy = i - r and covers dx = lo..hi (inclusive), never empty.
/// A radius of 0 or less has no rows.
class CircleSpans {
public:
    struct Span {
        int lo = 0, hi = -1;
    };

    /// Rebuilds only when the radius differs from the last one built.
    void Build(int radius);
    int Radius() const { return radius_; }
    std::span<const Span> Rows() const { return rows_; }
    /// Number of offsets in the footprint.
    long long Area() const;

private:
    int radius_ = 0;
    std::vector<Span> rows_;
};

}  // namespace game
