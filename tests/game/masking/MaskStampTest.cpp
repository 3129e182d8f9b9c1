// Brush stamps of the paint canvas: the circle footprint, the image brush and its edges, erase and points.
#include <gtest/gtest.h>

#include <tuple>

#include "engine/core/Log.h"
#include "MaskTestCanvas.h"
#include "game/Masking/Scripts/MaskCanvas.h"

namespace sizzle {
namespace {

using masktest::InitSauceLayer;
using engine::LogCapture;
using masktest::SauceTexture;
using masktest::SourceTexture;

// Source alpha varies per pixel (with some zeros) so a restored alpha is recognisable.
uint8_t SourceAlpha(int x, int y) { return static_cast<uint8_t>((x * 37 + y * 11) % 256); }

// Works out each pixel's expected alpha from the circle rule and compares the whole canvas, so
// paint outside the footprint is caught as well as gaps inside it.
TEST(MaskStamp, CircleCoversExactlyItsFootprintClippedToTheCanvas) {
    constexpr int w = 40, h = 30;
    // Red and green hold the pixel's own x and y, so a stamp that fetched its colour from the
    // wrong place would be seen at once.
    auto source = SourceTexture(w, h, [](int x, int y) {
        return Rgba8{static_cast<uint8_t>(x), static_cast<uint8_t>(y), 9, SourceAlpha(x, y)};
    });
    // One centre is well inside, two sit on corner pixels, two lie just outside and one is far
    // away. At (-3, 10) radius 5 still reaches columns 0 and 1, while radius 2 reaches none.
    const std::tuple<int, int> centres[] = {{20, 15}, {0, 0}, {39, 29}, {-3, 10}, {41, 31}, {-100, -100}};
    for (int r : {1, 2, 5, 24}) {
        for (auto [cx, cy] : centres) {
            // 77 is written as the new alpha; 255 stands for the source's own alpha at that pixel.
            for (uint8_t paintAlpha : {uint8_t{77}, uint8_t{255}}) {
                // A fresh canvas for each case, because paint left by an earlier stamp would be
                // taken for this one's.
                MaskCanvas canvas;
                InitSauceLayer(canvas, source, r);
                canvas.paintColor.a = paintAlpha;
                canvas.StampCircle(cx, cy);
                for (int y = 0; y < h; ++y) {
                    for (int x = 0; x < w; ++x) {
                        const int dx = x - cx, dy = y - cy;
                        // The box stops at r - 1, so the circle lacks the single pixels at +r on
                        // both axes although they satisfy the distance test.
                        const bool inside = dx >= -r && dx <= r - 1 && dy >= -r && dy <= r - 1 &&
                                            dx * dx + dy * dy <= r * r;
                        const uint8_t expected = !inside ? 0 : paintAlpha == 255 ? SourceAlpha(x, y) : paintAlpha;
                        const Rgba8 p = canvas.PixelAt(x, y);
                        ASSERT_EQ(p.a, expected) << "r " << r << " centre " << cx << "," << cy
                                                 << " pixel " << x << "," << y;
                        ASSERT_EQ(p.r, x);
                        ASSERT_EQ(p.g, y);
                    }
                }
            }
        }
    }
}

// Canvas 32 × 20, brush 8 × 6 (half width 4 on both axes).
struct ImageCase {
    int x, y;      // stamp position
    int px, py;    // expected lower-left corner of the brush on the canvas
};

// The corner is the stamp position minus 4 on both axes, even though the brush is only 6 high. It
// is then moved as a whole, so the brush is not cut: (31, 19) gives corner (27, 15), whose far
// edges 35 and 21 pass 32 and 20, and it goes back to (24, 14).
TEST(MaskStamp, ImageBrushIsShiftedInsideTheEdges) {
    const ImageCase cases[] = {
        {16, 10, 12, 6},   // fully inside
        {0, 0, 0, 1},      // left clamps to 0, bottom to row 1
        {2, 4, 0, 1},      // bottom exactly 0 still moves to row 1
        {5, 5, 1, 1},
        {31, 19, 24, 14},  // right and top pushed back inside
        {27, 15, 23, 11},  // one short of the right edge: unchanged
        {28, 18, 24, 14},  // reaching the edge counts as beyond it
    };
    for (const ImageCase& c : cases) {
        MaskCanvas canvas;
        canvas.customBrushes = {SourceTexture(8, 6, [](int, int) { return Rgba8{0, 0, 0, 255}; })};
        canvas.drawMode = DrawMode::CustomBrush;
        InitSauceLayer(canvas, SauceTexture(32, 20));
        canvas.StampImage(c.x, c.y);
        for (int y = 0; y < 20; ++y) {
            for (int x = 0; x < 32; ++x) {
                // Comparing in both directions shows that the brush keeps its full 8 × 6 size
                // after being shifted.
                const bool inBrush = x >= c.px && x < c.px + 8 && y >= c.py && y < c.py + 6;
                ASSERT_EQ(canvas.AlphaAt(x, y) != 0, inBrush)
                    << "stamp at " << c.x << "," << c.y << " pixel " << x << "," << y;
            }
        }
    }
}

TEST(MaskStamp, ImageBrushRowsRunFromTheBottomAndSkipTransparentBrushPixels) {
    MaskCanvas canvas;
    // Only the brush texture's first stored row (its top) is opaque, and not its first column.
    canvas.customBrushes = {SourceTexture(6, 4, [](int x, int y) {
        // The lambda's y counts from the bottom, so y == 3 is the top row of the four. Laid down
        // from corner (13, 7), that row lands on canvas row 10.
        return Rgba8{0, 0, 0, static_cast<uint8_t>(y == 3 && x > 0 ? 255 : 0)};
    })};
    canvas.drawMode = DrawMode::CustomBrush;
    InitSauceLayer(canvas, SauceTexture(32, 20));
    canvas.StampImage(16, 10);  // corner (13, 7)
    // Five painted pixels on the whole canvas and the same five in columns 14 to 18 of row 10
    // together rule out paint elsewhere.
    EXPECT_EQ(masktest::PaintedIn(canvas, 0, 0, 31, 19), 5);
    EXPECT_EQ(masktest::PaintedIn(canvas, 14, 10, 18, 10), 5);
}

// Each stamp moves the alpha a fixed share of the way to the paint alpha, so repeated stamps close
// in on it. The fraction is dropped and not rounded: 216.75 becomes 216, and the next step starts
// from that.
TEST(MaskStamp, ImageBrushMovesAlphaTowardsTheTargetAndTruncates) {
    MaskCanvas canvas;
    canvas.customBrushes = {SourceTexture(1, 1, [](int, int) { return Rgba8{0, 0, 0, 170}; })};
    canvas.brushAlphaStrength = 0.5f;  // t = 0.5 × 170 × 0.01 = 0.85
    canvas.drawMode = DrawMode::CustomBrush;
    InitSauceLayer(canvas, SauceTexture(8, 8));
    canvas.StampImage(3, 3);
    EXPECT_EQ(canvas.AlphaAt(3, 3), 216);  // 0 + 0.85 × 255 = 216.75
    canvas.StampImage(3, 3);
    EXPECT_EQ(canvas.AlphaAt(3, 3), 249);  // 216 + 0.85 × 39 = 249.15
    // A target below the present alpha of 249 makes the same brush lower it.
    canvas.paintColor.a = 100;
    canvas.StampImage(3, 3);
    EXPECT_EQ(canvas.AlphaAt(3, 3), 122);  // 249 − 0.85 × 149 = 122.35
}

// Init cuts the brush to the canvas size, after which a stamp has no room to be shifted.
TEST(MaskStamp, BrushLargerThanTheCanvasIsLoggedAndCutToIt) {
    LogCapture log;
    MaskCanvas canvas;
    canvas.customBrushes = {SourceTexture(40, 30, [](int, int) { return Rgba8{0, 0, 0, 255}; })};
    canvas.drawMode = DrawMode::CustomBrush;
    InitSauceLayer(canvas, SauceTexture(32, 20));
    EXPECT_TRUE(log.Has("Brush image 40x30 is larger than the 32x20 canvas", spdlog::level::warn));
    for (auto [x, y] : {std::pair{0, 0}, {31, 19}, {16, 10}, {-50, 90}}) canvas.StampImage(x, y);
    // All 640 pixels must be painted, row 0 among them, although a small brush at the lower edge
    // is moved up to row 1.
    EXPECT_EQ(masktest::PaintedIn(canvas, 0, 0, 31, 19), 32 * 20);
}

// A missing brush image is no error for the caller: the stamp logs it and leaves the canvas alone.
TEST(MaskStamp, ImageBrushWithoutAnImageIsLoggedAndPaintsNothing) {
    LogCapture log;
    MaskCanvas canvas;
    InitSauceLayer(canvas, SauceTexture(16, 16));
    canvas.SetDrawModeShapes();
    canvas.selectedBrush = 2;
    canvas.StampImage(8, 8);
    // The repeated stamp adds no second message, which keeps a held pointer from filling the log.
    canvas.StampImage(8, 8);
    EXPECT_TRUE(log.Has("No brush image 2 among 0 custom brushes", spdlog::level::warn));
    EXPECT_EQ(log.CountAtOrAbove(spdlog::level::warn), 2) << "the init warning and one brush warning";
    EXPECT_EQ(masktest::PaintedIn(canvas, 0, 0, 15, 15), 0);
}

// The lock mask has four bytes per pixel, and the image brush paints a pixel only where the first
// of them is exactly 1.
TEST(MaskStamp, LockAreaLetsTheImageBrushPaintOnlyUnlockedPixels) {
    MaskCanvas canvas;
    canvas.customBrushes = {SourceTexture(4, 4, [](int, int) { return Rgba8{0, 0, 0, 255}; })};
    canvas.drawMode = DrawMode::CustomBrush;
    canvas.useLockArea = true;
    InitSauceLayer(canvas, SauceTexture(16, 16));
    ASSERT_EQ(canvas.LockMaskPixels().size(), 16u * 16u * 4u);

    canvas.StampImage(8, 8);  // covers x 6..9, y 6..9; everything is locked at first
    EXPECT_EQ(masktest::PaintedIn(canvas, 0, 0, 15, 15), 0);

    // Writing through this view changes the canvas's own mask, so the next stamp sees it.
    auto lock = canvas.LockMaskPixels();
    lock[(7 * 16 + 6) * 4] = 1;      // unlocked
    lock[(7 * 16 + 7) * 4] = 2;      // not 1: stays locked
    lock[(7 * 16 + 8) * 4 + 1] = 1;  // only the first byte counts
    canvas.StampImage(8, 8);
    // Only one of the 16 pixels under the brush has the right value in the right byte.
    EXPECT_EQ(masktest::PaintedIn(canvas, 0, 0, 15, 15), 1);
    EXPECT_NE(canvas.AlphaAt(6, 7), 0);
}

// Erasing copies the source pixel back whole, colour included, whereas a stamp only changes alpha.
TEST(MaskStamp, EraseRestoresAllFourSourceBytesWithoutCounting) {
    MaskCanvas canvas;
    auto source = SauceTexture(32, 32);
    InitSauceLayer(canvas, source, 3);
    canvas.paintColor = {1, 2, 3, 4};
    // Replaces all of row 16 with a colour unlike the source, so both the restored and the
    // untouched pixels can be told apart.
    for (int x = 0; x < 32; ++x) canvas.DrawPoint(x, 16);
    // Read before the erase, since the check is that erasing leaves this value unchanged.
    const int countdown = canvas.CheckAlphaValue();

    canvas.EraseWithImageLine({5, 16}, {20, 16});
    EXPECT_EQ(canvas.CheckAlphaValue(), countdown) << "erasing makes no coverage report";
    // Spacing 0: every point of the walk is erased, so x 2..22 is back to the source.
    for (int x = 0; x < 32; ++x) {
        const Rgba8 p = canvas.PixelAt(x, 16);
        // Radius 3 reaches from 3 pixels before a point to 2 after it: 5 - 3 = 2 and 20 + 2 = 22.
        const bool erased = x >= 2 && x <= 22;
        const Rgba8 source{static_cast<uint8_t>(x * 7), 16 * 13, static_cast<uint8_t>(x + 16), 255};
        const Rgba8 drawn{1, 2, 3, 4};
        EXPECT_EQ(p, erased ? source : drawn) << x;
    }
}

TEST(MaskStamp, DrawPointWritesFourBytesAndRefusesIndicesOutsideTheCanvas) {
    LogCapture log;
    MaskCanvas canvas;
    InitSauceLayer(canvas, SauceTexture(4, 4));
    const std::vector<uint8_t> before = canvas.CopyPixels();
    canvas.paintColor = {10, 20, 30, 40};
    // A point needs four bytes. Index 61 starts inside the 64 bytes but would end at byte 64, one
    // past the last.
    for (int bad : {-1, 4 * 16 - 3, 4 * 16, 1 << 30}) canvas.DrawPoint(bad);
    // Coordinates must be checked before they become an index: (4, 0) would give byte 16, which is
    // valid but belongs to pixel (0, 1).
    for (auto [x, y] : {std::pair{-1, 0}, {4, 0}, {0, 4}}) canvas.DrawPoint(x, y);
    EXPECT_EQ(canvas.CopyPixels(), before);
    EXPECT_TRUE(log.Has("DrawPoint byte index -1 is outside the canvas's 64 bytes", spdlog::level::warn));
    EXPECT_TRUE(log.Has("DrawPoint(4, 0) is outside the 4x4 canvas", spdlog::level::warn));

    canvas.DrawPoint(4 * 5);          // pixel (1, 1)
    // Byte 26 is the blue byte of pixel (2, 1), so the four values fall on its blue and alpha and
    // then on red and green of (3, 1). An index need not be a multiple of 4.
    canvas.DrawPoint(4 * 6 + 2);      // straddles pixels (2, 1) and (3, 1)
    // Byte 60 is the highest index accepted, as its four bytes end exactly at 63.
    canvas.DrawPoint(4 * 16 - 4);     // the last pixel
    EXPECT_EQ(canvas.PixelAt(1, 1), (Rgba8{10, 20, 30, 40}));
    EXPECT_EQ(canvas.PixelAt(2, 1).b, 10);
    EXPECT_EQ(canvas.PixelAt(2, 1).a, 20);
    EXPECT_EQ(canvas.PixelAt(3, 1).r, 30);
    EXPECT_EQ(canvas.PixelAt(3, 1).g, 40);
    EXPECT_EQ(canvas.PixelAt(3, 3), (Rgba8{10, 20, 30, 40}));
}

}  // namespace
}  // namespace sizzle
