// How many fingers the game hears and how a touch ends: one finger at a time with multi-touch off, touches taken away when the app leaves the screen, the point a touch went down.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineFixture.h"

using namespace engine;
using Kind = InputEvent::Kind;

namespace {

/// Writes down what its object hears of the pointer, as a carried piece would.
struct Hand : Behaviour {
    std::vector<std::string> heard;
    bool HandlesPointer() const override { return true; }
    void OnPointerDown(const PointerEvent&) override { heard.push_back("down"); }
    void OnPointerUp(const PointerEvent& e) override { heard.push_back(e.cancelled ? "cancelled" : "up"); }
    void OnPointerTap(const PointerEvent&) override { heard.push_back("tap"); }
};

// Without a camera a screen point is the world point; the canvas is the screen's size.
class TouchEndsTest : public testing_support::EngineFixture {
protected:
    Hand* hand = nullptr;
    Button *left = nullptr, *right = nullptr;
    int leftClicks = 0, rightClicks = 0;
    const Vec2 onHand{300, 1500};

    void SetUp() override {
        LoadScene([&](Scene&) {
            auto& piece = GameObject::Create("Piece");
            piece.transform().localPosition = {onHand.x, onHand.y, 0};
            piece.AddComponent<SpriteRenderer>();
            piece.AddComponent<Collider>().size = {200, 200};
            hand = &piece.AddComponent<Hand>();
            auto& canvas = GameObject::Create("Canvas");
            canvas.AddComponent<Canvas>();
            canvas.AddComponent<RectTransform>().Stretch();
            left = &MakeButton(canvas, "Left", {-300, 500});
            right = &MakeButton(canvas, "Right", {300, 500});
        });
        left->AddListener([this] { ++leftClicks; });
        right->AddListener([this] { ++rightClicks; });
        Frames(1);
    }
    static Button& MakeButton(GameObject& canvas, const std::string& name, Vec2 at) {
        auto& o = GameObject::Create(name, canvas);
        auto& rt = o.AddComponent<RectTransform>();
        rt.anchoredPosition = at;
        rt.sizeDelta = {200, 200};
        o.AddComponent<Image>();
        return o.AddComponent<Button>();
    }
    Vec2 ScreenOf(const Button& b) {
        auto* rt = b.gameObject().GetComponent<RectTransform>();
        return rt->canvas()->CanvasToScreen(rt->CanvasCenter());
    }
    void Touch(Kind kind, int finger, Vec2 at) {
        engine->input().Inject({kind, finger, at});
        Frames(1);
    }
    void Window(Kind kind) {
        engine->input().Inject({kind});
        Frames(1);
    }
};

}  // namespace

TEST_F(TouchEndsTest, WithMultiTouchOffASecondFingerIsIgnoredForItsWholeTouch) {
    struct Case {
        bool multiTouch;
        int rightClicks;
        std::vector<std::string> handHeard;  // the second finger went down on the piece
    };
    const Case cases[] = {{true, 1, {"down", "up", "tap"}}, {false, 0, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.multiTouch ? "multi-touch on" : "multi-touch off");
        engine->input().multiTouchEnabled = c.multiTouch;
        leftClicks = rightClicks = 0;
        hand->heard.clear();
        Touch(Kind::PointerDown, 0, ScreenOf(*left));
        Touch(Kind::PointerDown, 1, ScreenOf(*right));
        Touch(Kind::PointerDown, 2, onHand);
        EXPECT_EQ(engine->input().TouchCount(), c.multiTouch ? 3 : 1);
        Touch(Kind::PointerUp, 0, ScreenOf(*left));
        // The first finger is gone, the others are still down and lift now.
        Touch(Kind::PointerUp, 1, ScreenOf(*right));
        Touch(Kind::PointerUp, 2, onHand);
        EXPECT_EQ(leftClicks, 1);
        EXPECT_EQ(rightClicks, c.rightClicks);
        EXPECT_EQ(hand->heard, c.handHeard);
    }
    // Off, a finger that comes when none is held is heard, whatever its number.
    Touch(Kind::PointerDown, 3, onHand);
    Touch(Kind::PointerUp, 3, onHand);
    EXPECT_EQ(hand->heard, (std::vector<std::string>{"down", "up", "tap"}));
}

TEST_F(TouchEndsTest, LeavingTheScreenCancelsEveryHeldTouchWithoutATapOrAClick) {
    Touch(Kind::PointerDown, 0, ScreenOf(*left));
    Touch(Kind::PointerDown, 1, onHand);
    EXPECT_TRUE(left->isPressed());
    Window(Kind::FocusLost);
    const Input& input = engine->input();
    for (int finger : {0, 1}) {
        EXPECT_TRUE(input.GetPointerUp(finger)) << "the touch has ended";
        EXPECT_TRUE(input.GetPointerCancelled(finger)) << "but it was not lifted";
        EXPECT_FALSE(input.GetPointer(finger));
    }
    EXPECT_EQ(hand->heard, (std::vector<std::string>{"down", "cancelled"}));
    EXPECT_FALSE(left->isPressed());
    EXPECT_EQ(leftClicks, 0);

    // Back again: a lift of a touch from before is nothing; a new touch is a plain one.
    Window(Kind::FocusGained);
    Touch(Kind::PointerUp, 0, ScreenOf(*left));
    Touch(Kind::PointerUp, 1, onHand);
    EXPECT_EQ(leftClicks, 0);
    EXPECT_EQ(hand->heard.size(), 2u);
    Touch(Kind::PointerDown, 1, onHand);
    Touch(Kind::PointerUp, 1, onHand);
    EXPECT_FALSE(input.GetPointerCancelled(1));
    EXPECT_EQ(hand->heard, (std::vector<std::string>{"down", "cancelled", "down", "up", "tap"}));
}

TEST_F(TouchEndsTest, ThePressPointIsWhereTheFingerWentDownWhateverCameInTheSameFrame) {
    Input& input = engine->input();
    // A flick: down, across and up between two frames.
    input.Inject({Kind::PointerDown, 0, {100, 100}});
    input.Inject({Kind::PointerMove, 0, {150, 100}});
    input.Inject({Kind::PointerUp, 0, {200, 100}});
    Frames(1);
    EXPECT_TRUE(input.GetPointerDown(0));
    EXPECT_TRUE(input.GetPointerUp(0));
    EXPECT_EQ(input.PressPosition(0), Vec2(100, 100));
    EXPECT_EQ(input.PointerPosition(0), Vec2(200, 100));

    // A press that moved in its own frame, lifted later.
    input.Inject({Kind::PointerDown, 0, {300, 300}});
    input.Inject({Kind::PointerMove, 0, {360, 300}});
    Frames(1);
    EXPECT_EQ(input.PressPosition(0), Vec2(300, 300));
    Touch(Kind::PointerUp, 0, {400, 300});
    EXPECT_EQ(input.PressPosition(0), Vec2(300, 300)) << "still there in the frame of the lift";
}
