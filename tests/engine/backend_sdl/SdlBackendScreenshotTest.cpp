// Screenshots, F12, events through SDL's queue and the windowed path on the dummy driver.
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "SdlTestSupport.h"
#include "engine/core/Log.h"

#include "support/PngFile.h"

namespace engine::test {
namespace {

namespace fs = std::filesystem;

// Drives the backend through real files, SDL's event queue and its window path, then judges the
// results by decoding PNGs, reading pixels back and looking at the translated events. Tests that
// write files take a scratch folder named after the running test and the process id, cleared on
// construction and removed on destruction. Most pictures are one red square on blue, probed once
// inside the square and once outside it. The driver tests change SDL_VIDEODRIVER for the whole
// process, so they save the old value first and put it back at the end.
class ScratchFolder {
  public:
    ScratchFolder() {
        // The test info is null outside a running test, so the folder can only be made from inside
        // one.
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        path_ = fs::temp_directory_path() /
                (std::string("sizzle-sdl-") + info->name() + "-" + std::to_string(::getpid()));
        // Leftovers under the same name would satisfy the exists checks. The folder itself is not
        // created here: saving a screenshot has to make it.
        fs::remove_all(path_);
    }
    ~ScratchFolder() { fs::remove_all(path_); }
    const fs::path& Path() const { return path_; }

  private:
    fs::path path_;
};

using testing_support::Png;
Png Load(const fs::path& file) { return testing_support::LoadPng(file); }

// The square spans x 80 to 120 and y 180 to 220, so (100, 200) is its middle and (300, 600) is
// plain blue.
DrawList RedSquareOnBlue() {
    DrawList list = BlackList();
    list.clearColor = Color{0, 0, 1, 1};
    list.commands.push_back(Quad({100, 200}, {40, 40}, Color{1, 0, 0, 1}));
    return list;
}

// A 540 wide picture in an 800 wide target leaves bars of (800 - 540) / 2 = 130 pixels on each
// side; a PNG 540 wide shows that they were left out.
TEST(SdlBackendScreenshot, WritesThePresentedFrameAsPng) {
    ScratchFolder folder;
    SdlBackend backend(Offscreen(800, 960));  // letterboxed: the picture is the viewport only
    EXPECT_FALSE(backend.SaveScreenshot(folder.Path() / "early.png")) << "nothing presented yet";
    backend.Present(RedSquareOnBlue());
    // The folder "deep" does not exist yet, so the save must create the missing parents.
    const fs::path file = folder.Path() / "deep" / "shot.png";
    ASSERT_TRUE(backend.SaveScreenshot(file));

    std::ifstream in(file, std::ios::binary);
    const std::string head((std::istreambuf_iterator<char>(in)), {});
    ASSERT_GE(head.size(), 8u);
    EXPECT_EQ(head.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
    const Png png = Load(file);
    ASSERT_EQ(png.width, 540);
    ASSERT_EQ(png.height, 960);
    EXPECT_PRED2(Near, PixelAt(png.rgba, 540, 100, 200), (Rgba{255, 0, 0}));
    EXPECT_PRED2(Near, PixelAt(png.rgba, 540, 300, 600), (Rgba{0, 0, 255}));
}

TEST(SdlBackendScreenshot, UnwritablePathFailsCleanly) {
    SdlBackend backend(Offscreen(90, 160));
    backend.Present(BlackList({90, 160}));
    // Directories cannot be made under /proc, even by root, so the save fails whoever runs the
    // test.
    EXPECT_FALSE(backend.SaveScreenshot("/proc/no-such-place/shot.png"));
}

// The zeroed event has repeat 0, a fresh press rather than an auto-repeat. With the default keysym
// a key must be known by its scancode alone, as F12 is below.
SDL_Event Key(SDL_Scancode sc, SDL_Keycode sym = SDLK_UNKNOWN) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.scancode = sc;
    e.key.keysym.sym = sym;
    return e;
}

TEST(SdlBackendScreenshot, F12SavesNumberedScreenshotsAndReportsThem) {
    ScratchFolder folder;
    SdlBackendOptions options = Offscreen(90, 160);
    options.screenshotDir = folder.Path();
    SdlBackend backend(options);
    backend.Present(BlackList({90, 160}));
    std::vector<InputEvent> events;
    SDL_Event f12 = Key(SDL_SCANCODE_F12);
    // SDL copies the event into its queue, so one struct can be pushed twice to stand for two
    // presses. Each must give its own event and its own file.
    SDL_PushEvent(&f12);
    SDL_PushEvent(&f12);
    backend.PollEvents(events);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].kind, InputEvent::Kind::Screenshot);
    EXPECT_TRUE(fs::exists(folder.Path() / "screenshot-1.png"));
    EXPECT_TRUE(fs::exists(folder.Path() / "screenshot-2.png"));
    EXPECT_EQ(Load(folder.Path() / "screenshot-2.png").width, 90);
}

TEST(SdlBackendEvents, QueuedEventsArriveInViewportPixelsAndQuitOnce) {
    SdlBackend backend(Offscreen(800, 960));  // viewport starts at x = 130
    std::vector<InputEvent> events;
    backend.PollEvents(events);  // drain what SDL queued on start-up
    events.clear();

    SDL_Event down{};
    down.type = SDL_MOUSEBUTTONDOWN;
    down.button.button = SDL_BUTTON_LEFT;
    // Window x 140 less the viewport's start at 130 gives 10; y has no offset and stays 50.
    down.button.x = 140;
    down.button.y = 50;
    SDL_PushEvent(&down);
    SDL_Event back = Key(SDL_SCANCODE_ESCAPE, SDLK_ESCAPE);
    SDL_PushEvent(&back);
    SDL_Event close{};
    // SDL may send both a window close and a quit for one closing window. Four events go in and
    // three come out, because the pair is reported as a single Quit.
    close.type = SDL_WINDOWEVENT;
    close.window.event = SDL_WINDOWEVENT_CLOSE;
    SDL_PushEvent(&close);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    backend.PollEvents(events);

    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].kind, InputEvent::Kind::PointerDown);
    EXPECT_EQ(events[0].position, (Vec2{10, 50}));
    EXPECT_EQ(events[1].kind, InputEvent::Kind::Back);
    EXPECT_EQ(events[2].kind, InputEvent::Kind::Quit);
}

TEST(SdlBackendWindow, WindowOnTheDummyDriverDrawsResizesAndReadsBack) {
    UseDummyDrivers();
    SdlBackend backend(SdlBackendOptions{.audio = false});
    if (!backend.HasWindow()) GTEST_SKIP() << "no video driver here";
    EXPECT_EQ(backend.ScreenSize(), (Vec2{540, 960}));
    backend.Present(RedSquareOnBlue());
    auto px = backend.ReadPixels();
    EXPECT_PRED2(Near, PixelAt(px, 540, 100, 200), (Rgba{255, 0, 0}));
    EXPECT_PRED2(Near, PixelAt(px, 540, 400, 800), (Rgba{0, 0, 255}));

    // Polling lets the backend hear of the new size before the viewport is checked: (1000 - 540) /
    // 2 = 230.
    SDL_SetWindowSize(backend.Window(), 1000, 960);
    std::vector<InputEvent> events;
    backend.PollEvents(events);
    EXPECT_EQ(backend.Viewport(), (PixelRect{230, 0, 540, 960}));
    backend.Present(RedSquareOnBlue());
    px = backend.ReadPixels();
    // Pixels read back cover the viewport only, so the buffer keeps its size although the window
    // is now 1000 wide.
    ASSERT_EQ(px.size(), 540u * 960 * 4);
    EXPECT_PRED2(Near, PixelAt(px, 540, 100, 200), (Rgba{255, 0, 0}));
}

TEST(SdlBackendWindow, WithoutAVideoDriverItDrawsOffscreenInstead) {
    const char* before = SDL_getenv("SDL_VIDEODRIVER");
    // Copied because the pointer from SDL_getenv may not survive the SDL_setenv below. An empty
    // optional means the variable was unset, which differs from set but empty.
    const std::optional<std::string> saved =
        before ? std::optional<std::string>(before) : std::nullopt;
    SDL_setenv("SDL_VIDEODRIVER", "no-such-driver", 1);
    {
        // The inner scope ends the backend before the driver variable is put back.
        SdlBackend backend(SdlBackendOptions{.width = 90, .height = 160, .audio = false});
        EXPECT_FALSE(backend.HasWindow());
        ASSERT_TRUE(backend.CanDraw());
        backend.Present(RedSquareOnBlue());
        EXPECT_EQ(backend.ReadPixels().size(), 90u * 160 * 4);
    }
    if (saved) {
        SDL_setenv("SDL_VIDEODRIVER", saved->c_str(), 1);
    } else {
        ::unsetenv("SDL_VIDEODRIVER");
    }
}

// With screenRequired the offscreen fallback is off: either a window opens, or nothing can draw
// and NoScreen holds the reason. That is why the one flag in each case answers all three checks.
TEST(SdlBackendWindow, AWindowThatNeedsAScreenIsMadeOnThePlayersDriverOrNothingIsMadeAndItSaysWhy) {
    const char* before = SDL_getenv("SDL_VIDEODRIVER");
    const std::optional<std::string> saved = before ? std::optional<std::string>(before) : std::nullopt;
    struct Case {
        const char* driver;
        bool window;
    };
    // The dummy driver shows nothing, but a driver the player names is theirs to choose.
    for (const Case c : {Case{"dummy", true}, Case{"no-such-driver", false}}) {
        SCOPED_TRACE(c.driver);
        SDL_setenv("SDL_VIDEODRIVER", c.driver, 1);
        // Made before the backend so that messages logged during its construction are caught.
        LogCapture log;
        SdlBackend backend(SdlBackendOptions{.screenRequired = true, .width = 90, .height = 160, .audio = false});
        EXPECT_EQ(backend.HasWindow(), c.window);
        EXPECT_EQ(backend.CanDraw(), c.window) << "no offscreen stand-in for a window nobody sees";
        EXPECT_EQ(backend.NoScreen().empty(), c.window) << backend.NoScreen();
        if (!c.window) {
            EXPECT_FALSE(log.Contains("offscreen")) << "the caller tells the player, once";
            backend.Present(RedSquareOnBlue());  // harmless
            EXPECT_TRUE(backend.ReadPixels().empty());
        }
    }
    if (saved) {
        SDL_setenv("SDL_VIDEODRIVER", saved->c_str(), 1);
    } else {
        ::unsetenv("SDL_VIDEODRIVER");
    }
}

}  // namespace
}  // namespace engine::test
