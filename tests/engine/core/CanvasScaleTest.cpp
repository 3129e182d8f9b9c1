// How the canvases and cameras designed for 1080 x 1920 meet screens of other shapes.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

TEST(CanvasScale, HeightFitsUnlessTheScreenIsTallerThanTheDesign) {
    const Vec2 reference{1080, 1920};
    struct Case {
        const char* what;
        Vec2 screen;
        float want;
    };
    const Case cases[] = {
        {"the design's own size", {1080, 1920}, 1.0f},
        {"the desktop window", {540, 960}, 0.5f},
        {"a letterbox's rounded-off pixel is no taller screen", {540, 961}, 961.0f / 1920},
        {"wider than the design: the height fits", {1280, 960}, 0.5f},
        // 390 x 844 at twice the pixels: the width fits, so nothing is cut at the sides.
        {"a phone's tall screen", {780, 1688}, 780.0f / 1080},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const float k = CanvasScale(c.screen, reference);
        EXPECT_FLOAT_EQ(k, c.want);
        EXPECT_LE(reference.x * k, c.screen.x + 1) << "the design's width is on screen, to a pixel";
    }
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// The world on a phone's tall screen: the same width as on 9:16, more of it above and below.
TEST(CameraOnTallScreens, KeepsTheDesignWidthAndShowsMoreHeight) {
    struct Case {
        const char* what;
        Vec2 screen;
        float halfWidth, halfHeight;
    };
    const float size = 9.6f;
    const Case cases[] = {
        {"the design's shape", {1080, 1920}, size * 9 / 16, size},
        {"wider: the height stays", {1280, 960}, size * 1280 / 960, size},
        {"a phone's tall screen", {780, 1688}, size * 9 / 16, size * 9 / 16 * 1688 / 780},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NullBackend backend{c.screen};
        Engine engine(backend);
        engine.RegisterScene("Test", [&](Scene&) {
            GameObject::Create("Camera").AddComponent<Camera>().orthographicSize = size;
        });
        engine.LoadScene("Test");
        engine.Frame(1.0f / 60);
        const Camera* camera = Camera::main();
        ASSERT_TRUE(camera);
        EXPECT_NEAR(camera->ScreenToWorldPoint({c.screen.x, 0, 0}).x, c.halfWidth, 1e-3f);
        EXPECT_NEAR(camera->ViewTop(), c.halfHeight, 1e-3f);
        EXPECT_NEAR(camera->ViewBottom(), -c.halfHeight, 1e-3f);
        EXPECT_NEAR(camera->WorldToScreenPoint({c.halfWidth, 0, 0}).x, c.screen.x, 0.01f) << "and back";
    }
}

}  // namespace
}  // namespace engine
