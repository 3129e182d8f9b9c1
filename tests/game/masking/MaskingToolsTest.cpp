// The paint canvas component's listeners, line tool, re-initialisation, read-back and set-up
// checks.
#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "MaskingScene.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Scripts/Utils/MaskingHandler.h"

namespace sizzle::masktest {
namespace {

using engine::LogCapture;
using engine::Vec2;
using engine::Vec3;

// Checks what surrounds the painting itself: coverage reports to a handler, changing the source,
// the line tool's preview, the screenshot, and the set-up and removal of the canvas. Most tests
// build the usual scene and paint with Drag, then compare the component's state with the material,
// the log or a listener. The tests with a missing part load their own scene instead, so the
// fixture's canvas and camera pointers are not set for them and its coordinate helpers cannot be
// used there.
class MaskingTools : public MaskingSceneTest {};

TEST_F(MaskingTools, HandlerHearsTheCoverageWhileEnabled) {
    LogCapture log;
    MaskingHandler* handler = nullptr;
    std::vector<std::pair<float, float>> reports;  // (reported, counted at the time)
    Build([&](Masking& m) {
        handler = &m.gameObject().AddComponent<MaskingHandler>();
        // Coverage is counted inside the callback, because later stamps would change it before the
        // test could compare it with the reported number.
        m.OnPrecentageAlphaChange.Subscribe(
            [&m, &reports](float p) { reports.emplace_back(p, m.CountCoverage()); });
    });
    EXPECT_TRUE(log.Contains("Enable"));
    // Coverage falls as paint is added: 100 stands for an unpainted layer.
    handler->value = 100;     // as the station does when a sauce is chosen
    Drag({4, 10}, {60, 10});  // a stamp per point of the joins: some 70 stamps, two reports
    // The count is asserted because the next lines read reports[1].
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_FLOAT_EQ(reports[1].first, reports[1].second)
        << "the coverage at the time of the report";
    EXPECT_FLOAT_EQ(handler->value, reports[1].first);
    EXPECT_LT(handler->value, 100.0f);
    EXPECT_GT(handler->value, 70.0f) << "a 7-pixel stroke covers well under a tenth of the layer";

    handler->SetEnabled(false);
    EXPECT_TRUE(log.Contains("disable"));
    const float kept = handler->value;
    Drag({4, 30}, {60, 30});
    // The test's own listener still receives reports, so the canvas goes on sending them and only
    // the handler has stopped listening.
    ASSERT_GE(reports.size(), 3u);
    EXPECT_EQ(handler->value, kept) << "unsubscribed";

    handler->SetEnabled(true);
    Drag({4, 50}, {60, 50});
    EXPECT_FLOAT_EQ(handler->value, reports.back().first);
    // The third stroke's report also counts the paint of the second, which the handler missed, so
    // its value drops below the kept one.
    EXPECT_LT(handler->value, kept);
}

TEST_F(MaskingTools, HandlerWithoutACanvasIsLogged) {
    LogCapture log;
    LoadScene([](engine::Scene&) {
        engine::GameObject::Create("Lonely").AddComponent<MaskingHandler>();
    });
    EXPECT_TRUE(log.Has("finds no Masking on its object", spdlog::level::warn));
}

TEST_F(MaskingTools, ChoosingANewSauceClearsTheLayerAndShowsANewTexture) {
    Build();
    Drag({4, 10}, {60, 50});
    ASSERT_GT(Painted(), 0);
    // Holding the old texture keeps it alive, so the new one cannot reuse its address and the
    // inequality below is meaningful.
    const engine::TexturePtr before = masking->DrawingTexture();
    masking->SetCanvasImage(SauceTexture(32, 16));
    EXPECT_EQ(masking->TexWidth(), 32);
    EXPECT_EQ(masking->TexHeight(), 16);
    EXPECT_NE(masking->DrawingTexture(), before);
    EXPECT_EQ(material->GetTexture("_MainTex"), masking->DrawingTexture());
    EXPECT_EQ(Painted(), 0);
    // Screen still divides by 64, so x 4..28 becomes 4.5/64..28.5/64 of the quad. On the 32 × 16
    // canvas that is about pixel 2 to pixel 14, on row 2.
    Drag({4, 8}, {28, 8});  // the same screen mapping now lands on the smaller canvas
    EXPECT_GT(Painted(), 0);
}

TEST_F(MaskingTools, LineToolPreviewsTheDragAndDrawsOnRelease) {
    Build([](Masking& m) {
        m.drawMode = DrawMode::ShapeLines;
        m.gameObject().AddComponent<PreviewLine>();
        // The canvas calls this function for its end markers, so it has to be set in the builder,
        // before the component starts.
        m.previewLineCircle = [](engine::GameObject& parent) -> engine::GameObject& {
            engine::GameObject& marker = engine::GameObject::Create("Marker", parent);
            marker.AddComponent<engine::SpriteRenderer>();
            return marker;
        };
    });
    auto* line = masking->gameObject().GetComponent<PreviewLine>();
    engine::GameObject* start = masking->PreviewLineCircleStart();
    ASSERT_TRUE(start && masking->PreviewLineCircleEnd());
    // An idle marker is parked far away instead of being switched off, so its position is what
    // tells whether it shows.
    EXPECT_EQ(start->transform().position().x, PreviewLine::kOutOfSight);
    EXPECT_FALSE(line->Shown());
    EXPECT_EQ(line->color, (engine::Color{0, 0, 0, 1})) << "the paint colour";
    // Radius 3 gives 6 pixels, and one pixel is 4/64 world units, so the width is 0.375.
    EXPECT_NEAR(line->width, 3 * 2 * 4.0f / kSide, 1e-5f) << "twice the brush, in world units";

    using Kind = engine::InputEvent::Kind;
    Send(Kind::PointerDown, Screen({10, 10}));
    Frames(1);
    Send(Kind::PointerMove, Screen({40, 30}));
    Frames(1);
    EXPECT_EQ(Painted(), 0) << "only a preview while dragging";
    ASSERT_TRUE(line->Shown());
    // PixelToWorld maps the pixel's corner: x 10 gives (10/64 - 0.5) * 4 = -1.375. The pointer was
    // aimed at the pixel's centre, so the exact matches below also show that the hit is cut down
    // to whole pixels.
    const Vec3 a = masking->PixelToWorld({10, 10}), b = masking->PixelToWorld({40, 30});
    EXPECT_NEAR(a.x, (10.0f / kSide - 0.5f) * 4, 1e-5f);
    EXPECT_EQ(line->positions[0], a);
    EXPECT_EQ(line->positions[1], b);
    EXPECT_EQ(start->transform().position(), a);
    EXPECT_EQ(masking->PreviewLineCircleEnd()->transform().position(), b);
    EXPECT_NEAR(line->Strip()->size.x, Vec3::Distance(a, b), 1e-4f);

    Send(Kind::PointerUp, Screen({40, 30}));
    Frames(1);
    EXPECT_FALSE(line->Shown());
    EXPECT_EQ(start->transform().position().x, PreviewLine::kOutOfSight);
    // (25, 20) is the midpoint of (10, 10) and (40, 30). The pointer went there in one move, so
    // only a drawn line can have painted it.
    EXPECT_EQ(masking->AlphaAt(25, 20), 255) << "the line through the middle of the drag";
    EXPECT_EQ(PaintedIn(*masking, 50, 0, 63, 63), 0);
    EXPECT_EQ(PaintedIn(*masking, 0, 40, 63, 63), 0);
}

TEST_F(MaskingTools, ScreenshotShowsThePaintedCanvasOverTheBackground) {
    Build();
    Drag({12, 32}, {52, 32});
    const engine::TexturePtr shot = masking->GetScreenshot();
    ASSERT_TRUE(shot);
    // The camera shows 10 world units over 1920 pixels, or 192 a unit, and the quad is 4 units
    // wide: 768.
    ASSERT_EQ(shot->Width(), 768);
    ASSERT_EQ(shot->Height(), 768);
    // Screen returns a pixel's centre, and each canvas pixel is 12 screen pixels wide, so half of
    // that leads back to the corner.
    const Vec2 origin = Screen({0, 63}) - Vec2{6, 6};  // the canvas's top-left screen pixel
    auto shown = [&](int x, int y) {
        const Vec2 s = Screen({float(x), float(y)}) - origin;
        const uint8_t* p =
            &shot->Pixels()[(std::size_t(s.y) * shot->Width() + std::size_t(s.x)) * 4];
        return Rgba8{p[0], p[1], p[2], p[3]};
    };
    EXPECT_EQ(shown(30, 32), (Rgba8{30 * 7, uint8_t(32 * 13), 62, 255})) << "painted: the sauce";
    // Row 50 lies above the stroke's rows 29..35, so the layer is still transparent there.
    EXPECT_EQ(shown(30, 50), (Rgba8{31, 26, 36, 255})) << "transparent: the camera's background";
}

TEST_F(MaskingTools, DestroyingTheCanvasTakesItsTextureOffTheMaterial) {
    Build();
    ASSERT_EQ(material->GetTexture("_MainTex"), masking->DrawingTexture());
    engine::Destroy(*masking);
    // The removal is checked after a frame has run. The masking pointer must not be used from here
    // on; the material belongs to the fixture and stays valid.
    Frames(1);
    // The slot itself has to stay, empty: HasTexture tells an empty slot from one that was never
    // there.
    EXPECT_TRUE(material->HasTexture("_MainTex"));
    EXPECT_EQ(material->GetTexture("_MainTex"), nullptr);
}

TEST_F(MaskingTools, MissingCameraOrQuadIsLoggedAndPaintingMisses) {
    struct Case {
        bool camera, quad;
        Vec2 size;
        const char* logged;
        spdlog::level::level_enum level;  // a canvas that cannot be painted is an error, one only unseen a warning
    };
    // The two cases without a quad load the same scene, since that set-up must log both an error
    // and a warning. The last one has a quad of zero width, which a ray cannot hit.
    const Case cases[] = {
        {false, true, {4, 4}, "the scene needs one active camera tagged \"MainCamera\"", spdlog::level::err},
        {true, false, {4, 4}, "the paint ray cannot hit the canvas", spdlog::level::err},
        {true, false, {4, 4}, "the canvas cannot be seen", spdlog::level::warn},
        {true, true, {0, 4}, "the paint ray cannot hit the canvas", spdlog::level::err},
    };
    for (const Case& c : cases) {
        LogCapture log;
        Masking* m = nullptr;
        LoadScene([&](engine::Scene&) {
            if (c.camera) kit::MakeCamera(5);
            engine::GameObject& layer = engine::GameObject::Create("SauceLayer");
            if (c.quad) {
                auto& quad = layer.AddComponent<engine::QuadRenderer>();
                quad.size = c.size;
                quad.material = material;
                material->SetTexture("_MainTex", sauce);
            }
            m = &layer.AddComponent<Masking>();
        });
        Frames(1);  // the load waits for the end of a frame once frames have run
        ASSERT_NE(m, nullptr);
        EXPECT_TRUE(log.Has(c.logged, c.level)) << c.logged;
        // Screen point (540, 960) is the middle of the view, where the canvas would be hit if
        // nothing were missing.
        EXPECT_FALSE(m->CastPaintRay({540, 960})) << c.logged;
        m->paintColor = {0, 0, 0, 0};  // would clear what it hits
        const std::vector<uint8_t> before = m->CopyPixels();
        // The events carry plain screen pixels, because Drag and Screen need the camera that only
        // Build sets.
        engine->input().Inject(
            {.kind = engine::InputEvent::Kind::PointerDown, .position = {540, 960}});
        Frames(2);
        engine->input().Inject(
            {.kind = engine::InputEvent::Kind::PointerUp, .position = {540, 960}});
        Frames(1);
        EXPECT_EQ(m->CopyPixels(), before) << c.logged;
    }
}

}  // namespace
}  // namespace sizzle::masktest
