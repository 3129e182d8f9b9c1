// The paint canvas component in a running scene: strokes through the engine's input, uploads,
// blocked input.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Log.h"
#include "MaskingScene.h"
#include "engine/core/Time.h"

namespace sizzle::masktest {
namespace {

using engine::InputEvent;
using engine::LogCapture;
using engine::Vec2;
using Kind = engine::InputEvent::Kind;

// Drives the paint canvas through injected pointer events and checks two views of the result: the
// component's own pixels, with row 0 at the bottom, and the texture its material shows, with row 0
// at the top. Build has to come first, since it sets the canvas and camera that the other helpers
// use, and settings needed at start-up go in its lambda. A LogCapture that should hear start-up
// messages is therefore created before Build. Injected events are followed by Frames, so each
// position is handled in a frame of its own.
class MaskingInput : public MaskingSceneTest {};

TEST_F(MaskingInput, DragPaintsUnderTheFingerAndTheMaterialShowsIt) {
    Build();
    ASSERT_EQ(masking->TexWidth(), kSide) << "the source's size wins";
    EXPECT_EQ(material->GetTexture("_MainTex"), masking->DrawingTexture());
    EXPECT_EQ(Painted(), 0) << "the sauce layer starts transparent";

    Drag({12, 32}, {52, 32});
    for (int x = 12; x <= 52; ++x) {
        EXPECT_EQ(masking->AlphaAt(x, 32), 255) << x;
        EXPECT_EQ(ShownAlpha(x, 32), 255) << x;
    }
    // The paint colour is black, yet the pixel keeps the source's own colour: painting changes
    // only alpha here. Green is 32 * 13 = 416, which wraps to 160 in a byte, just as it does in
    // the source.
    EXPECT_EQ(masking->PixelAt(30, 32), (Rgba8{30 * 7, uint8_t(32 * 13), 62, 255}))
        << "the sauce's own colour";
    // Nothing beyond the brush radius from the drag.
    EXPECT_EQ(PaintedIn(*masking, 0, 0, 63, 28), 0);
    // The drag runs along row 32 from x 12 to 52 with radius 3, so paint may reach rows 29..35 and
    // columns 9..55. The four empty boxes start right outside those limits.
    EXPECT_EQ(PaintedIn(*masking, 0, 36, 63, 63), 0);
    EXPECT_EQ(PaintedIn(*masking, 0, 0, 8, 63), 0);
    EXPECT_EQ(PaintedIn(*masking, 56, 0, 63, 63), 0);
    EXPECT_EQ(ShownAlpha(2, 60), 0);
}

TEST_F(MaskingInput, LayerReinitialisedOnItsOwnTextureStartsTransparentAndPaintsAgain) {
    Build();
    Drag({12, 32}, {52, 32});
    // Without paint on the layer first, finding it empty after the re-initialisation would prove
    // nothing.
    ASSERT_GT(Painted(), 0);
    // The material now shows the canvas's own drawing; a re-initialisation without a new
    // sauce must start from the sauce, not from that drawing.
    masking->InitializeEverything();
    EXPECT_EQ(Painted(), 0);
    EXPECT_EQ(material->GetTexture("_MainTex"), masking->DrawingTexture());
    Drag({32, 12}, {32, 52});
    // Row 40 lies outside the first stroke's rows 29..35, so only the second drag can have painted
    // this pixel.
    EXPECT_EQ(masking->PixelAt(32, 40), (Rgba8{uint8_t(32 * 7), uint8_t(40 * 13), 72, 255}))
        << "the sauce shows where the finger went";
    EXPECT_EQ(ShownAlpha(32, 40), 255);
}

TEST_F(MaskingInput, UploadsAtMostOncePerFrameOrPerUpdateInterval) {
    struct Case {
        bool realTime;
        float minGap;  // seconds between two uploads at the least
    };
    for (const Case c : {Case{true, 0.0f}, Case{false, 0.1f}}) {
        Build([&](Masking& m) {
            m.realTimeTexUpdate = c.realTime;
            m.textureUpdateSpeed = 0.1f;
            m.brushSize = 6;
        });
        // Version() serves as the upload counter: it is compared before and after each frame to
        // see whether the texture was written.
        const engine::TexturePtr tex = masking->DrawingTexture();
        // The press gets its own frame, so an upload caused by it is not counted in the loop.
        Send(Kind::PointerDown, Screen({4, 4}));
        Frames(1);
        std::vector<double> uploads;
        for (int i = 0; i < 40; ++i) {
            // Each frame crosses the whole canvas: dozens of stamps.
            Send(Kind::PointerMove, Screen({i % 2 ? 4.0f : 60.0f, 4.0f + i}));
            const uint64_t before = tex->Version();
            Frames(1);
            ASSERT_LE(tex->Version() - before, 1u) << "frame " << i;
            if (tex->Version() != before) uploads.push_back(engine::Time::time());
        }
        // Real-time mode has to upload in each of the 40 frames. At 60 frames a second these last
        // about 0.67 s, which leaves room for some six uploads 0.1 s apart, so five are asked for.
        ASSERT_GE(uploads.size(), c.realTime ? 40u : 5u);
        for (std::size_t i = 1; i < uploads.size(); ++i)
            EXPECT_GE(uploads[i] - uploads[i - 1], c.minGap - 1e-4);
        // Pixels() gives access to the texture's live buffer, so the comparison sees its content
        // after the lambda has run its frames.
        EXPECT_EQ(tex->Pixels(), [&] {  // the last upload holds the whole picture
            // Extra frames let an upload still held back by the interval go out before the
            // pictures are compared.
            Frames(10);
            std::vector<uint8_t> flipped(tex->Pixels().size());
            const std::vector<uint8_t> rows = masking->CopyPixels();
            // Canvas rows count from the bottom and texture rows from the top, so row 0 is copied
            // to row 63, row 1 to row 62 and so on.
            for (int y = 0; y < kSide; ++y)
                std::copy_n(&rows[std::size_t(y) * kSide * 4], kSide * 4,
                            &flipped[std::size_t(kSide - 1 - y) * kSide * 4]);
            return flipped;
        }());
    }
}

TEST_F(MaskingInput, MaterialWithoutTheTextureSlotIsLoggedAndNothingIsPainted) {
    LogCapture log;
    const engine::TexturePtr other = SauceTexture(8, 8);
    material->SetTexture("_BaseMap", other);
    Build({}, /*withSlot=*/false);
    EXPECT_TRUE(log.Has("Fatal error: Current shader doesn't have a property: '_MainTex'",
                        spdlog::level::err));
    // The test compares with the state before the drag, not with zero, so it doesn't depend on how
    // the layer starts without a slot.
    const uint64_t version = masking->DrawingTexture()->Version();
    const int before = Painted();
    Drag({12, 32}, {52, 32});
    EXPECT_EQ(Painted(), before);
    EXPECT_EQ(masking->DrawingTexture()->Version(), version);
    EXPECT_FALSE(material->HasTexture("_MainTex")) << "the material gets no slot it did not have";
    EXPECT_EQ(material->GetTexture("_BaseMap"), other);
}

TEST_F(MaskingInput, FingerIdsOutside0To19AreLoggedAndIgnored) {
    LogCapture log;
    Build([](Masking& m) { m.enableTouch = true; });
    // 20 is the first id past the range, 25 is further out and -1 is below it.
    for (int id : {20, 25, -1}) Drag({12, 20}, {52, 20}, 4, id);
    EXPECT_TRUE(
        log.Has("pointer id 20 is outside 0..19, its touch is ignored", spdlog::level::warn));
    EXPECT_TRUE(log.Has("pointer id -1 is outside 0..19", spdlog::level::warn));
    EXPECT_EQ(Painted(), 0);
    Drag({12, 20}, {52, 20}, 4, 19);  // the last valid finger paints
    // One row from x 12 to 52 is 41 pixels. Four steps move 10 pixels each, so separate radius-3
    // stamps would leave gaps such as 16..18; the full count shows that the stamps are joined.
    EXPECT_EQ(PaintedIn(*masking, 12, 20, 52, 20), 41);
}

TEST_F(MaskingInput, TwoFingersPaintTwoSeparateStrokes) {
    Build([](Masking& m) { m.enableTouch = true; });
    Send(Kind::PointerDown, Screen({10, 10}), 0);
    Send(Kind::PointerDown, Screen({10, 50}), 4);
    Frames(1);
    for (int i = 1; i <= 4; ++i) {
        // Both fingers move within the same frame, so a last position shared between them would
        // draw lines across the canvas.
        Send(Kind::PointerMove, Screen({10.0f + 10 * i, 10}), 0);
        Send(Kind::PointerMove, Screen({10.0f + 10 * i, 50}), 4);
        Frames(1);
    }
    Send(Kind::PointerUp, Screen({50, 10}), 0);
    Send(Kind::PointerUp, Screen({50, 50}), 4);
    Frames(2);
    EXPECT_EQ(PaintedIn(*masking, 10, 10, 50, 10), 41);
    EXPECT_EQ(PaintedIn(*masking, 10, 50, 50, 50), 41);
    // The strokes cover rows 7..13 and 47..53 at most, which leaves 15..45 empty unless the
    // fingers are joined.
    EXPECT_EQ(PaintedIn(*masking, 0, 15, 63, 45), 0) << "no line joins one finger to the other";
}

// A UI panel over the canvas's top half (screen rows 560..960, the canvas spans 576..1344).
class MaskingUnderUI : public MaskingSceneTest {
  protected:
    // One canvas pixel is 12 screen pixels high, so row 48 is at screen row 762, under the panel,
    // and row 16 is at 1146, below it.
    void BuildWithPanel(bool touch) {
        Build([touch](Masking& m) {
            m.enableTouch = touch;
            engine::GameObject& ui = kit::MakeCanvas("Canvas");
            kit::MakeImage(ui, "Panel", nullptr, {0, 200}, {1080, 400});
        });
    }
};

TEST_F(MaskingUnderUI, PointerOverUIPaintsNothingAndOutsideItPaints) {
    for (bool touch : {false, true}) {
        BuildWithPanel(touch);
        Drag({12, 48}, {52, 48});  // under the panel
        EXPECT_EQ(Painted(), 0) << "touch " << touch;
        Drag({12, 16}, {52, 16});  // below it
        EXPECT_EQ(PaintedIn(*masking, 12, 16, 52, 16), 41) << "touch " << touch;
    }
}

TEST_F(MaskingUnderUI, AnyFingerOnUIHoldsEveryFinger) {
    BuildWithPanel(true);
    // Finger 1 is never lifted, so it is on the panel during the whole of finger 0's drag, which
    // itself stays off the panel.
    Send(Kind::PointerDown, Screen({30, 48}), 1);  // resting on the panel
    Frames(1);
    Drag({12, 16}, {52, 16}, 8, 0);
    EXPECT_EQ(Painted(), 0);
}

TEST_F(MaskingInput, StopTouchAndAnEmptyLayerMaskPaintNothing) {
    {
        Build([](Masking& m) { m.stopTouch = true; });
        const uint64_t version = masking->DrawingTexture()->Version();
        Drag({12, 32}, {52, 32});
        EXPECT_EQ(Painted(), 0);
        EXPECT_EQ(masking->DrawingTexture()->Version(), version);
        // The flag is changed on the running component, without a new Build. The same drag then
        // paints, so the flag alone had stopped it.
        masking->stopTouch = false;
        Drag({12, 32}, {52, 32});
        EXPECT_GT(Painted(), 0);
    }
    {
        LogCapture log;
        Build([](Masking& m) { m.paintLayerMask = 0; });
        EXPECT_TRUE(log.Has(
            "paintLayerMask is set to 'nothing', assign same layer where the drawing canvas is",
            spdlog::level::warn));
        Drag({12, 32}, {52, 32});
        EXPECT_EQ(Painted(), 0);
    }
}

TEST_F(MaskingInput, FollowedObjectAimsThePaintInsteadOfThePointer) {
    engine::GameObject* spoon = nullptr;
    // The lambda captures the local by reference, which works because Build has run the scene's
    // builder by the time it returns.
    Build([&](Masking& m) {
        spoon = &engine::GameObject::Create("Spoon");
        m.isFollowObject = true;
        m.objectToFollow = spoon;
    });
    // The spoon sits over canvas pixel (16, 48); the finger is held far off the canvas.
    spoon->transform().localPosition = {(16.5f / kSide - 0.5f) * 4, (48.5f / kSide - 0.5f) * 4, 0};
    Send(Kind::PointerDown, {100, 100});
    Frames(3);
    Send(Kind::PointerUp, {100, 100});
    Frames(1);
    EXPECT_EQ(masking->AlphaAt(16, 48), 255);
    // The box is radius 3 around (16, 48). A total equal to the count inside it means that no
    // paint landed elsewhere.
    EXPECT_EQ(Painted(), PaintedIn(*masking, 13, 45, 19, 51)) << "only around the spoon";
}

}  // namespace
}  // namespace sizzle::masktest
