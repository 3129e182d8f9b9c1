// Renders text offscreen and checks where its ink lands and that UTF-8 glyphs come out.
#include <gtest/gtest.h>

#include <string>

#include "SdlTestSupport.h"

namespace engine::test {
namespace {

/// Bounds of the pixels that differ from black, and what colours they have.
struct Ink {
    // The minima start at 2^30 and the maxima at -1, so the first inked pixel sets all four.
    // Without ink they mean nothing, hence the count checks in Width and Height.
    int count = 0, minX = 1 << 30, minY = 1 << 30, maxX = -1, maxY = -1;
    int reddish = 0, greenish = 0;
    // Both bounds are inclusive: ink in columns 70 to 79 is 79 - 70 + 1 = 10 wide.
    int Width() const { return count ? maxX - minX + 1 : 0; }
    int Height() const { return count ? maxY - minY + 1 : 0; }
};

// GoogleTest builds a new fixture for each test, so every test starts with its own backend and no
// text rendered by another.
class SdlBackendText : public ::testing::Test {
  protected:
    static DrawCommand Text(std::vector<TextLine> lines, Vec2 center, Vec2 size,
                            float fontSize = 40, TextAlign align = TextAlign::Center) {
        DrawCommand c;
        c.kind = DrawCommand::Kind::Text;
        c.lines = std::move(lines);
        c.center = center;
        c.size = size;
        c.fontSize = fontSize;
        c.align = align;
        return c;
    }
    static std::vector<TextLine> Plain(const std::string& s, Color color = Color::White()) {
        return {TextLine{{TextRun{s, color}}}};
    }

    // Presents the command alone on black, reads the frame back and scans every pixel for ink.
    Ink Draw(const DrawCommand& c) {
        DrawList list = BlackList();
        list.commands.push_back(c);
        backend_.Present(list);
        const auto px = backend_.ReadPixels();
        Ink ink;
        for (int y = 0; y < 960; ++y) {
            for (int x = 0; x < 540; ++x) {
                const Rgba p = PixelAt(px, 540, x, y);
                // Very faint edge pixels count as background, so antialiasing does not widen the
                // bounds: a grey of 19 sums to 57 and is skipped, one of 20 sums to 60 and counts.
                if (p.r + p.g + p.b < 60) continue;
                ++ink.count;
                ink.minX = std::min(ink.minX, x);
                ink.maxX = std::max(ink.maxX, x);
                ink.minY = std::min(ink.minY, y);
                ink.maxY = std::max(ink.maxY, y);
                // One channel must be strong and the other weak, so white ink and red-green blends
                // fall in neither count.
                if (p.r > 128 && p.g < 64) ++ink.reddish;
                if (p.g > 128 && p.r < 64) ++ink.greenish;
            }
        }
        return ink;
    }

    SdlBackend backend_{Offscreen()};
};

// A 400x100 rectangle around (270, 300) spans x 70 to 470 and y 250 to 350, which are the bounds
// checked here.
TEST_F(SdlBackendText, TextInksItsRectangleCentredBothWays) {
    ASSERT_NE(backend_.Text(), nullptr);
    ASSERT_TRUE(backend_.Text()->HasFont()) << "DejaVu Sans is expected at its Debian path";
    const Ink ink = Draw(Text(Plain("Sizzle"), {270, 300}, {400, 100}));
    ASSERT_GT(ink.count, 200);
    EXPECT_GE(ink.minX, 70);
    EXPECT_LE(ink.maxX, 470);
    EXPECT_GE(ink.minY, 250);
    EXPECT_LE(ink.maxY, 350);
    EXPECT_NEAR((ink.minX + ink.maxX) / 2.0, 270, 4);
    // The vertical tolerance is wider because a font's line box also has room for descenders,
    // which this word does not use.
    EXPECT_NEAR((ink.minY + ink.maxY) / 2.0, 300, 8);
    // A 40 px line holds capitals of roughly 25-30 px.
    EXPECT_GT(ink.Height(), 22);
    EXPECT_LT(ink.Height(), 40);
}

TEST_F(SdlBackendText, AlignmentPutsTheLineAtTheRectangleEdge) {
    const Ink left = Draw(Text(Plain("Go live"), {270, 300}, {400, 100}, 40, TextAlign::Left));
    const Ink right = Draw(Text(Plain("Go live"), {270, 300}, {400, 100}, 40, TextAlign::Right));
    // The few pixels allowed cover the blank margin a glyph may have beside its ink.
    EXPECT_NEAR(left.minX, 70, 6);
    EXPECT_NEAR(right.maxX, 470, 6);
    EXPECT_NEAR(left.Width(), right.Width(), 2);
}

TEST_F(SdlBackendText, TypographicPunctuationIsOneGlyphEach) {
    // Read as Latin-1 the apostrophe would be three wide glyphs; as UTF-8 it is one thin one.
    const Ink curly = Draw(Text(Plain("It\u2019s hot"), {270, 300}, {500, 100}));
    // The same words with a plain apostrophe give the width to expect, so the check needs no font
    // metrics.
    const Ink straight = Draw(Text(Plain("It's hot"), {270, 300}, {500, 100}));
    ASSERT_GT(curly.count, 100);
    EXPECT_NEAR(curly.Width(), straight.Width(), 6);
    const Ink dash = Draw(Text(Plain("\u2014"), {270, 300}, {500, 100}));
    EXPECT_GT(dash.count, 20);
    EXPECT_GT(dash.Width(), 25);  // an em dash is about one em wide
    EXPECT_LT(dash.Height(), 8);  // and one stroke high
}

TEST_F(SdlBackendText, RunsKeepTheirColoursAndLinesStack) {
    std::vector<TextLine> lines = {
        TextLine{{TextRun{"Red ", Color{1, 0, 0, 1}}, TextRun{"green", Color{0, 1, 0, 1}}}}};
    const Ink one = Draw(Text(lines, {270, 300}, {500, 200}));
    EXPECT_GT(one.reddish, 50);
    EXPECT_GT(one.greenish, 50);

    lines.push_back(TextLine{{TextRun{"second", Color::White()}}});
    const Ink two = Draw(Text(lines, {270, 300}, {500, 200}));
    // A second line at font size 40 must add more than 30 pixels of ink height, while the middle
    // stays near 300 because the block is centred as a whole.
    EXPECT_GT(two.Height(), one.Height() + 30);
    EXPECT_NEAR((two.minY + two.maxY) / 2.0, 300, 10);
}

TEST_F(SdlBackendText, LongLinesWrapInsideANarrowRectangle) {
    const std::string chat = "this pizza looks amazing, can you add more cheese please";
    // The rectangle is wider than the 540 pixel screen, so the line has no need to wrap and its
    // ink is measured up to the screen's edge.
    const Ink wide = Draw(Text(Plain(chat), {270, 300}, {2000, 100}, 24));
    const Ink narrow = Draw(Text(Plain(chat), {270, 300}, {200, 100}, 24));
    EXPECT_GT(wide.Width(), 400);
    EXPECT_LE(narrow.Width(), 200);
    // Ink taller than 72 pixels cannot be a single 24 pixel line.
    EXPECT_GT(narrow.Height(), 3 * 24);
}

TEST_F(SdlBackendText, FontSizeFollowsTheViewportScaleAndBlocksAreCached) {
    // A 540x960 list on a 270x480 target is drawn at half scale, so font size 40 comes out as 20
    // pixels.
    SdlBackend small(Offscreen(270, 480));
    DrawList list = BlackList({540, 960});
    list.commands.push_back(Text(Plain("Coins"), {270, 300}, {400, 100}, 40));
    small.Present(list);
    small.Present(list);
    ASSERT_NE(small.Text(), nullptr);
    // Two presents of the same text must cost one render.
    EXPECT_EQ(small.Text()->Renders(), 1u);
    const Ink big = Draw(list.commands[0]);
    // Draw scans only the fixture's 540x960 backend, so the smaller frame is scanned here with the
    // same ink threshold of 60.
    int minY = 1 << 30, maxY = -1;
    const auto px = small.ReadPixels();
    for (int y = 0; y < 480; ++y) {
        for (int x = 0; x < 270; ++x) {
            const Rgba p = PixelAt(px, 270, x, y);
            if (p.r + p.g + p.b >= 60) minY = std::min(minY, y), maxY = std::max(maxY, y);
        }
    }
    EXPECT_NEAR(maxY - minY + 1, big.Height() / 2.0, 3);
}

TEST_F(SdlBackendText, MissingFontDrawsNothingAndDoesNotFail) {
    SdlBackendOptions options = Offscreen();
    options.fonts = {.regular = "/nonexistent/font.ttf", .bold = "/nonexistent/bold.ttf"};
    SdlBackend noFont(options);
    DrawList list = BlackList();
    list.commands.push_back(Text(Plain("Hello"), {270, 300}, {400, 100}));
    // Listed after the text, so its red pixel shows that a missing font does not stop the commands
    // that follow.
    list.commands.push_back(Quad({10, 10}, {10, 10}, Color{1, 0, 0, 1}));
    noFont.Present(list);
    const auto px = noFont.ReadPixels();
    EXPECT_PRED2(Near, PixelAt(px, 540, 270, 300), (Rgba{0, 0, 0}));
    EXPECT_PRED2(Near, PixelAt(px, 540, 10, 10), (Rgba{255, 0, 0}));
}

}  // namespace
}  // namespace engine::test
