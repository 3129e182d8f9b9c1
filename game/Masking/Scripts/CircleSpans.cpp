// The rows of a circle brush footprint, worked out once per radius so a stamp only fills runs.
#include "game/Masking/Scripts/CircleSpans.h"

#include <algorithm>
#include <cmath>

namespace game {

void CircleSpans::Build(int radius) {
    radius = std::max(radius, 0);
    if (radius == radius_ && static_cast<int>(rows_.size()) == 2 * radius) return;
    radius_ = radius;
    rows_.resize(static_cast<size_t>(2) * radius);
    const long long r2 = static_cast<long long>(radius) * radius;
    for (int i = 0; i < 2 * radius; ++i) {
        const long long dy = i - radius;
        const long long rest = r2 - dy * dy;
        // Integer square root, corrected after the float estimate so the edge pixels
        // agree exactly with dx² + dy² ≤ r².
        long long m = static_cast<long long>(std::sqrt(static_cast<double>(rest)));
        while (m * m > rest) --m;
        while ((m + 1) * (m + 1) <= rest) ++m;
        rows_[i] = {static_cast<int>(-m), static_cast<int>(std::min<long long>(radius - 1, m))};
    }
}

long long CircleSpans::Area() const {
    long long area = 0;
    for (const Span& s : rows_) area += s.hi - s.lo + 1;
    return area;
}

}  // namespace game
