// Coverage reports of the paint canvas: their sign, their rhythm and what survives re-initialisation.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "MaskTestCanvas.h"
#include "game/Masking/Scripts/MaskCanvas.h"

namespace sizzle {
namespace {

using masktest::InitSauceLayer;
using masktest::SauceTexture;
using masktest::SourceTexture;

// Keeps every reported percentage in order, so tests can check both how many reports came and
// their values. The listener holds a pointer to this object, which must therefore stay in place
// while the canvas can still report.
struct Reports {
    std::vector<float> values;
    void Listen(MaskCanvas& canvas) {
        canvas.OnPrecentageAlphaChange.Subscribe([this](float v) { values.push_back(v); });
    }
};

// A 32 × 32 canvas is covered completely by one radius-24 stamp at its centre.
constexpr int kSide = 32;

// A report is the transparent share minus the painted share, so a canvas with nothing painted
// gives +100. Stamping with alpha 0 advances the countdown without changing that value.
TEST(MaskCoverage, TransparentCanvasReportsPlus100OnThe30thStampAndEvery30After) {
    MaskCanvas canvas;
    Reports reports;
    reports.Listen(canvas);
    InitSauceLayer(canvas, SauceTexture(kSide, kSide));
    canvas.paintColor = {0, 0, 0, 0};  // stamps that leave the canvas transparent

    for (int i = 1; i <= 29; ++i) canvas.StampCircle(16, 16);
    EXPECT_TRUE(reports.values.empty()) << "a stroke of fewer than 30 stamps reports nothing";
    canvas.StampCircle(16, 16);
    ASSERT_EQ(reports.values.size(), 1u);
    EXPECT_FLOAT_EQ(reports.values[0], 100.0f);

    for (int i = 0; i < 29; ++i) canvas.StampCircle(16, 16);
    EXPECT_EQ(reports.values.size(), 1u);
    canvas.StampCircle(16, 16);
    EXPECT_EQ(reports.values.size(), 2u);
}

// One stamp is enough to cover everything: the farthest corner is 16 pixels away on both axes, and
// 16² + 16² = 512 is below 24² = 576. The other 29 stamps only bring the report.
TEST(MaskCoverage, FullyPaintedOpaqueSourceReportsMinus100) {
    MaskCanvas canvas;
    Reports reports;
    reports.Listen(canvas);
    InitSauceLayer(canvas, SauceTexture(kSide, kSide));
    for (int i = 0; i < 30; ++i) canvas.StampCircle(16, 16);
    ASSERT_EQ(reports.values.size(), 1u);
    EXPECT_FLOAT_EQ(reports.values[0], -100.0f);
}

TEST(MaskCoverage, ImageStampsCountTowardsTheReportToo) {
    MaskCanvas canvas;
    Reports reports;
    reports.Listen(canvas);
    canvas.customBrushes = {SourceTexture(4, 4, [](int, int) { return Rgba8{0, 0, 0, 255}; })};
    canvas.drawMode = DrawMode::CustomBrush;
    InitSauceLayer(canvas, SauceTexture(kSide, kSide));
    // One stamp short of a report. The circle that follows is the 30th and also covers the whole
    // canvas, hence exactly -100.
    for (int i = 0; i < 29; ++i) canvas.StampImage(10, 10);
    EXPECT_TRUE(reports.values.empty());
    canvas.StampCircle(16, 16);  // circle and image stamps share one countdown
    ASSERT_EQ(reports.values.size(), 1u);
    EXPECT_FLOAT_EQ(reports.values[0], -100.0f);
}

TEST(MaskCoverage, SourcePixelsWithAlphaZeroStayTransparentUnderAnyBrush) {
    // A round sauce: the corners of its texture are transparent.
    auto source = SourceTexture(kSide, kSide, [](int x, int y) {
        const int dx = x - 16, dy = y - 16;
        return Rgba8{200, 40, 20, static_cast<uint8_t>(dx * dx + dy * dy <= 14 * 14 ? 255 : 0)};
    });
    int transparentInSource = 0;
    // Pixels are four bytes with alpha last, so the loop starts at byte 3 and steps by 4.
    for (int i = 3; i < static_cast<int>(source->Pixels().size()); i += 4)
        transparentInSource += source->Pixels()[i] == 0;
    // Without transparent pixels in the source, the checks below would pass without testing
    // anything.
    ASSERT_GT(transparentInSource, 0);

    MaskCanvas canvas;
    Reports reports;
    reports.Listen(canvas);
    canvas.customBrushes = {SourceTexture(8, 8, [](int, int) { return Rgba8{0, 0, 0, 255}; })};
    canvas.brushAlphaStrength = 1.0f;  // the image brush jumps straight to its target
    InitSauceLayer(canvas, source);
    // A round makes 64 circle and 64 image stamps, so three rounds make 384. The last report comes
    // at stamp 360, long after the first round has covered the canvas, so it already shows the
    // final state.
    for (int round = 0; round < 3; ++round) {
        for (int y = 0; y < kSide; y += 4) {
            for (int x = 0; x < kSide; x += 4) {
                canvas.StampCircle(x, y);
                canvas.StampImage(x, y);
            }
        }
    }
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            const int dx = x - 16, dy = y - 16;
            const bool inSauce = dx * dx + dy * dy <= 14 * 14;
            ASSERT_EQ(canvas.AlphaAt(x, y), inSauce ? 255 : 0) << x << "," << y;
            ASSERT_EQ(canvas.PixelAt(x, y).r, 200) << "colour bytes keep the source's colours";
        }
    }
    ASSERT_FALSE(reports.values.empty());
    // With T transparent pixels out of N, transparent minus painted is T - (N - T) = 2T - N.
    const float expected =
        (2.0f * transparentInSource - kSide * kSide) / static_cast<float>(kSide * kSide) * 100.0f;
    EXPECT_FLOAT_EQ(reports.values.back(), expected);
    EXPECT_GT(reports.values.back(), -100.0f);
}

TEST(MaskCoverage, ReportIsTransparentMinusPaintedOverAllPixels) {
    // Sizes that leave tails after the 64-byte blocks of the count.
    for (int w : {1, 7, 64, 65, 100}) {
        const int h = 3;
        auto source = SourceTexture(w, h, [](int x, int y) {
            return Rgba8{1, 2, 3, static_cast<uint8_t>((x * 5 + y) % 3 == 0 ? 0 : 9)};
        });
        int zeros = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) zeros += (x * 5 + y) % 3 == 0;
        MaskCanvas canvas;
        // Initialised directly and never stamped, so the canvas still has the source's own alpha
        // and the expected value can be counted from the pattern. At width 1, one of the three
        // pixels is transparent, which gives (1 - 2) / 3, about -33.3.
        canvas.InitializeEverything({1080, 1920}, source.get());
        const int n = w * h;
        EXPECT_FLOAT_EQ(canvas.CountCoverage(), (zeros - (n - zeros)) / static_cast<float>(n) * 100.0f)
            << "width " << w;
    }
}

// A re-initialisation must reset the pixels, the shown texture and the coverage, but not the
// stamps already counted towards the next report.
TEST(MaskCoverage, ChoosingASauceAgainClearsToTransparentAndKeepsTheCountdown) {
    MaskCanvas canvas;
    Reports reports;
    reports.Listen(canvas);
    InitSauceLayer(canvas, SauceTexture(kSide, kSide));
    for (int i = 0; i < 30; ++i) canvas.StampCircle(16, 16);
    ASSERT_EQ(reports.values, std::vector<float>{-100.0f});
    // The first 30 stamps ended in a report, so these 20 leave 10 to go.
    for (int i = 0; i < 20; ++i) canvas.StampCircle(16, 16);

    // The station puts the next sauce on and re-initialises the layer.
    auto tomato = SourceTexture(kSide, kSide, [](int, int) { return Rgba8{230, 30, 10, 255}; });
    canvas.InitializeEverything({1080, 1920}, tomato.get());
    for (uint8_t a : canvas.AlphaPlane()) ASSERT_EQ(a, 0);
    const auto& shown = canvas.DrawingTexture()->Pixels();
    for (std::size_t i = 0; i < shown.size(); i += 4) {
        ASSERT_EQ(shown[i + 3], 0) << "the texture shows the cleared layer at once";
        ASSERT_EQ(shown[i], 230) << "and the new sauce's colours";
    }
    EXPECT_FLOAT_EQ(canvas.CountCoverage(), 100.0f);

    // 20 stamps were made before the re-init, so the 10th after it reports.
    canvas.brushSize = 2;
    canvas.SetBrushSize(2);
    // All ten stamps hit the same spot, so the painted area stays that of a single stamp and the
    // report is easy to work out.
    for (int i = 0; i < 9; ++i) canvas.StampCircle(16, 16);
    EXPECT_EQ(reports.values.size(), 1u);
    canvas.StampCircle(16, 16);
    ASSERT_EQ(reports.values.size(), 2u);
    // Radius 2 covers 11 pixels (dx, dy in -2..1 with dx² + dy² <= 4) of the 1024.
    EXPECT_FLOAT_EQ(reports.values[1], (1013.0f - 11.0f) / 1024.0f * 100.0f);
}

// The percent a full recount of the alpha bytes gives: what every report must equal.
float RecountedCoverage(const MaskCanvas& canvas) {
    const auto plane = canvas.AlphaPlane();
    long long zeros = 0;
    for (uint8_t a : plane) zeros += a == 0;
    const long long n = static_cast<long long>(plane.size());
    // Transparent minus painted is zeros - (n - zeros), which is 2 * zeros - n. For 1013
    // transparent pixels of 1024 that is 1002 / 1024, about 97.85. An empty plane gives 0 instead
    // of a division by zero.
    return n == 0 ? 0.0f : static_cast<float>(2 * zeros - n) / static_cast<float>(n) * 100.0f;
}

// Mixes brush changes with painting, erasing and single points, and compares the canvas's count
// with a full recount after each of 600 steps. A write that forgot to update the count is caught
// at the step where it happens.
TEST(MaskCoverage, KeptCountMatchesAFullRecountAfterEveryKindOfWrite) {
    // A source with transparent holes, so restoring and erasing bring zeros back too.
    auto source = SourceTexture(61, 47, [](int x, int y) {
        return Rgba8{10, 20, 30, static_cast<uint8_t>((x * 5 + y * 3) % 7 == 0 ? 0 : 200)};
    });
    MaskCanvas canvas;
    Reports reports;
    reports.Listen(canvas);
    canvas.customBrushes = {SourceTexture(9, 7, [](int x, int y) { return Rgba8{0, 0, 0, static_cast<uint8_t>((x + y) * 17)}; })};
    canvas.brushAlphaStrength = 3.0f;
    InitSauceLayer(canvas, source, 6);
    // The fixed seed makes every run perform the same sequence, so a failing step number can be
    // reproduced.
    std::mt19937 rng(42);
    // Gives -10 to side + 9, so stamps are also clipped at all four edges.
    auto coord = [&](int side) { return static_cast<int>(rng() % (side + 20)) - 10; };  // some off the edge
    for (int step = 0; step < 600; ++step) {
        const int x = coord(canvas.TexWidth()), y = coord(canvas.TexHeight());
        switch (rng() % 7) {
            // Alpha 0 is forced about one time in three, so painting also turns painted pixels
            // transparent and the count has to move both ways.
            case 0: canvas.paintColor = {0, 0, 0, static_cast<uint8_t>(rng() % 3 == 0 ? 0 : rng() % 256)}; break;
            case 1: canvas.StampCircle(x, y); break;
            case 2: canvas.EraseWithImage(x, y); break;
            case 3: canvas.StampImage(x, y); break;
            case 4: canvas.DrawCircleLine({static_cast<float>(x), static_cast<float>(y)},
                                          {static_cast<float>(coord(61)), static_cast<float>(coord(47))}); break;
            case 5: canvas.SetBrushSize(1 + static_cast<int>(rng() % 12)); break;
            case 6:
                // The random position may lie off the canvas, and DrawPoint is called only for
                // pixels inside it.
                if (x >= 0 && y >= 0 && x < canvas.TexWidth() && y < canvas.TexHeight()) canvas.DrawPoint(x, y);
                break;
        }
        ASSERT_FLOAT_EQ(canvas.CountCoverage(), RecountedCoverage(canvas)) << "after step " << step;
    }
    canvas.ClearImage();
    EXPECT_FLOAT_EQ(canvas.CountCoverage(), RecountedCoverage(canvas));
    // Set before the initialisation, which then starts the layer fully transparent although the
    // source has painted pixels: the expected coverage is 100.
    canvas.isInitialAlphaZero = true;
    InitSauceLayer(canvas, source, 6);
    EXPECT_FLOAT_EQ(canvas.CountCoverage(), 100.0f);
    EXPECT_FALSE(reports.values.empty()) << "the strokes reached the 30-stamp reports";
}

// Sixty stamps make two reports. The first listener leaves during the first one, and the second
// must still be called in that same report as well as in the next.
TEST(MaskCoverage, ListenerCanLeaveDuringAReport) {
    MaskCanvas canvas;
    InitSauceLayer(canvas, SauceTexture(kSide, kSide));
    int first = 0, second = 0;
    // Declared before the listener and captured by reference, because Subscribe returns the handle
    // only after the lambda has been built. It has its real value by the time a report runs.
    AlphaChangeEvent::Handle handle = 0;
    handle = canvas.OnPrecentageAlphaChange.Subscribe([&](float) {
        ++first;
        canvas.OnPrecentageAlphaChange.Unsubscribe(handle);
    });
    canvas.OnPrecentageAlphaChange.Subscribe([&](float) { ++second; });
    for (int i = 0; i < 60; ++i) canvas.StampCircle(16, 16);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 2);
    EXPECT_EQ(canvas.OnPrecentageAlphaChange.ListenerCount(), 1u);
}

}  // namespace
}  // namespace sizzle
