// Frames whose picture did not change: nothing drawn or presented, and every real change still shows.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "SdlTestSupport.h"
#include "engine/render/DrawListMemo.h"

namespace engine::test {
namespace {

// Checks that a frame equal to the one before it is not drawn again, and that a real change still
// is. The memo test compares lists in sequence and expects None, Some with the indices of the
// changed commands, or All. The backend test then follows the same decision through Present, using
// its drew flag, its skip count and the pixels read back. Pixels written in place leave the draw
// list as it was, so both tests announce such writes with MarkDirty.
constexpr Rgba kGreen{0, 255, 0, 255};
constexpr Rgba kRed{255, 0, 0, 255};

DrawCommand Label(const std::string& text, Color colour) {
    DrawCommand c;
    c.kind = DrawCommand::Kind::Text;
    c.lines = {TextLine{{TextRun{text, colour}}}};
    c.center = {100, 100};
    c.size = {200, 50};
    return c;
}

TEST(DrawListMemo, TellsTheSamePictureFromEveryKindOfChangeAndWhichCommandsChanged) {
    // Shared by every list that base() builds. A new texture per list would count as a change even
    // with equal pixels, as the "another texture" case shows.
    auto texture = SolidTexture(2, 2, 255, 0, 0);
    // Builds a new list on each call, so None has to come from equal contents and not from the
    // same object being passed twice.
    auto base = [&] {
        DrawList l = BlackList();
        l.commands.push_back(Quad({50, 50}, {20, 20}, Color::White(), texture));
        l.commands.push_back(Label("Hi", Color::White()));
        return l;
    };
    using Change = DrawListMemo::Change;
    struct Case {
        const char* change;
        std::function<void(DrawList&)> apply;
        Change expected;
        std::vector<size_t> changed;  // with Some: the commands a partial redraw must cover
    };
    // Command 0 is the quad and command 1 the label. Changes inside a command give Some with its
    // index; a different command count, clear colour or screen size gives All with no indices.
    // Marking the texture dirty counts as a change to command 0 although no field of the list
    // differs.
    const std::vector<Case> cases = {
        {"a quad moved by a tenth of a pixel", [](DrawList& l) { l.commands[0].center.x += 0.1f; }, Change::Some, {0}},
        {"a tint", [](DrawList& l) { l.commands[0].color.a = 0.5f; }, Change::Some, {0}},
        {"another texture", [](DrawList& l) { l.commands[0].texture = SolidTexture(2, 2, 255, 0, 0); }, Change::Some, {0}},
        {"the texture's pixels written in place", [&](DrawList&) { texture->MarkDirty(); }, Change::Some, {0}},
        {"a text run's colour", [](DrawList& l) { l.commands[1].lines[0].runs[0].color = Color::Black(); }, Change::Some, {1}},
        {"a text run's words", [](DrawList& l) { l.commands[1].lines[0].runs[0].text = "Ho"; }, Change::Some, {1}},
        {"a clip", [](DrawList& l) { l.commands[1].clip = Rect{0, 0, 10, 10}; }, Change::Some, {1}},
        {"both moved", [](DrawList& l) { l.commands[0].center.y += 1, l.commands[1].center.y += 1; }, Change::Some, {0, 1}},
        {"a command more", [](DrawList& l) { l.commands.push_back(Quad({1, 1}, {1, 1}, Color::White())); }, Change::All, {}},
        {"the clear colour", [](DrawList& l) { l.clearColor.r = 0.5f; }, Change::All, {}},
        {"the screen size", [](DrawList& l) { l.screenSize.x = 541; }, Change::All, {}},
    };
    // One vector serves all cases, so Compare must empty it itself or indices from an earlier
    // comparison would linger.
    std::vector<size_t> changed;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        DrawListMemo memo;
        EXPECT_EQ(memo.Compare(base(), changed), Change::All) << "the first list is always new";
        EXPECT_EQ(memo.Compare(base(), changed), Change::None) << "an equal list";
        EXPECT_TRUE(changed.empty());
        DrawList next = base();
        c.apply(next);
        EXPECT_EQ(memo.Compare(next, changed), c.expected);
        EXPECT_EQ(changed, c.changed);
        // Compare also remembers the list it was given, so a changed list is new only once.
        EXPECT_EQ(memo.Compare(next, changed), Change::None) << "shown once, it is then the same picture";
    }
    DrawListMemo memo;
    memo.Compare(base(), changed);
    memo.Forget();
    EXPECT_EQ(memo.Compare(base(), changed), Change::All) << "a forgotten picture is drawn again";
}

// The 1x1 texture is stretched over 40x40 pixels around (45, 80), so the probed pixel lies well
// inside it.
TEST(SdlBackendSkip, AnUnchangedFrameDrawsNothingAndAChangedTextureStillShows) {
    SdlBackend backend(Offscreen(90, 160));
    auto texture = SolidTexture(1, 1, 255, 0, 0);
    DrawList list = BlackList({90, 160});
    list.commands.push_back(Quad({45, 80}, {40, 40}, Color::White(), texture));
    backend.Present(list);
    EXPECT_TRUE(backend.LastPresentDrew());
    EXPECT_PRED2(Near, PixelAt(backend.ReadPixels(), 90, 45, 80), kRed);

    backend.Present(list);
    EXPECT_FALSE(backend.LastPresentDrew()) << "the same picture is not drawn again";
    EXPECT_EQ(backend.SkippedFrames(), 1u);
    // A skipped frame must leave the last drawn picture readable.
    EXPECT_PRED2(Near, PixelAt(backend.ReadPixels(), 90, 45, 80), kRed) << "the picture stays";

    // Pixels written in place, as the paint canvas does, change the picture.
    auto& px = texture->Pixels();
    // Red goes from 255 to 0 and green from 0 to 255, while blue and alpha stay, turning the texel
    // from red to green.
    px[0] = 0;
    px[1] = 255;
    // The list still holds the same commands and the same texture, so this mark is what announces
    // the new bytes to the next Present.
    texture->MarkDirty();
    backend.Present(list);
    EXPECT_TRUE(backend.LastPresentDrew());
    EXPECT_PRED2(Near, PixelAt(backend.ReadPixels(), 90, 45, 80), kGreen);
}

}  // namespace
}  // namespace engine::test
