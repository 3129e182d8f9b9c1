// Two pictures of one frame count as the same unless a player would see an area differ.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/render/PictureCompare.h"

namespace engine {
namespace {

// Builds small four-channel pictures in memory, paints rectangles into copies of them and checks
// what ComparePictures and DifferencePicture make of the change. Flat gives the wanted picture and
// Paint alters the copy, so the expected results follow from the painted coordinates. Those are
// chosen against a grid of 8-pixel cells: a width of 62 is seven whole cells and 6 pixels over, a
// height of 48 is six rows exactly.
constexpr int kW = 62, kH = 48;  // the last column of cells is cut to 6 pixels

std::vector<uint8_t> Flat(uint8_t r, uint8_t g, uint8_t b) {
    std::vector<uint8_t> px(static_cast<size_t>(kW) * kH * 4);
    for (size_t i = 0; i < px.size(); i += 4) px[i] = r, px[i + 1] = g, px[i + 2] = b, px[i + 3] = 255;
    return px;
}

// x1 and y1 are exclusive and nothing is clipped: an x1 above kW would run on into the next row,
// and a y1 above kH past the buffer. Alpha stays as it was.
void Paint(std::vector<uint8_t>& px, int x0, int y0, int x1, int y1, uint8_t r, uint8_t g, uint8_t b) {
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const size_t i = (static_cast<size_t>(y) * kW + x) * 4;
            px[i] = r, px[i + 1] = g, px[i + 2] = b;
        }
}

TEST(PictureCompare, RoundingAndOutlinesPassAWrongAreaFails) {
    const std::vector<uint8_t> want = Flat(200, 40, 30);
    struct Case {
        const char* what;
        void (*change)(std::vector<uint8_t>&);
        bool same;
    };
    // The two-pixel outline fills 16 of the 64 pixels in a cell and must still pass. The patch at
    // the cut edge covers 4 of that cell's 6 columns, 32 of its 48 pixels, and must fail.
    const Case cases[] = {
        {"identical", [](std::vector<uint8_t>&) {}, true},
        {"every pixel a few counts off", [](std::vector<uint8_t>& p) { Paint(p, 0, 0, kW, kH, 204, 37, 33); }, true},
        {"a one-pixel outline filtered otherwise", [](std::vector<uint8_t>& p) { Paint(p, 10, 5, 11, 40, 0, 255, 0); }, true},
        {"a two-pixel outline", [](std::vector<uint8_t>& p) { Paint(p, 10, 5, 12, 40, 0, 255, 0); }, true},
        {"a green square where the sauce should be", [](std::vector<uint8_t>& p) { Paint(p, 20, 10, 44, 34, 60, 190, 80); }, false},
        {"the sauce missing in one cell", [](std::vector<uint8_t>& p) { Paint(p, 32, 16, 40, 24, 240, 220, 180); }, false},
        {"a wrong cell at the picture's cut edge", [](std::vector<uint8_t>& p) { Paint(p, 58, 40, 62, 48, 0, 0, 0); }, false},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> got = want;
        c.change(got);
        const PictureDifference d = ComparePictures(got, want, kW, kH);
        EXPECT_EQ(d.Same(), c.same) << c.what << ": " << d.wrongCells << " wrong cells, " << d.differingPixels
                                    << " pixels";
    }
}

TEST(PictureCompare, SaysWhereTheWrongAreaIs) {
    const std::vector<uint8_t> want = Flat(200, 40, 30);
    std::vector<uint8_t> got = want;
    // Only columns 24 to 39 in rows 16 to 23 form cells painted whole. The partly painted cells
    // around them may count or not, so the bounds below are ranges, while the pixel count is
    // exact.
    Paint(got, 17, 9, 40, 30, 0, 0, 255);
    const PictureDifference d = ComparePictures(got, want, kW, kH);
    ASSERT_FALSE(d.Same());
    // The wrong cells' bounds hold the whole of the fully wrong cells, on the cell grid.
    EXPECT_LE(d.x0, 24);
    EXPECT_GE(d.x0, 16);
    EXPECT_LE(d.y0, 16);
    EXPECT_GE(d.x1, 32);
    EXPECT_LE(d.x1, 40);
    EXPECT_EQ(d.differingPixels, 23 * 21);
    EXPECT_NEAR(d.DifferingShare(), 23.0 * 21 / (kW * kH), 1e-9);

    const std::vector<uint8_t> marks = DifferencePicture(got, want, kW, kH);
    ASSERT_EQ(marks.size(), want.size());
    EXPECT_EQ(marks[(10 * kW + 20) * 4 + 1], 0) << "a differing pixel is marked";
    EXPECT_EQ(marks[(0 * kW + 0) * 4 + 0], 200 / 3) << "a matching pixel is the picture dimmed";
}

TEST(PictureCompare, PicturesOfAnotherSizeNeverMatch) {
    const std::vector<uint8_t> want = Flat(1, 2, 3);
    std::vector<uint8_t> shorter(want.begin(), want.end() - 4);
    EXPECT_TRUE(ComparePictures(shorter, want, kW, kH).sizeMismatch);
    EXPECT_FALSE(ComparePictures(shorter, want, kW, kH).Same());
    EXPECT_FALSE(ComparePictures({}, {}, 0, 0).Same());
    EXPECT_TRUE(DifferencePicture(shorter, want, kW, kH).empty());
}

}  // namespace
}  // namespace engine
