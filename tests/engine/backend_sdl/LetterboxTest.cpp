// The 9:16 viewport for drawables of every shape.
#include <gtest/gtest.h>

#include "engine/backend_sdl/Letterbox.h"

namespace engine {
namespace {

TEST(Letterbox, LargestCentredPortraitViewport) {
    struct Case {
        int w, h;
        PixelRect want;
    };
    const Case cases[] = {
        {540, 960, {0, 0, 540, 960}},        // exact fit, no bars
        {1080, 1920, {0, 0, 1080, 1920}},    // high-DPI drawable of the same window
        {1280, 960, {370, 0, 540, 960}},     // landscape: bars left and right
        {541, 960, {0, 0, 540, 960}},        // odd pixel goes to the right bar
        {540, 1200, {0, 120, 540, 960}},     // taller phone: bars top and bottom
        {1170, 2532, {0, 226, 1170, 2080}},  // a modern phone
        {100, 100, {22, 0, 56, 100}},
        {0, 960, {0, 0, 0, 0}},  // minimised
        {-5, 10, {0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
        EXPECT_EQ(LetterboxViewport(c.w, c.h), c.want);
    }
}

// The browser page on a phone: a tall screen is filled whole; a wide one still gets bars.
TEST(Letterbox, FillingTallScreensUsesTheWholeTallDrawableOnly) {
    struct Case {
        int w, h;
        PixelRect want;
    };
    const Case cases[] = {
        {540, 960, {0, 0, 540, 960}},        // exact fit: as without
        {780, 1688, {0, 0, 780, 1688}},      // 390 x 844 at twice the pixels: no bars
        {540, 961, {0, 0, 540, 961}},        // one pixel taller
        {1280, 960, {370, 0, 540, 960}},     // landscape: bars left and right as ever
        {541, 960, {0, 0, 540, 960}},
        {0, 960, {0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
        EXPECT_EQ(LetterboxViewport(c.w, c.h, true), c.want);
    }
}

}  // namespace
}  // namespace engine
