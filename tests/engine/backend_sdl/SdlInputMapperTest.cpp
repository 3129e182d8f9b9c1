// Mouse, touch, keys and focus turned into the engine's pointer stream.
#include <gtest/gtest.h>

#include "engine/backend_sdl/SdlInputMapper.h"

namespace engine {
namespace {

using Kind = InputEvent::Kind;

/// A 640x480-point window on a 2x screen: drawable 1280x960, viewport 540x960 at x 370.
class SdlInputMapperTest : public ::testing::Test {
  protected:
    // Mouse events come in window points and touches as fractions, so the mapper needs both sizes
    // as well as the viewport. Here a mouse position is doubled and then loses 370 in x.
    SdlInputMapperTest() {
        mapper_.SetGeometry({.windowWidth = 640,
                             .windowHeight = 480,
                             .drawableWidth = 1280,
                             .drawableHeight = 960,
                             .viewport = {370, 0, 540, 960}});
    }

    // Returns just what this one event produced, while held pointers and focus carry over in the
    // mapper from call to call.
    std::vector<InputEvent> Feed(const SDL_Event& e) {
        std::vector<InputEvent> out;
        mapper_.Translate(e, out);
        return out;
    }
    // SDL_TOUCH_MOUSEID as the mouse id marks a mouse event that SDL made up from a touch; the
    // default 0 stands for an ordinary mouse.
    static SDL_Event Button(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT,
                            Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        e.button.button = button;
        e.button.which = which;
        e.button.x = x;
        e.button.y = y;
        return e;
    }
    static SDL_Event Motion(int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.which = which;
        e.motion.x = x;
        e.motion.y = y;
        return e;
    }
    // Positions run from 0 to 1. The touch device id stays 0, so the finger does not pass for one
    // SDL made from the mouse.
    static SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        return e;
    }
    static SDL_Event Window(Uint8 what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        return e;
    }
    // Scancode and keysym are set separately so that a case can leave one of them unknown.
    static SDL_Event Key(SDL_Scancode sc, SDL_Keycode sym = SDLK_UNKNOWN, Uint8 repeat = 0) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.scancode = sc;
        e.key.keysym.sym = sym;
        e.key.repeat = repeat;
        return e;
    }
    static void ExpectPointer(const std::vector<InputEvent>& got, Kind kind, int id, Vec2 at) {
        // Stops before got[0] is read from an empty vector. A fatal assertion leaves only this
        // helper, so the calling test goes on to its next step.
        ASSERT_EQ(got.size(), 1u);
        EXPECT_EQ(got[0].kind, kind);
        EXPECT_EQ(got[0].pointerId, id);
        EXPECT_FLOAT_EQ(got[0].position.x, at.x);
        EXPECT_FLOAT_EQ(got[0].position.y, at.y);
    }

    SdlInputMapper mapper_;
};

TEST_F(SdlInputMapperTest, MouseDragIsPointerZeroInViewportPixels) {
    // Window point (200, 100) is drawable pixel (400, 200), viewport pixel (30, 200).
    ExpectPointer(Feed(Button(SDL_MOUSEBUTTONDOWN, 200, 100)), Kind::PointerDown, 0, {30, 200});
    // (300, 240) doubles to (600, 480), and 600 - 370 = 230.
    ExpectPointer(Feed(Motion(300, 240)), Kind::PointerMove, 0, {230, 480});
    // Dragged past the picture's edge and released there: clamped to the viewport.
    ExpectPointer(Feed(Motion(600, -20)), Kind::PointerMove, 0, {539, 0});
    // (10, 500) becomes (-350, 1000) in the viewport and is clamped to (0, 959), the last row. A
    // held pointer is clamped so that its release is still heard.
    ExpectPointer(Feed(Button(SDL_MOUSEBUTTONUP, 10, 500)), Kind::PointerUp, 0, {0, 959});
    // Hovering: inside reported, outside dropped.
    ExpectPointer(Feed(Motion(300, 240)), Kind::PointerMove, 0, {230, 480});
    // With no button held, x 20 becomes 40 - 370 = -330, outside the picture, and is dropped
    // instead of clamped.
    EXPECT_TRUE(Feed(Motion(20, 240)).empty());
}

TEST_F(SdlInputMapperTest, PressOutsideTheViewportIsDroppedWithItsRelease) {
    EXPECT_TRUE(Feed(Button(SDL_MOUSEBUTTONDOWN, 20, 100)).empty());  // on the left bar
    // This release lies inside the picture, at viewport x 230, but its press was never taken, so
    // the engine must not hear an Up without a Down.
    EXPECT_TRUE(Feed(Button(SDL_MOUSEBUTTONUP, 300, 100)).empty());
    EXPECT_TRUE(Feed(Button(SDL_MOUSEBUTTONDOWN, 300, 100, SDL_BUTTON_RIGHT)).empty());
    EXPECT_TRUE(
        Feed(Button(SDL_MOUSEBUTTONDOWN, 300, 100, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID)).empty());
    // The finger events report the same touch; passing on SDL's mouse copy as well would give one
    // touch two pointers.
    EXPECT_TRUE(Feed(Motion(300, 100, SDL_TOUCH_MOUSEID)).empty());
}

TEST_F(SdlInputMapperTest, FingersTakeTheLowestFreePointerId) {
    // Touch positions are normalised to the drawable: x 0.5 is pixel 640, viewport 270.
    ExpectPointer(Feed(Finger(SDL_FINGERDOWN, 77, 0.5f, 0.5f)), Kind::PointerDown, 0, {270, 480});
    // 0.6 * 1280 = 768, less 370 is 398, and 0.25 * 960 = 240. Pointer 0 is held by finger 77, so
    // this one gets 1.
    ExpectPointer(Feed(Finger(SDL_FINGERDOWN, 12, 0.6f, 0.25f)), Kind::PointerDown, 1, {398, 240});
    ExpectPointer(Feed(Finger(SDL_FINGERMOTION, 77, 0.55f, 0.5f)), Kind::PointerMove, 0,
                  {334, 480});
    // 0.99 * 1280 is about 1267, or 897 in the viewport, clamped to 539. The release also frees
    // pointer id 0.
    ExpectPointer(Feed(Finger(SDL_FINGERUP, 77, 0.99f, 0.5f)), Kind::PointerUp, 0, {539, 480});
    // Takes the freed id 0, while finger 12 keeps id 1 for as long as it is down.
    ExpectPointer(Feed(Finger(SDL_FINGERDOWN, 5, 0.4f, 0.5f)), Kind::PointerDown, 0, {142, 480});
    ExpectPointer(Feed(Finger(SDL_FINGERMOTION, 12, 0.6f, 0.5f)), Kind::PointerMove, 1, {398, 480});
    SDL_Event fromMouse = Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f);
    // The reverse of a mouse event made from touch: a finger that SDL made from the mouse, dropped
    // because the mouse is already followed.
    fromMouse.tfinger.touchId = SDL_MOUSE_TOUCHID;
    EXPECT_TRUE(Feed(fromMouse).empty());
    // A finger landing on a bar never becomes a pointer.
    EXPECT_TRUE(Feed(Finger(SDL_FINGERDOWN, 9, 0.1f, 0.5f)).empty());
    // 0.5 is inside the picture, yet the finger stays ignored: it landed at drawable x 128, left
    // of the viewport's start at 370.
    EXPECT_TRUE(Feed(Finger(SDL_FINGERMOTION, 9, 0.5f, 0.5f)).empty());
    EXPECT_TRUE(Feed(Finger(SDL_FINGERUP, 9, 0.5f, 0.5f)).empty());
}

TEST_F(SdlInputMapperTest, KeysBecomeBackAndScreenshot) {
    struct Case {
        SDL_Event event;
        std::vector<Kind> want;
    };
    // The third row has no scancode, so Back must also be found by keysym. An auto-repeat gives
    // nothing, so holding Escape does not go back again and again.
    const Case cases[] = {
        {Key(SDL_SCANCODE_ESCAPE, SDLK_ESCAPE), {Kind::Back}},
        {Key(SDL_SCANCODE_AC_BACK, SDLK_AC_BACK), {Kind::Back}},
        {Key(SDL_SCANCODE_UNKNOWN, SDLK_AC_BACK), {Kind::Back}},
        {Key(SDL_SCANCODE_F12, SDLK_F12), {Kind::Screenshot}},
        {Key(SDL_SCANCODE_ESCAPE, SDLK_ESCAPE, 1), {}},  // auto-repeat
        {Key(SDL_SCANCODE_A, SDLK_a), {}},
    };
    for (const auto& c : cases) {
        std::vector<Kind> got;
        for (const auto& e : Feed(c.event)) got.push_back(e.kind);
        EXPECT_EQ(got, c.want) << "scancode " << c.event.key.keysym.scancode;
    }
}

TEST_F(SdlInputMapperTest, FocusChangesOnceAndForgetsHeldPointersWithoutReleasingThem) {
    Feed(Button(SDL_MOUSEBUTTONDOWN, 200, 100));
    // A mouse press and a finger are both held when focus goes, so both kinds of pointer have to
    // be forgotten.
    Feed(Finger(SDL_FINGERDOWN, 3, 0.5f, 0.5f));
    std::vector<InputEvent> out;
    // Both ways of leaving write to the same vector, so a second FocusLost would show in its size.
    mapper_.Translate(Window(SDL_WINDOWEVENT_FOCUS_LOST), out);
    SDL_Event background{};
    background.type = SDL_APP_WILLENTERBACKGROUND;
    mapper_.Translate(background, out);  // same change: not reported again
    // Leaving is no release where the fingers happened to be (that would drop a carried
    // piece or end a swipe); the engine cancels the touches it hears were held.
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].kind, Kind::FocusLost);
    EXPECT_TRUE(Feed(Button(SDL_MOUSEBUTTONUP, 200, 100)).empty()) << "the touch is no longer followed";
    EXPECT_TRUE(Feed(Finger(SDL_FINGERUP, 3, 0.6f, 0.5f)).empty());
    ASSERT_EQ(Feed(Button(SDL_MOUSEBUTTONDOWN, 200, 100)).size(), 1u) << "a new press is heard";

    SDL_Event foreground{};
    foreground.type = SDL_APP_DIDENTERFOREGROUND;
    ASSERT_EQ(Feed(foreground).size(), 1u);
    // The return to the foreground has already been reported, so the window's own focus event adds
    // nothing.
    EXPECT_TRUE(Feed(Window(SDL_WINDOWEVENT_FOCUS_GAINED)).empty());
    EXPECT_EQ(Feed(Window(SDL_WINDOWEVENT_CLOSE)).at(0).kind, Kind::Quit);
}

TEST_F(SdlInputMapperTest, MinimisingAndLosingFocusAreOneTripAway) {
    // Window managers send minimise, focus and restore in different orders; the game must
    // hear exactly one FocusLost when the window goes away and one FocusGained when it is
    // both shown and focused again.
    struct Case {
        const char* name;
        std::vector<Uint8> events;
        std::vector<Kind> want;
    };
    // The game counts as away while the window is either unfocused or out of sight. In the second
    // row the focus loss reports FocusLost, the minimise adds nothing, the regained focus is not
    // enough while still minimised, and the restore reports FocusGained.
    const std::vector<Case> cases = {
        {"minimise then focus lost, restore then focus gained",
         {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_RESTORED,
          SDL_WINDOWEVENT_FOCUS_GAINED},
         {Kind::FocusLost, Kind::FocusGained}},
        {"focus lost first, focus back before the restore",
         {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_FOCUS_GAINED,
          SDL_WINDOWEVENT_RESTORED},
         {Kind::FocusLost, Kind::FocusGained}},
        {"minimised without losing focus", {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED},
         {Kind::FocusLost, Kind::FocusGained}},
        {"hidden and shown again", {SDL_WINDOWEVENT_HIDDEN, SDL_WINDOWEVENT_SHOWN},
         {Kind::FocusLost, Kind::FocusGained}},
        {"restored but still unfocused",
         {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED},
         {Kind::FocusLost}},
        {"shown at start and maximised while focused",
         {SDL_WINDOWEVENT_SHOWN, SDL_WINDOWEVENT_MAXIMIZED, SDL_WINDOWEVENT_FOCUS_GAINED},
         {}},
    };
    for (const Case& c : cases) {
        // A new mapper for each case starts out shown and focused, which is why the last row
        // expects no events. Window events need no geometry, so none is set.
        SdlInputMapper mapper;
        std::vector<InputEvent> out;
        for (Uint8 e : c.events) mapper.Translate(Window(e), out);
        std::vector<Kind> got;
        for (const InputEvent& e : out) got.push_back(e.kind);
        EXPECT_EQ(got, c.want) << c.name;
    }
}

TEST_F(SdlInputMapperTest, WindowEventsSendTheGameToTheBackgroundAndBack) {
    // Each row is fed after the previous ones: what a player does with the desktop window.
    struct Row {
        const char* what;
        uint8_t event;
        std::vector<Kind> want;
    };
    // The order of the rows is part of the test, as each expectation depends on the state left by
    // the rows above. The restore in the third row is silent because the keyboard is still
    // elsewhere; the fourth completes the return.
    const Row rows[] = {
        {"minimised", SDL_WINDOWEVENT_MINIMIZED, {Kind::FocusLost}},
        {"loses the keyboard as it minimises", SDL_WINDOWEVENT_FOCUS_LOST, {}},
        {"restored, still without the keyboard", SDL_WINDOWEVENT_RESTORED, {}},
        {"gets the keyboard back", SDL_WINDOWEVENT_FOCUS_GAINED, {Kind::FocusGained}},
        {"another window is clicked", SDL_WINDOWEVENT_FOCUS_LOST, {Kind::FocusLost}},
        {"clicked again", SDL_WINDOWEVENT_FOCUS_GAINED, {Kind::FocusGained}},
        {"closed", SDL_WINDOWEVENT_CLOSE, {Kind::Quit}},
    };
    for (const Row& row : rows) {
        // Only the kinds are compared, and an empty list in a row means that the event must stay
        // silent.
        std::vector<Kind> got;
        for (const auto& e : Feed(Window(row.event))) got.push_back(e.kind);
        EXPECT_EQ(got, row.want) << row.what;
    }
}

}  // namespace
}  // namespace engine
