// Checks how bodies move: falling, landing, being carried in a basket, frozen axes, MovePosition,
// and bad handles.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/physics/PhysicsWorld.h"
#include "engine/core/Log.h"
#include "tests/engine/physics/PhysicsTestPrinters.h"

namespace engine {
namespace {

// Drives PhysicsWorld directly, with no game objects or frames: a test creates bodies, gives them
// boxes, advances the world in fixed steps of this length and reads back positions, velocities,
// angles or events. Bodies and colliders are known only by handles, which go stale when their body
// is destroyed. Expected values come from the set-up by hand: free fall under gravity, or a
// resting height from the sizes of the boxes. Cases that differ only in data run as parameterised
// suites.
constexpr float kStep = 0.02f;
// Must match the default gravity of PhysicsWorld, since most worlds here are built without an
// argument and still checked against this value.
constexpr float kG = 9.81f;

void StepFor(PhysicsWorld& world, float seconds) {
    // Rounded, not cut off: 0.02 has no exact float form, so a quotient that came out just under
    // 25 would otherwise lose a step.
    const int steps = static_cast<int>(std::lround(seconds / kStep));
    for (int i = 0; i < steps; ++i) world.Step(kStep);
}

TEST(PhysicsWorldBodies, DynamicBoxFallsFreelyThenRestsOnAStaticBox) {
    PhysicsWorld world;
    // Centre at -0.5 and height 1 put the floor's top at y = 0, so a resting unit box has its
    // centre at 0.5.
    const BodyId floor = world.CreateBody({.type = BodyType::Static, .position = {0, -0.5f}});
    world.AddBox(floor, {.size = {10, 1}});
    // No type is given: the default body is dynamic, and the default box is 1 x 1.
    const BodyId box = world.CreateBody({.position = {0, 5}});
    world.AddBox(box);

    StepFor(world, 0.5f);  // falls 1.25 of the 4.5 units to the floor: still in the air
    EXPECT_NEAR(world.Velocity(box).y, -kG * 0.5f, 1e-3f);
    EXPECT_LT(world.Position(box).y, 5 - 1.2f);

    StepFor(world, 3);
    EXPECT_NEAR(world.Position(box).y, 0.5f, 0.02f);
    EXPECT_NEAR(world.Position(box).x, 0, 1e-3f);
    EXPECT_NEAR(world.Velocity(box).y, 0, 0.01f);
    EXPECT_NEAR(world.Angle(box), 0, 0.1f);
}

// One combination of trigger sides. The name becomes part of the test's name, so it has to be
// unique and made of letters and digits.
struct PushCase {
    std::string name;
    bool fallerIsTrigger;
    bool slabIsTrigger;
};
// GoogleTest finds this by argument-dependent lookup and prints the case's name in messages
// instead of its raw bytes.
void PrintTo(const PushCase& c, std::ostream* os) {
    *os << c.name;
}

class PhysicsWorldTriggerPush : public ::testing::TestWithParam<PushCase> {};

// Whichever side is the trigger, a box dropped onto a slab falls straight through it as
// if nothing were there.
TEST_P(PhysicsWorldTriggerPush, ATriggerNeverPushes) {
    PhysicsWorld world;
    const BodyId slab = world.CreateBody({.type = BodyType::Static, .position = {0, 0}});
    world.AddBox(slab, {.size = {10, 1}, .isTrigger = GetParam().slabIsTrigger});
    const BodyId box = world.CreateBody({.position = {0, 2}});
    world.AddBox(box, {.isTrigger = GetParam().fallerIsTrigger});

    StepFor(world, 1);
    // After one second of free fall the speed equals g; even a short contact with the slab would
    // have taken some of it away.
    EXPECT_NEAR(world.Velocity(box).y, -kG, 1e-3f);
    EXPECT_NEAR(world.Position(box).x, 0, 1e-5f);
    EXPECT_LT(world.Position(box).y, -2.5f);  // fell 4.9 units: through the slab
}

// The combination with neither side a trigger is left out, because two solids do push each other.
INSTANTIATE_TEST_SUITE_P(Sides, PhysicsWorldTriggerPush,
                         ::testing::Values(PushCase{"SolidThroughTriggerSlab", false, true},
                                           PushCase{"TriggerThroughSolidSlab", true, false},
                                           PushCase{"TriggerThroughTriggerSlab", true, true}),
                         [](const auto& info) { return info.param.name; });

TEST(PhysicsWorldBodies, AMovingTriggerLeavesRestingBoxesAlone) {
    PhysicsWorld world;
    const BodyId floor = world.CreateBody({.type = BodyType::Static, .position = {0, -0.5f}});
    world.AddBox(floor, {.size = {20, 1}});
    const BodyId box = world.CreateBody({.position = {0, 0.5f}});
    world.AddBox(box);
    // Lets the box settle before its position is noted, so that settling isn't mistaken for a
    // push.
    StepFor(world, 0.5f);
    const Vec2 rest = world.Position(box);
    const BodyId sweeper =
        world.CreateBody({.type = BodyType::Kinematic, .position = {-4, 0.5f}, .velocity = {8, 0}});
    world.AddBox(sweeper, {.size = {1, 2}, .isTrigger = true});
    StepFor(world, 1);  // sweeps right across the box
    // Starting at -4 with speed 8, the sweeper should end near 4; this confirms that it really
    // crossed the box, without which the checks below would prove nothing.
    EXPECT_GT(world.Position(sweeper).x, 3);
    EXPECT_NEAR(world.Position(box).x, rest.x, 1e-4f);
    EXPECT_NEAR(world.Position(box).y, rest.y, 1e-4f);
}

// The vegetable catch: a vegetable drops into the basket (floor, two walls and a catch
// zone on one kinematic body), lands inside, and rides along when the basket slides.
TEST(PhysicsWorldBodies, VegetableLandsInTheBasketAndRidesAlong) {
    PhysicsWorld world;
    // Kinematic, so neither gravity nor the carrot's weight moves the basket; only its velocity
    // and MovePosition do.
    const BodyId basket = world.CreateBody({.type = BodyType::Kinematic, .position = {0, -4}});
    world.AddBox(basket, {.size = {2.4f, 0.2f}, .offset = {0, -0.9f}});
    world.AddBox(basket, {.size = {0.2f, 2}, .offset = {-1.1f, 0}});
    world.AddBox(basket, {.size = {0.2f, 2}, .offset = {1.1f, 0}});
    // Fills exactly the space inside: the walls' inner faces are at -1.1 + 0.1 = -1 and 1.1 - 0.1
    // = 1, and the floor's top is at -0.9 + 0.1 = -0.8 from the basket's centre.
    const ColliderId zone =
        world.AddBox(basket, {.size = {2, 1.6f}, .isTrigger = true, .userData = 1});
    const BodyId carrot = world.CreateBody({.position = {0.3f, 3}, .velocity = {0, -3}});
    const ColliderId carrotBox = world.AddBox(carrot, {.size = {0.6f, 0.6f}, .userData = 2});

    bool caught = false;
    // Looks at the events after each single step, so the Enter is seen in the step that reports
    // it, and gives up after 150 steps, or 3 s.
    for (int i = 0; i < 150 && !caught; ++i) {
        world.Step(kStep);
        for (const ContactEvent& e : world.Events()) {
            caught = caught || (e.kind == ContactKind::Enter && e.self == zone &&
                                e.other == carrotBox && e.trigger);
        }
    }
    ASSERT_TRUE(caught);
    StepFor(world, 1.5f);
    // In world terms the basket floor's top is at -4.8, so a carrot 0.6 high rests with its centre
    // at -4.5.
    const float floorTop = -4 - 0.8f;
    EXPECT_NEAR(world.Position(carrot).y, floorTop + 0.3f, 0.03f);

    // The basket follows the finger to x = 3 the way the basket mover does it: a tenth of
    // the remaining way every step.
    for (int i = 0; i < 100; ++i) {
        const Vec2 p = world.Position(basket);
        // The way left shrinks to nine tenths in each step: 0.3 units go in the first, and after
        // 100 steps 3 × 0.9^100, less than 0.0001, remains. The fast start is the hard part, as
        // the wall has to push the carrot along without letting it through.
        world.MovePosition(basket, p + (Vec2{3, -4} - p) * 0.1f);
        world.Step(kStep);
        const float x = world.Position(carrot).x - world.Position(basket).x;
        // The inner wall is at -1 and the carrot's half width is 0.3, so its centre can't pass
        // -0.7; 0.03 is allowed for contact softness. ASSERT ends the test at the first step that
        // breaks this.
        ASSERT_GT(x, -1.0f + 0.3f - 0.03f) << "step " << i;
        ASSERT_LT(x, 1.0f - 0.3f + 0.03f) << "step " << i;
    }
    EXPECT_NEAR(world.Position(basket).x, 3, 1e-3f);
    EXPECT_GT(world.Position(carrot).x, 2);
    EXPECT_NEAR(world.Position(carrot).y, floorTop + 0.3f, 0.05f);
}

TEST(PhysicsWorldFreeze, RotationFreezeKeepsATiltedBoxTilted) {
    // The unfrozen run is the control: it shows that this drop does turn a box that is free to
    // turn.
    for (bool freeze : {false, true}) {
        PhysicsWorld world;
        const BodyId floor = world.CreateBody({.type = BodyType::Static, .position = {0, -0.5f}});
        world.AddBox(floor, {.size = {10, 1}});
        const BodyId box =
            world.CreateBody({.position = {0, 2}, .angleDeg = 30, .freezeRotation = freeze});
        world.AddBox(box);
        StepFor(world, 3);
        SCOPED_TRACE(freeze ? "frozen" : "free");
        // Resting on a corner at 30 degrees, the centre is 0.5 × (cos 30 + sin 30) = 0.68 above
        // the floor, so the limit of 1 holds for the tilted box as well as the flat one.
        EXPECT_LT(world.Position(box).y, 1);  // it did land
        if (freeze) {
            EXPECT_FLOAT_EQ(world.Angle(box), 30);
        } else {
            // The nearest flat position is 30 degrees away, so a box that tipped over clears the
            // 10 degrees with room to spare.
            EXPECT_GT(std::fabs(world.Angle(box) - 30), 10);  // tipped onto a face
        }
    }
}

// One choice of frozen axes, together with the way the freeze is applied.
struct AxisCase {
    std::string name;
    bool freezeX;
    bool freezeY;
    bool setLater;  ///< frozen with SetFreeze after creation instead of in the definition
};
void PrintTo(const AxisCase& c, std::ostream* os) {
    *os << c.name;
}

class PhysicsWorldAxisFreeze : public ::testing::TestWithParam<AxisCase> {};

// A box thrown sideways under gravity: a frozen axis stays exactly where it was, the other
// moves as usual.
TEST_P(PhysicsWorldAxisFreeze, FrozenAxisHoldsTheOtherMoves) {
    const AxisCase& c = GetParam();
    PhysicsWorld world;
    // With setLater the definition leaves both axes free, so a freeze seen below can only come
    // from the SetFreeze call.
    const BodyId box = world.CreateBody({.position = {1, 2},
                                         .velocity = {5, 0},
                                         .freezeX = c.freezeX && !c.setLater,
                                         .freezeY = c.freezeY && !c.setLater});
    world.AddBox(box);
    // Called before the first step, so both ways of freezing have to give the same result.
    if (c.setLater) world.SetFreeze(box, false, c.freezeX, c.freezeY);
    StepFor(world, 1);
    const Vec2 p = world.Position(box);
    if (c.freezeX) {
        EXPECT_EQ(p.x, 1);
        // The body was created with a sideways speed of 5; a frozen axis has to lose that speed,
        // not just ignore it when moving.
        EXPECT_EQ(world.Velocity(box).x, 0);
    } else {
        EXPECT_NEAR(p.x, 6, 1e-3f);
    }
    if (c.freezeY) {
        EXPECT_EQ(p.y, 2);
        EXPECT_EQ(world.Velocity(box).y, 0);
    } else {
        // Free fall covers about 4.9 units in one second; 4.5 leaves room for the error of
        // stepping.
        EXPECT_LT(p.y, 2 - 4.5f);
    }
    world.SetTransform(box, {-3, -3}, 0);  // a teleport still moves a frozen axis
    EXPECT_EQ(world.Position(box), (Vec2{-3, -3}));
}

// "None" is the control that shows both axes moving under the same throw.
INSTANTIATE_TEST_SUITE_P(Axes, PhysicsWorldAxisFreeze,
                         ::testing::Values(AxisCase{"X", true, false, false},
                                           AxisCase{"Y", false, true, false},
                                           AxisCase{"YSetLater", false, true, true},
                                           AxisCase{"Both", true, true, false},
                                           AxisCase{"None", false, false, false}),
                         [](const auto& info) { return info.param.name; });

TEST(PhysicsWorldFreeze, FrozenYBoxIsNotPushedDownByABoxLandingOnIt) {
    PhysicsWorld world;
    // Still a dynamic body, only with all its freedoms taken away, so it is the freeze that has to
    // withstand the impact and not a static type.
    const BodyId shelf = world.CreateBody(
        {.position = {0, 0}, .freezeRotation = true, .freezeX = true, .freezeY = true});
    world.AddBox(shelf, {.size = {4, 0.5f}});
    const BodyId box = world.CreateBody({.position = {0, 2}});
    world.AddBox(box);
    StepFor(world, 2);
    EXPECT_EQ(world.Position(shelf), (Vec2{0, 0}));
    EXPECT_NEAR(world.Position(box).y, 0.25f + 0.5f, 0.05f);  // resting on the shelf
}

// One body type and motion for MovePosition. A tolerance of 0 asks for the exact target, used for
// kinematic and static bodies; dynamic ones pass through the solver and get 1e-4.
struct MoveCase {
    std::string name;
    BodyType type;
    Vec2 gravity;
    Vec2 velocity;
    Vec2 target;
    float tolerance;
};
void PrintTo(const MoveCase& c, std::ostream* os) {
    *os << c.name;
}

class PhysicsWorldMovePosition : public ::testing::TestWithParam<MoveCase> {};

TEST_P(PhysicsWorldMovePosition, ReachesTheTargetInOneStepAndKeepsItsVelocity) {
    const MoveCase& c = GetParam();
    PhysicsWorld world(c.gravity);
    const BodyId body =
        world.CreateBody({.type = c.type, .position = {1, 1}, .velocity = c.velocity});
    world.AddBox(body);
    world.MovePosition(body, c.target);
    world.Step(kStep);
    EXPECT_NEAR(world.Position(body).x, c.target.x, c.tolerance);
    EXPECT_NEAR(world.Position(body).y, c.target.y, c.tolerance);
    // The move must not leave its own speed behind: going from 1 to 1.3 in one step amounts to 15
    // units per second, yet the body still reports 1. For dynamic bodies the step's gravity must
    // not show either.
    EXPECT_EQ(world.Velocity(body), c.velocity);
    // Only that one step was moved: the next one goes on with the body's own velocity.
    world.Step(kStep);
    // Checked for kinematic bodies only, whose next step is simply velocity times time: the short
    // move goes from x = 1.3 to 1.32. Gravity would enter the sum for a dynamic body.
    if (c.type == BodyType::Kinematic) {
        EXPECT_NEAR(world.Position(body).x, c.target.x + c.velocity.x * kStep, 1e-4f);
        EXPECT_NEAR(world.Position(body).y, c.target.y + c.velocity.y * kStep, 1e-4f);
    }
}

// Moves start at {1, 1}, so the long one covers 5 units across and 3 down, about 5.8 in a single
// step.
INSTANTIATE_TEST_SUITE_P(
    Bodies, PhysicsWorldMovePosition,
    ::testing::Values(
        MoveCase{"KinematicShortMove", BodyType::Kinematic, {0, 0}, {1, 0}, {1.3f, 1.2f}, 0},
        // Box2D lets nothing travel more than 2 units in one step; a kinematic move lands anyway.
        MoveCase{"KinematicLongMove", BodyType::Kinematic, {0, 0}, {0, 0}, {6, -2}, 0},
        MoveCase{"DynamicUnderGravity", BodyType::Dynamic, {0, -kG}, {0, 0}, {1.5f, 1.5f}, 1e-4f},
        MoveCase{"DynamicWhileFlying", BodyType::Dynamic, {0, -kG}, {3, 4}, {0.5f, 1.2f}, 1e-4f},
        MoveCase{"StaticIsTeleported", BodyType::Static, {0, -kG}, {0, 0}, {-2, 3}, 0}),
    [](const auto& info) { return info.param.name; });

TEST(PhysicsWorldHandles, DestroyedHandlesAreRejectedWithDefaultsAndALogLine) {
    PhysicsWorld world;
    const BodyId body = world.CreateBody({.position = {2, 3}, .velocity = {1, 1}, .userData = 5});
    const ColliderId box = world.AddBox(body, {.userData = 6});
    world.DestroyBody(body);

    EXPECT_FALSE(world.IsValid(body));
    EXPECT_FALSE(world.IsValid(box));  // the body took its colliders along
    engine::LogCapture log;
    // Reads through a dead handle give the zero value of their type, so callers get a defined
    // result instead of a crash.
    EXPECT_EQ(world.Position(body), Vec2{});
    EXPECT_EQ(world.Velocity(body), Vec2{});
    EXPECT_EQ(world.Angle(body), 0);
    EXPECT_EQ(world.UserData(body), 0u);
    EXPECT_EQ(world.UserData(box), 0u);
    EXPECT_FALSE(world.BodyOf(box));
    EXPECT_FALSE(world.AddBox(body));
    // Writes through dead handles have to return without touching anything; destroying the same
    // body twice counts as one of these.
    world.SetVelocity(body, {1, 0});
    world.MovePosition(body, {1, 0});
    world.SetTransform(body, {1, 0}, 0);
    world.SetBoxSize(box, {2, 2});
    world.RemoveCollider(box);
    world.DestroyBody(body);
    // A default-made handle has the value 0 and is turned away like a destroyed one, with its own
    // log line.
    world.DestroyBody(BodyId{});
    EXPECT_TRUE(log.Contains("unknown body handle " + std::to_string(body.value)));
    EXPECT_TRUE(log.Contains("unknown collider handle " + std::to_string(box.value)));
    EXPECT_TRUE(log.Contains("unknown body handle 0"));

    // The freed slot is reused, but never under the old handle.
    const BodyId next = world.CreateBody();
    const ColliderId nextBox = world.AddBox(next);
    EXPECT_NE(next, body);
    EXPECT_NE(nextBox, box);
    EXPECT_FALSE(world.IsValid(body));
    EXPECT_FALSE(world.IsValid(box));
    world.Step(kStep);  // the world still works
    // The new body has fallen, so the rejected calls before it did no harm to the world.
    EXPECT_LT(world.Position(next).y, 0);
}

TEST(PhysicsWorldHandles, BadValuesAreLoggedAndReplacedBySafeOnes) {
    PhysicsWorld world({0, 0});
    const BodyId body = world.CreateBody({.type = BodyType::Static});
    engine::LogCapture log;

    const ColliderId flat = world.AddBox(body, {.size = {0, 2}});
    // Only the bad side is replaced, by 0.01; the height of 2 is kept. The NAN width below is
    // treated the same way.
    EXPECT_EQ(world.Box(flat).size, (Vec2{0.01f, 2}));
    world.SetBoxSize(flat, {NAN, 1});
    EXPECT_EQ(world.Box(flat).size, (Vec2{0.01f, 1}));
    EXPECT_TRUE(log.Contains("box size"));

    // The number of lines is compared before and after, because a negative size is quietly made
    // positive and must not be logged as an error.
    const size_t before = log.Lines().size();
    const ColliderId mirrored = world.AddBox(body, {.size = {-2, 1}});  // a flipped object
    EXPECT_EQ(world.Box(mirrored).size, (Vec2{2, 1}));
    EXPECT_EQ(log.Lines().size(), before);

    world.SetVelocity(body, {1, 0});
    EXPECT_TRUE(log.Contains("static"));
    world.SetTransform(body, {NAN, 0}, 0);
    // The bad teleport is dropped as a whole and the body stays where it was.
    EXPECT_EQ(world.Position(body), Vec2{});

    const BodyId mover = world.CreateBody({.type = BodyType::Kinematic, .velocity = {1, 0}});
    world.AddBox(mover, {.isTrigger = true});
    world.Step(kStep);
    // A copy, not a reference, so the comparison after the bad steps is against the events as they
    // were and not against themselves.
    const auto events = world.Events();
    EXPECT_FALSE(events.empty());
    // Zero, negative, not a number and infinite: each must be refused before time or events
    // change.
    for (float bad : {0.0f, -0.02f, NAN, INFINITY}) world.Step(bad);
    EXPECT_TRUE(log.Contains("PhysicsWorld::Step"));
    EXPECT_EQ(world.Events(), events);  // nothing was stepped
    // Speed 1 for the one good step of 0.02 s; had a bad step counted, the mover would be
    // somewhere else.
    EXPECT_NEAR(world.Position(mover).x, kStep, 1e-6f);
}

TEST(PhysicsWorldQueries, OverlapPointAndBoxFindEnabledCollidersInHandleOrder) {
    PhysicsWorld world({0, 0});
    // A 2 x 2 square turned 45 degrees: a diamond reaching 1.41 along the axes.
    const BodyId diamond = world.CreateBody({.type = BodyType::Static, .angleDeg = 45});
    const ColliderId d = world.AddBox(diamond, {.size = {2, 2}});
    const BodyId zoneBody = world.CreateBody({.type = BodyType::Kinematic, .position = {1, 0}});
    const ColliderId zone = world.AddBox(zoneBody, {.isTrigger = true});
    const BodyId hidden = world.CreateBody({.type = BodyType::Static});
    // Covers everything within 2.5 units of the origin, so if disabling failed it would turn up in
    // nearly all the queries below.
    const ColliderId off = world.AddBox(hidden, {.size = {5, 5}});
    world.SetEnabled(off, false);

    // The diamond's tip reaches 1.41 and the zone spans 0.5 to 1.5, so x = 1.3 lies in both.
    // Triggers are found too, and the result follows the order in which the colliders were
    // created.
    EXPECT_EQ(world.OverlapPoint({1.3f, 0}), (std::vector<ColliderId>{d, zone}));
    // A point is inside the diamond while |x| + |y| is at most 1.41; here the sum is 1.8, although
    // the point would lie inside the unturned square.
    EXPECT_EQ(world.OverlapPoint({0.9f, 0.9f}), std::vector<ColliderId>{});  // the cut corner
    EXPECT_EQ(world.OverlapPoint({0, 1.3f}), std::vector<ColliderId>{d});
    EXPECT_EQ(world.OverlapBox({3, 3}, {0.5f, 0.5f}), std::vector<ColliderId>{});
    // The second argument is the full size: the query spans x from 1.35 to 1.55 and y from 0.2 to
    // 0.4. Its corner nearest the diamond has the sum 1.55, just outside, so a test against the
    // diamond's bounding box would wrongly report it.
    EXPECT_EQ(world.OverlapBox({1.45f, 0.3f}, {0.2f, 0.2f}), std::vector<ColliderId>{zone});
    EXPECT_EQ(world.OverlapBox({0, 0}, {4, 4}), (std::vector<ColliderId>{d, zone}));

    world.SetEnabled(off, true);
    EXPECT_EQ(world.OverlapPoint({2.4f, 2.4f}), std::vector<ColliderId>{off});
    // Switching off the body hides its collider as well, though the collider itself was enabled
    // again just before.
    world.SetEnabled(hidden, false);
    EXPECT_EQ(world.OverlapPoint({2.4f, 2.4f}), std::vector<ColliderId>{});
}

}  // namespace
}  // namespace engine
