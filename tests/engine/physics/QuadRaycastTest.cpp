// Checks the texture coordinate that the paint canvas gets for points on its rotated quad.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/physics/QuadRaycast.h"
#include "engine/core/Log.h"
#include "tests/engine/physics/PhysicsTestPrinters.h"

namespace engine {
namespace {

// Feeds points and quads to RaycastQuadUV and compares the returned texture coordinate, where an
// empty optional stands for a miss. Each table row runs as a test of its own, and a separate test
// covers quads without a usable size, which must miss and leave a message in the log.
struct UvCase {
    std::string name;
    Vec2 point;
    Vec2 center;
    Vec2 size;
    float rotationDeg;
    std::optional<Vec2> uv;
};
void PrintTo(const UvCase& c, std::ostream* os) {
    *os << c.name;
}

class QuadRaycastUV : public ::testing::TestWithParam<UvCase> {};

TEST_P(QuadRaycastUV, MapsPointsOnTheQuadToTextureCoordinates) {
    const UvCase& c = GetParam();
    // The expected values follow from turning the offset from the centre back by the rotation,
    // dividing by the size and adding 0.5. For the point (0, 1.9) at 90 degrees the offset becomes
    // (1.9, 0), so u = 1.9 / 4 + 0.5 = 0.975 and v = 0.5.
    const std::optional<Vec2> uv = RaycastQuadUV(c.point, c.center, c.size, c.rotationDeg);
    // Stops here on a mismatch, so the expected value is never read when it is empty.
    ASSERT_EQ(uv.has_value(), c.uv.has_value());
    if (uv) {
        EXPECT_NEAR(uv->x, c.uv->x, 1e-5f);
        EXPECT_NEAR(uv->y, c.uv->y, 1e-5f);
    }
}

// A 4 x 2 quad (wider than tall, so a swapped axis would show).
INSTANTIATE_TEST_SUITE_P(
    Points, QuadRaycastUV,
    ::testing::Values(
        UvCase{"Centre", {3, 1}, {3, 1}, {4, 2}, 0, Vec2{0.5f, 0.5f}},
        UvCase{"BottomLeftCornerIsOrigin", {1, 0}, {3, 1}, {4, 2}, 0, Vec2{0, 0}},
        UvCase{"TopRightCorner", {5, 2}, {3, 1}, {4, 2}, 0, Vec2{1, 1}},
        UvCase{"UpperLeftQuarter", {2, 1.5f}, {3, 1}, {4, 2}, 0, Vec2{0.25f, 0.75f}},
        UvCase{"JustOutsideRight", {5.01f, 1}, {3, 1}, {4, 2}, 0, std::nullopt},
        UvCase{"JustOutsideBelow", {3, -0.01f}, {3, 1}, {4, 2}, 0, std::nullopt},
        // Turned a quarter counter-clockwise, the quad's right edge (u = 1) points up.
        UvCase{"QuarterTurnRightEdgeIsUp", {0, 1.9f}, {0, 0}, {4, 2}, 90, Vec2{0.975f, 0.5f}},
        UvCase{"QuarterTurnTopEdgeIsLeft", {-0.9f, 0}, {0, 0}, {4, 2}, 90, Vec2{0.5f, 0.95f}},
        UvCase{
            "QuarterTurnMissesWhereUnturnedWouldHit", {1.5f, 0}, {0, 0}, {4, 2}, 90, std::nullopt},
        UvCase{"HalfTurnFlipsBoth", {1, 0.5f}, {0, 0}, {4, 2}, 180, Vec2{0.25f, 0.25f}},
        UvCase{"MirroredWidthFlipsU", {1, 0}, {0, 0}, {-4, 2}, 0, Vec2{0.25f, 0.5f}}),
    [](const auto& info) { return info.param.name; });

TEST(QuadRaycast, AQuadWithoutAreaIsNeverHitAndSaysSo) {
    engine::LogCapture log;
    EXPECT_FALSE(RaycastQuadUV({0, 0}, {0, 0}, {0, 2}, 0));
    // NaN compares false with everything, so a plain test for a size of zero or less would let it
    // through.
    EXPECT_FALSE(RaycastQuadUV({0, 0}, {0, 0}, {2, NAN}, 0));
    EXPECT_TRUE(log.Contains("RaycastQuadUV"));
}

}  // namespace
}  // namespace engine
