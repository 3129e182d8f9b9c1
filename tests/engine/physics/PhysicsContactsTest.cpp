// Checks that trigger and collision contacts report enter, stay and exit for every pair of body
// kinds the game moves around.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/physics/PhysicsWorld.h"
#include "tests/engine/physics/PhysicsTestPrinters.h"

namespace engine {
namespace {

// Advances a PhysicsWorld in fixed time steps and checks the contact events it reports. Each test
// creates bodies, attaches colliders to them, calls Step and then reads Events, which covers the
// last step alone, so the events must be read before stepping again. KindsFor cuts that list down
// to one pair seen from one side. The parameterised tests derive the expected kinds from positions
// or from an edit made between two steps. The others cover event order, a solid landing,
// re-enabling, and changing the world while its events are walked.
constexpr float kStep = 0.02f;

/// The events of the last step between two colliders, seen from `self`.
std::vector<ContactKind> KindsFor(const PhysicsWorld& world, ColliderId self, ColliderId other) {
    std::vector<ContactKind> kinds;
    for (const ContactEvent& e : world.Events()) {
        // The match is directional, so callers ask twice with the ids swapped to check both sides.
        // The order of the events is kept, which is why results can be compared with a list such
        // as Enter, Stay.
        if (e.self == self && e.other == other) kinds.push_back(e.kind);
    }
    return kinds;
}

int CountKind(const std::vector<ContactKind>& kinds, ContactKind k) {
    return static_cast<int>(std::count(kinds.begin(), kinds.end(), k));
}

// How the moving object travels: by its own velocity, by MovePosition every step, by a
// teleport every step (the drag tool puts the object under the finger each frame), or by
// falling under gravity (a vegetable).
enum class Drive { Velocity, MovePosition, Teleport, Gravity };

// Every case sets at least one of the two trigger flags, because the test expects each event to be
// marked as a trigger event.
struct PairCase {
    // Becomes part of the googletest name, so it must be unique and hold only letters, digits or
    // underscores.
    std::string name;
    BodyType moverType;
    bool moverTrigger;
    BodyType zoneType;
    bool zoneTrigger;
    Drive drive;
};

// googletest finds this by argument-dependent lookup and prints the case name instead of the raw
// bytes of the struct.
void PrintTo(const PairCase& c, std::ostream* os) {
    *os << c.name;
}

class PhysicsWorldTriggerPairs : public ::testing::TestWithParam<PairCase> {};

// The mover (1 x 1) passes right through the zone (2 x 2 at the origin). After every step
// the events must match what the positions say: Enter on the first overlapping step, Stay
// on every overlapping step, Exit on the first step apart, each from both sides.
TEST_P(PhysicsWorldTriggerPairs, EnterOnceStayWhileOverlappingExitOnce) {
    const PairCase& c = GetParam();
    const bool falls = c.drive == Drive::Gravity;
    // Without gravity the sideways movers keep y at 0, so x alone decides when they overlap the
    // zone.
    PhysicsWorld world(falls ? Vec2{0, -9.81f} : Vec2{0, 0});

    const BodyId zoneBody = world.CreateBody({.type = c.zoneType});
    const ColliderId zone =
        world.AddBox(zoneBody, {.size = {2, 2}, .isTrigger = c.zoneTrigger, .userData = 7});

    // Both starts are clear of the zone, so the first overlap happens during the loop. Sideways, x
    // runs -3.1, -2.85 and so on: the 6th step ends at -1.6 (apart), the 7th at -1.35
    // (overlapping), the 18th at 1.4 and the 19th at 1.65 (apart again). No stop lies within about
    // 0.1 of the 1.5 limit, so float rounding can't change the outcome.
    const Vec2 start = falls ? Vec2{0, 2.5f} : Vec2{-3.1f, 0};
    const Vec2 perStep{0.25f, 0};
    const BodyId moverBody =
        world.CreateBody({.type = c.moverType,
                          .position = start,
                          .velocity = c.drive == Drive::Velocity ? perStep / kStep : Vec2{}});
    const ColliderId mover = world.AddBox(moverBody, {.isTrigger = c.moverTrigger, .userData = 9});

    bool wasOverlapping = false;
    int overlappingSteps = 0;
    int enters = 0;
    int exits = 0;
    // Fifty steps make one second. Free fall covers about 4.9 units in that time, from 2.5 to
    // roughly -2.4, which is just enough to leave the zone below -1.5.
    for (int step = 0; step < 50; ++step) {
        const Vec2 p = world.Position(moverBody);
        // The move is requested before Step, so that the same step carries it out and reports its
        // contacts.
        if (c.drive == Drive::MovePosition) world.MovePosition(moverBody, p + perStep);
        if (c.drive == Drive::Teleport) world.SetTransform(moverBody, p + perStep, 0);
        world.Step(kStep);

        // Read again after the step, so the expectation follows where the mover really ended up,
        // however it was driven.
        const Vec2 now = world.Position(moverBody);
        // The centres are closer than the sum of the half sizes, 0.5 + 1 = 1.5, on both axes.
        const bool overlapping = std::fabs(now.x) < 1.5f && std::fabs(now.y) < 1.5f;
        const auto fromMover = KindsFor(world, mover, zone);
        const auto fromZone = KindsFor(world, zone, mover);
        SCOPED_TRACE("step " + std::to_string(step) + " at x " + std::to_string(now.x) + " y " +
                     std::to_string(now.y));
        EXPECT_EQ(fromMover, fromZone);
        // Stay is also due on the step that enters, so that step carries Enter and Stay together,
        // while the step that leaves carries Exit alone.
        EXPECT_EQ(CountKind(fromMover, ContactKind::Stay), overlapping ? 1 : 0);
        EXPECT_EQ(CountKind(fromMover, ContactKind::Enter), overlapping && !wasOverlapping ? 1 : 0);
        EXPECT_EQ(CountKind(fromMover, ContactKind::Exit), !overlapping && wasOverlapping ? 1 : 0);
        // The world holds just these two colliders, so each event has one of them as self and the
        // other as other.
        for (const ContactEvent& e : world.Events()) {
            EXPECT_TRUE(e.trigger);
            EXPECT_EQ(e.selfUser, e.self == mover ? 9u : 7u);
            EXPECT_EQ(e.otherUser, e.other == mover ? 9u : 7u);
        }
        enters += CountKind(fromMover, ContactKind::Enter);
        exits += CountKind(fromMover, ContactKind::Exit);
        overlappingSteps += overlapping ? 1 : 0;
        // Updated after the checks, because Enter and Exit compare this step with the one before.
        wasOverlapping = overlapping;
    }
    // The mover really went through and out the other side.
    EXPECT_GE(overlappingSteps, 5);
    EXPECT_FALSE(wasOverlapping);
    // The checks in the loop would also pass for a mover that never touched the zone; these totals
    // rule that out.
    EXPECT_EQ(enters, 1);
    EXPECT_EQ(exits, 1);
}

// The drive has to suit the mover: static movers are only teleported, gravity is used only for a
// dynamic one, and MovePosition only for a kinematic one.
INSTANTIATE_TEST_SUITE_P(
    BodyKinds, PhysicsWorldTriggerPairs,
    ::testing::Values(PairCase{"KinematicByVelocityIntoStaticTrigger", BodyType::Kinematic, false,
                               BodyType::Static, true, Drive::Velocity},
                      PairCase{"KinematicByMovePositionIntoStaticTrigger", BodyType::Kinematic,
                               false, BodyType::Static, true, Drive::MovePosition},
                      PairCase{"KinematicIntoKinematicTrigger", BodyType::Kinematic, false,
                               BodyType::Kinematic, true, Drive::Velocity},
                      PairCase{"KinematicTriggerOverStaticSolid", BodyType::Kinematic, true,
                               BodyType::Static, false, Drive::Velocity},
                      PairCase{"DynamicIntoStaticTrigger", BodyType::Dynamic, false,
                               BodyType::Static, true, Drive::Velocity},
                      PairCase{"DynamicFallingIntoKinematicTrigger", BodyType::Dynamic, false,
                               BodyType::Kinematic, true, Drive::Gravity},
                      PairCase{"StaticTeleportedIntoStaticTrigger", BodyType::Static, false,
                               BodyType::Static, true, Drive::Teleport},
                      PairCase{"KinematicTeleportedIntoStaticTrigger", BodyType::Kinematic, false,
                               BodyType::Static, true, Drive::Teleport},
                      PairCase{"DynamicTeleportedIntoStaticTrigger", BodyType::Dynamic, false,
                               BodyType::Static, true, Drive::Teleport},
                      PairCase{"StaticTriggerTeleportedOverStaticSolid", BodyType::Static, true,
                               BodyType::Static, false, Drive::Teleport},
                      PairCase{"TriggerTeleportedIntoKinematicTrigger", BodyType::Static, true,
                               BodyType::Kinematic, true, Drive::Teleport}),
    [](const auto& info) { return info.param.name; });

// Three zones: the mover leaves A for B in one teleport and stays inside the big C, which
// also overlaps A and B (two triggers report to each other like any other pair).
TEST(PhysicsWorldEvents, ComeInFixedOrderExitThenEnterThenStayBothSides) {
    PhysicsWorld world({0, 0});
    const BodyId a = world.CreateBody({.type = BodyType::Static, .position = {-2, 0}});
    const BodyId b = world.CreateBody({.type = BodyType::Static, .position = {2, 0}});
    const BodyId big = world.CreateBody({.type = BodyType::Static});
    const BodyId m = world.CreateBody({.type = BodyType::Kinematic, .position = {-2, 0}});
    // The order in which colliders are added matters here: the expected list names the earlier
    // collider of each pair first and sorts the pairs within a kind the same way.
    const ColliderId za = world.AddBox(a, {.isTrigger = true, .userData = 1});
    const ColliderId zb = world.AddBox(b, {.isTrigger = true, .userData = 2});
    const ColliderId zc = world.AddBox(big, {.size = {10, 10}, .isTrigger = true, .userData = 3});
    const ColliderId cm = world.AddBox(m, {.size = {0.5f, 0.5f}, .userData = 4});
    // Uses up the first Enter of the pairs that overlap at the start, so that after the next step
    // they report Stay or Exit only.
    world.Step(kStep);
    // One jump from A to B puts the Exit and the Enter into the same step, which is what makes
    // their order visible.
    world.SetTransform(m, {2, 0}, 0);
    world.Step(kStep);

    using K = ContactKind;
    // A and B lie 4 apart and never touch, so no event joins them. The pair of B and the mover
    // shows up twice over, once under Enter and again under Stay.
    const std::vector<ContactEvent> expected = {
        {K::Exit, za, cm, 1, 4, true},  {K::Exit, cm, za, 4, 1, true},
        {K::Enter, zb, cm, 2, 4, true}, {K::Enter, cm, zb, 4, 2, true},
        {K::Stay, za, zc, 1, 3, true},  {K::Stay, zc, za, 3, 1, true},
        {K::Stay, zb, zc, 2, 3, true},  {K::Stay, zc, zb, 3, 2, true},
        {K::Stay, zb, cm, 2, 4, true},  {K::Stay, cm, zb, 4, 2, true},
        {K::Stay, zc, cm, 3, 4, true},  {K::Stay, cm, zc, 4, 3, true},
    };
    // Comparing the whole list also catches extra events, wrong user data and a wrong trigger
    // flag.
    EXPECT_EQ(world.Events(), expected);
}

TEST(PhysicsWorldEvents, SolidCollisionsReportTooButAreNotTriggers) {
    PhysicsWorld world;
    // The floor is 1 high and centred at -0.5, so its top lies at y = 0.
    const BodyId floor = world.CreateBody({.type = BodyType::Static, .position = {0, -0.5f}});
    const ColliderId floorBox = world.AddBox(floor, {.size = {10, 1}});
    const BodyId box = world.CreateBody({.position = {0, 1}});
    const ColliderId boxBox = world.AddBox(box);
    int enters = 0;
    int staysAfterLanding = 0;
    bool landed = false;
    // The box has about 0.5 to fall, some 16 steps, which leaves more than 80 of the 100 steps for
    // resting contact.
    for (int i = 0; i < 100; ++i) {
        world.Step(kStep);
        const auto kinds = KindsFor(world, boxBox, floorBox);
        enters += CountKind(kinds, ContactKind::Enter);
        // Latches on the first contact and stays set, so a later step without events lowers the
        // Stay count instead of going unnoticed.
        landed = landed || !kinds.empty();
        if (landed) staysAfterLanding += CountKind(kinds, ContactKind::Stay);
        // Holds on every step, so the box may not bounce clear of the floor or lose its contact
        // while resting.
        EXPECT_EQ(CountKind(kinds, ContactKind::Exit), 0);
        for (const ContactEvent& e : world.Events()) EXPECT_FALSE(e.trigger);
    }
    EXPECT_EQ(enters, 1);
    EXPECT_GT(staysAfterLanding, 50);  // every step once it rests, asleep or not
}

// A trigger zone with a box inside it, both kinematic so nothing moves on its own.
class PhysicsWorldZoneChange : public ::testing::Test {
  protected:
    // Leaves the pair already touching, with its Enter used up, so each test sees only what its
    // own change causes. The box spans x 0 to 1 inside a zone spanning -1 to 1. If the assertion
    // fails, googletest skips the test body.
    void SetUp() override {
        zoneBody = world.CreateBody({.type = BodyType::Static});
        zone = world.AddBox(zoneBody, {.size = {2, 2}, .isTrigger = true, .userData = 1});
        boxBody = world.CreateBody({.type = BodyType::Kinematic, .position = {0.5f, 0}});
        box = world.AddBox(boxBody, {.userData = 2});
        world.Step(kStep);
        ASSERT_EQ(KindsFor(world, zone, box),
                  (std::vector<ContactKind>{ContactKind::Enter, ContactKind::Stay}));
    }

    PhysicsWorld world{{0, 0}};
    BodyId zoneBody, boxBody;
    ColliderId zone, box;
};

struct ZoneChange {
    std::string name;
    // A plain function pointer, so the lambdas in the table can't capture anything and get all
    // they need as arguments. They receive both ids because some edits act on the body and others
    // on the collider.
    void (*change)(PhysicsWorld&, BodyId boxBody, ColliderId box);
    std::vector<ContactKind> next;  ///< what the zone sees of the box on the next step
};

void PrintTo(const ZoneChange& c, std::ostream* os) {
    *os << c.name;
}

// Adds the parameter to the fixture while the base stays usable for plain TEST_F tests.
class PhysicsWorldZoneChanges : public PhysicsWorldZoneChange,
                                public ::testing::WithParamInterface<ZoneChange> {};

TEST_P(PhysicsWorldZoneChanges, NextStepReportsWhatChanged) {
    // The edit falls between two steps, and its effect is read from the events of the step that
    // follows.
    GetParam().change(world, boxBody, box);
    world.Step(kStep);
    EXPECT_EQ(KindsFor(world, zone, box), GetParam().next);
    EXPECT_EQ(KindsFor(world, box, zone), GetParam().next);
    for (const ContactEvent& e : world.Events()) {
        EXPECT_EQ(e.selfUser, e.self == zone ? 1u : 2u);  // a destroyed box keeps its user data
    }
    world.Step(kStep);
    if (GetParam().next == std::vector<ContactKind>{ContactKind::Exit}) {
        EXPECT_TRUE(world.Events().empty());  // an Exit is reported once
    }
}

// Edits that keep the overlap must give Stay without a second Enter; edits that end it or take the
// box away must give a single Exit.
INSTANTIATE_TEST_SUITE_P(
    Changes, PhysicsWorldZoneChanges,
    ::testing::Values(
        ZoneChange{
            "NothingKeepsStaying", [](PhysicsWorld&, BodyId, ColliderId) {}, {ContactKind::Stay}},
        // A bitten dish shrinks its collider while it touches the mouth: still one contact.
        ZoneChange{"ShrinkingButStillInsideKeepsStaying",
                   [](PhysicsWorld& w, BodyId, ColliderId c) {
                       // The box keeps its centre at x 0.5 and now spans 0.35 to 0.65, still well
                       // inside the zone.
                       w.SetBoxSize(c, {0.3f, 0.3f});
                   },
                   {ContactKind::Stay}},
        ZoneChange{"MovingTheBoxOutsideExits",
                   [](PhysicsWorld& w, BodyId, ColliderId c) {
                       // Shifts the collider's centre from x 0.5 to 5.5 while the body stays put,
                       // far beyond the zone's edge at 1.
                       w.SetBoxOffset(c, {5, 0});
                   },
                   {ContactKind::Exit}},
        ZoneChange{"TurningIntoATriggerKeepsStaying",
                   [](PhysicsWorld& w, BodyId, ColliderId c) { w.SetTrigger(c, true); },
                   {ContactKind::Stay}},
        ZoneChange{"RemovingTheColliderExits",
                   [](PhysicsWorld& w, BodyId, ColliderId c) { w.RemoveCollider(c); },
                   {ContactKind::Exit}},
        ZoneChange{"DestroyingTheBodyExits",
                   [](PhysicsWorld& w, BodyId b, ColliderId) { w.DestroyBody(b); },
                   {ContactKind::Exit}},
        ZoneChange{"DisablingTheColliderExits",
                   [](PhysicsWorld& w, BodyId, ColliderId c) { w.SetEnabled(c, false); },
                   {ContactKind::Exit}},
        ZoneChange{"DisablingTheBodyExits",
                   [](PhysicsWorld& w, BodyId b, ColliderId) { w.SetEnabled(b, false); },
                   {ContactKind::Exit}}),
    [](const auto& info) { return info.param.name; });

TEST_F(PhysicsWorldZoneChange, ReenablingEntersAgain) {
    world.SetEnabled(box, false);
    // This step runs with the box switched off and ends the contact, so the overlap after
    // switching it on counts as new.
    world.Step(kStep);
    world.SetEnabled(box, true);
    world.Step(kStep);
    EXPECT_EQ(KindsFor(world, zone, box),
              (std::vector<ContactKind>{ContactKind::Enter, ContactKind::Stay}));
    // The same round trip through the body's switch instead of the collider's.
    world.SetEnabled(boxBody, false);
    world.Step(kStep);
    world.SetEnabled(boxBody, true);
    world.Step(kStep);
    EXPECT_EQ(KindsFor(world, zone, box),
              (std::vector<ContactKind>{ContactKind::Enter, ContactKind::Stay}));
}

// The catch zone takes every vegetable that enters it off the physics and spawns another,
// all while walking the events of the step (the vegetable catch does exactly this).
TEST(PhysicsWorldEvents, HandlersMayCreateAndDestroyWhileWalkingTheEvents) {
    PhysicsWorld world({0, 0});
    const BodyId basket = world.CreateBody({.type = BodyType::Kinematic});
    const ColliderId zone = world.AddBox(basket, {.size = {4, 4}, .isTrigger = true});
    std::vector<ColliderId> vegetables;
    for (int i = 0; i < 3; ++i) {
        // The boxes sit at x -1, 0 and 1 and are 0.5 wide, so all lie inside the zone, which
        // reaches from -2 to 2, and none touches another.
        const BodyId v = world.CreateBody({.position = {-1.0f + i, 0}});
        vegetables.push_back(world.AddBox(v, {.size = {0.5f, 0.5f}, .userData = 100u + i}));
    }
    world.Step(kStep);

    std::vector<ColliderId> caught;
    std::vector<ColliderId> spawned;
    // The loop runs over the world's own list while its body destroys and creates, so the list
    // must stay unchanged until the next Step.
    for (const ContactEvent& e : world.Events()) {
        // Each Enter is listed from both sides; taking only the zone's side handles every
        // vegetable once.
        if (e.kind != ContactKind::Enter || e.self != zone) continue;
        caught.push_back(e.other);
        // The body is looked up through the collider, so this has to happen while the collider
        // still exists.
        world.DestroyBody(world.BodyOf(e.other));
        // The size already counts the vegetable just caught, so the new ones appear at x 0, 1 and
        // 2. The last spans 1.75 to 2.25 and still overlaps the zone's edge at 2.
        const BodyId v = world.CreateBody({.position = {-1.0f + caught.size(), 1}});
        spawned.push_back(world.AddBox(v, {.size = {0.5f, 0.5f}, .userData = 200}));
    }
    // Must stop the test on a mismatch, since the loops below use these lists by index.
    ASSERT_EQ(caught, vegetables);

    world.Step(kStep);
    for (size_t i = 0; i < caught.size(); ++i) {
        EXPECT_EQ(KindsFor(world, zone, caught[i]), std::vector<ContactKind>{ContactKind::Exit});
        EXPECT_EQ(KindsFor(world, caught[i], zone), std::vector<ContactKind>{ContactKind::Exit});
        EXPECT_EQ(KindsFor(world, zone, spawned[i]),
                  (std::vector<ContactKind>{ContactKind::Enter, ContactKind::Stay}));
    }
    for (const ContactEvent& e : world.Events()) {
        if (e.self == zone && e.kind == ContactKind::Exit) {
            // The exit events still carry the user data 100, 101 and 102 of colliders that were
            // destroyed before this step.
            EXPECT_EQ(e.otherUser, 100u + (e.other == caught[0]   ? 0
                                           : e.other == caught[1] ? 1
                                                                  : 2));
        }
    }

    // The zone itself going away mid-walk: its remaining pairs exit once.
    for (const ContactEvent& e : world.Events()) {
        // The first event with the zone as self removes it; the validity check keeps the later
        // ones from removing it again.
        if (e.self == zone && world.IsValid(zone)) world.RemoveCollider(zone);
    }
    world.Step(kStep);
    // Three spawned boxes seen from two sides make 6 events. The caught vegetables had their Exit
    // a step earlier and must not appear again.
    EXPECT_EQ(world.Events().size(), spawned.size() * 2);
    for (const ContactEvent& e : world.Events()) EXPECT_EQ(e.kind, ContactKind::Exit);
}

}  // namespace
}  // namespace engine
