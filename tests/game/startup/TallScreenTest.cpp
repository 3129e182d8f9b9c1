// The game on a phone's screen taller than its 9:16 design (the browser page fills it).
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "game/SceneData/SceneKit.h"
#include "game/Scripts/Utils/TallScreenEdges.h"

namespace {

using namespace engine;

// Lays out a small scene on a null backend of a chosen pixel size and checks what a screen taller
// than 9:16 changes and what other shapes leave alone. The scene builder fills a Built with
// pointers, two frames run, and then the check reads them. The pointers are good only inside the
// check, because the engine that owns the scene is a local of OnScreen and ends with it.
struct Built {
    Image* dim = nullptr;
    Image* badge = nullptr;
    SpriteRenderer* wall = nullptr;
};

/// A canvas with a full-screen dimmer and a small badge, a room picture and its edges, on a
/// screen of `screen` pixels, after a frame.
template <typename Check>
void OnScreen(Vec2 screen, Check check) {
    NullBackend backend{screen};
    Engine engine(backend);
    Built b;
    engine.RegisterScene("Test", [&](Scene&) {
        sizzle::kit::MakeCamera(9.6f);
        auto& canvas = sizzle::kit::MakeCanvas("Canvas");
        // The dimmer has exactly the design's size, 1080 x 1920, which is what sets it apart from
        // the badge when the canvas grows.
        b.dim = &sizzle::kit::MakeImage(canvas, "Dim", nullptr, {0, 0}, {1080, 1920}, {0, 0, 0, 0.6f});
        b.badge = &sizzle::kit::MakeImage(canvas, "Badge", nullptr, {0, 0}, {200, 100});
        auto picture = std::make_shared<Sprite>();
        picture->rect = {0, 0, 270, 480};
        picture->pixelsPerUnit = 25;  // 10.8 x 19.2 units: the 9:16 view of a 9.6 camera
        b.wall = &sizzle::kit::MakeSprite("Wall", picture, {0, 0, 0}, -100);
        GameObject::Create("Edges").AddComponent<sizzle::TallScreenEdges>().top = b.wall;
    });
    engine.LoadScene("Test");
    engine.Frame(1.0f / 60);
    engine.Frame(1.0f / 60);
    check(b);
}

TEST(TallScreen, FullScreenPanelsCoverATallScreenAndTheWallGoesOn) {
    // At the design's width of 1080 this screen is 1688 * 1080 / 780, about 2337 canvas units
    // tall, well over 1920.
    OnScreen({780, 1688}, [](const Built& b) {
        const Vec2 canvas = b.dim->gameObject().parent()->GetComponent<Canvas>()->CanvasSize();
        EXPECT_FLOAT_EQ(canvas.x, 1080) << "the canvas keeps the design's width";
        EXPECT_GT(canvas.y, 1920) << "and grows taller";
        const Vec2 dim = b.dim->gameObject().GetComponent<RectTransform>()->Size();
        EXPECT_FLOAT_EQ(dim.y, canvas.y) << "the dimmer covers the whole screen";
        EXPECT_FLOAT_EQ(b.badge->gameObject().GetComponent<RectTransform>()->Size().y, 100) << "a small picture stays";
        const GameObject* above = GameObject::Find("WallAbove");
        ASSERT_TRUE(above) << "the wall goes on above its picture";
        const auto* edge = above->GetComponent<SpriteRenderer>();
        EXPECT_TRUE(edge->visible);
        const Rect shown = edge->Bounds();
        // The picture is 19.2 units tall and centred on 0, so its top is at 9.6.
        EXPECT_NEAR(shown.y, 9.6f, 1e-3f) << "from the picture's top";
        EXPECT_NEAR(shown.y + shown.h, Camera::main()->ViewTop(), 1e-3f) << "to the top of the view";
    });
}

TEST(TallScreen, TheDesignsOwnShapeIsLeftAsMade) {
    // Two sizes are exactly 9:16 and the third is wider than that, so none needs extra height.
    for (Vec2 screen : {Vec2{1080, 1920}, Vec2{540, 960}, Vec2{1280, 960}}) {
        SCOPED_TRACE(testing::Message() << screen.x << "x" << screen.y);
        OnScreen(screen, [](const Built& b) {
            const Vec2 dim = b.dim->gameObject().GetComponent<RectTransform>()->Size();
            EXPECT_FLOAT_EQ(dim.y, 1920);
            EXPECT_FALSE(GameObject::Find("WallAbove")) << "no edge is made";
        });
    }
}

}  // namespace
