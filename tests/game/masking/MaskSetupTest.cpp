// Building the paint canvas: sizes, sources, brush size bounds, logged settings and the texture upload.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "MaskTestCanvas.h"
#include "game/Masking/Scripts/MaskCanvas.h"

namespace sizzle {
namespace {

using engine::LogCapture;
using masktest::SauceTexture;
using masktest::SourceTexture;

// Passed where a source texture or an override decides the canvas size, so the expected sizes do
// not depend on it.
constexpr engine::Vec2 kScreen{1080, 1920};

// Counts the pixels of an unclipped circle stamp. Offsets run from -r to r - 1, so the column and
// row at +r are left out: r = 1 gives 3 pixels, the centre and its neighbours at -1, and r = 2
// gives 11.
int FootprintArea(int r) {
    int n = 0;
    for (int dy = -r; dy < r; ++dy)
        for (int dx = -r; dx < r; ++dx) n += dx * dx + dy * dy <= r * r;
    return n;
}

// The size is held to 1..999 and the spacing is a quarter of the held size, rounded down: 5000
// becomes 999 and 999 / 4 = 249, while 13 / 4 = 3 and sizes below 4 give 0.
TEST(MaskSetup, SetBrushSizeKeepsTheSizeWithinBoundsAndSetsTheSpacing) {
    struct Case {
        int n, size, spacing;
    };
    const Case cases[] = {{1000, 999, 249}, {999, 999, 249}, {5000, 999, 249}, {24, 24, 6},
                          {13, 13, 3},      {2, 2, 0},       {1, 1, 0},       {0, 1, 0},
                          {-7, 1, 0}};
    for (const Case& c : cases) {
        MaskCanvas canvas;
        masktest::InitSauceLayer(canvas, SauceTexture(64, 64));
        canvas.SetBrushSize(c.n);
        EXPECT_EQ(canvas.brushSize, c.size) << c.n;
        EXPECT_EQ(canvas.brushSizeDiv4, c.spacing) << c.n;
        // Radius 24 around (32, 32) spans 8 to 55 and fits the 64 × 64 layer. A circle of 999
        // would be clipped, and its area would no longer match FootprintArea.
        if (c.size <= 24) {
            canvas.StampCircle(32, 32);  // the new radius applies at once
            EXPECT_EQ(masktest::PaintedIn(canvas, 0, 0, 63, 63), FootprintArea(c.size)) << c.n;
        }
    }
}

// Two stages act on a size. Validation logs -5, 9000 and 8193, which then end up as 4. A size that
// passes validation is clamped by init: 5000 becomes 4096 with a message, but 2 × 3 becomes 4 × 4
// silently.
TEST(MaskSetup, OverrideSizesOutOfRangeAreLoggedAndFallBack) {
    struct Case {
        int width, height;
        int texWidth, texHeight;
        std::vector<std::string> logged;
    };
    const Case cases[] = {
        {1024, 768, 1024, 768, {}},
        {2, 3, 4, 4, {}},
        {-5, 100, 4, 100, {"Invalid overrideWidth:-5"}},
        {9000, 20, 4, 20, {"Invalid overrideWidth:9000"}},
        {30, 8193, 30, 4, {"Invalid overrideHeight:8193"}},
        {5000, 10, 4096, 10, {"overrideWidth or overrideWidth is invalid - clamping to 4 or 4096"}},
    };
    for (const Case& c : cases) {
        LogCapture log;
        MaskCanvas canvas;
        // With an override size and joined strokes, init logs a warning of its own, which would
        // upset the exact count below.
        canvas.connectBrushStokes = false;
        canvas.overrideResolution = true;
        canvas.overrideWidth = c.width;
        canvas.overrideHeight = c.height;
        // Must run before init, which only clamps and does not log the "Invalid override" messages
        // expected here.
        canvas.ValidateSettings();
        canvas.InitializeEverything(kScreen);
        EXPECT_EQ(canvas.TexWidth(), c.texWidth) << c.width << "x" << c.height;
        EXPECT_EQ(canvas.TexHeight(), c.texHeight) << c.width << "x" << c.height;
        EXPECT_EQ(canvas.DrawingTexture()->Width(), c.texWidth);
        EXPECT_EQ(canvas.DrawingTexture()->Height(), c.texHeight);
        // The count is exact, so an extra warning fails the case as surely as a missing one.
        EXPECT_EQ(log.CountAtOrAbove(spdlog::level::warn), static_cast<int>(c.logged.size())) << c.width << "x" << c.height;
        for (const std::string& text : c.logged) EXPECT_TRUE(log.Contains(text)) << text;  // counted above as warn or worse
        // Painting at and beyond every edge stays inside the buffers (the sanitizer run checks).
        canvas.paintColor.a = 255;
        // The drawn line crosses the canvas from beyond the lower-left corner to beyond the
        // upper-right one, and the erased line takes the other diagonal, so stamps are clipped at
        // all four edges.
        canvas.DrawCircleLine({-5, -5}, {c.texWidth + 5.0f, c.texHeight + 5.0f});
        canvas.EraseWithImageLine({c.texWidth + 3.0f, -3}, {-3, c.texHeight + 3.0f});
        canvas.FlushToTexture();
    }
}

// An override size and a resolution scaler exclude each other: validation keeps the override and
// puts the scaler back to 1.
TEST(MaskSetup, OverrideResetsResolutionScalerAndInitClampsUnvalidatedSizes) {
    LogCapture log;
    MaskCanvas canvas;
    canvas.overrideResolution = true;
    canvas.resolutionScaler = 2.0f;
    canvas.ValidateSettings();
    EXPECT_TRUE(log.Has("Cannot use resolutionScaler with OverrideResolution, setting resolutionScaler to default (1)",
                        spdlog::level::warn));
    EXPECT_EQ(canvas.resolutionScaler, 1.0f);

    canvas.overrideWidth = -5;  // set after validation: init still clamps it
    canvas.InitializeEverything(kScreen);
    EXPECT_TRUE(log.Has("overrideWidth or overrideWidth is invalid - clamping to 4 or 4096", spdlog::level::err));
    EXPECT_EQ(canvas.TexWidth(), 4);
    // connectBrushStokes was left at its default here, which is what brings this warning.
    EXPECT_TRUE(log.Has("Custom mesh used, but connectBrushStokes is enabled, it can cause problems on the mesh borders wrapping",
                        spdlog::level::warn));
}

// The first init adds 10 × 2 = 20 to the width and 20 × 2 = 40 to the height. A second init with
// the same screen does not repeat that size: the additions are then 40 and 80, so callers cannot
// treat init as idempotent while an adjust is set.
TEST(MaskSetup, ScreenDerivedSizeAddsTheScaledAdjustOnEveryInit) {
    MaskCanvas canvas;
    canvas.clearColor = {9, 8, 7, 255};
    canvas.scaleAdjust = 2.0f;
    canvas.canvasSizeAdjust = {10, 20};
    canvas.InitializeEverything({300, 480});  // adjust × 2 × 480 / 480
    EXPECT_EQ(canvas.TexWidth(), 320);
    EXPECT_EQ(canvas.TexHeight(), 520);
    canvas.InitializeEverything({300, 480});  // and again
    EXPECT_EQ(canvas.TexWidth(), 340);
    EXPECT_EQ(canvas.TexHeight(), 560);
    EXPECT_FALSE(canvas.UsingClearingImage());
    EXPECT_EQ(canvas.PixelAt(5, 5), (Rgba8{9, 8, 7, 255}));

    LogCapture log;
    // With the adjust zeroed the earlier additions no longer count, and the width is 300 × -1 =
    // -300, which is replaced by 1.
    canvas.canvasSizeAdjust = {};
    canvas.resolutionScaler = -1.0f;
    canvas.InitializeEverything({300, 480});
    EXPECT_TRUE(log.Has("Canvas width -300 is out of range, using 1", spdlog::level::warn));
    EXPECT_EQ(canvas.TexWidth(), 1);
}

// Without a source texture the clear colour plays its part. The canvas starts with the clear
// colour's red, green and blue but alpha 0, and painting brings back its alpha of 200.
TEST(MaskSetup, CanvasWithoutSourceRestoresToItsClearColour) {
    LogCapture log;
    MaskCanvas canvas;
    canvas.clearColor = {9, 8, 7, 200};
    canvas.isInitialAlphaZero = true;
    canvas.InitializeEverything({40, 30});
    EXPECT_TRUE(log.Has("isInitialAlphaZero is set but the canvas has no source texture", spdlog::level::warn));
    EXPECT_EQ(canvas.PixelAt(5, 5), (Rgba8{9, 8, 7, 0}));
    // Paint alpha 255 means "restore the source alpha", so the pixel ends at 200 and not 255. The
    // black paint colour is not written by the stamp.
    canvas.paintColor = {0, 0, 0, 255};
    canvas.StampCircle(10, 10);
    EXPECT_EQ(canvas.PixelAt(10, 10), (Rgba8{9, 8, 7, 200}));
}

// A source texture decides the size even when an override is asked for, which is only logged.
// Canvas rows count from the bottom while texture rows are stored from the top, so reading and
// uploading both flip the rows.
TEST(MaskSetup, SourceTextureGivesTheSizeAndIsReadBottomRowFirst) {
    LogCapture log;
    auto source = SauceTexture(24, 16);
    MaskCanvas canvas;
    canvas.overrideResolution = true;
    canvas.InitializeEverything(kScreen, source.get());
    EXPECT_TRUE(log.Has("overrideResolution is not used, when canvas texture is assiged to material, we need to use the texture size",
                        spdlog::level::warn));
    EXPECT_TRUE(canvas.UsingClearingImage());
    EXPECT_EQ(canvas.TexWidth(), 24);
    EXPECT_EQ(canvas.TexHeight(), 16);
    // The bottom-left canvas pixel is the first pixel of the texture's last stored row.
    const uint8_t* bottomLeft = &source->Pixels()[(15 * 24) * 4];
    EXPECT_EQ(canvas.PixelAt(0, 0), (Rgba8{bottomLeft[0], bottomLeft[1], bottomLeft[2], bottomLeft[3]}));
    // The two flips cancel out, so an unpainted canvas uploads the same bytes in the same order as
    // its source.
    EXPECT_EQ(canvas.DrawingTexture()->Pixels(), source->Pixels());
    EXPECT_NE(canvas.DrawingTexture().get(), source.get()) << "the canvas paints its own copy";

    // Re-initialised with no new source, the canvas starts from its source again: what
    // was drawn on it is gone, whether it is passed nothing or its own drawing texture.
    canvas.paintColor = {1, 2, 3, 4};
    canvas.DrawPoint(3, 3);
    canvas.InitializeEverything(kScreen);
    EXPECT_TRUE(canvas.UsingClearingImage());
    EXPECT_EQ(canvas.TexWidth(), 24);
    // The source colour at (3, 3) is 3 × 7 = 21, 3 × 13 = 39 and 3 + 3 = 6; the drawn {1, 2, 3, 4}
    // has gone.
    EXPECT_EQ(canvas.PixelAt(3, 3), (Rgba8{21, 39, 6, 255}));
    canvas.DrawPoint(3, 3);
    canvas.InitializeEverything(kScreen, canvas.DrawingTexture().get());
    EXPECT_EQ(canvas.PixelAt(3, 3), (Rgba8{21, 39, 6, 255}));
    EXPECT_EQ(canvas.DrawingTexture()->Pixels(), source->Pixels());
}

// A repeated init must hide the sauce again and still keep its colours and alpha, or later stamps
// would have nothing to uncover.
TEST(MaskSetup, SauceLayerReinitialisedWithoutANewSauceCanBePaintedAgain) {
    MaskCanvas canvas;
    auto sauce = SauceTexture(64, 64);
    masktest::InitSauceLayer(canvas, sauce, 4);
    canvas.StampCircle(20, 20);
    ASSERT_EQ(canvas.AlphaAt(20, 20), 255);

    // The second round starts from a layer that was itself re-initialised and painted, so a source
    // lost or overwritten by the first repeat would show.
    for (int round = 0; round < 2; ++round) {
        canvas.InitializeEverything(kScreen);
        EXPECT_EQ(canvas.AlphaAt(20, 20), 0) << "round " << round << ": the layer starts transparent";
        // CountCoverage gives 100 for a fully transparent layer, so the figure stands for what is
        // still unpainted.
        EXPECT_FLOAT_EQ(canvas.CountCoverage(), 100.0f);
        canvas.StampCircle(40, 40);
        // The sauce colour wraps at 256: 40 × 7 = 280 gives 24, 40 × 13 = 520 gives 8, and 40 + 40
        // = 80.
        EXPECT_EQ(canvas.PixelAt(40, 40), (Rgba8{24, 8, 80, 255}))
            << "round " << round << ": painting uncovers the sauce";
        canvas.StampCircle(20, 20);
        EXPECT_EQ(canvas.AlphaAt(20, 20), 255);
    }
}

// Stamps only mark the canvas as changed; UpdateTexture does the upload and returns whether it
// made one. The texture's version number counts the uploads.
TEST(MaskSetup, StampsUploadOncePerFrameNeverPerStamp) {
    MaskCanvas canvas;
    masktest::InitSauceLayer(canvas, SauceTexture(64, 64), 4);
    // The reference is held through the whole test, so the uploads have to go into this same
    // texture object.
    const engine::Texture& tex = *canvas.DrawingTexture();
    const uint64_t version = tex.Version();
    EXPECT_FALSE(canvas.TextureNeedsUpdate()) << "init uploads at once";
    for (int i = 0; i < 50; ++i) canvas.StampCircle(i, 32);
    EXPECT_EQ(tex.Version(), version);
    EXPECT_TRUE(canvas.UpdateTexture(0.016f));
    EXPECT_EQ(tex.Version(), version + 1);
    EXPECT_FALSE(canvas.UpdateTexture(0.033f)) << "nothing changed since";
    EXPECT_EQ(tex.Version(), version + 1);

    // Every upload, real time or not, sets the next allowed one 0.1 s later.
    canvas.realTimeTexUpdate = false;
    canvas.StampCircle(5, 5);
    EXPECT_FALSE(canvas.UpdateTexture(0.1f)) << "the clock has not passed 0.016 + 0.1";
    // 0.12 is past 0.116, so this upload goes through and moves the next allowed time to 0.22.
    // That refuses 0.2 and lets 0.23 pass.
    EXPECT_TRUE(canvas.UpdateTexture(0.12f));
    canvas.StampCircle(6, 6);
    EXPECT_FALSE(canvas.UpdateTexture(0.2f));
    EXPECT_TRUE(canvas.TextureNeedsUpdate()) << "the change waits for its turn";
    EXPECT_TRUE(canvas.UpdateTexture(0.23f));
    // The three uploads since init were at 0.016, 0.12 and 0.23; the refused calls left the
    // version alone.
    EXPECT_EQ(tex.Version(), version + 3);
}

// Mixes the three ways of painting at random and then compares the uploaded texture with the
// canvas byte by byte, with the rows flipped.
TEST(MaskSetup, UploadedTextureIsThePictureWithRowsFromTheTop) {
    constexpr int w = 37, h = 23;  // odd sizes: packing ends in part blocks
    MaskCanvas canvas;
    // Brush alpha runs 0, 60, 120, 180, 240 across the columns. With strength 0.3 the steps are 0
    // to 0.72, so the alphas are partly blended instead of just 0 or full.
    canvas.customBrushes = {SourceTexture(5, 3, [](int x, int) { return Rgba8{0, 0, 0, static_cast<uint8_t>(x * 60)}; })};
    canvas.brushAlphaStrength = 0.3f;
    masktest::InitSauceLayer(canvas, SauceTexture(w, h), 3);
    std::mt19937 rng(7);
    auto expectMatches = [&] {
        // The stamps are still waiting for an upload; without this flush the texture would show
        // the previous round.
        canvas.FlushToTexture();
        const std::vector<uint8_t> picture = canvas.CopyPixels();
        const std::vector<uint8_t>& shown = canvas.DrawingTexture()->Pixels();
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w * 4; ++x)
                ASSERT_EQ(shown[(h - 1 - y) * w * 4 + x], picture[y * w * 4 + x]) << x / 4 << "," << y;
    };
    for (int round = 0; round < 5; ++round) {
        for (int i = 0; i < 6; ++i) {
            // x runs from -5 to 41 and y from -5 to 27, so some stamps hang over an edge or have
            // their centre outside.
            const int x = static_cast<int>(rng() % (w + 10)) - 5, y = static_cast<int>(rng() % (h + 10)) - 5;
            canvas.paintColor = {static_cast<uint8_t>(rng()), 50, 60, static_cast<uint8_t>(rng())};
            switch (i % 3) {
                case 0: canvas.StampCircle(x, y); break;
                case 1: canvas.StampImage(x, y); break;
                // DrawPoint refuses positions off the canvas, so x and y are folded back inside to
                // make this case paint.
                default: canvas.DrawPoint(std::abs(x) % w, std::abs(y) % h); break;
            }
        }
        // Comparing after every round means later uploads start from a texture that already holds
        // earlier paint.
        expectMatches();
    }
    const engine::TexturePtr copy = canvas.GetCanvasAsTexture();
    EXPECT_EQ(copy->Pixels(), canvas.DrawingTexture()->Pixels());
}

TEST(MaskSetup, CanvasAsTextureIsScaledBackToScreenPixels) {
    MaskCanvas canvas;
    canvas.resolutionScaler = 2.0f;
    canvas.clearColor = {1, 2, 3, 255};
    canvas.InitializeEverything({20, 10});  // 40 × 20 canvas pixels
    ASSERT_EQ(canvas.TexWidth(), 40);
    canvas.paintColor = {200, 0, 0, 255};
    // Screen pixel (19, 0) covers canvas columns 38 and 39 and rows 0 and 1. Only its lower-left
    // canvas pixel is painted, yet the copy shows the full 200, so one pixel is sampled and the
    // four are not averaged.
    canvas.DrawPoint(38, 0);
    const engine::TexturePtr copy = canvas.GetCanvasAsTexture();
    ASSERT_EQ(copy->Width(), 20);
    ASSERT_EQ(copy->Height(), 10);
    EXPECT_EQ(copy->Pixels()[(9 * 20 + 19) * 4], 200) << "bottom-right, rows from the top";
    EXPECT_EQ(copy->Pixels()[0], 1);
}

}  // namespace
}  // namespace sizzle
