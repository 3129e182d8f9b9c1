// Finger and mouse strokes on the paint canvas: joins, gaps, per-finger strokes and the line tool.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

#include "engine/core/Log.h"
#include "MaskTestCanvas.h"
#include "game/Masking/Scripts/MaskCanvas.h"

namespace sizzle {
namespace {

using engine::Vec2;
using masktest::PaintedIn;

// A 96 × 48 sauce layer painted with a radius-3 brush, spacing 0 (joins are solid).
class StrokeTest : public ::testing::Test {
protected:
    // Radius 3 gives spacing 3 / 4 = 0, and a stamp covers 3 pixels before its centre and 2 after.
    // The blank ranges checked below follow from that.
    void SetUp() override { masktest::InitSauceLayer(canvas, masktest::SauceTexture(96, 48), 3); }

    // The first frame of a press reports pressed and held together; the following frames report
    // held alone.
    void Press(Vec2 at) { canvas.PaintSinglePointer({.pressed = true, .held = true, .hit = at}); }
    // An empty hit means the pointer is held down but is off the canvas.
    void Drag(std::optional<Vec2> at) { canvas.PaintSinglePointer({.held = true, .hit = at}); }
    void Release(std::optional<Vec2> at) { canvas.PaintSinglePointer({.released = true, .hit = at}); }
    // One call stands for one frame and carries all the fingers down in it; an empty list means
    // that none is left.
    void Touch(std::vector<MaskTouch> touches) { canvas.PaintTouches(touches); }

    MaskCanvas canvas;
};

TEST_F(StrokeTest, DraggedPointerPaintsAJoinedStroke) {
    Press({10, 20});
    Drag(Vec2{80, 20});
    Release(Vec2{80, 20});
    // 80 - 10 + 1 = 71 pixels on row 20, though the pointer was only seen at the two ends.
    EXPECT_EQ(PaintedIn(canvas, 10, 20, 80, 20), 71) << "every pixel along the drag";
}

// A miss in mid-drag must forget the last position. If it were kept, the return at x 70 would be
// joined to x 20.
TEST_F(StrokeTest, LeavingTheCanvasAndComingBackDrawsNoLineAcrossTheGap) {
    Press({10, 20});
    Drag(Vec2{20, 20});
    Drag(std::nullopt);  // off the canvas
    Drag(Vec2{70, 20});
    Drag(Vec2{80, 20});
    Release(std::nullopt);
    // The first stroke reaches x 22 and the second starts at x 67, so columns 24 to 66 must be
    // blank on all rows.
    EXPECT_EQ(PaintedIn(canvas, 24, 0, 66, 47), 0);
    EXPECT_EQ(PaintedIn(canvas, 10, 20, 20, 20), 11);
    EXPECT_EQ(PaintedIn(canvas, 70, 20, 80, 20), 11);
}

// No miss lies between the two strokes here, so it is the new press itself that has to drop the
// old end point.
TEST_F(StrokeTest, ANewPressDoesNotJoinThePreviousStroke) {
    Press({10, 10});
    Drag(Vec2{20, 10});
    Release(Vec2{20, 10});
    Press({70, 40});
    Drag(Vec2{75, 40});
    EXPECT_EQ(PaintedIn(canvas, 24, 0, 66, 47), 0);
    EXPECT_GT(PaintedIn(canvas, 70, 40, 75, 40), 0);
}

// Both fingers are handled in the same calls, so a last position shared between them would draw
// lines across the canvas.
TEST_F(StrokeTest, EachFingerPaintsItsOwnStroke) {
    Touch({{.fingerId = 0, .phase = TouchPhase::Began, .hit = Vec2{10, 10}},
           {.fingerId = 7, .phase = TouchPhase::Began, .hit = Vec2{80, 40}}});
    Touch({{.fingerId = 0, .phase = TouchPhase::Moved, .hit = Vec2{20, 10}},
           {.fingerId = 7, .phase = TouchPhase::Moved, .hit = Vec2{80, 30}}});
    // One finger lifts while the other rests; ending the first stroke must not disturb the second.
    Touch({{.fingerId = 0, .phase = TouchPhase::Ended, .hit = Vec2{20, 10}},
           {.fingerId = 7, .phase = TouchPhase::Stationary, .hit = Vec2{80, 30}}});
    Touch({});
    EXPECT_EQ(PaintedIn(canvas, 10, 10, 20, 10), 11);
    EXPECT_EQ(PaintedIn(canvas, 80, 30, 80, 40), 11);
    EXPECT_EQ(PaintedIn(canvas, 24, 0, 76, 47), 0) << "no line from one finger to the other";
    // The last position of a finger can still be read after it has lifted.
    EXPECT_EQ(canvas.FingerPixel(7), (Vec2{80, 30}));
}

TEST_F(StrokeTest, AFingerSlidingOffAndBackStartsANewStroke) {
    Touch({{.fingerId = 2, .phase = TouchPhase::Began, .hit = Vec2{10, 20}}});
    Touch({{.fingerId = 2, .phase = TouchPhase::Moved, .hit = Vec2{20, 20}}});
    Touch({{.fingerId = 2, .phase = TouchPhase::Moved, .hit = std::nullopt}});
    // The finger returns as Moved, with no new Began, so the stroke has to restart from the miss
    // and not from the phase.
    Touch({{.fingerId = 2, .phase = TouchPhase::Moved, .hit = Vec2{70, 20}}});
    Touch({{.fingerId = 2, .phase = TouchPhase::Moved, .hit = Vec2{80, 20}}});
    EXPECT_EQ(PaintedIn(canvas, 24, 0, 66, 47), 0);
    EXPECT_EQ(PaintedIn(canvas, 70, 20, 80, 20), 11);
}

// Ids 0 to 19 are accepted. Others are dropped with a warning, and asking for their position gives
// (0, 0).
TEST_F(StrokeTest, FingerIdsOutside0To19AreLoggedAndPaintNothing) {
    engine::LogCapture log;
    for (int id : {20, -1, 1000}) {
        Touch({{.fingerId = id, .phase = TouchPhase::Began, .hit = Vec2{30, 30}}});
        Touch({{.fingerId = id, .phase = TouchPhase::Moved, .hit = Vec2{60, 30}}});
        // The frame without fingers ends the gesture, so the next id logs its own line: three ids,
        // three lines.
        Touch({});
    }
    EXPECT_TRUE(log.Has("Finger id 20 is outside 0..19, its touch is ignored", spdlog::level::warn));
    EXPECT_TRUE(log.Has("Finger id -1 is outside 0..19", spdlog::level::warn));
    EXPECT_EQ(log.CountAtOrAbove(spdlog::level::warn), 3) << "one line per gesture, not per frame";
    EXPECT_EQ(PaintedIn(canvas, 0, 0, 95, 47), 0);
    EXPECT_EQ(canvas.FingerPixel(20), (Vec2{0, 0}));
}

// A huge or not-a-number position cannot be turned into a pixel, so it is treated like leaving the
// canvas.
TEST_F(StrokeTest, HitsFarOffTheCanvasAreMisses) {
    engine::LogCapture log;
    Press({10, 20});
    Drag(Vec2{1e9f, 20});
    // Comparisons with a not-a-number value are false, so a range test that only looks for "too
    // big" or "too small" would let it through.
    Drag(Vec2{std::nanf(""), 20});
    Drag(Vec2{20, 20});
    EXPECT_TRUE(log.Has("is far outside the 96x48 canvas, taken as a miss", spdlog::level::warn));
    // The stamp at 10 ends at x 12 and the one at 20 begins at x 17; a join would have filled the
    // columns between.
    EXPECT_EQ(PaintedIn(canvas, 13, 20, 16, 20), 0) << "the bad hits broke the stroke";
}

TEST_F(StrokeTest, ModesThatPaintNothingStillAskForAnUpload) {
    for (DrawMode mode : {DrawMode::FloodFill, DrawMode::Pattern, DrawMode::Eraser}) {
        canvas.drawMode = mode;
        // Clears the pending upload, so the check below can only be met by the press and drag that
        // follow.
        canvas.FlushToTexture();
        Press({10, 20});
        Drag(Vec2{40, 20});
        EXPECT_TRUE(canvas.TextureNeedsUpdate());
        Touch({{.fingerId = 0, .phase = TouchPhase::Began, .hit = Vec2{50, 20}}});
        Touch({});
        EXPECT_EQ(PaintedIn(canvas, 0, 0, 95, 47), 0);
    }
}

// Radius 4, spacing 1: a stamp on every second point of a line, covering dx -4..3 around it.
class LineToolTest : public StrokeTest {
protected:
    void SetUp() override {
        // The base setup must come first: it initialises the canvas with radius 3, and the size
        // set afterwards replaces that.
        StrokeTest::SetUp();
        canvas.SetBrushSize(4);
        canvas.SetDrawModeLine();
    }
    // The painted run on one row, or {-1, -1}.
    std::pair<int, int> PaintedRun(int y) const {
        int first = -1, last = -1;
        for (int x = 0; x < canvas.TexWidth(); ++x) {
            // Unpainted pixels are skipped, not treated as an end, so the run is the outermost
            // pair and does not prove that there is no gap between.
            if (canvas.AlphaAt(x, y) == 0) continue;
            if (first < 0) first = x;
            last = x;
        }
        return {first, last};
    }
};

// While the pointer is held only the preview changes; the stroke is painted on release. Positions
// are cut to whole pixels, so 10.6 gives 10 and 50.5 gives 50.
TEST_F(LineToolTest, PreviewFollowsThePointerAndReleaseDrawsTheLongerLine) {
    Press({10.6f, 10.2f});
    EXPECT_TRUE(canvas.LinePreview().started);
    EXPECT_FALSE(canvas.LinePreview().hasEnd);
    EXPECT_EQ(canvas.LinePreview().startX, 10);
    Drag(Vec2{30, 10});
    Drag(Vec2{50.5f, 10});
    EXPECT_TRUE(canvas.LinePreview().hasEnd);
    EXPECT_EQ(canvas.LinePreview().endX, 50);
    EXPECT_EQ(PaintedIn(canvas, 0, 0, 95, 47), 0) << "nothing is painted before release";

    // Released off the canvas, the line still ends at the last preview point, x 50.
    Release(std::nullopt);
    EXPECT_FALSE(canvas.HaveStartedLine());
    EXPECT_FALSE(canvas.LinePreview().hasEnd);
    // Ends pushed out by 4 / 4 = 1: the walk runs 9..51 and stamps 10, 12, .. 50.
    EXPECT_EQ(PaintedRun(10), (std::pair{6, 53}));
    EXPECT_TRUE(canvas.TextureNeedsUpdate());
}

// Snapping goes down to the grid line and not to the nearest one: 13 gives 8, 21 gives 16, 45
// gives 40, and 23 gives 16 although 24 is closer.
TEST_F(LineToolTest, SnappedLineEndsSitOnTheGrid) {
    canvas.gridResolution = 12;  // 96 / 12: a grid of 8 pixels, set at init
    canvas.snapLinesToGrid = true;
    // Init has to run again because the grid size is worked out there from the canvas width.
    canvas.InitializeEverything({1080, 1920}, masktest::SauceTexture(96, 48).get());
    ASSERT_EQ(canvas.GridSize(), 8);
    Press({13, 21});
    Drag(Vec2{45, 30});
    EXPECT_EQ(canvas.LinePreview().startX, 8);
    EXPECT_EQ(canvas.LinePreview().startY, 16);
    EXPECT_EQ(canvas.LinePreview().endX, 40);
    EXPECT_EQ(canvas.LinePreview().endY, 24);
    EXPECT_EQ(canvas.SnapToGrid(23), 16);
}

TEST_F(LineToolTest, LiftingTheLastFingerDrawsTheLineToIt) {
    Touch({{.fingerId = 5, .phase = TouchPhase::Began, .hit = Vec2{10, 10}}});
    Touch({{.fingerId = 5, .phase = TouchPhase::Moved, .hit = Vec2{40, 10}}});
    Touch({{.fingerId = 5, .phase = TouchPhase::Ended, .hit = Vec2{40, 10}}});
    // The frame that reports Ended paints nothing yet; the line is drawn on the next frame, when
    // no finger is left.
    EXPECT_EQ(PaintedIn(canvas, 0, 0, 95, 47), 0);
    Touch({});
    EXPECT_FALSE(canvas.HaveStartedLine());
    // No push-out for fingers: the walk runs 10..40 and stamps 11, 13, .. 39.
    EXPECT_EQ(PaintedRun(10), (std::pair{7, 42}));
}

// Neither a pointer release nor a finger lifted off the canvas may draw a line when no start was
// recorded.
TEST_F(LineToolTest, ReleaseWithoutAStartedLineDrawsNothing) {
    Release(Vec2{40, 10});
    Touch({{.fingerId = 0, .phase = TouchPhase::Ended, .hit = std::nullopt}});
    Touch({});
    EXPECT_EQ(PaintedIn(canvas, 0, 0, 95, 47), 0);
}

}  // namespace
}  // namespace sizzle
