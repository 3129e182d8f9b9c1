// A scrolling list follows the finger along its axis within its content, moves its scrollbar, and does without a content or scrollbar destroyed before it.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class ScrollViewTest : public testing_support::EngineFixture {
protected:
    ScrollView* view = nullptr;
    RectTransform* content = nullptr;
    Scrollbar* bar = nullptr;

    /// A 400-wide view over a 1000-wide list (600 to scroll), on a canvas one screen pixel
    /// per unit (the null backend's 1080 x 1920 screen at the reference size).
    void SetUp() override {
        LoadScene([&](Scene&) {
            auto& canvas = GameObject::Create("Canvas");
            canvas.AddComponent<Canvas>();
            canvas.AddComponent<RectTransform>().Stretch();
            auto& list = GameObject::Create("List", canvas);
            list.AddComponent<RectTransform>().sizeDelta = {400, 200};
            view = &list.AddComponent<ScrollView>();
            view->horizontal = true;
            view->vertical = false;
            auto& items = GameObject::Create("Content", list);
            content = &items.AddComponent<RectTransform>();
            content->sizeDelta = {1000, 200};
            view->content = content;
            bar = &GameObject::Create("Scrollbar", canvas).AddComponent<Scrollbar>();
            view->scrollbar = bar;
        });
        Frames(1);
    }
    void Drag(float fromX, float toX) {
        PointerEvent e;
        e.screenPosition = {fromX, 960};
        view->OnUIPointerDown(e);
        e.screenPosition = {toX, 960};
        view->OnUIDrag(e);
    }
};

TEST_F(ScrollViewTest, AFingerMovesTheListWithinItsContentAndTheBarFollows) {
    Drag(700, 500);  // 200 to the left: the list shows what lies further right
    EXPECT_FLOAT_EQ(content->anchoredPosition.x, -200);
    EXPECT_NEAR(view->NormalizedPosition(), 200.0f / 600, 1e-5f);
    Frames(1);
    EXPECT_NEAR(bar->value, 200.0f / 600, 1e-5f) << "the bar shows where the list is";

    Drag(900, 0);  // far past the end: held at the last item
    EXPECT_FLOAT_EQ(content->anchoredPosition.x, -600);
    Drag(0, 1000);  // far back past the start
    EXPECT_FLOAT_EQ(content->anchoredPosition.x, 0);

    view->SetNormalizedPosition(0.5f);
    EXPECT_FLOAT_EQ(content->anchoredPosition.x, -300);
}

TEST_F(ScrollViewTest, AContentAndScrollbarDestroyedFirstAreNoLongerTouched) {
    Destroy(content->gameObject());
    Destroy(bar->gameObject());
    Frames(1);  // gone at the end of the frame
    EXPECT_FALSE(view->content) << "the view's hold on its content reads empty";
    EXPECT_FALSE(view->scrollbar);
    // Nothing to scroll and nothing to move: no touch of what is gone.
    Drag(700, 500);
    view->SetNormalizedPosition(1);
    EXPECT_EQ(view->NormalizedPosition(), 0);
    Frames(1);  // its LateUpdate has no scrollbar to set
}

}  // namespace
