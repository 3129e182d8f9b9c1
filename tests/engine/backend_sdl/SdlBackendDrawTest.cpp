// Draws small draw lists offscreen and checks the pixels that come out.
#include <gtest/gtest.h>

#include "SdlTestSupport.h"

namespace engine::test {
namespace {

// Builds small draw lists by hand, presents them through an offscreen SdlBackend and compares
// chosen pixels of the frame read back with the expected colours. In the fixture tests Present
// fills a stored copy of the frame and At reads from that copy, so a list has to be presented
// before its pixels are checked. Probe points sit a few pixels inside or outside an edge, or at a
// place that a wrong order, turn, clip or mask would colour differently. The scaling and texture
// tests at the end make their own backends, because they need other surface sizes or look at the
// backend's texture cache.
constexpr Rgba kBlack{0, 0, 0, 255};
constexpr Rgba kRed{255, 0, 0, 255};
constexpr Rgba kGreen{0, 255, 0, 255};
constexpr Rgba kBlue{0, 0, 255, 255};
// Draw commands take colours as floats from 0 to 1, while pixels read back are bytes from 0 to
// 255, hence a second form of red and blue.
const Color kRedColor{1, 0, 0, 1};
const Color kBlueColor{0, 0, 1, 1};

class SdlBackendDraw : public ::testing::Test {
  protected:
    // Looks at the copy taken by the last Present; before the first one pixels_ is empty and
    // width_ is 0.
    Rgba At(int x, int y) { return PixelAt(pixels_, width_, x, y); }
    // Returns void because ASSERT_EQ needs that. A failed assertion leaves this helper, not the
    // test that called it. The size check guards the indexing in At: the frame must hold four
    // bytes for each viewport pixel, with rows as wide as the viewport.
    void Present(const DrawList& list) {
        backend_.Present(list);
        pixels_ = backend_.ReadPixels();
        width_ = backend_.Viewport().w;
        ASSERT_EQ(pixels_.size(), static_cast<size_t>(width_) * backend_.Viewport().h * 4);
    }

    // GoogleTest builds a new fixture for each test, so no cached texture passes from one test to
    // the next, while several Present calls within a test share this backend and whatever it keeps
    // between frames.
    SdlBackend backend_{Offscreen()};
    std::vector<uint8_t> pixels_;
    int width_ = 0;
};

TEST_F(SdlBackendDraw, SolidAndTexturedQuadsLandOnTheirPixelsLaterOnTop) {
    // Checked first, so that a backend unable to draw is reported as such and not as a row of
    // wrong pixels.
    ASSERT_TRUE(backend_.CanDraw());
    DrawList list = BlackList();
    list.clearColor = Color{0, 0, 1, 1};
    // Quads are given by centre and size: this one covers x 70 to 130 and y 80 to 120, so (80,
    // 100) and (100, 85) are inside and (100, 125) is just below.
    list.commands.push_back(Quad({100, 100}, {60, 40}, kRedColor));
    list.commands.push_back(
        Quad({300, 500}, {100, 100}, Color::White(), SolidTexture(4, 4, 0, 255, 0)));
    // Overlaps the right part of the red quad: drawn later, so it wins there.
    list.commands.push_back(
        Quad({130, 100}, {20, 20}, Color::White(), SolidTexture(2, 2, 0, 255, 0)));
    Present(list);

    EXPECT_PRED2(Near, At(80, 100), kRed);
    EXPECT_PRED2(Near, At(100, 85), kRed);
    EXPECT_PRED2(Near, At(125, 100), kGreen);
    EXPECT_PRED2(Near, At(300, 500), kGreen);
    EXPECT_PRED2(Near, At(255, 455), kGreen);
    EXPECT_PRED2(Near, At(100, 125), kBlue);  // just below the red quad
    EXPECT_PRED2(Near, At(345, 500), kGreen);
    EXPECT_PRED2(Near, At(355, 500), kBlue);

    // Swaps the red quad with the small green one. Both cover (125, 100), so red must now win
    // there, which shows that list order decides and not colour or texture.
    std::swap(list.commands[0], list.commands[2]);
    Present(list);
    EXPECT_PRED2(Near, At(125, 100), kRed);
}

TEST_F(SdlBackendDraw, TintMultipliesTheTextureAndAlphaBlends) {
    DrawList list = BlackList();
    auto white = SolidTexture(2, 2, 255, 255, 255);
    // The tint multiplies channel by channel: white times (0.5, 1, 0.25) gives about (128, 255,
    // 64).
    list.commands.push_back(Quad({100, 100}, {50, 50}, Color{0.5f, 1, 0.25f, 1}, white));
    list.commands.push_back(
        Quad({200, 100}, {50, 50}, Color{1, 1, 1, 0.5f}, SolidTexture(2, 2, 255, 0, 0)));
    // The same half alpha without a texture: green 255 at 0.5 over black leaves 128, so solid
    // quads must blend as textured ones do.
    list.commands.push_back(Quad({300, 100}, {50, 50}, Color{0, 1, 0, 0.5f}));
    Present(list);
    EXPECT_PRED2(Near, At(100, 100), (Rgba{128, 255, 64}));
    EXPECT_PRED2(Near, At(200, 100), (Rgba{128, 0, 0}));
    EXPECT_PRED2(Near, At(300, 100), (Rgba{0, 128, 0}));
}

struct TurnCase {
    const char* name;
    float rotation;
    bool flipX;
    Rgba left, right, top, bottom;  // what ends up at each end of the sprite's span
};

TEST_F(SdlBackendDraw, RotationAndFlipsTurnTheSpriteClockwise) {
    // The sprite is 200 by 40, so points 80 pixels from the centre are on it along its length
    // (half is 100) and off it across (half is 20). Unturned, the left and right probes see red
    // and green and the other two see black. At 90 degrees clockwise the red left end comes to the
    // top and the green right end to the bottom; at -90 they change places.
    const TurnCase cases[] = {
        {"plain", 0, false, kRed, kGreen, kBlack, kBlack},
        {"flipped", 0, true, kGreen, kRed, kBlack, kBlack},
        {"quarter turn", 90, false, kBlack, kBlack, kRed, kGreen},
        {"quarter turn back", -90, false, kBlack, kBlack, kGreen, kRed},
        {"half turn", 180, false, kGreen, kRed, kBlack, kBlack},
    };
    auto split = SplitTexture(kRed, kGreen);
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.name);
        DrawList list = BlackList();
        DrawCommand c = Quad({270, 480}, {200, 40}, Color::White(), split);
        c.rotation = tc.rotation;
        c.flipX = tc.flipX;
        list.commands.push_back(c);
        Present(list);
        EXPECT_PRED2(Near, At(270 - 80, 480), tc.left);
        EXPECT_PRED2(Near, At(270 + 80, 480), tc.right);
        EXPECT_PRED2(Near, At(270, 480 - 80), tc.top);
        EXPECT_PRED2(Near, At(270, 480 + 80), tc.bottom);
    }
}

// Checks direction and extent together at angles where the sprite no longer lines up with the
// pixel grid.
TEST_F(SdlBackendDraw, AnEighthTurnLaysTheSpriteAlongTheDiagonal) {
    // Turned clockwise (y grows downwards): a point (x, y) of the sprite lands at
    // (x - y, x + y) / sqrt 2 from its centre. Large pictures and solid quads both.
    auto split = std::make_shared<Texture>(128, 128, "split");
    std::vector<uint8_t> px;
    for (int y = 0; y < 128; ++y)
        for (int x = 0; x < 128; ++x) px.insert(px.end(), {static_cast<uint8_t>(x < 64 ? 255 : 0), static_cast<uint8_t>(x < 64 ? 0 : 255), 0, 255});
    split->Upload(px.data());
    DrawList list = BlackList();
    // For example, sprite point (80, -60) lands at (140, 20) / 1.414, about (99, 14) from the
    // centre, and is green because its x is in the right half. Point (130, 0) lands at (92, 92)
    // but lies past the half width of 120, so the black clear must show there.
    DrawCommand c = Quad({270, 480}, {240, 240}, Color::White(), split);
    c.rotation = 45;
    list.commands.push_back(c);
    DrawCommand solid = Quad({270, 150}, {200, 40}, kBlueColor);
    // At -45 degrees the bar's right end points up: (80, 0) lands at (57, -57). The mirrored point
    // (57, 57) is about 80 pixels off the bar's long axis, far beyond its half height of 20.
    solid.rotation = -45;
    list.commands.push_back(solid);
    Present(list);
    EXPECT_PRED2(Near, At(270 + 99, 480 + 14), kGreen);   // sprite (80, -60)
    EXPECT_PRED2(Near, At(270 - 99, 480 - 14), kRed);     // sprite (-80, 60)
    EXPECT_PRED2(Near, At(270 + 92, 480 + 92), kBlack);   // sprite (130, 0): past its edge
    EXPECT_PRED2(Near, At(270 + 57, 150 - 57), kBlue);    // turned back: up to the right
    EXPECT_PRED2(Near, At(270 + 57, 150 + 57), kBlack);
}

TEST_F(SdlBackendDraw, APictureKeptAtOneSizeLooksTheSameOnEveryFrame) {
    // Stretched pictures are kept scaled once the same size comes back: later frames must
    // show what the first one did, tints and translucency included.
    auto checker = std::make_shared<Texture>(8, 6, "checker");
    std::vector<uint8_t> px;
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 8; ++x) {
            // Neighbouring texels differ strongly and the red, green and blue values vary by
            // position, so a shifted or differently scaled copy shows up. The last column has
            // alpha 120, which brings translucency into the comparison.
            const bool on = (x + y) % 2 == 0;
            px.insert(px.end(), {static_cast<uint8_t>(on ? 255 : 20), static_cast<uint8_t>(x * 30),
                                 static_cast<uint8_t>(y * 40), static_cast<uint8_t>(x == 7 ? 120 : 255)});
        }
    checker->Upload(px.data());
    auto opaque = SolidTexture(4, 4, 0, 200, 0);
    DrawList list = BlackList();
    list.clearColor = kRedColor;
    list.commands.push_back(Quad({150, 200}, {240, 180}, Color::White(), checker));
    list.commands.push_back(Quad({400, 200}, {100, 100}, Color{1, 1, 1, 0.5f}, opaque));
    // The tint halves red alone, and this texture has no red, so the expected result is its plain
    // (0, 200, 0).
    list.commands.push_back(Quad({270, 600}, {300, 200}, Color{0.5f, 1, 1, 1}, SolidTexture(4, 4, 0, 200, 0)));
    list.commands.push_back(Quad({20, 940}, {10, 10}, kBlueColor));  // moved each frame
    std::vector<uint8_t> first;
    for (int frame = 0; frame < 4; ++frame) {
        list.commands.back().center.x = 20.0f + frame * 20;
        Present(list);
        if (frame == 0) {
            // Frame 0 is the reference and has nothing to be compared with yet.
            first = pixels_;
            continue;
        }
        SCOPED_TRACE(frame);
        // Stops at y 900 because the blue quad that moves between frames covers y 935 to 945 and
        // would differ by design. Every third pixel in both directions is enough to catch a
        // changed picture, and ASSERT ends the test at the first mismatch.
        for (int y = 0; y < 900; y += 3)
            for (int x = 0; x < 540; x += 3)
                ASSERT_PRED2(Near, At(x, y), PixelAt(first, width_, x, y)) << x << "," << y;
    }
    // The translucent copy of an opaque picture still lets the red through.
    EXPECT_PRED2(Near, At(400, 200), (Rgba{128, 100, 0}));
    // Over the red clear, (0, 200, 0) at half alpha gives 255 / 2 = 128 red and 200 / 2 = 100
    // green, as the check above expects.
    EXPECT_PRED2(Near, At(270, 600), (Rgba{0, 200, 0}));
}

TEST_F(SdlBackendDraw, AnOpaqueBackdropHidesTheClearUntilItLetsItThrough) {
    // A backdrop over the whole picture stands in for the clear while it is opaque; once
    // its picture turns translucent the clear colour shows through it again.
    auto backdrop = SolidTexture(54, 96, 0, 255, 0);
    // The backdrop fills the 540 by 960 picture, so red can show only if the backdrop fails to
    // cover it or lets it through.
    DrawList list = BlackList();
    list.clearColor = kRedColor;
    list.commands.push_back(Quad({270, 480}, {540, 960}, Color::White(), backdrop));
    list.commands.push_back(Quad({20, 20}, {10, 10}, kBlueColor));  // moved each frame
    for (int frame = 0; frame < 4; ++frame) {
        list.commands.back().center.x = 20.0f + frame * 20;
        Present(list);
        EXPECT_PRED2(Near, At(270, 480), kGreen);
        EXPECT_PRED2(Near, At(20 + frame * 20, 20), kBlue);
        // The blue quad is 10 wide and moves 20 a frame, so its old place no longer overlaps the
        // new one and must be green again. A frame drawn over the last one without repainting
        // would leave blue there.
        if (frame > 0) {
            EXPECT_PRED2(Near, At(20 + (frame - 1) * 20, 20), kGreen) << "no trail left behind";
        }
    }
    // Alpha 128 of 255 lets about half of the red clear through: 255 * 127 / 255 = 127 red and 128
    // green. The picture changes from opaque to translucent after several frames, so a decision
    // made while it was opaque must not be kept.
    backdrop->Fill(0, 255, 0, 128);
    list.commands.back().center.x = 200;
    Present(list);
    EXPECT_PRED2(Near, At(270, 480), (Rgba{127, 128, 0}));
}

TEST_F(SdlBackendDraw, RotatedSolidQuadSwapsItsExtents) {
    DrawList list = BlackList();
    // Turned by 90 degrees, the 300 by 20 bar becomes 20 wide and 300 tall. Points 140 above and
    // below the centre are then inside its half length of 150, and points 140 to the sides are
    // outside.
    DrawCommand c = Quad({270, 480}, {300, 20}, kRedColor);
    c.rotation = 90;
    list.commands.push_back(c);
    Present(list);
    EXPECT_PRED2(Near, At(270, 480 - 140), kRed);
    EXPECT_PRED2(Near, At(270, 480 + 140), kRed);
    EXPECT_PRED2(Near, At(270 - 140, 480), kBlack);
    EXPECT_PRED2(Near, At(270 + 140, 480), kBlack);
}

TEST_F(SdlBackendDraw, ClipRectCutsTheQuad) {
    DrawList list = BlackList();
    // Covers x 70 to 470 and y 280 to 680. The clip ends at x 270, so 265 is kept and 275 is cut,
    // while (100, 700) lies below both the quad and the clip.
    DrawCommand c = Quad({270, 480}, {400, 400}, kRedColor);
    c.clip = Rect{70, 280, 200, 400};  // the left half only
    list.commands.push_back(c);
    Present(list);
    EXPECT_PRED2(Near, At(100, 480), kRed);
    EXPECT_PRED2(Near, At(265, 480), kRed);
    EXPECT_PRED2(Near, At(275, 480), kBlack);
    EXPECT_PRED2(Near, At(400, 480), kBlack);
    EXPECT_PRED2(Near, At(100, 700), kBlack);
}

struct MaskCase {
    const char* name;
    bool inside;
    float rotation;
    // Quadrants of the mask (top-left, top-right, bottom-left, bottom-right) and a point
    // on the sprite beyond the mask's rectangle.
    Rgba topLeft, topRight, bottomLeft, bottomRight, beyond;
};

// An inside mask keeps the sprite where the mask is opaque, and an outside mask keeps it where the
// mask is clear. Beyond the mask's rectangle counts as clear, so an inside mask hides the sprite
// there and an outside one shows it.
TEST_F(SdlBackendDraw, MaskShowsTheSpriteOnlyWhereItsAlphaSays) {
    // Mask: left half opaque, right half clear, over the middle of a bigger blue quad.
    auto maskTexture = SplitTexture({255, 255, 255, 255}, {0, 0, 0, 0});
    const MaskCase cases[] = {
        {"inside", true, 0, kBlue, kBlack, kBlue, kBlack, kBlack},
        {"outside", false, 0, kBlack, kBlue, kBlack, kBlue, kBlue},
        {"inside, mask turned: opaque half on top", true, 90, kBlue, kBlue, kBlack, kBlack, kBlack},
        {"outside, mask turned", false, 90, kBlack, kBlack, kBlue, kBlue, kBlue},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.name);
        DrawList list = BlackList();
        DrawCommand c = Quad({270, 480}, {300, 300}, kBlueColor);
        // The mask covers x 170 to 370 and y 380 to 580. The four quadrant probes are 50 pixels
        // from its centre both ways, and (270, 350) is above the mask but still on the 300 by 300
        // quad. Turned 90 degrees clockwise, the opaque left half becomes the top half.
        c.mask = DrawMask{.texture = maskTexture,
                          .center = {270, 480},
                          .size = {200, 200},
                          .rotation = tc.rotation,
                          .inside = tc.inside};
        list.commands.push_back(c);
        // A sprite drawn after it without a mask is untouched by the mask.
        list.commands.push_back(Quad({50, 50}, {20, 20}, kRedColor));
        Present(list);
        EXPECT_PRED2(Near, At(220, 430), tc.topLeft);
        EXPECT_PRED2(Near, At(320, 430), tc.topRight);
        EXPECT_PRED2(Near, At(220, 530), tc.bottomLeft);
        EXPECT_PRED2(Near, At(320, 530), tc.bottomRight);
        EXPECT_PRED2(Near, At(270, 350), tc.beyond);
        EXPECT_PRED2(Near, At(50, 50), kRed);
    }
}

TEST_F(SdlBackendDraw, MaskedSoftEdgesKeepTheirColour) {
    // Half-transparent white through an inside mask over black: mid grey, not darker.
    DrawList list = BlackList();
    // White at half alpha over black is about 128; applying the alpha twice on the way through the
    // mask would give about 64. The mask texture is black but opaque, so the grey also shows that
    // its colour does not tint the sprite.
    DrawCommand c = Quad({270, 480}, {100, 100}, Color{1, 1, 1, 0.5f});
    c.mask = DrawMask{
        .texture = SolidTexture(1, 1, 0, 0, 0, 255), .center = {270, 480}, .size = {200, 200}};
    list.commands.push_back(c);
    Present(list);
    EXPECT_PRED2(Near, At(270, 480), (Rgba{128, 128, 128}));
}

TEST(SdlBackendScaling, DrawListOfAnotherScreenSizeIsScaledToTheViewport) {
    SdlBackend backend(Offscreen(540, 960));
    DrawList list = BlackList({1080, 1920});
    // The list is laid out for a screen twice the size in both directions, so x and y 150 to 250
    // become 75 to 125. Probes at 76 and 124 sit just inside those edges; (200, 200) would be red
    // if the list were drawn unscaled.
    list.commands.push_back(Quad({200, 200}, {100, 100}, kRedColor));
    backend.Present(list);
    const auto px = backend.ReadPixels();
    EXPECT_PRED2(Near, PixelAt(px, 540, 100, 100), kRed);
    EXPECT_PRED2(Near, PixelAt(px, 540, 76, 100), kRed);
    EXPECT_PRED2(Near, PixelAt(px, 540, 124, 100), kRed);
    EXPECT_PRED2(Near, PixelAt(px, 540, 200, 200), kBlack);
    EXPECT_PRED2(Near, PixelAt(px, 540, 130, 100), kBlack);
}

TEST(SdlBackendScaling, WideSurfaceIsLetterboxedWithBlackBars) {
    SdlBackend backend(Offscreen(800, 960));
    EXPECT_EQ(backend.ScreenSize(), (Vec2{540, 960}));
    // The bars share the spare width: (800 - 540) / 2 = 130 on the left.
    EXPECT_EQ(backend.Viewport(), (PixelRect{130, 0, 540, 960}));
    DrawList list = BlackList();
    list.clearColor = Color::White();
    list.commands.push_back(Quad({10, 10}, {20, 20}, kRedColor));
    backend.Present(list);
    const auto px = backend.ReadPixels();
    // ReadPixels returns the viewport without the bars, so rows are 540 wide and (10, 10) is
    // counted from the viewport's corner, not the surface's.
    ASSERT_EQ(px.size(), 540u * 960 * 4);
    EXPECT_PRED2(Near, PixelAt(px, 540, 10, 10), kRed);
    EXPECT_PRED2(Near, PixelAt(px, 540, 300, 300), (Rgba{255, 255, 255}));
}

TEST(SdlBackendTextures, ChangedPixelsAreUploadedAgainOnlyAfterMarkDirty) {
    SdlBackend backend(Offscreen(90, 160));
    auto texture = SolidTexture(4, 4, 255, 0, 0);
    DrawList list = BlackList({90, 160});
    list.commands.push_back(Quad({45, 80}, {40, 40}, Color::White(), texture));
    // Presents anew on each call, so every check below gives the backend a chance to upload.
    auto centre = [&] {
        backend.Present(list);
        return PixelAt(backend.ReadPixels(), 90, 45, 80);
    };
    EXPECT_PRED2(Near, centre(), kRed);
    const uint64_t uploads = backend.TextureUploads();

    // Turns red texels blue in place, leaving green and alpha as they were. Writing through
    // Pixels() does not tell the backend of the change; MarkDirty does.
    for (size_t i = 0; i < texture->Pixels().size(); i += 4)
        texture->Pixels()[i] = 0, texture->Pixels()[i + 2] = 255;
    EXPECT_PRED2(Near, centre(), kRed) << "no MarkDirty: the device copy stands";
    EXPECT_EQ(backend.TextureUploads(), uploads);

    texture->MarkDirty();
    EXPECT_PRED2(Near, centre(), kBlue);
    EXPECT_EQ(backend.TextureUploads(), uploads + 1);
}

TEST(SdlBackendTextures, UnusedTexturesAreReleasedAfterAFewSeconds) {
    SdlBackend backend(Offscreen(90, 160));
    DrawList used = BlackList({90, 160});
    used.commands.push_back(
        Quad({45, 80}, {40, 40}, Color::White(), SolidTexture(1, 1, 255, 0, 0)));
    auto kept = SolidTexture(1, 1, 0, 255, 0);
    used.commands.push_back(Quad({10, 10}, {4, 4}, Color::White(), kept));
    backend.Present(used);
    EXPECT_EQ(backend.CachedTextures(), 2u);

    DrawList later = BlackList({90, 160});
    // Draws the kept texture but not the red one. The first list is still in scope, so the red
    // texture goes from the cache for lack of use, not because its owner is gone.
    later.commands.push_back(Quad({10, 10}, {4, 4}, Color::White(), kept));
    for (int i = 0; i < 300; ++i) backend.Present(later);
    EXPECT_EQ(backend.CachedTextures(), 1u);
    EXPECT_PRED2(Near, PixelAt(backend.ReadPixels(), 90, 10, 10), kGreen);
}

// The list holds a zero width, a NaN centre, a pixel buffer of 3 bytes where 4 by 4 texels need
// 64, and a source rectangle outside its texture with a negative height. The check is that Present
// gets past them and still draws the last command, whose width of -10 covers x 15 to 25.
TEST(SdlBackendTextures, BadCommandsAreSkippedNotFatal) {
    SdlBackend backend(Offscreen(90, 160));
    DrawList list = BlackList({90, 160});
    list.commands.push_back(Quad({45, 80}, {0, 40}, kRedColor));
    list.commands.push_back(Quad({std::nanf(""), 80}, {40, 40}, kRedColor));
    auto broken = SolidTexture(4, 4, 255, 0, 0);
    broken->Pixels().resize(3);
    list.commands.push_back(Quad({45, 80}, {40, 40}, Color::White(), broken));
    DrawCommand wild = Quad({45, 80}, {40, 40}, Color::White(), SolidTexture(4, 4, 255, 0, 0));
    wild.src = Rect{-3, 7, 50, -2};
    list.commands.push_back(wild);
    list.commands.push_back(Quad({20, 20}, {-10, 10}, kBlueColor));  // mirrored: still drawn
    backend.Present(list);
    EXPECT_PRED2(Near, PixelAt(backend.ReadPixels(), 90, 20, 20), kBlue);
}

}  // namespace
}  // namespace engine::test
