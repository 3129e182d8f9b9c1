// The walk that joins brush positions, and where the joined line places its stamps.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <set>
#include <utility>
#include <vector>

#include "MaskTestCanvas.h"
#include "game/Masking/Scripts/JoinedLine.h"
#include "game/Masking/Scripts/MaskCanvas.h"

namespace game {
namespace {

using Points = std::vector<std::pair<int, int>>;

// Collects the visited points in call order, so tests can compare the path as well as the set of
// pixels.
Points Walk(int x0, int y0, int x1, int y1) {
    Points out;
    WalkJoinedLine(x0, y0, x1, y1, [&](int x, int y) { out.emplace_back(x, y); });
    return out;
}

TEST(JoinedLine, WalkVisitsThePointsOfTheTable) {
    struct Case {
        int x0, y0, x1, y1;
        Points points;
    };
    // A slanted line has no diagonal steps: each one is split into an x move and a y move, so
    // (0,0) to (3,2) has 3 + 2 + 1 = 6 points. Equal ends still give one point.
    const Case cases[] = {
        {5, 5, 5, 5, {{5, 5}}},
        {0, 0, 3, 0, {{0, 0}, {1, 0}, {2, 0}, {3, 0}}},
        {0, 0, 0, -3, {{0, 0}, {0, -1}, {0, -2}, {0, -3}}},
        {0, 0, 3, 2, {{0, 0}, {1, 0}, {1, 1}, {2, 1}, {3, 1}, {3, 2}}},
        {0, 0, 2, 3, {{0, 0}, {1, 0}, {1, 1}, {1, 2}, {2, 2}, {2, 3}}},
        {0, 0, -3, 1, {{0, 0}, {-1, 0}, {-2, 0}, {-3, 0}, {-3, 1}}},
        {2, 2, 0, 0, {{2, 2}, {1, 2}, {1, 1}, {0, 1}, {0, 0}}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Walk(c.x0, c.y0, c.x1, c.y1), c.points)
            << "(" << c.x0 << "," << c.y0 << ") to (" << c.x1 << "," << c.y1 << ")";
    }
}

// Tries all 6561 pairs of ends on a 9 by 9 grid, so every direction and slope of that size is
// covered.
TEST(JoinedLine, WalkMovesOneAxisPerStepAndEndsOnTheEndPoint) {
    for (int x0 = -4; x0 <= 4; ++x0)
        for (int y0 = -4; y0 <= 4; ++y0)
            for (int x1 = -4; x1 <= 4; ++x1)
                for (int y1 = -4; y1 <= 4; ++y1) {
                    const Points p = Walk(x0, y0, x1, y1);
                    ASSERT_EQ(p.size(), static_cast<std::size_t>(std::abs(x1 - x0) + std::abs(y1 - y0) + 1));
                    ASSERT_EQ(p.back(), std::make_pair(x1, y1));
                    for (std::size_t i = 1; i < p.size(); ++i) {
                        const int mx = std::abs(p[i].first - p[i - 1].first);
                        const int my = std::abs(p[i].second - p[i - 1].second);
                        ASSERT_EQ(mx + my, 1) << "one axis, one pixel per step";
                    }
                }
}

TEST(JoinedLine, StampsEverySpacingPlusOnePoints) {
    struct Case {
        int length;   // points in the walk
        int spacing;
        std::vector<int> stamped;  // indices along the walk
    };
    // Spacing counts the points skipped before each stamp. With 6, points 0 to 5 are skipped and
    // point 6 is stamped, then 7 to 12 are skipped and 13 is stamped.
    const Case cases[] = {
        {20, 6, {6, 13}},            // every seventh point, never the start
        {21, 6, {6, 13, 20}},        // the end point is checked before the walk stops
        {4, 0, {0, 1, 2, 3}},        // spacing 0 stamps every point, the start included
        {1, 0, {0}},
        {1, 6, {}},
        {7, 1, {1, 3, 5}},
    };
    for (const Case& c : cases) {
        std::vector<int> stamped;
        // The walk runs along y = 0 from x = 0, so the x of a stamp is also its index in the walk.
        StampJoinedLine(0, 0, c.length - 1, 0, c.spacing, [&](int x, int) { stamped.push_back(x); });
        EXPECT_EQ(stamped, c.stamped) << c.length << " points, spacing " << c.spacing;
    }
}

TEST(JoinedLine, CanvasLinePlacesCircleStampsAlongTheWalk) {
    MaskCanvas canvas;
    testing::InitSauceLayer(canvas, testing::SauceTexture(32, 10));
    canvas.SetBrushSize(1);    // footprint (0, 0), (-1, 0), (0, -1)
    // Set after SetBrushSize, so that the line uses this spacing whatever that call leaves in the
    // field.
    canvas.brushSizeDiv4 = 6;  // spacing set apart from the size
    canvas.DrawCircleLine({2.9f, 5.5f}, {22.2f, 5.9f});  // truncated to (2, 5) .. (22, 5)

    std::set<std::pair<int, int>> expected;
    // The walk starts at x = 2, so stamped indices 6, 13 and 20 fall on x = 8, 15 and 22. Each
    // adds the three pixels of the footprint.
    for (int x : {8, 15, 22}) expected.insert({{x, 5}, {x - 1, 5}, {x, 4}});
    std::set<std::pair<int, int>> painted;
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 32; ++x)
            if (canvas.AlphaAt(x, y) != 0) painted.insert({x, y});
    EXPECT_EQ(painted, expected);
    // Each of the three stamps takes one off the countdown to the next report.
    EXPECT_EQ(canvas.CheckAlphaValue(), MaskCanvas::kStampsPerReport - 3);
}

// A far end, a NaN and a start 40 pixels outside each drop the whole line, with no pixel painted
// and no stamp counted. Ends only about 10 pixels outside are still drawn, and just the part on
// the canvas is painted.
TEST(JoinedLine, LinesReachingFarOutsideTheCanvasAreSkipped) {
    MaskCanvas canvas;
    testing::InitSauceLayer(canvas, testing::SauceTexture(16, 16), 2);
    canvas.DrawCircleLine({0, 0}, {1e9f, 5});
    canvas.DrawCircleLine({0, 0}, {std::nanf(""), 5});
    canvas.EraseWithImageLine({-40, 0}, {5, 5});
    EXPECT_EQ(testing::PaintedIn(canvas, 0, 0, 15, 15), 0);
    EXPECT_EQ(canvas.CheckAlphaValue(), MaskCanvas::kStampsPerReport);
    canvas.DrawCircleLine({-10, 8}, {25, 8});  // out and back within reach: clipped stamps
    EXPECT_GT(testing::PaintedIn(canvas, 0, 7, 15, 8), 0);
}

}  // namespace
}  // namespace game
