// The walk that joins two brush positions: one pixel at a time, one axis per step.
#pragma once

#include <cstdlib>

namespace game {

/// Visits every point from (x0, y0) to (x1, y1), both included, moving exactly one axis per
/// step (dx + dy + 1 points in all). `visit(x, y)` is called for each.
template <class Visit>
void WalkJoinedLine(int x0, int y0, int x1, int y1, Visit&& visit) {
    const int dx = std::abs(x1 - x0);
    const int dy = std::abs(y1 - y0);
    const int sx = x1 > x0 ? 1 : -1;
    const int sy = y1 > y0 ? 1 : -1;
    int e = dx - dy;
    int x = x0, y = y0;
    for (;;) {
        visit(x, y);
        if (x == x1 && y == y1) return;
        if (2 * e > -dy) {
            e -= dy;
            x += sx;
        } else {
            e += dx;
            y += sy;
        }
    }
}

/// The joined line of stamps: every point of the walk raises a counter that starts at 0;
/// when it exceeds `spacing` the point gets `stamp(x, y)` and the counter restarts. With
/// spacing 6 every seventh point is stamped; the start only when the spacing is 0 (or less).
template <class Stamp>
void StampJoinedLine(int x0, int y0, int x1, int y1, int spacing, Stamp&& stamp) {
    int counter = 0;
    WalkJoinedLine(x0, y0, x1, y1, [&](int x, int y) {
        if (++counter > spacing) {
            stamp(x, y);
            counter = 0;
        }
    });
}

}  // namespace game
