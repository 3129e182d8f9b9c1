// Colliders and bodies on objects: triggers for dragged objects, falling bodies, removal mid-contact.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/Physics.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// Drives colliders and bodies through whole engine frames and checks what game objects get to see
// of them. SetUp builds a trigger at the origin, whose listener turns trigger callbacks into
// strings, and a smaller solid collider five units to the right. The tests then move, drop or
// destroy objects, let frames pass, and count those strings or read transforms. Strings are kept
// in arrival order, so both the number of callbacks and their sequence can be checked.
struct Zone : Behaviour {
    std::vector<std::string> events;
    void OnTriggerEnter(Collider& o) override { events.push_back("enter " + o.gameObject().name); }
    void OnTriggerStay(Collider& o) override { events.push_back("stay " + o.gameObject().name); }
    void OnTriggerExit(Collider& o) override { events.push_back("exit " + o.gameObject().name); }
};

class PhysicsComponentsTest : public testing_support::EngineFixture {
protected:
    // Neither pointer owns its object; SetUp fills both for each test, and dish must not be used
    // once it has been destroyed.
    Zone* mouth = nullptr;
    GameObject* dish = nullptr;
    void SetUp() override {
        LoadScene([this](Scene&) {
            auto& m = GameObject::Create("Mouth");
            m.AddComponent<Collider>().isTrigger = true;
            mouth = &m.AddComponent<Zone>();
            dish = &GameObject::Create("Dish");
            dish->AddComponent<Collider>().size = {0.5f, 0.5f};
            dish->transform().localPosition = {5, 0, 0};
        });
    }
    int Count(const std::string& e) { return static_cast<int>(std::count(mouth->events.begin(), mouth->events.end(), e)); }
};

}  // namespace

TEST_F(PhysicsComponentsTest, ObjectMovedByCodeReachesAStaticTriggerAndLeavesIt) {
    Frames(3);
    EXPECT_TRUE(mouth->events.empty());
    // Neither object has a Rigidbody, so the overlap has to be noticed from the changed transform
    // alone.
    dish->transform().localPosition = {0.2f, 0, 0};  // the finger drags the dish to the mouth
    Run(0.5f);
    EXPECT_EQ(Count("enter Dish"), 1);
    EXPECT_GE(Count("stay Dish"), 20);
    EXPECT_EQ(mouth->events.front(), "enter Dish") << "no stay before enter";
    dish->transform().localPosition = {5, 0, 0};
    Frames(3);
    EXPECT_EQ(Count("exit Dish"), 1);
    // Taken after the exit has arrived; the same total 0.3 s later shows that the pair is really
    // gone and no longer reports stays.
    int stays = Count("stay Dish");
    Run(0.3f);
    EXPECT_EQ(Count("stay Dish"), stays);
}

TEST_F(PhysicsComponentsTest, DynamicBodyFallsAndRestsOnSolidGround) {
    auto& ground = GameObject::Create("Ground");
    ground.transform().localPosition = {0, -3, 0};
    ground.AddComponent<Collider>().size = {10, 1};
    auto& box = GameObject::Create("Box");
    box.transform().localPosition = {0, 2, 0};
    box.AddComponent<Collider>();
    box.AddComponent<Rigidbody>();
    Run(3);
    // The ground's top is at -3 + 0.5 = -2.5 and the box's centre rests half a unit above it, at
    // -2. On its way from y = 2 it also falls through the trigger at the origin, which must not
    // hold it up.
    EXPECT_NEAR(box.transform().position().y, -2.0f, 0.05f);
    EXPECT_NEAR(box.GetComponent<Rigidbody>()->velocity.y, 0, 0.1f);
}

TEST_F(PhysicsComponentsTest, DestroyingAnObjectInsideATriggerIsSafe) {
    dish->transform().localPosition = {0, 0, 0};
    Frames(3);
    ASSERT_EQ(Count("enter Dish"), 1);
    Destroy(*dish);
    Frames(5);
    // The one body left is the trigger's own; a higher count would mean the destroyed object left
    // its body in the world.
    EXPECT_EQ(engine->physics().BodyCount(), 1u);
    EXPECT_EQ(Count("enter Dish"), 1);
}
