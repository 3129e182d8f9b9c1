// How a canvas designed for 1080 x 1920 meets screens of other shapes.
#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"

namespace engine {
namespace {

TEST(CanvasScale, HeightFitsUnlessTheScreenIsTallerThanTheDesign) {
    const Vec2 reference{1080, 1920};
    struct Case {
        const char* what;
        Vec2 screen;
        float want;
    };
    const Case cases[] = {
        {"the design's own size", {1080, 1920}, 1.0f},
        {"the desktop window", {540, 960}, 0.5f},
        {"a letterbox's rounded-off pixel is no taller screen", {540, 961}, 961.0f / 1920},
        {"wider than the design: the height fits", {1280, 960}, 0.5f},
        // 390 x 844 at twice the pixels: the width fits, so nothing is cut at the sides.
        {"a phone's tall screen", {780, 1688}, 780.0f / 1080},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const float k = CanvasScale(c.screen, reference);
        EXPECT_FLOAT_EQ(k, c.want);
        EXPECT_LE(reference.x * k, c.screen.x + 1) << "the design's width is on screen, to a pixel";
    }
}

}  // namespace
}  // namespace engine
