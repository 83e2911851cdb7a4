// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/Context.h"
#include "engine/FrameLoop.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

using namespace engine;

namespace {

using Log = std::vector<std::string>;

// Writes "<object>+<other>" on enter, "=" on stay and "-" on exit.
struct Recorder : Component {
    // The log is held by reference, so several recorders can write into one list and the order
    // between them can be checked.
    Recorder(Log& log, std::string label = {}) : log(log), label(std::move(label)) {}
    void OnTriggerEnter(Collider& other) override { Write("+", other); }
    void OnTriggerStay(Collider& other) override { Write("=", other); }
    void OnTriggerExit(Collider& other) override { Write("-", other); }
    void Write(const char* what, Collider& other) {
        // Without a label the object's name is used: a recorder on "gate" entered by "pilot"
        // writes "gate+pilot". Labels tell apart several recorders on one object.
        log.push_back((label.empty() ? gameObject().name() : label) + what + other.gameObject().name());
    }
    Log& log;
    std::string label;
};

// Adds its force `times` times in every physics step, before the step runs.
struct Pusher : Component {
    Pusher(Vec3 force, int times) : force(force), times(times) {}
    void FixedUpdate() override {
        // Separate calls rather than one scaled force, so that the adding up of calls within a
        // step is covered. The object must carry a Rigidbody, since the pointer is used unchecked.
        for (int i = 0; i < times; ++i) gameObject().GetComponent<Rigidbody>()->AddForce(force);
    }
    Vec3 force;
    int times;
};

// Moves its object by hand every physics step, before the step runs.
struct Mover : Component {
    explicit Mover(Vec3 step) : step(step) {}
    // Changes the transform directly and sets no velocity, which is how a kinematic body is driven
    // in the trigger test.
    void FixedUpdate() override { transform().Translate(step); }
    Vec3 step;
};

// Drives a real context, scene, frame loop and physics world one fixed step at a time. Tests build
// objects with Make, Body and Trigger, advance with Step, and read transforms, velocities or a
// Recorder's log. Ray casts go straight to the world and need no step. Since a frame here is
// exactly one step, expected values can be worked out as a number of steps times fixedDeltaTime.
class PhysicsTest : public ::testing::Test {
protected:
    void SetUp() override {
        SceneManager::Open(context);
        // Connects the world to the loop, so that the frames run by Step advance the physics.
        loop.SetPhysics(world);
    }
    void TearDown() override { SceneManager::Shutdown(); }

    // One frame of exactly one physics step.
    void Step(int steps = 1) {
        for (int i = 0; i < steps; ++i) loop.Frame(context.time.fixedDeltaTime);
    }
    // Runs steps until `done`, returning the log of each step.
    std::vector<Log> Record(Log& log, int steps) {
        std::vector<Log> perStep;
        for (int i = 0; i < steps; ++i) {
            // `log` must be the list the recorders write into. Clearing it before the step and
            // copying it after leaves in entry k just what step k + 1 reported. The given number
            // of steps is run in full, with no early end.
            log.clear();
            Step();
            perStep.push_back(log);
        }
        return perStep;
    }

    static GameObject& Make(const std::string& name, Vec3 position) {
        GameObject& o = GameObject::Create(name);
        o.transform().SetPosition(position);
        return o;
    }
    // Tests that work out an exact path pass false for gravity, so that only the velocity or force
    // they set moves the body.
    static Rigidbody& Body(GameObject& o, float mass = 1, bool gravity = true) {
        auto& body = o.AddComponent<Rigidbody>(mass);
        body.useGravity = gravity;
        return body;
    }
    // Returns the base type, so a test that wants to edit a shape's own fields has to cast back to
    // the shape.
    static Collider& Trigger(Collider& c) {
        c.isTrigger = true;
        return c;
    }

    // Declared first because the loop and the world pointer below are both initialised from it; it
    // is also destroyed after them.
    Context context;
    FrameLoop loop{context};
    PhysicsWorld* world = &context.Get<engine::PhysicsWorld>();
};

// ------------------------------------------------------------------------------------------
// Bodies

TEST_F(PhysicsTest, FreeFallMatchesGravityTimesTimeWithoutDamping) {
    GameObject& ball = Make("ball", {0, 100, 0});
    auto& body = Body(ball);
    ball.AddComponent<SphereCollider>(0.5f);
    const float dt = context.time.fixedDeltaTime;
    const float g = PhysicsWorld::kDefaultGravity.y;
    // The steps end with speeds g*dt, 2*g*dt and so on, so the distance is g*dt*dt*(1 + 2 + ... +
    // n). For n = 3 that is 6*g*dt*dt, where the continuous formula g*t*t/2 would give
    // 4.5*g*dt*dt.
    for (int n = 1; n <= 100; ++n) {
        Step();
        ASSERT_NEAR(body.velocity().y, g * dt * n, 1e-4f) << "step " << n;
        // Semi-implicit Euler: each step moves by the velocity it ends with.
        ASSERT_NEAR(ball.transform().position().y, 100 + g * dt * dt * n * (n + 1) / 2, 1e-3f);
    }
    // Compared exactly: gravity acts along y alone, so nothing may leak into the other axes or
    // turn the ball.
    EXPECT_EQ(body.velocity().x, 0);
    EXPECT_EQ(body.velocity().z, 0);
    EXPECT_EQ(ball.transform().rotation(), Quat::Identity());
}

TEST_F(PhysicsTest, ContinuousForceAddsForceOverMassTimesStepForOneStep) {
    struct Case {
        float mass;
        Vec3 force;
        int callsPerStep;
    };
    // The third case checks that calls add up: three pushes of 5 on mass 0.4 change the speed by 3
    // * 5 / 0.4 = 37.5 times dt per step.
    const Case cases[] = {{1, {0, 20, 0}, 1}, {2.5f, {3, -35, 1}, 1}, {0.4f, {0, 5, 0}, 3}};
    const float dt = context.time.fixedDeltaTime;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mass " << c.mass << " calls " << c.callsPerStep);
        GameObject& o = Make("pilot", {0, 0, 0});
        auto& body = Body(o, c.mass, false);
        o.AddComponent<CapsuleCollider>(0.5f, 2.0f);
        auto& pusher = o.AddComponent<Pusher>(c.force, c.callsPerStep);
        body.SetVelocity({1, 2, 3});
        Vec3 expected{1, 2, 3};
        for (int n = 0; n < 10; ++n) {
            Step();
            // Built up step by step like the body's own velocity, starting from {1, 2, 3}. For
            // mass 2.5 and force {3, -35, 1} a step adds {1.2, -14, 0.4} times dt.
            expected += c.force * (c.callsPerStep / c.mass * dt);
            ASSERT_NEAR(body.velocity().x, expected.x, 1e-4f);
            ASSERT_NEAR(body.velocity().y, expected.y, 1e-4f);
            ASSERT_NEAR(body.velocity().z, expected.z, 1e-4f);
        }
        // The force lasts only for the step it was added before.
        pusher.SetEnabled(false);
        // Read before the next step, so a force left over from the last one would show as a change
        // during the five steps that follow.
        const Vec3 coasting = body.velocity();
        Step(5);
        EXPECT_EQ(body.velocity(), coasting);
        GameObject::Destroy(o);
        Step();
    }
}

TEST_F(PhysicsTest, ABodyMovesExactlyAsWhenSomethingElseCouldTouchIt) {
    // Alone, a body's step skips the search for contacts; with a second body in the
    // simulation (far off, never touching) the whole step runs. The motion is the same to the
    // last bit, under gravity, a changing push and a teleport.
    auto fly = [&](bool company) {
        // Both flights open a scene first and then build the same pilot, so the company is the one
        // difference between them.
        SceneManager::Open(context);
        GameObject& pilot = Make("pilot", {0, 5, 0});
        auto& body = Body(pilot, 1.3f);
        pilot.AddComponent<CapsuleCollider>(0.4f, 1.6f);
        body.SetVelocity({0.5f, 3, -0.25f});
        if (company) {
            GameObject& far = Make("far", {500, 0, 0});
            // Without gravity and with no velocity it stays at x = 500, well out of the pilot's
            // reach for the whole flight.
            Body(far, 2, false);
            far.AddComponent<SphereCollider>(0.5f);
        }
        std::vector<Vec3> track;
        for (int n = 0; n < 40; ++n) {
            // The push depends on n alone, so both flights get the same one. Upwards it cycles
            // through 0, 12.5 and 25; the pilot weighs about 1.3 * 9.81 = 12.75, so it falls,
            // nearly hovers and climbs in turn.
            body.AddForce({std::sin(n * 0.7f) * 4, 12.5f * (n % 3), 0.3f});
            // Comes after the force and before the step, so one step has to handle a teleport and
            // a pending push together.
            if (n == 20) pilot.transform().SetPosition({1, 2, 3});
            Step();
            // Two entries per step: in a failure message an even index i is the position after
            // step i / 2 (counted from 0), and an odd one is the velocity.
            track.push_back(pilot.transform().position());
            track.push_back(body.velocity());
        }
        return track;
    };
    const std::vector<Vec3> alone = fly(false), together = fly(true);
    ASSERT_EQ(alone.size(), together.size());
    for (size_t i = 0; i < alone.size(); ++i) {
        // Plain float equality, so both paths must do the same arithmetic in the same order. A
        // change that merely rounds differently in one of them fails here.
        EXPECT_EQ(alone[i].x, together[i].x) << i;
        EXPECT_EQ(alone[i].y, together[i].y) << i;
        EXPECT_EQ(alone[i].z, together[i].z) << i;
    }
}

TEST_F(PhysicsTest, GravityVectorAndPerBodyGravity) {
    GameObject& a = Make("a", {0, 0, 0});
    auto& falling = Body(a);
    // Neither body has a collider: gravity works on a body without any shape.
    GameObject& b = Make("b", {10, 0, 0});
    auto& floating = Body(b, 1, false);
    const float dt = context.time.fixedDeltaTime;

    EXPECT_EQ(world->gravity(), PhysicsWorld::kDefaultGravity);
    Step();
    EXPECT_NEAR(falling.velocity().y, -9.81f * dt, 1e-5f);
    EXPECT_EQ(floating.velocity(), Vec3{});

    // Inverted, as a red crystal does it: the same magnitude, upwards, from the next step on.
    world->SetGravity(world->gravity() * -1.0f);
    EXPECT_EQ(world->gravity(), (Vec3{0, 9.81f, 0}));
    // The first step fell to -9.81 * dt. Two steps of inverted gravity add 2 * 9.81 * dt, which
    // leaves +9.81 * dt.
    Step(2);
    EXPECT_NEAR(falling.velocity().y, 9.81f * dt, 1e-5f);
    EXPECT_EQ(floating.velocity(), Vec3{});

    // Switching gravity off in flight stops the acceleration but keeps the speed already gained,
    // as there is no damping.
    falling.useGravity = false;
    const Vec3 before = falling.velocity();
    Step(3);
    EXPECT_EQ(falling.velocity(), before);

    // A gravity that is not a number is refused as a whole: the vector set before stays in force.
    world->SetGravity({0, std::numeric_limits<float>::quiet_NaN(), 0});
    EXPECT_EQ(world->gravity(), (Vec3{0, 9.81f, 0}));
}

TEST_F(PhysicsTest, KinematicBodyFollowsItsTransformAndPushesDynamicBodies) {
    // The box is 1 wide, so its front face starts at x = -2.5, two units short of the ball's
    // surface at -0.5.
    GameObject& paddle = Make("paddle", {-3, 0, 0});
    auto& kinematic = Body(paddle);
    kinematic.isKinematic = true;
    paddle.AddComponent<BoxCollider>(Vec3{1, 4, 4});
    // Body left gravity on for the paddle, so both gravity and this large force are there to be
    // ignored.
    kinematic.AddForce({0, 1000, 0});

    GameObject& ball = Make("ball", {0, 0, 0});
    auto& body = Body(ball, 1, false);
    ball.AddComponent<SphereCollider>(0.5f);

    // Gravity and forces do nothing to it; it stays where its transform says.
    Step(5);
    EXPECT_EQ(paddle.transform().position(), (Vec3{-3, 0, 0}));
    EXPECT_EQ(kinematic.velocity(), Vec3{});
    EXPECT_EQ(ball.transform().position(), Vec3{});

    // Moved by hand into the ball, it pushes the ball out of its way.
    for (int i = 0; i < 30; ++i) {
        // Thirty moves of 0.1 take the paddle from x = -3 to 0, with one step after each move so
        // that contact is found along the way.
        paddle.transform().Translate({0.1f, 0, 0});
        Step();
    }
    EXPECT_NEAR(paddle.transform().position().x, 0, 1e-4f);
    // The paddle's face ends at x = 0.5 and the ball's radius is 0.5, so the ball's centre should
    // be near 1 or beyond. The bound of 0.9 leaves room for a slight overlap in the contact.
    EXPECT_GT(ball.transform().position().x, 0.9f);
    EXPECT_GT(body.velocity().x, 0);

    // Made kinematic the ball stops dead and ignores velocity; released it falls from rest.
    body.isKinematic = true;
    // Has no effect while the body is kinematic; it is set here so that the first step after the
    // release shows exactly one step of gravity.
    body.useGravity = true;
    Step();
    EXPECT_EQ(body.velocity(), Vec3{});
    // This velocity must not be stored for later either: after the release x is still 0 and y
    // holds just one step of falling.
    body.SetVelocity({5, 5, 5});
    const Vec3 frozen = ball.transform().position();
    Step(3);
    EXPECT_EQ(ball.transform().position(), frozen);
    body.isKinematic = false;
    Step();
    EXPECT_NEAR(body.velocity().x, 0, 1e-6f);
    EXPECT_NEAR(body.velocity().y, -9.81f * context.time.fixedDeltaTime, 1e-5f);
}

TEST_F(PhysicsTest, BodiesLandOnSolidCollidersAndPassThroughTriggersAndWhenCollisionsAreOff) {
    struct Case {
        const char* name;
        bool groundIsTrigger;
        bool detectCollisions;
        bool lands;
    };
    const Case cases[] = {{"solid ground", false, true, true},
                          {"trigger ground", true, true, false},
                          {"collisions off", false, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The box is 1 high and centred at -0.5, so its top is at y = 0 and a ball of radius 0.5
        // comes to rest with its centre at 0.5.
        GameObject& ground = Make("ground", {0, -0.5f, 0});
        ground.AddComponent<BoxCollider>(Vec3{20, 1, 20}).isTrigger = c.groundIsTrigger;
        GameObject& ball = Make("ball", {0, 2, 0});
        auto& body = Body(ball);
        // With this off the ball falls through even though the ground of that case is solid.
        body.detectCollisions = c.detectCollisions;
        ball.AddComponent<SphereCollider>(0.5f);
        // At 0.02 a step the ball needs about 28 steps to fall the 1.5 units to the ground; the
        // rest let it settle. With nothing to stop it, it drops some 28 units and ends far below
        // the -10 checked further down.
        Step(120);
        if (c.lands) {
            EXPECT_NEAR(ball.transform().position().y, 0.5f, 0.05f);
            EXPECT_NEAR(body.velocity().y, 0, 0.05f);
        } else {
            EXPECT_LT(ball.transform().position().y, -10);
        }
        GameObject::Destroy(ground);
        GameObject::Destroy(ball);
        Step();
    }
}

TEST_F(PhysicsTest, ChildCollidersAreTheBodysShapeAndMoveWithIt) {
    GameObject& ground = Make("ground", {0, -0.5f, 0});
    ground.AddComponent<BoxCollider>(Vec3{20, 1, 20});
    GameObject& pilot = Make("pilot", {0, 5, 0});
    Body(pilot);
    GameObject& feet = GameObject::Create("feet", pilot);
    // A local offset: with the pilot at y = 5 the feet start at y = 3, and their box has 2.5 units
    // to fall.
    feet.transform().SetLocalPosition({0, -2, 0});
    auto& box = feet.AddComponent<BoxCollider>(Vec3{1, 1, 1});
    // The feet have no Rigidbody of their own, so the collider has to find the one on its parent.
    EXPECT_EQ(box.attachedRigidbody(), pilot.GetComponent<Rigidbody>());
    Step(150);
    // The feet's box rests on the ground, two units below the body's origin.
    EXPECT_NEAR(feet.transform().position().y, 0.5f, 0.05f);
    EXPECT_NEAR(pilot.transform().position().y, 2.5f, 0.05f);
}

TEST_F(PhysicsTest, MovingADynamicBodyByHandTeleportsItKeepingItsVelocity) {
    GameObject& o = Make("pilot", {0, 0, 0});
    auto& body = Body(o, 1, false);
    body.SetVelocity({0, 1, 0});
    Step();
    o.transform().SetPosition({5, 5, 5});
    // The step starts from the new place and adds one step of the old velocity, giving y = 5 + dt.
    // Were the jump taken as motion, the velocity would change.
    Step();
    const float dt = context.time.fixedDeltaTime;
    EXPECT_NEAR(o.transform().position().x, 5, 1e-5f);
    EXPECT_NEAR(o.transform().position().y, 5 + dt, 1e-5f);
    EXPECT_EQ(body.velocity(), (Vec3{0, 1, 0}));
}

TEST_F(PhysicsTest, NonsenseValuesNeverBreakTheSimulation) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    GameObject& o = Make("odd", {0, 0, 0});
    auto& body = Body(o, 0);  // no mass
    // Three broken shapes on one object: a negative radius, a box with zero, negative and NaN
    // sides, and a capsule with an infinite radius and a 7 where other tests pass
    // CapsuleCollider::X or Z.
    o.AddComponent<SphereCollider>(-2.0f);
    o.AddComponent<BoxCollider>(Vec3{0, -1, nan});
    o.AddComponent<CapsuleCollider>(inf, -3.0f, 7);
    body.AddForce({nan, 0, 0});
    body.SetVelocity({inf, 0, 0});
    // Placed on the same spot, so the two odd bodies may have to be handled as a touching pair and
    // not just moved.
    GameObject& other = Make("other", {0, 0, 0});
    // Covers a bad mass by both routes: a negative one given at creation and NaN written to the
    // field afterwards.
    Body(other, -5).mass = nan;
    other.AddComponent<SphereCollider>(1.0f).layer = 99;
    Step(10);
    const Vec3 p = o.transform().position();
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
    EXPECT_TRUE(std::isfinite(body.velocity().y));
    // A zero direction, a NaN origin, and a negative or NaN reach all give no hit. An infinite
    // reach is accepted, as the last ray of this test shows.
    EXPECT_FALSE(world->Raycast({0, 0, 0}, {0, 0, 0}, 10));
    EXPECT_FALSE(world->Raycast({nan, 0, 0}, {1, 0, 0}, 10));
    EXPECT_FALSE(world->Raycast({-5, 0, 0}, {1, 0, 0}, -1));
    EXPECT_FALSE(world->Raycast({-5, 0, 0}, {1, 0, 0}, nan));
    // A huge layer number counts as layer 0.
    EXPECT_TRUE(world->Raycast({0, 0, -50}, {0, 0, 1}, inf, 1u));
}

// ------------------------------------------------------------------------------------------
// Triggers

TEST_F(PhysicsTest, BodyPassingThroughAStaticTriggerEntersStaysAndExits) {
    for (bool kinematic : {false, true}) {
        SCOPED_TRACE(kinematic ? "kinematic, moved by hand" : "dynamic, moved by its velocity");
        Log log;
        GameObject& gate = Make("gate", {0, 0, 0});
        Trigger(gate.AddComponent<BoxCollider>(Vec3{2, 2, 2}));
        gate.AddComponent<Recorder>(log);
        GameObject& pilot = Make("pilot", {-3, 0, 0});
        auto& body = Body(pilot, 1, false);
        if (kinematic) {
            body.isKinematic = true;
            // The same 0.2 units a step as velocity 10 gives the dynamic body, so one table of
            // expected steps serves both rounds.
            pilot.AddComponent<Mover>(Vec3{0.2f, 0, 0});
        } else {
            body.SetVelocity({10, 0, 0});
        }
        pilot.AddComponent<SphereCollider>(0.5f);
        pilot.AddComponent<Recorder>(log);

        // 0.2 units a step from x = -3: the ball touches the box for x in [-1.5, 1.5], that
        // is after steps 8 to 22.
        const std::vector<Log> steps = Record(log, 30);
        // After step 7 the ball is at x = -1.6, still outside; after step 8 at -1.4, inside. It is
        // at 1.4 after step 22 and at 1.6 after step 23. The margin of 0.1 keeps rounding from
        // shifting an event by a step.
        for (int k = 1; k <= 30; ++k) {
            SCOPED_TRACE(testing::Message() << "step " << k);
            Log expected;
            // The step that reports the enter reports no stay. Both objects hear of the pair, the
            // gate's recorder first.
            if (k == 8) expected = {"gate+pilot", "pilot+gate"};
            if (k > 8 && k <= 22) expected = {"gate=pilot", "pilot=gate"};
            if (k == 23) expected = {"gate-pilot", "pilot-gate"};
            EXPECT_EQ(steps[k - 1], expected);
        }
        GameObject::Destroy(gate);
        GameObject::Destroy(pilot);
        Step();
    }
}

TEST_F(PhysicsTest, EditingAColliderWithoutMovingItIsNoticed) {
    // Nothing moves here, so only the edits can change what overlaps.
    Log log;
    GameObject& crystal = Make("crystal", {0, 0, 0});
    // Trigger returns the base type; the cast is valid because the collider was created as a
    // sphere on this same line.
    auto& sphere = static_cast<SphereCollider&>(Trigger(crystal.AddComponent<SphereCollider>(0.5f)));
    crystal.AddComponent<Recorder>(log);
    // The rock carries no recorder, so the log shows the crystal's side alone: one entry for each
    // event.
    GameObject& rock = Make("rock", {2, 0, 0});
    rock.AddComponent<BoxCollider>(Vec3{1, 1, 1});
    Step(3);
    EXPECT_TRUE(log.empty());

    // No setter is called: the world has to notice plain writes to the fields when the next step
    // runs.
    sphere.radius = 1.6f;  // now reaches the rock's face at x = 1.5
    Step();
    EXPECT_EQ(log, (Log{"crystal+rock"}));
    log.clear();
    sphere.isTrigger = false;  // two solids: the pair ends
    Step();
    EXPECT_EQ(log, (Log{"crystal-rock"}));
    log.clear();
    sphere.isTrigger = true;
    sphere.center = {-1, 0, 0};  // moved off within its object: reaches x = 0.6
    // The collider became a trigger again and moved away before this step, so no overlap existed
    // when the step looked, and none is reported.
    Step(2);
    EXPECT_TRUE(log.empty());
    crystal.transform().SetLocalScale({3, 3, 3});  // centre at -3, radius 4.8: reaches again
    // The scale acts on both the offset and the radius: -3 + 4.8 = 1.8, which is past the rock's
    // face at 1.5.
    Step();
    EXPECT_EQ(log, (Log{"crystal+rock"}));
}

TEST_F(PhysicsTest, SolidsMovedByHandAreMetWhereTheyAreNow) {
    // A ball falls past where a platform was; the platform is slid under it meanwhile.
    GameObject& ball = Make("ball", {0, 5, 0});
    Body(ball);
    ball.AddComponent<SphereCollider>(0.5f);
    GameObject& platform = Make("platform", {30, 0, 0});
    platform.AddComponent<BoxCollider>(Vec3{4, 1, 4});
    // In ten steps the ball drops only about 0.2, so it is still high above the place where the
    // platform will be.
    Step(10);
    // The platform has no Rigidbody; setting its transform is the one sign that it moved. Its top
    // is then at y = 0.5, so the ball should rest at y = 1.
    platform.transform().SetPosition({0, 0, 0});
    Step(120);
    EXPECT_NEAR(ball.transform().position().y, 1, 0.05f);
    // Slid away again, the ball falls.
    platform.transform().SetPosition({30, 0, 0});
    // Starting from rest at y = 1, thirty steps of falling cover about 1.8 units, enough to bring
    // the ball below 0.
    Step(30);
    EXPECT_LT(ball.transform().position().y, 0);
}

TEST_F(PhysicsTest, TriggersPairWithoutBodiesWhenMovedByTheirTransforms) {
    // A score marker (a trigger) scrolled down through a static recycling zone (another
    // trigger), and a solid scenery piece scrolled through the same zone.
    Log log;
    GameObject& zone = Make("zone", {0, -10, 0});
    Trigger(zone.AddComponent<BoxCollider>(Vec3{10, 1, 10}));
    zone.AddComponent<Recorder>(log);
    GameObject& marker = Make("marker", {0, -7.1f, 0});
    Trigger(marker.AddComponent<SphereCollider>(0.5f));
    GameObject& rock = Make("rock", {3, -7.1f, 0});
    // Lying along x, the capsule reaches 0.5 up and down like the marker's sphere, so both pass
    // through the zone at the same height.
    rock.AddComponent<CapsuleCollider>(0.5f, 2.0f, CapsuleCollider::X);

    Log all;
    for (int i = 0; i < 60; ++i) {
        marker.transform().Translate({0, -0.25f, 0});
        rock.transform().Translate({0, -0.25f, 0});
        log.clear();
        Step();
        // Collects the events of the whole run, so that a pair reported twice in different steps
        // shows as a count of 2.
        all.insert(all.end(), log.begin(), log.end());
    }
    auto count = [&](const std::string& e) { return std::count(all.begin(), all.end(), e); };
    EXPECT_EQ(count("zone+marker"), 1);
    EXPECT_EQ(count("zone-marker"), 1);
    EXPECT_EQ(count("zone+rock"), 1);
    EXPECT_EQ(count("zone-rock"), 1);
    // The marker overlaps while its centre is within 1 of -10: after steps 8 to 15.
    EXPECT_EQ(count("zone=marker"), 7);
    // Two static solids never report anything to each other.
    GameObject& wall = Make("wall", {0, 0, 0});
    wall.AddComponent<BoxCollider>(Vec3{1, 1, 1});
    wall.AddComponent<Recorder>(log);
    // Puts the rock right on the wall, so the two solids overlap and any report would reach the
    // wall's recorder.
    rock.transform().SetPosition({0, 0, 0});
    log.clear();
    Step(3);
    EXPECT_TRUE(log.empty());
}

TEST_F(PhysicsTest, TriggerPairsAreFoundHoweverMuchMovesAndWhicheverWayTheSceneSpreads) {
    // A probe jumps from marker to marker of a row, out of order, so that it passes the others
    // on the way; the row lies along each axis in turn, standing still (few colliders change
    // in a step) or scrolling with the probe (all of them change).
    struct Case {
        Vec3 along;
        bool scrolling;
    };
    const Case cases[] = {{{1, 0, 0}, false}, {{0, 1, 0}, false}, {{0, 0, 1}, false},
                          {{1, 0, 0}, true},  {{0, 1, 0}, true},  {{0, 0, 1}, true}};
    // The order jumps back and forth along the row, and every marker is visited exactly once.
    const int visits[] = {5, 0, 11, 3, 8, 1, 10, 2, 9, 4, 7, 6};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.along.x << c.along.y << c.along.z << c.scrolling);
        SceneManager::Open(context);
        Log log;
        std::vector<GameObject*> row;
        for (int k = 0; k < 12; ++k) {
            // Markers stand 3 apart with radius 1, so they don't touch each other, and a probe of
            // radius 0.5 placed at one of them can't reach its neighbours.
            row.push_back(&Make("m" + std::to_string(k), c.along * (3.0f * k)));
            Trigger(row.back()->AddComponent<SphereCollider>(1.0f));
        }
        // Clear of the row in all three layouts: even the row along z ends at 11 * 3 = 33.
        GameObject& probe = Make("probe", {0, 0, 50});
        Trigger(probe.AddComponent<SphereCollider>(0.5f));
        probe.AddComponent<Recorder>(log);
        Step();
        Vec3 shift;
        std::string last;
        for (int k : visits) {
            if (c.scrolling) {
                // Adds up the same movement that the markers get in the next line, so the probe's
                // target below stays at marker k wherever the row has scrolled to.
                shift = shift + Vec3{0.3f, -0.7f, 0.2f};
                for (GameObject* m : row) m->transform().Translate({0.3f, -0.7f, 0.2f});
            }
            // The small offset puts the probe about 0.35 from the marker's centre, well inside the
            // reach of 1.5 but not exactly centred.
            probe.transform().SetPosition(c.along * (3.0f * k) + shift + Vec3{0.2f, 0.2f, 0.2f});
            log.clear();
            Step();
            Log expected{"probe+m" + std::to_string(k)};
            // The step that enters a new marker also leaves the previous one, and the exit is
            // reported before the enter. The first visit has nothing to leave.
            if (!last.empty()) expected.insert(expected.begin(), "probe-" + last);
            EXPECT_EQ(log, expected) << k;
            last = "m" + std::to_string(k);
        }
    }
}

TEST_F(PhysicsTest, TriggerEventsReachEveryActiveComponentOfBothObjects) {
    Log log;
    GameObject& crystal = Make("crystal", {0, 0, 0});
    Trigger(crystal.AddComponent<SphereCollider>(1.0f));
    crystal.AddComponent<Recorder>(log, "c1");
    crystal.AddComponent<Recorder>(log, "c2");
    // A disabled component is on the object but must hear nothing, so "off" does not appear in the
    // expected log.
    crystal.AddComponent<Recorder>(log, "off").SetEnabled(false);
    GameObject& pilot = Make("pilot", {0.5f, 0, 0});
    Body(pilot, 1, false);
    pilot.AddComponent<SphereCollider>(0.5f);
    pilot.AddComponent<Recorder>(log, "p1");
    pilot.AddComponent<Recorder>(log, "p2");
    Step();
    // Checks the order as well: the crystal's components in the order they were added, then the
    // pilot's.
    EXPECT_EQ(log, (Log{"c1+pilot", "c2+pilot", "p1+crystal", "p2+crystal"}));
}

TEST_F(PhysicsTest, RemovedCollidersReportTheirExit) {
    // Each way of taking the pilot's collider out of the crystal's trigger.
    struct Case {
        const char* name;
        void (*remove)(GameObject& pilot);
        bool pilotHears;  // its object is still active and gets the exit too
    };
    const Case cases[] = {
        {"collider disabled", [](GameObject& p) { p.GetComponent<Collider>()->SetEnabled(false); }, true},
        {"collisions off", [](GameObject& p) { p.GetComponent<Rigidbody>()->detectCollisions = false; }, true},
        {"object deactivated", [](GameObject& p) { p.SetActive(false); }, false},
        {"object destroyed", [](GameObject& p) { GameObject::Destroy(p); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Log log;
        GameObject& crystal = Make("crystal", {0, 0, 0});
        Trigger(crystal.AddComponent<SphereCollider>(1.0f));
        crystal.AddComponent<Recorder>(log);
        GameObject& pilot = Make("pilot", {0, 0, 0});
        Body(pilot, 1, false);
        pilot.AddComponent<CapsuleCollider>(0.5f, 2.0f);
        pilot.AddComponent<Recorder>(log);
        // A reference to the pilot can't be used after the destroying case. The Ref can be asked
        // whether the object still exists.
        const Ref<GameObject> pilotRef = pilot.SelfRef();
        // The first step reports the enter and the second a stay, so the pair is well established
        // before the removal.
        Step(2);
        log.clear();

        c.remove(pilot);
        Step();
        // The crystal hears the exit in all four cases. The pilot hears it only while its object
        // is active, and then after the crystal.
        Log expected{"crystal-pilot"};
        if (c.pilotHears) expected.push_back("pilot-crystal");
        EXPECT_EQ(log, expected);
        log.clear();
        // The exit is reported once; later steps must stay silent about a pair that has ended.
        Step(3);
        EXPECT_TRUE(log.empty());
        GameObject::Destroy(crystal);
        // Null in the case that already destroyed the pilot; in the others the object is still
        // there and has to go before the next case.
        if (GameObject* left = pilotRef.get()) GameObject::Destroy(*left);
        Step();
    }
}

// Destroys or deactivates the whole of what it touches, from inside the callback.
struct Hazard : Component {
    explicit Hazard(bool destroy) : destroy(destroy) {}
    void OnTriggerEnter(Collider& other) override {
        // Climbs to the topmost parent, so that touching a child collider takes its whole family
        // away, as with "b" in the test below.
        GameObject* root = &other.gameObject();
        while (root->parent()) root = root->parent();
        if (destroy)
            GameObject::Destroy(*root);
        else
            root->SetActive(false);
        ++hits;
    }
    bool destroy;
    int hits = 0;
};

// Reads the other collider's place when it leaves, as game code does.
struct ExitReader : Component {
    void OnTriggerExit(Collider& other) override {
        // The name and position are read after the other object was destroyed or deactivated, so
        // both must still be readable while the exit is delivered.
        exits.push_back(other.gameObject().name());
        where = other.transform().position();
    }
    std::vector<std::string> exits;
    Vec3 where;
};

TEST_F(PhysicsTest, CallbacksMayDestroyOrDeactivateWhatTheyTouch) {
    for (bool destroy : {true, false}) {
        SCOPED_TRACE(destroy ? "destroy" : "deactivate");
        GameObject& glow = Make("glow", {0, 0, 0});
        Trigger(glow.AddComponent<BoxCollider>(Vec3{10, 1, 10}));
        auto& hazard = glow.AddComponent<Hazard>(destroy);
        auto& reader = glow.AddComponent<ExitReader>();
        // Two victims entering in the same step, one of them a child collider whose parent
        // goes with it.
        GameObject& a = Make("a", {1, 0, 0});
        Body(a, 1, false);
        a.AddComponent<SphereCollider>(0.5f);
        GameObject& parent = Make("parent", {-1, 3, 0});
        GameObject& b = GameObject::Create("b", parent);
        // The parent is at y = 3, so this offset puts b at y = 0, inside the trigger box and two
        // units from a.
        b.transform().SetLocalPosition({0, -3, 0});
        b.AddComponent<SphereCollider>(0.5f);
        const Ref<GameObject> victims[] = {a.SelfRef(), parent.SelfRef()};

        Step();
        // Removing the first victim inside its callback must not lose the second one's enter from
        // the same step.
        EXPECT_EQ(hazard.hits, 2);
        Step();
        // Both exits arrive in the step after the removal, one for each victim.
        EXPECT_EQ(reader.exits.size(), 2u);
        // `where` keeps the place of the last exit. For b it is 3 - 3 = 0, and would be -3 if the
        // parent's position were left out.
        EXPECT_NEAR(reader.where.y, 0, 1e-5f);
        Step(3);
        // Further steps must neither repeat an exit nor enter a removed object again.
        EXPECT_EQ(reader.exits.size(), 2u);
        EXPECT_EQ(hazard.hits, 2);
        GameObject::Destroy(glow);
        // In the deactivating round the victims still exist and are destroyed here; in the
        // destroying round the Refs are already empty.
        for (const Ref<GameObject>& left : victims)
            if (left) GameObject::Destroy(*left);
        Step();
    }
}

// The score marker's way of counting once: it disables its own collider when entered.
struct CountOnce : Component {
    void OnTriggerEnter(Collider& other) override {
        // The two markers in the test below overlap each other and, being triggers, also form a
        // pair. The tag keeps that enter from counting as the player's.
        if (!other.gameObject().CompareTag("Player")) return;
        ++score;
        // Takes effect while the step is still handing out events. The overlap itself continues,
        // but the pair ends at the next step.
        gameObject().GetComponent<Collider>()->SetEnabled(false);
    }
    int score = 0;
};

TEST_F(PhysicsTest, ColliderDisabledInsideItsOwnEnterCountsOnceUntilReEnabled) {
    Log log;
    GameObject& marker = Make("marker", {0, 0, 0});
    auto& trigger = Trigger(marker.AddComponent<BoxCollider>(Vec3{4, 0.5f, 4}));
    auto& counter = marker.AddComponent<CountOnce>();
    GameObject& pilot = Make("pilot", {0, 0, 0});
    pilot.SetTag("Player");
    Body(pilot, 1, false);
    pilot.AddComponent<SphereCollider>(0.5f);
    pilot.AddComponent<Recorder>(log);
    // A second marker entered in the same step still counts.
    GameObject& second = Make("second", {0, 0.5f, 0});
    Trigger(second.AddComponent<SphereCollider>(0.5f));
    auto& counter2 = second.AddComponent<CountOnce>();

    Step();
    EXPECT_EQ(counter.score, 1);
    EXPECT_EQ(counter2.score, 1);
    log.clear();
    Step();
    // The pilot hears the exits although nobody moved: disabling the colliders ended the pairs.
    EXPECT_EQ(log, (Log{"pilot-marker", "pilot-second"}));
    Step(5);
    EXPECT_EQ(counter.score, 1);
    trigger.SetEnabled(true);
    Step();
    // Enabling the collider again starts a new pair out of the same overlap, so the marker counts
    // a second time.
    EXPECT_EQ(counter.score, 2);
}

// ------------------------------------------------------------------------------------------
// Ray casts

TEST_F(PhysicsTest, RaycastReturnsTheClosestColliderWithinReach) {
    // Created farthest first, so returning the first collider made or the first one found would
    // give the wrong answer.
    GameObject& far = Make("far", {9, 0, 0});
    far.AddComponent<BoxCollider>(Vec3{1, 1, 1});
    GameObject& near = Make("near", {3, 0, 0});
    near.AddComponent<BoxCollider>(Vec3{1, 1, 1});
    GameObject& mid = Make("mid", {6, 0, 0});
    mid.AddComponent<SphereCollider>(0.5f);

    auto hit = world->Raycast({0, 0, 0}, {2, 0, 0}, 100);  // direction need not be unit
    ASSERT_TRUE(hit);
    EXPECT_EQ(&hit->collider->gameObject(), &near);
    // The near box's face is at 3 - 0.5 = 2.5. The distance is in world units, not in multiples of
    // the direction's length, which would give 1.25.
    EXPECT_NEAR(hit->distance, 2.5f, 1e-5f);
    EXPECT_NEAR(hit->point.x, 2.5f, 1e-5f);
    EXPECT_NEAR(hit->normal.x, -1, 1e-5f);

    struct Case {
        float maxDistance;
        const char* expected;  // nullptr: no hit
    };
    // The reach is inclusive: 2.4 stops short of the face at 2.5, and exactly 2.5 still hits it.
    const Case cases[] = {{2.4f, nullptr}, {2.5f, "near"}, {10, "near"}};
    for (const Case& c : cases) {
        auto h = world->Raycast({0, 0, 0}, {1, 0, 0}, c.maxDistance);
        if (!c.expected) {
            EXPECT_FALSE(h) << c.maxDistance;
        } else {
            ASSERT_TRUE(h) << c.maxDistance;
            EXPECT_EQ(h->collider->gameObject().name(), c.expected);
        }
    }
    // Looking back from beyond the far box.
    auto back = world->Raycast({20, 0, 0}, {-1, 0, 0}, 100);
    ASSERT_TRUE(back);
    EXPECT_EQ(&back->collider->gameObject(), &far);
    // The far box's right face is at 9.5, and 20 - 9.5 = 10.5.
    EXPECT_NEAR(back->distance, 10.5f, 1e-5f);
    // Of two surfaces at the same distance, the older collider's, whichever is registered last.
    Make("twin", {3, 0, 0}).AddComponent<BoxCollider>(Vec3{1, 1, 1});
    auto first = world->Raycast({0, 0, 0}, {1, 0, 0}, 100);
    ASSERT_TRUE(first);
    EXPECT_EQ(&first->collider->gameObject(), &near);
}

TEST_F(PhysicsTest, RaycastLayerMasksTriggersAndTheColliderItStartsIn) {
    GameObject& pilot = Make("pilot", {0, 0, 0});
    pilot.AddComponent<CapsuleCollider>(0.5f, 2.0f);
    GameObject& glass = Make("glass", {2, 0, 0});
    // Along x the ray would meet the glass at 1.9, the zone at 3.9 and the cannon at 5.5, so what
    // comes back shows which of them the mask and the trigger flag left out.
    glass.AddComponent<BoxCollider>(Vec3{0.2f, 3, 3}).layer = kIgnoreRaycastLayer;
    GameObject& zone = Make("zone", {4, 0, 0});
    Trigger(zone.AddComponent<BoxCollider>(Vec3{0.2f, 3, 3}));
    GameObject& cannon = Make("cannon", {6, 0, 0});
    cannon.AddComponent<SphereCollider>(0.5f).layer = 8;

    struct Case {
        // One bit per layer: 1u << 8 selects the cannon's layer 8, while 1u << 3 selects a layer
        // that holds none of these colliders.
        std::uint32_t mask;
        bool triggers;
        const char* expected;
    };
    const Case cases[] = {
        {kAllLayers, true, "glass"},
        {kDefaultRaycastLayers, true, "zone"},
        {kDefaultRaycastLayers, false, "cannon"},
        {1u << 8, true, "cannon"},
        {1u << 3, true, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.mask << " triggers " << c.triggers);
        // Cast from the pilot's centre: its own capsule is not hit.
        auto h = world->Raycast({0, 0, 0}, {1, 0, 0}, 10, c.mask, c.triggers);
        if (!c.expected) {
            EXPECT_FALSE(h);
        } else {
            ASSERT_TRUE(h);
            EXPECT_EQ(h->collider->gameObject().name(), c.expected);
        }
    }
}

TEST_F(PhysicsTest, AColliderMovedWhileRaysLeftItsLayerOutIsMetWhereItIsNow) {
    // A marker on the ignore-raycast layer moves between steps while rays that leave its
    // layer out are cast; a ray that looks at its layer, and the next step, find it where it
    // is then.
    struct Case {
        const char* name;
        Vec3 to;          // where the marker is moved before the rays
        bool movedBack;   // and moved back before the last ray and the step
        const char* log;  // what the pilot hears at the step
    };
    const Case cases[] = {
        {"onto the pilot", {0, 3, 0}, false, "pilot+marker"},
        {"onto the pilot and back", {0, 3, 0}, true, ""},
        {"away", {0, -30, 0}, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Log log;
        GameObject& pilot = Make("pilot", {0, 3, 0});
        pilot.AddComponent<SphereCollider>(0.5f);
        pilot.AddComponent<Recorder>(log);
        // From here the marker's box faces the origin at x = 4, in the way of the rays cast along
        // x below.
        const Vec3 home{5, 0, 0};
        GameObject& marker = Make("marker", home);
        Trigger(marker.AddComponent<BoxCollider>(Vec3{2, 2, 2})).layer = kIgnoreRaycastLayer;
        // Lets the world record the marker at home, so that the move after it is a change between
        // two steps.
        Step();

        marker.transform().SetPosition(c.to);
        EXPECT_FALSE(world->Raycast({0, 0, 0}, {1, 0, 0}, 10, kDefaultRaycastLayers));
        // The reach of 100 covers the "away" case, where the box's top is at y = -29. In the other
        // two the marker's underside at y = 2 is met before the pilot's at 2.5.
        auto atNew = world->Raycast({0, 0, 0}, c.to.Normalized(), 100, kAllLayers);
        ASSERT_TRUE(atNew);
        EXPECT_EQ(&atNew->collider->gameObject(), &marker);
        if (c.movedBack) marker.transform().SetPosition(home);
        // Looks at layer 8, where nothing is, so neither the pilot nor the marker may be hit
        // whatever the marker did before.
        EXPECT_FALSE(world->Raycast({0, 0, 0}, {0, 1, 0}, 10, 1u << 8));
        auto last = world->Raycast({0, 0, 0}, {1, 0, 0}, 10, kAllLayers);
        // Along x the marker can be met only at home, so there is a hit exactly when it was moved
        // back.
        EXPECT_EQ(last.has_value(), c.movedBack);
        Step();
        std::string heard;
        // The events are joined into one string, so that an empty text in the table means that
        // nothing was heard.
        for (const std::string& e : log) heard += e;
        EXPECT_EQ(heard, c.log);
        GameObject::Destroy(pilot);
        GameObject::Destroy(marker);
        Step();
    }
}

TEST_F(PhysicsTest, RaycastHitsEachShapeAtItsSurface) {
    struct Case {
        const char* name;
        void (*build)(GameObject&);
        Vec3 origin, direction;
        float distance;
        Vec3 normal;
    };
    const float s = std::sqrt(0.5f);
    // A capsule's height includes its caps: with height 3 it ends 1.5 from the centre, so a ray
    // from 5 away meets the cap after 3.5. Against the side, the radius counts: 5 - 0.5 = 4.5.
    const Case cases[] = {
        {"sphere", [](GameObject& o) { o.AddComponent<SphereCollider>(1.0f); }, {-5, 0, 0}, {1, 0, 0}, 4, {-1, 0, 0}},
        {"sphere off centre",
         [](GameObject& o) {
             o.AddComponent<SphereCollider>(1.0f, Vec3{0, 0, 2});
         },
         {0, 5, 2},
         {0, -1, 0},
         4,
         {0, 1, 0}},
        {"scaled sphere",
         [](GameObject& o) {
             // Scaled unevenly, the sphere stays round and takes the largest factor: its radius is
             // 3 along y too, although y is not scaled, so the ray travels 5 - 3 = 2.
             o.transform().SetLocalScale({3, 1, 1});
             o.AddComponent<SphereCollider>(1.0f);
         },
         {0, -5, 0},
         {0, 1, 0},
         2,
         {0, -1, 0}},
        {"capsule side",
         [](GameObject& o) { o.AddComponent<CapsuleCollider>(0.5f, 3.0f); },
         {-5, 1, 0},
         {1, 0, 0},
         4.5f,
         {-1, 0, 0}},
        {"capsule cap",
         [](GameObject& o) { o.AddComponent<CapsuleCollider>(0.5f, 3.0f); },
         {0, 5, 0},
         {0, -1, 0},
         3.5f,
         {0, 1, 0}},
        {"capsule along z",
         [](GameObject& o) { o.AddComponent<CapsuleCollider>(0.5f, 3.0f, CapsuleCollider::Z); },
         {0, 0, -5},
         {0, 0, 1},
         3.5f,
         {0, 0, -1}},
        {"turned box",
         [](GameObject& o) {
             // The turned box has its lowest edge at y = -sqrt(2). At x = 0.3 the face has risen
             // by 0.3, so a ray from y = -5 travels 5 - sqrt(2) + 0.3.
             o.transform().SetRotation(Quat::AngleAxis(45, {0, 0, 1}));
             o.AddComponent<BoxCollider>(Vec3{2, 2, 2});
         },
         {0.3f, -5, 0},
         {0, 1, 0},
         5.3f - std::sqrt(2.0f),
         {s, -s, 0}},
        {"turned box face",
         [](GameObject& o) {
             // The ray starts sqrt(18) from the centre and meets the face square on, 1 before the
             // centre.
             o.transform().SetRotation(Quat::AngleAxis(45, {0, 0, 1}));
             o.AddComponent<BoxCollider>(Vec3{2, 2, 2});
         },
         {-3, -3, 0},
         {1, 1, 0},
         std::sqrt(18.0f) - 1,
         {-s, -s, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject& o = Make(c.name, {0, 0, 0});
        c.build(o);
        auto h = world->Raycast(c.origin, c.direction, 100);
        ASSERT_TRUE(h);
        EXPECT_NEAR(h->distance, c.distance, 1e-4f);
        // Some directions are not unit length, so they are normalized before the expected point is
        // worked out from the distance.
        const Vec3 d = c.direction.Normalized();
        EXPECT_NEAR(h->point.x, c.origin.x + d.x * c.distance, 1e-4f);
        EXPECT_NEAR(h->point.y, c.origin.y + d.y * c.distance, 1e-4f);
        EXPECT_NEAR(h->point.z, c.origin.z + d.z * c.distance, 1e-4f);
        EXPECT_NEAR(h->normal.x, c.normal.x, 1e-4f);
        EXPECT_NEAR(h->normal.y, c.normal.y, 1e-4f);
        EXPECT_NEAR(h->normal.z, c.normal.z, 1e-4f);
        GameObject::Destroy(o);
        Step();
    }
}

TEST_F(PhysicsTest, RaycastSeesObjectsWhereTheirTransformsAreNow) {
    GameObject& cannon = Make("cannon", {0, 0, 0});
    GameObject& part = GameObject::Create("part", cannon);
    part.transform().SetLocalPosition({5, 0, 0});
    part.AddComponent<SphereCollider>(0.5f);
    GameObject& pilot = Make("pilot", {0, 3, 0});
    Body(pilot, 1, false);
    pilot.AddComponent<SphereCollider>(0.5f);
    // Gives the world a recorded place for both colliders, so the rays after the moves would show
    // it using an outdated one.
    Step();

    ASSERT_TRUE(world->Raycast({0, 0, 0}, {1, 0, 0}, 10));
    // No step in between: the parent moves up, taking its part out of the ray and into another.
    cannon.transform().SetPosition({0, 2, 0});
    // Only the parent was moved; the part's own local position is unchanged, and its collider must
    // still leave this ray.
    EXPECT_FALSE(world->Raycast({0, 0, 0}, {1, 0, 0}, 10));
    auto h = world->Raycast({0, 2, 0}, {1, 0, 0}, 10);
    ASSERT_TRUE(h);
    EXPECT_EQ(&h->collider->gameObject(), &part);
    EXPECT_NEAR(h->distance, 4.5f, 1e-5f);

    // A body moved by hand, and one just created, are there at once too.
    pilot.transform().SetPosition({0, 0, 3});
    EXPECT_TRUE(world->Raycast({0, 0, 0}, {0, 0, 1}, 10));
    GameObject& crate = Make("crate", {0, -4, 0});
    crate.AddComponent<BoxCollider>(Vec3{1, 1, 1});
    // The crate has not been through a step yet, and is still found.
    EXPECT_TRUE(world->Raycast({0, 0, 0}, {0, -1, 0}, 10));
    crate.GetComponent<Collider>()->SetEnabled(false);
    EXPECT_FALSE(world->Raycast({0, 0, 0}, {0, -1, 0}, 10));
}

// How far along the ray the first hit is, or -1 for none.
float HitDistance(PhysicsWorld& world, Vec3 origin, Vec3 direction, bool triggers = true) {
    // -1 can't be mistaken for a hit, as a distance along the ray is not negative.
    auto h = world.Raycast(origin, direction, 100, kAllLayers, triggers);
    return h ? h->distance : -1.0f;
}

TEST_F(PhysicsTest, RaycastBetweenStepsSeesACollidersMovedFromAboveIt) {
    // root > arm > part, a sphere five to the right; a ray along x meets it at 4.5.
    struct Case {
        const char* name;
        void (*change)(GameObject& root, GameObject& arm, GameObject& part, GameObject& other);
        float alongX;  // the ray along x from the origin afterwards (-1: misses)
        Vec3 origin, direction;
        float distance;  // a ray that finds the part at its new place
    };
    const Case cases[] = {
        {"grandparent moved",
         [](GameObject& r, GameObject&, GameObject&, GameObject&) {
             r.transform().Translate({0, 2, 0});
         },
         -1,
         {0, 2, 0},
         {1, 0, 0},
         4.5f},
        {"parent turned",
         [](GameObject&, GameObject& a, GameObject&, GameObject&) {
             // A quarter turn about z carries the part from (5, 0, 0) to (0, 5, 0), so the ray
             // upwards now meets it at 4.5.
             a.transform().SetLocalRotation(Quat::Euler(0, 0, 90));
         },
         -1,
         {0, 0, 0},
         {0, 1, 0},
         4.5f},
        {"parent scaled",
         [](GameObject&, GameObject& a, GameObject&, GameObject&) {
             // Doubles both the part's offset and its radius: centre at 10, radius 1. Along x it
             // is met at 9, and from 5 above at 5 - 1 = 4.
             a.transform().SetLocalScale({2, 2, 2});
         },
         9,
         {10, 5, 0},
         {0, -1, 0},
         4},
        {"put under another object",
         [](GameObject&, GameObject&, GameObject& p, GameObject& o) { p.SetParent(&o, false); },
         -1,
         {0, 0, -3},
         {1, 0, 0},
         4.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject& root = Make("root", {0, 0, 0});
        GameObject& arm = GameObject::Create("arm", root);
        GameObject& part = GameObject::Create("part", arm);
        part.transform().SetLocalPosition({5, 0, 0});
        part.AddComponent<SphereCollider>(0.5f);
        // In the last case the part goes under this object and keeps its local offset, which puts
        // it at (5, 0, -3). The ray that looks for it starts at z = -3 for that reason.
        GameObject& other = Make("other", {0, 0, -3});
        Step();
        ASSERT_FLOAT_EQ(HitDistance(*world, {0, 0, 0}, {1, 0, 0}), 4.5f);

        c.change(root, arm, part, other);
        EXPECT_FLOAT_EQ(HitDistance(*world, {0, 0, 0}, {1, 0, 0}), c.alongX);
        EXPECT_FLOAT_EQ(HitDistance(*world, c.origin, c.direction), c.distance);
        // Both are destroyed because the last case moved the part from the root's family to the
        // other object's.
        GameObject::Destroy(root);
        GameObject::Destroy(other);
        Step();
    }
}

TEST_F(PhysicsTest, AColliderTakenOutIsNeitherHitNorOverlappedAndComesBackWhereItIsNow) {
    struct Case {
        const char* name;
        void (*set)(GameObject& holder, GameObject& probe, bool on);
    };
    const Case cases[] = {
        {"collider disabled", [](GameObject&, GameObject& p, bool on) { p.GetComponent<Collider>()->SetEnabled(on); }},
        {"object deactivated", [](GameObject&, GameObject& p, bool on) { p.SetActive(on); }},
        {"parent deactivated", [](GameObject& h, GameObject&, bool on) { h.SetActive(on); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Log log;
        GameObject& crystal = Make("crystal", {0, 0, 0});
        Trigger(crystal.AddComponent<SphereCollider>(1.0f));
        crystal.AddComponent<Recorder>(log);
        GameObject& holder = Make("holder", {0, 0, 0});
        GameObject& probe = GameObject::Create("probe", holder);
        probe.AddComponent<SphereCollider>(0.5f);
        Step();
        EXPECT_EQ(log, (Log{"crystal+probe"}));
        // Triggers are left out because the crystal would be met first, at 4; the probe inside it
        // is met at 4.5.
        EXPECT_FLOAT_EQ(HitDistance(*world, {-5, 0, 0}, {1, 0, 0}, false), 4.5f);

        log.clear();
        c.set(holder, probe, false);
        // No step has run since the change, so taking a collider out must count for rays at once.
        EXPECT_FLOAT_EQ(HitDistance(*world, {-5, 0, 0}, {1, 0, 0}, false), -1);
        Step();
        EXPECT_EQ(log, (Log{"crystal-probe"}));

        // Moved while out, it comes back at its new place, found there before any step.
        log.clear();
        // A world position, set while the collider is out, so the world gets no ray or step in
        // which it could see the probe moving.
        probe.transform().SetPosition({10, 0, 0});
        c.set(holder, probe, true);
        EXPECT_FLOAT_EQ(HitDistance(*world, {5, 0, 0}, {1, 0, 0}, false), 4.5f);
        // Passes through the old place at the origin, where nothing solid may be left behind.
        EXPECT_FLOAT_EQ(HitDistance(*world, {0, 5, 0}, {0, -1, 0}, false), -1);
        Step(2);
        EXPECT_TRUE(log.empty());
        probe.transform().SetPosition({0.5f, 0, 0});
        Step();
        // Back in the crystal after an absence, the probe is reported as a new enter, not as a
        // stay.
        EXPECT_EQ(log, (Log{"crystal+probe"}));
        GameObject::Destroy(crystal);
        GameObject::Destroy(holder);
        Step();
    }
}

TEST_F(PhysicsTest, RaycastBetweenStepsSeesAResizedCollider) {
    // Each shape centred at the origin, met by a ray from x = -5.
    struct Case {
        const char* name;
        Collider& (*make)(GameObject& o);
        void (*resize)(GameObject& o);
        float before, after;
    };
    const Case cases[] = {
        {"sphere radius", [](GameObject& o) -> Collider& { return o.AddComponent<SphereCollider>(0.5f); },
         [](GameObject& o) { o.GetComponent<SphereCollider>()->radius = 1; }, 4.5f, 4},
        {"box size",
         [](GameObject& o) -> Collider& {
             return o.AddComponent<BoxCollider>(Vec3{1, 1, 1});
         },
         [](GameObject& o) {
             // The half width grows from 0.5 to 1.5, so the face is met at 5 - 1.5 = 3.5.
             o.GetComponent<BoxCollider>()->size = {3, 1, 1};
         },
         4.5f, 3.5f},
        {"capsule height",
         [](GameObject& o) -> Collider& { return o.AddComponent<CapsuleCollider>(0.5f, 2.0f, CapsuleCollider::X); },
         [](GameObject& o) { o.GetComponent<CapsuleCollider>()->height = 4; }, 4, 3},
        {"centre", [](GameObject& o) -> Collider& { return o.AddComponent<SphereCollider>(0.5f); },
         [](GameObject& o) {
             // Shifts the sphere away from the ray's start while the object stays put: 5 + 1 - 0.5
             // = 5.5.
             o.GetComponent<SphereCollider>()->center = {1, 0, 0};
         },
         4.5f, 5.5f},
        {"object scaled",
         [](GameObject& o) -> Collider& {
             return o.AddComponent<BoxCollider>(Vec3{1, 1, 1});
         },
         [](GameObject& o) {
             // The size field stays 1, but the scale makes the half width 2, so the ray travels 5
             // - 2 = 3.
             o.transform().SetLocalScale({4, 1, 1});
         },
         4.5f, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject& o = Make("thing", {0, 0, 0});
        c.make(o);
        // The world takes in the first shape here. No step follows the resize, so the second ray
        // has to notice the edit by itself.
        Step();
        EXPECT_FLOAT_EQ(HitDistance(*world, {-5, 0, 0}, {1, 0, 0}), c.before);
        c.resize(o);
        EXPECT_FLOAT_EQ(HitDistance(*world, {-5, 0, 0}, {1, 0, 0}), c.after);
        GameObject::Destroy(o);
        Step();
    }
}

}  // namespace
