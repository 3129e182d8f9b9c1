// The drag tool skeleton the station tools share: pick up on top, follow the finger, put back, ignore touches under a popup.
#include "engine/anim/Animation.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/SpriteRenderer.h"
#include "game/SceneData/SceneKit.h"
#include "game/Scripts/StationFrame/DragToolSkeleton.h"
#include "game/Scripts/Utils/GameManager.h"
#include "support/EngineFixture.h"

using namespace engine;
using namespace sizzle;

namespace {

/// A station tool as the pizza, tanghulu and malatang tools are made: it forwards its
/// touches to the skeleton and keeps its object on a rail at y 0 as its constraint.
class RailTool : public Behaviour {
public:
    DragToolSkeleton drag;
    // Count the skeleton's callbacks, so a test can tell a dropped touch from one that arrived and
    // changed nothing.
    int goals = 0, downs = 0, moves = 0, ups = 0;
    void Awake() override {
        drag.Attach(gameObject());
        drag.ActionDownEvent = [this] { ++downs; };
        drag.ActionMoveEvent = [this] { ++moves; };
        drag.ActionUpEvent = [this] { ++ups; };
    }
    bool HandlesPointer() const override { return true; }
    void OnPointerDown(const PointerEvent& e) override { drag.Down(e); }
    void OnPointerDrag(const PointerEvent& e) override {
        // The first function corrects each wanted position before it's used, here by setting y to
        // 0; the second is the goal test, which only counts its calls.
        drag.Drag(e, [](Vec3 p) { return Vec3{p.x, 0, p.z}; }, [this] { ++goals; });
    }
    void OnPointerUp(const PointerEvent&) override { drag.Up(); }
};

class DragToolSkeletonTest : public testing_support::EngineFixture {
protected:
    RailTool* tool = nullptr;
    SpriteRenderer *body = nullptr, *first = nullptr, *second = nullptr;
    GameObject* hint = nullptr;

    void SetUp() override {
        GameManager::Reset();
        LoadScene([this](Scene&) {
            kit::MakeCamera(5);
            auto& bowl = GameObject::Create("Bowl");
            bowl.transform().localPosition = {1, 0, 0};
            body = &bowl.AddComponent<SpriteRenderer>();
            // The orders 7, 8 and 9 differ from each other and from the raised ones, so a layer
            // that wasn't raised, or was put back to a neighbour's order, shows up.
            body->sortingOrder = 7;
            first = &kit::MakeSprite("Inside", nullptr, {}, 8, &bowl.transform());
            second = &kit::MakeSprite("Front", nullptr, {}, 9, &bowl.transform());
            bowl.AddComponent<Collider>().size = {2, 2};
            hint = &GameObject::Create("Indication");
            auto& anim = hint->AddComponent<Animation>();
            anim.AddClip(kit::Clip("IndicationIdel", 0.1f));
            anim.AddClip(kit::Clip("CheeseAnim", 1, true));
            tool = &bowl.AddComponent<RailTool>();
        });
        Frames(1);
        tool->drag.raiseOrder = true;
        tool->drag.raiseSecondChild = true;
        tool->drag.worldHint = hint;
        tool->drag.dragHintClip = "CheeseAnim";
    }
    Vec2 Screen(Vec3 world) { return Camera::main()->WorldToScreenPoint(world).xy(); }
    // Turns a world position into a screen touch and runs one frame, in which the injected event
    // reaches the tool.
    void Pointer(InputEvent::Kind kind, Vec3 world) {
        engine->input().Inject({kind, 0, Screen(world)});
        Frames(1);
    }
    std::string HintClip() { return hint->GetComponent<Animation>()->CurrentClip(); }
};

}  // namespace

TEST_F(DragToolSkeletonTest, HeldToolsDrawOnTopFollowTheFingerAndGoBackOnRelease) {
    // The bowl stands at x 1 with a collider 2 wide, covering x from 0 to 2 and y from -1 to 1, so
    // this touch lands on it away from its centre.
    Pointer(InputEvent::Kind::PointerDown, {1.5f, 0.5f, 0});
    EXPECT_EQ(tool->downs, 1);
    EXPECT_EQ((std::vector<int>{body->sortingOrder, first->sortingOrder, second->sortingOrder}),
              (std::vector<int>{50, 51, 52}));
    EXPECT_EQ(HintClip(), "IndicationIdel");
    // The offset is the tool's position less the touch: 1 - 1.5 = -0.5.
    EXPECT_FLOAT_EQ(tool->drag.offset.x, -0.5f);

    Pointer(InputEvent::Kind::PointerMove, {3.5f, 2.5f, 0});
    Vec3 p = tool->transform().position();
    // The finger at 3.5 plus the offset of -0.5 gives 3.0. A tool that snapped its centre to the
    // finger would stand at 3.5.
    EXPECT_NEAR(p.x, 3.0f, 1e-3f) << "the grip point stays under the finger";
    EXPECT_FLOAT_EQ(p.y, 0) << "the tool's constraint holds it on its rail";
    // The rail leaves z alone, so the -1 comes from the skeleton's own drag position.
    EXPECT_FLOAT_EQ(p.z, -1);
    EXPECT_GE(tool->goals, 1);
    EXPECT_EQ(tool->goals, tool->moves) << "the goal test runs on every drag step";

    Pointer(InputEvent::Kind::PointerUp, {3.5f, 2.5f, 0});
    // Release undoes the whole pick-up: the place, all three drawing orders and the hint, which
    // plays its drag clip again.
    EXPECT_EQ(tool->transform().localPosition, Vec3(1, 0, 0));
    EXPECT_EQ((std::vector<int>{body->sortingOrder, first->sortingOrder, second->sortingOrder}),
              (std::vector<int>{7, 8, 9}));
    EXPECT_EQ(HintClip(), "CheeseAnim");
    EXPECT_EQ(tool->ups, 1);
}

TEST_F(DragToolSkeletonTest, TouchesUnderAPopupAreDropped) {
    // The flag lives in the shared GameManager, not in the scene, so it's cleared at the end here
    // as well as in SetUp.
    GameManager::Instance().ForUI = true;
    Pointer(InputEvent::Kind::PointerDown, {1.5f, 0.5f, 0});
    Pointer(InputEvent::Kind::PointerMove, {3.5f, 2.5f, 0});
    EXPECT_EQ(tool->downs, 0);
    // The move is dropped too: a drag whose press was ignored must neither run the goal test nor
    // shift the tool.
    EXPECT_EQ(tool->goals, 0);
    EXPECT_EQ(tool->transform().position(), Vec3(1, 0, 0));
    EXPECT_EQ(body->sortingOrder, 7);
    Pointer(InputEvent::Kind::PointerUp, {3.5f, 2.5f, 0});
    GameManager::Reset();
}
