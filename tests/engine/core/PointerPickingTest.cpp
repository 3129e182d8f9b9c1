// Which object a touch on a collider reaches: dishes made of parts, and trigger areas lying over them.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/SpriteRenderer.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

/// Writes down every pointer event its object hears, as a dish's drag tool would.
struct Hand : Behaviour {
    std::vector<std::string> heard;
    bool HandlesPointer() const override { return true; }
    void OnPointerDown(const PointerEvent&) override { heard.push_back("down"); }
    void OnPointerDrag(const PointerEvent&) override {
        if (heard.empty() || heard.back() != "drag") heard.push_back("drag");
    }
    void OnPointerUp(const PointerEvent&) override { heard.push_back("up"); }
    void OnPointerTap(const PointerEvent&) override { heard.push_back("tap"); }
};

/// A behaviour that listens to nothing of the pointer (a trigger zone's counter).
struct Zone : Behaviour {
    int entered = 0;
    void OnTriggerEnter(Collider&) override { ++entered; }
};

GameObject& Box(const std::string& name, Vec2 at, Vec2 size, int order, Transform* parent = nullptr) {
    auto& o = GameObject::Create(name, parent);
    o.transform().localPosition = {at.x, at.y, 0};
    o.AddComponent<SpriteRenderer>().sortingOrder = order;
    o.AddComponent<Collider>().size = size;
    return o;
}

// Without a camera a screen point is the world point, so positions below are both.
class PointerPickingTest : public testing_support::EngineFixture {
protected:
    void Touch(Vec2 at) {
        engine->input().Inject({InputEvent::Kind::PointerDown, 0, at});
        Frames(1);
        engine->input().Inject({InputEvent::Kind::PointerMove, 0, at + Vec2{1, 1}});
        Frames(2);
        engine->input().Inject({InputEvent::Kind::PointerUp, 0, at + Vec2{1, 1}});
        Frames(1);
    }
    const std::vector<std::string> whole{"down", "drag", "up", "tap"};
};

}  // namespace

TEST_F(PointerPickingTest, TouchOnAPartOfADishReachesTheDragOnTheDish) {
    // A candy stick: the stick listens, its candies (drawn above it) only have colliders;
    // a bowl whose portion is nested two levels down.
    Hand *stick = nullptr, *bowl = nullptr, *spoon = nullptr;
    LoadScene([&](Scene&) {
        auto& s = Box("Stick", {100, 100}, {20, 200}, 1);
        stick = &s.AddComponent<Hand>();
        Box("Candy1", {0, 50}, {60, 60}, 2, &s.transform());
        auto& b = Box("MalatangBowl", {500, 500}, {300, 200}, 1);
        bowl = &b.AddComponent<Hand>();
        auto& inside = GameObject::Create("Inside", b);
        Box("Portion", {40, 0}, {60, 60}, 3, &inside.transform());
        // A part that listens itself keeps its own touches.
        spoon = &Box("Spoon", {-100, 0}, {40, 40}, 4, &b.transform()).AddComponent<Hand>();
    });
    Frames(1);

    Touch({115, 150});  // on the candy, off the thin stick
    EXPECT_EQ(stick->heard, whole);
    Touch({540, 500});  // on the portion
    EXPECT_EQ(bowl->heard, whole);
    EXPECT_TRUE(spoon->heard.empty());
    Touch({400, 500});  // on the spoon, which lies inside the bowl
    EXPECT_EQ(spoon->heard, whole);
    EXPECT_EQ(bowl->heard, whole) << "the bowl heard its spoon's touch too";
}

TEST_F(PointerPickingTest, TriggerAreasNobodyTouchesDoNotSwallowTouches) {
    Hand* dish = nullptr;
    Zone* mouth = nullptr;
    LoadScene([&](Scene&) {
        dish = &Box("Dish", {300, 300}, {100, 100}, 1).AddComponent<Hand>();
        // The streamer's mouth area, drawn above the dish and as large as the screen part.
        auto& m = Box("Mouth", {300, 300}, {400, 400}, 10);
        m.GetComponent<Collider>()->isTrigger = true;
        mouth = &m.AddComponent<Zone>();
    });
    Frames(1);
    Touch({310, 290});
    EXPECT_EQ(dish->heard, whole);
    EXPECT_EQ(engine->input().PressedObject(), nullptr) << "the touch was let go";
}

TEST_F(PointerPickingTest, ReleaseOverAnotherPartOfTheSameDishIsStillATap) {
    Hand* stick = nullptr;
    LoadScene([&](Scene&) {
        auto& s = Box("Stick", {100, 100}, {20, 400}, 1);
        stick = &s.AddComponent<Hand>();
        Box("Candy1", {0, 50}, {60, 60}, 2, &s.transform());
        Box("Candy2", {0, 150}, {60, 60}, 2, &s.transform());
    });
    Frames(1);
    engine->input().Inject({InputEvent::Kind::PointerDown, 0, {120, 150}});
    Frames(1);
    EXPECT_EQ(engine->input().PressedObject(), &stick->gameObject());
    engine->input().Inject({InputEvent::Kind::PointerUp, 0, {120, 250}});
    Frames(1);
    EXPECT_EQ(stick->heard, (std::vector<std::string>{"down", "up", "tap"}));
}

// The browser test's bot: its touches are handed to a driver that replays them on the real
// touch screen, so the game hears them only once they come back from the device.
TEST_F(PointerPickingTest, ADivertedTouchReachesTheDishOnlyWhenTheDeviceSendsItBack) {
    Hand* dish = nullptr;
    LoadScene([&](Scene&) { dish = &Box("Dish", {100, 100}, {100, 100}, 1).AddComponent<Hand>(); });
    Frames(1);
    std::vector<InputEvent> handedOver;
    engine->input().DivertInjected([&](const InputEvent& e) { handedOver.push_back(e); });

    Touch({110, 110});
    EXPECT_TRUE(dish->heard.empty());
    ASSERT_EQ(handedOver.size(), 3u);
    EXPECT_EQ(handedOver[0].kind, InputEvent::Kind::PointerDown);
    EXPECT_EQ(handedOver[2].kind, InputEvent::Kind::PointerUp);

    for (const InputEvent& e : handedOver) {
        engine->input().Receive(e);
        Frames(2);
    }
    EXPECT_EQ(dish->heard, whole);

    // Without the diversion a stand-in's touch is the game's at once again.
    engine->input().DivertInjected({});
    dish->heard.clear();
    Touch({110, 110});
    EXPECT_EQ(dish->heard, whole);
}
