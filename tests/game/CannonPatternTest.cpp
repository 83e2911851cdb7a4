// SPDX-License-Identifier: MIT
// The phase loop and the seven patterns: timings per AI level, phase lengths, the spacing
// rule, tracking, the extra cannon, and the laser test against the pilot.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "engine/Context.h"
#include "game/cannons/CannonParts.h"
#include "game/cannons/CannonShoot.h"
#include "game/cannons/ChasingPattern.h"
#include "game/cannons/DynamicDoublePattern.h"
#include "game/cannons/DynamicPattern.h"
#include "game/cannons/ExtraCannonParts.h"
#include "game/cannons/LaserEffect.h"
#include "game/cannons/StaticDoublePattern.h"
#include "game/cannons/StaticMultipleShooterAIPattern.h"
#include "game/cannons/StaticPattern.h"
#include "game/cannons/TopLaserPattern.h"
#include "support/CannonFixture.h"

using engine::Vec3;

namespace {

// The tests spawn patterns, step the loop one frame at a time and watch currentAIState to learn
// where a pattern is in its cycle. A pattern goes from appearing to moving, engaging, shooting and
// disengaging, then round to moving again unless it is leaving.
class CannonPatternTest : public CannonFixture {
protected:
    // Keeps the pilot out of every laser's way.
    void PilotAway() { pilot->transform().SetPosition({0, 0, kDepth + 100}); }
    // Rounds instead of cutting: 2.05 s is 123 frames, and a product a hair below that would
    // otherwise become 122.
    static int FramesOf(float seconds) { return static_cast<int>(std::lround(seconds * 60)); }

    // Moves made before the next shot: each move draws a new target.
    int MovesBeforeShot(BaseAIPattern& pattern, int maxFrames = 3000) {
        int moves = 0;
        // A target far outside the scene, so the first real one always counts as new. Moves are
        // told apart by their end position, which means two in a row to exactly the same point
        // would count as one.
        Vec3 target{1e9f, 0, 0};
        // Ends when the pattern starts engaging or the frames run out. Called when it is already
        // engaging, it returns 0, so the tests first run on to the next move.
        for (int n = 0; n < maxFrames && pattern.currentAIState != AIState::Engaging; ++n) {
            if (pattern.currentAIState == AIState::Moving && !(pattern.endPosition == target)) {
                ++moves;
                target = pattern.endPosition;
            }
            loop.Frame(kFrame);
        }
        return moves;
    }
};

// ---------------------------------------------------------------------------------------------
// Timings written by UpgradeLevel.

struct LevelCase {
    const char* path;
    // More than one entry shows what an unlisted level leaves alone: with 3 then 4, the timings
    // stay those of level 3 while the level itself reads 4.
    std::vector<int> levels;  // set one after the other
    int readBack;
    float move, engage, shoot, disengage;
    // The number stored in movesToShoot, which is one less than the moves made before a shot: 0
    // stands for one move and 3 for four.
    int moves;
    float rangeMin = 0, rangeMax = 0;
};

// The two double patterns each declare this field themselves and are therefore tried in turn. Any
// other pattern yields 0, which matches the default in LevelCase.
float RangeMin(const BaseAIPattern& p) {
    if (auto* sd = dynamic_cast<const StaticDoublePattern*>(&p)) return sd->duplicatedCannonMinYPosition;
    if (auto* dd = dynamic_cast<const DynamicDoublePattern*>(&p)) return dd->duplicatedCannonMinYPosition;
    return 0;
}
float RangeMax(const BaseAIPattern& p) {
    if (auto* sd = dynamic_cast<const StaticDoublePattern*>(&p)) return sd->duplicatedCannonMaxYPosition;
    if (auto* dd = dynamic_cast<const DynamicDoublePattern*>(&p)) return dd->duplicatedCannonMaxYPosition;
    return 0;
}

TEST_F(CannonPatternTest, EachAILevelWritesItsTimingsAndUnlistedLevelsKeepThePreviousOnes) {
    const LevelCase cases[] = {
        {"Props/StaticEnemy", {1}, 1, 2.0f, 1.5f, 2.0f, 1.5f, 0},
        {"Props/StaticEnemy", {2}, 2, 1.0f, 1.0f, 1.0f, 1.0f, 1},
        {"Props/StaticEnemy", {3}, 3, 0.8f, 0.8f, 0.8f, 0.3f, 2},
        {"Props/StaticEnemy", {4}, 4, 0.5f, 0.5f, 0.5f, 0.3f, 3},
        {"Props/DynamicEnemy", {1}, 1, 1.0f, 1.0f, 1.0f, 1.0f, 0},
        {"Props/DynamicEnemy", {2}, 2, 1.0f, 1.0f, 1.0f, 1.0f, 1},
        {"Props/DynamicEnemy", {3}, 3, 0.8f, 0.8f, 0.8f, 0.3f, 2},
        {"Props/DynamicEnemy", {4}, 4, 1.0f, 1.5f, 0.5f, 0.3f, 2},
        // Level 1 plays as level 2 and reads back 2.
        {"Props/StaticDoubleEnemy", {1}, 2, 1.5f, 1.0f, 1.5f, 1.0f, 1, 2.5f, 5.5f},
        {"Props/StaticDoubleEnemy", {3}, 3, 1.0f, 0.5f, 1.0f, 0.5f, 1, 5.5f, 8.5f},
        {"Props/StaticDoubleEnemy", {3, 4}, 4, 1.0f, 0.5f, 1.0f, 0.5f, 1, 5.5f, 8.5f},
        {"Props/DynamicDoubleEnemy", {1}, 1, 1.0f, 1.0f, 1.0f, 1.0f, 1, 2.5f, 2.5f},
        {"Props/DynamicDoubleEnemy", {2}, 2, 0.8f, 1.0f, 1.0f, 1.0f, 1, 2.5f, 4.5f},
        {"Props/DynamicDoubleEnemy", {3}, 3, 0.8f, 0.8f, 0.8f, 0.3f, 2, 4.5f, 6.5f},
        {"Props/DynamicDoubleEnemy", {2, 4}, 4, 0.8f, 1.0f, 1.0f, 1.0f, 1, 2.5f, 4.5f},
        // Chasing and top laser: level 1 timings at every level; moves never written.
        {"Props/ChasingEnemy", {4}, 4, 2.0f, 1.0f, 2.0f, 1.5f, 0},
        {"Props/TopLaserEnemy", {3}, 3, 2.0f, 1.0f, 2.0f, 1.5f, 0},
    };
    for (const auto& c : cases) {
        // The patterns are left active, not recycled, so a row doesn't get one back from the pool
        // with an earlier row's level on it.
        auto& pattern = Spawn<BaseAIPattern>(c.path);
        for (int level : c.levels) pattern.SetCurrentLevel(level);
        SCOPED_TRACE(std::string(c.path) + " level " + std::to_string(c.levels.back()));
        EXPECT_EQ(pattern.CurrentLevel(), c.readBack);
        EXPECT_FLOAT_EQ(pattern.moveDuration, c.move);
        EXPECT_FLOAT_EQ(pattern.engageDuration, c.engage);
        EXPECT_FLOAT_EQ(pattern.shootDuration, c.shoot);
        EXPECT_FLOAT_EQ(pattern.disengageDuration, c.disengage);
        EXPECT_EQ(pattern.movesToShoot, c.moves);
        // The running count is filled along with the setting, so a newly set level begins with its
        // full number of moves.
        EXPECT_EQ(pattern.countMovesToShoot, c.moves);
        EXPECT_FLOAT_EQ(RangeMin(pattern), c.rangeMin);
        EXPECT_FLOAT_EQ(RangeMax(pattern), c.rangeMax);
    }
}

TEST_F(CannonPatternTest, TheMultipleShooterAtAnUnlistedLevelMovesTheWaveOn) {
    auto& enemies = AddEnemyManager();
    // Starting from 5 makes the step visible: the listed level 2 leaves the wave alone, the
    // unlisted 7 adds one, and the total ends at 6. The move time keeps the 1.5 s that level 2
    // wrote.
    enemies.SetCurrentLevel(5);
    engine::GameObject& obj = engine::GameObject::Create("Shooter");
    auto& shooter = obj.AddComponent<StaticMultipleShooterAIPattern>();
    shooter.SetCurrentLevel(2);
    EXPECT_FLOAT_EQ(shooter.moveDuration, 1.5f);
    shooter.SetCurrentLevel(7);
    EXPECT_FLOAT_EQ(shooter.moveDuration, 1.5f);
    EXPECT_EQ(enemies.CurrentLevel(), 6);
}

// ---------------------------------------------------------------------------------------------
// Phase lengths, from the frame a phase begins to the frame the next one does.

struct PhaseCase {
    // These are the lengths of whole phases as played, which can differ from the fields that
    // UpgradeLevel writes: a static cannon at level 1 has a shootDuration of 2 but shoots for 2.05
    // s.
    const char* path;
    int level;
    float move, engage, shoot, disengage;  // seconds
};

TEST_F(CannonPatternTest, EveryPhaseLastsAsLongAsItsLevelSays) {
    PilotAway();
    // Progress adds up in single precision, so each timed loop may take one frame more than
    // its nominal length; a phase runs up to three loops.
    constexpr int kSlack = 3;
    // At level 4 the static cannon makes four moves of 0.5 s, so its moving phase is 2 s or 120
    // frames. A static double at level 3 engages for 1 s of sliding and two light-ups of 0.5 s,
    // again 120 frames.
    const PhaseCase cases[] = {
        // (moves + 1) moves, then the light-up, a 0.05 s start and a 2 s shot, the cool-down.
        {"Props/StaticEnemy", 1, 2.0f, 2.0f, 2.05f, 1.5f},
        {"Props/StaticEnemy", 4, 4 * 0.5f, 0.5f, 2.05f, 0.3f},
        {"Props/DynamicEnemy", 1, 1.0f, 1.0f, 2.05f, 1.0f},
        {"Props/DynamicEnemy", 4, 3 * 1.0f, 1.0f, 2.05f, 1.0f},
        // Doubles: the extra cannon slides out and both light up; two starts; out and back in.
        {"Props/StaticDoubleEnemy", 2, 2 * 1.5f, 1.5f + 2 * 1.0f, 0.1f + 1.5f, 2 * 1.0f + 1.5f},
        {"Props/StaticDoubleEnemy", 3, 2 * 1.0f, 1.0f + 2 * 0.5f, 0.1f + 1.0f, 2 * 0.5f + 1.0f},
        {"Props/DynamicDoubleEnemy", 1, 2 * 1.0f, 1.0f + 2 * 1.0f, 0.1f + 1.0f, 2 * 1.0f + 1.0f},
        {"Props/DynamicDoubleEnemy", 3, 3 * 0.8f, 0.8f + 2 * 0.8f, 0.1f + 0.8f, 2 * 0.3f + 1.0f},
        {"Props/ChasingEnemy", 1, 1.0f, 1.0f, 2.05f, 1.0f},
        {"Props/TopLaserEnemy", 1, 1.0f, 1.0f, 7.05f, 1.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.path) + " level " + std::to_string(c.level));
        auto& pattern = Spawn<BaseAIPattern>(c.path);
        pattern.SetCurrentLevel(c.level);
        // Each measurement leaves the pattern at the start of the next phase, which the following
        // one needs. The calls have to stay in the order of the cycle.
        EXPECT_NEAR(FramesUntil(pattern, AIState::Moving), FramesOf(2), kSlack) << "appear";
        EXPECT_NEAR(FramesIn(pattern, AIState::Moving), FramesOf(c.move), kSlack) << "move";
        EXPECT_NEAR(FramesIn(pattern, AIState::Engaging), FramesOf(c.engage), kSlack) << "engage";
        EXPECT_NEAR(FramesIn(pattern, AIState::Shooting), FramesOf(c.shoot), kSlack) << "shoot";
        EXPECT_NEAR(FramesIn(pattern, AIState::Disengaging), FramesOf(c.disengage), kSlack) << "disengage";
        // The top laser leaves after a single shot, whereas the others go round to another move.
        EXPECT_EQ(pattern.currentAIState,
                  c.path == std::string("Props/TopLaserEnemy") ? AIState::Disappearing : AIState::Moving);
        // A recycled pattern is handed out again with the level it had, so the next row on the
        // same path depends on its own SetCurrentLevel call.
        ObjectPool::Recycle(pattern);
    }
}

TEST_F(CannonPatternTest, AStaticCannonMakesOneMovePerShotAtLevelOneAndFourAtLevelFour) {
    PilotAway();
    // Moves before a shot are movesToShoot plus one: level 1 stores 0 and makes one, level 4
    // stores 3 and makes four.
    for (auto [level, moves] : {std::pair{1, 1}, std::pair{4, 4}}) {
        auto& s = Spawn<StaticPattern>("Props/StaticEnemy");
        s.SetCurrentLevel(level);
        FramesUntil(s, AIState::Moving);
        EXPECT_EQ(MovesBeforeShot(s), moves) << "level " << level;
        // The count above ended as the pattern began to engage, so this runs through the shot and
        // the cool-down to the next move. The second round shows that the count starts afresh.
        FramesUntil(s, AIState::Moving);
        EXPECT_EQ(MovesBeforeShot(s), moves) << "level " << level << ", second shot";
        ObjectPool::Recycle(s);
    }
}

TEST_F(CannonPatternTest, ADynamicDoubleMakesFourMovesPerShotAfterItsFirstUntilItsLevelIsSetAgain) {
    PilotAway();
    auto& dd = Spawn<DynamicDoublePattern>("Props/DynamicDoubleEnemy");
    FramesUntil(dd, AIState::Moving);
    // Level 1 stores one move to shoot, which gives two for the first shot.
    EXPECT_EQ(MovesBeforeShot(dd), 2);
    FramesUntil(dd, AIState::Moving);
    EXPECT_EQ(MovesBeforeShot(dd), 4);
    // Set while the pattern is engaging, ahead of the next round of moves. It refills the count,
    // and the following shot is back to two moves.
    dd.SetCurrentLevel(1);
    FramesUntil(dd, AIState::Moving);
    EXPECT_EQ(MovesBeforeShot(dd), 2);
}

TEST_F(CannonPatternTest, WithAShortMoveTheEaseStopsOncePassesDurationAndTheCannonHoldsStill) {
    PilotAway();
    auto& s = Spawn<StaticPattern>("Props/StaticEnemy");
    s.SetCurrentLevel(4);  // moveDuration 0.5: p / d reaches 1 after a quarter second
    FramesUntil(s, AIState::Moving);
    std::vector<float> heights;
    // A move of 0.5 s takes 30 frames, so these 29 samples all lie within the first one.
    for (int n = 0; n < 29; ++n) {
        heights.push_back(s.transform().position().y);
        loop.Frame(kFrame);
    }
    // A quarter of a second is 15 frames. Samples 14 and 15 are left out of both checks because
    // the last step of the ease may land a frame to either side; before them every frame has to
    // move, and after them none may.
    for (int n = 1; n <= 13; ++n) EXPECT_NE(heights[n], heights[n - 1]) << "frame " << n;
    for (int n = 16; n < 29; ++n) EXPECT_EQ(heights[n], heights[15]) << "frame " << n;
}

// ---------------------------------------------------------------------------------------------
// Appearing and leaving.

TEST_F(CannonPatternTest, ADismissalDuringAppearLetsTheSlideFinishThenSlidesOutAndRecycles) {
    auto& s = Spawn<StaticPattern>("Props/StaticEnemy", {0, -18, kDepth});
    auto* prefab = engine::Resources::Load<StaticPattern>("Props/StaticEnemy");
    auto [left, right] = BaseAIPattern::Parts(s.gameObject());
    ASSERT_TRUE(left && right);
    // The left part stands at a negative x, so moving outwards makes it smaller. The right part
    // mirrors it and starts at the negated value.
    const float leftEdge = left->position().x;

    // Half a second into a slide of two, so the dismissal arrives with most of the slide still to
    // go.
    Frames(30);
    s.currentAIState = AIState::Disappearing;  // as the enemy manager dismisses a wave
    float lastY = s.transform().position().y;
    bool rootMoved = false, sawMoving = false;
    // Stops at frame 118, just short of the 120 that the slide takes, so the parts must still be
    // at the edges when they are checked.
    for (int n = 30; n < 118; ++n) {
        loop.Frame(kFrame);
        sawMoving |= s.currentAIState == AIState::Moving;
        rootMoved |= s.transform().position().y != lastY;
        lastY = s.transform().position().y;
    }
    EXPECT_TRUE(rootMoved) << "the slide in goes on for its two seconds";
    EXPECT_FALSE(sawMoving);
    // The parts hang on the root, which moves in height during the slide, so their x shows the
    // sideways exit alone.
    EXPECT_EQ(left->position().x, leftEdge) << "the parts do not leave before the slide is over";
    EXPECT_TRUE(s.gameObject().activeSelf());

    // Frame 126, a few frames past the end of the slide: the parts are on their way out, but there
    // is still some of the exit left. Twelve frames later it must be over.
    Frames(8);
    EXPECT_LT(left->position().x, leftEdge) << "sliding out sideways";
    EXPECT_GT(right->position().x, -leftEdge);
    Frames(12);
    EXPECT_FALSE(s.gameObject().activeSelf());
    // The pool is asked by prefab, and this one cannon is all it should hold. The state stays at
    // Disappearing in the pool until the next spawn sets it again.
    EXPECT_EQ(ObjectPool::Count(*prefab), 1);
    EXPECT_EQ(s.currentAIState, AIState::Disappearing);
}

// A dismissal waits for the phase under way: the move and the shot run their full length; the
// hit volume is off while the cannon comes in and while it leaves.
TEST_F(CannonPatternTest, ADismissalLetsTheMoveOrShotUnderWayFinishAndTheHitVolumeIsOffComingAndGoing) {
    PilotAway();
    struct Case {
        AIState dismissedIn;
        float phaseSeconds;  // at level 1: a 2 s move, a 0.05 s start and a 2 s shot
    };
    for (const Case c : {Case{AIState::Moving, 2.0f}, Case{AIState::Shooting, 2.05f}}) {
        SCOPED_TRACE(static_cast<int>(c.dismissedIn));
        auto& s = Spawn<StaticPattern>("Props/StaticEnemy");
        engine::SphereCollider* volume = s.HitVolume();
        ASSERT_NE(volume, nullptr);
        bool onComing = false;
        // Looks at the volume before stepping, so the last look falls on a frame that is still
        // Appearing. The frame in which the cannon arrives is judged separately below.
        while (s.currentAIState == AIState::Appearing) {
            onComing |= volume->enabled();
            loop.Frame(kFrame);
        }
        EXPECT_FALSE(onComing);
        EXPECT_TRUE(volume->enabled()) << "hittable once it has arrived";

        FramesUntil(s, c.dismissedIn);
        // Puts the dismissal clearly inside the phase. The same 6 frames are taken off the
        // expected rest.
        Frames(6);
        s.currentAIState = AIState::Disappearing;  // as the enemy manager dismisses a wave
        int rest = 0;
        // The volume goes off when the cannon starts to leave, so the frames until then are what
        // remained of the phase. The limit of 600 ends the loop if that never comes.
        while (volume->enabled() && rest < 600) {
            loop.Frame(kFrame);
            ++rest;
        }
        // For the move that is 120 - 6 = 114 frames and for the shot 123 - 6 = 117. A dismissal
        // that cut the phase short would give a much smaller number.
        EXPECT_NEAR(rest, FramesOf(c.phaseSeconds) - 6, 3) << "the phase ran its full length";
        bool onGoing = false;
        while (s.gameObject().activeSelf()) {
            onGoing |= volume->enabled();
            loop.Frame(kFrame);
        }
        EXPECT_FALSE(onGoing);
    }
}

TEST_F(CannonPatternTest, ARespawnedPatternKeepsItsLevelAndStartsAppearingAtTheEdgesAgain) {
    auto& s = Spawn<StaticPattern>("Props/StaticEnemy");
    s.SetCurrentLevel(3);
    auto [left, right] = BaseAIPattern::Parts(s.gameObject());
    const float leftEdge = left->position().x, rightEdge = right->position().x;
    FramesUntil(s, AIState::Moving);
    s.currentAIState = AIState::Disappearing;
    // The state was set on the line before, so no frames need to pass for this to be reached.
    ASSERT_GE(FramesUntil(s, AIState::Disappearing), 0);
    for (int n = 0; n < 600 && s.gameObject().activeSelf(); ++n) loop.Frame(kFrame);
    ASSERT_FALSE(s.gameObject().activeSelf());
    // The slide out has to have moved the part, or finding it back at the edge further down would
    // prove nothing.
    ASSERT_NE(left->position().x, leftEdge);

    auto& again = Spawn<StaticPattern>("Props/StaticEnemy");
    // The pool hands back the same object, so what is checked from here on is how well a used
    // cannon is made ready again, not how a new one starts.
    EXPECT_EQ(&again, &s);
    EXPECT_EQ(again.CurrentLevel(), 3);
    EXPECT_FLOAT_EQ(again.moveDuration, 0.8f);
    EXPECT_EQ(again.currentAIState, AIState::Appearing);
    // Stays false from the first life, which tells a respawned pattern apart from one that has
    // never run.
    EXPECT_FALSE(again.firstStart);
    EXPECT_FLOAT_EQ(left->position().x, leftEdge);
    EXPECT_FLOAT_EQ(right->position().x, rightEdge);
}

TEST_F(CannonPatternTest, FittingToTheScreenMovesOnlyTheXOfEachPartWhateverTheScreen) {
    auto& s = Spawn<StaticPattern>("Props/StaticEnemy");
    auto [left, right] = BaseAIPattern::Parts(s.gameObject());
    // The parts sit at 0.96 of half the view's width. With 15 units from the centre to the top and
    // a 1080x1920 screen, half the width is 8.4375, and 0.96 of it is 8.1.
    EXPECT_NEAR(left->position().x, -8.1f, 1e-4);
    EXPECT_NEAR(right->position().x, 8.1f, 1e-4);

    // Moves both parts well away from the edges and gives them different heights and depths, so a
    // fit that touched y or z would be noticed.
    left->SetLocalPosition({3, 1.5f, -2});
    right->SetLocalPosition({-3, -0.5f, 4});
    const Vec3 l = left->position(), r = right->position();
    engine::Input::SetScreenSize({1080, 2340});  // a taller phone: 13.85 units wide
    s.FixPositionsOnDevice();
    // About 6.92, which puts the parts at -6.65 and 6.65. The height of the view doesn't change
    // with the screen, so a taller phone shows less to the sides.
    const float halfWidth = 15.0f * 1080 / 2340;
    EXPECT_NEAR(left->position().x, -0.96f * halfWidth, 1e-4);
    EXPECT_NEAR(right->position().x, 0.96f * halfWidth, 1e-4);
    EXPECT_EQ(left->position().y, l.y);
    EXPECT_EQ(left->position().z, l.z);
    EXPECT_EQ(right->position().y, r.y);
    EXPECT_EQ(right->position().z, r.z);
}

// ---------------------------------------------------------------------------------------------
// The next height: the spacing rule and the tracking target.

TEST_F(CannonPatternTest, TheSpacingRuleRejectsUpTo2Point7UnitsAndStopsAtFiveReservations) {
    auto& enemies = AddEnemyManager();
    const Vec3 at{0, 0, kDepth};
    struct Case {
        std::vector<Vec3> reserved;
        bool near;
    };
    const Vec3 far1{0, 10, kDepth}, far2{0, -10, kDepth}, far3{0, 14, kDepth};
    // The limit belongs to the near side: 2.7 is rejected and 2.71 accepted. The third row puts
    // the gap in x, since the rule measures distance and not height alone. In the last row even a
    // reservation at the very same point is ignored, because five are held.
    const Case cases[] = {
        {{{0, 2.7f, kDepth}, far1, far2, far3}, true},
        {{{0, 2.71f, kDepth}, far1, far2, far3}, false},
        {{{2.7f, 0, kDepth}}, true},
        {{at, far1, far2, far3, {0, -14, kDepth}}, false},  // five: the rule is off
    };
    EXPECT_FALSE(enemies.NearEnemy(at)) << "no run started: no reservations at all";
    for (const auto& c : cases) {
        // Replaces the whole set, so nothing reserved by the row before remains.
        enemies.enemiesPositions.emplace(c.reserved.begin(), c.reserved.end());
        EXPECT_EQ(enemies.NearEnemy(at), c.near) << c.reserved.size() << " reserved, first at y " << c.reserved[0].y;
    }
}

TEST_F(CannonPatternTest, FindNextPositionAvoidsReservedHeightsUnlessFiveOrMoreAreHeld) {
    auto& enemies = AddEnemyManager();
    auto& s = Spawn<StaticPattern>("Props/StaticEnemy");
    const Vec3 root = s.transform().position();

    // The first height the random source will give after this seed.
    context.random.Seed(99);
    // Repeats the draw that FindNextPosition will make: a fraction of the view's height, turned
    // into a world height at the cannon's depth. The source is seeded again before each call so
    // that the same number comes first.
    const float firstY = BaseAIPattern::ViewportToWorld({0, context.random.Range(0.0f, 1.0f), root.z}).y;
    const Vec3 first{root.x, firstY, root.z};

    // The first draw is reserved on purpose. The four others lie far outside the view and are
    // there to bring the number up to five.
    enemies.enemiesPositions.emplace(
        EnemyManager::PositionSet{first, {0, 100, 0}, {0, 200, 0}, {0, 300, 0}, {0, 400, 0}});
    context.random.Seed(99);
    EXPECT_EQ(s.FindNextPosition(), first) << "five reservations: the first draw stands";
    EXPECT_EQ(s.endPosition, first);

    // Four reservations switch the rule back on, so the same first draw is now rejected and a
    // later one has to be taken.
    enemies.enemiesPositions->erase({0, 400, 0});
    context.random.Seed(99);
    const Vec3 next = s.FindNextPosition();
    EXPECT_GT(std::abs(next.y - first.y), EnemyManager::kSpacing);
    // A new target changes the height alone; x and depth stay those of the root.
    EXPECT_EQ(next.x, root.x);
    EXPECT_EQ(next.z, root.z);
}

TEST_F(CannonPatternTest, AFullyCoveredViewGivesUpAfterABoundedNumberOfDraws) {
    auto& enemies = AddEnemyManager();
    auto& s = Spawn<StaticPattern>("Props/StaticEnemy");
    // The view now runs from -2 to 2. The reservation at 0 rejects everything up to 2.7 away, so
    // no draw can pass and the search has to end at its limit.
    engine::Camera::main()->orthographicSize = 2;  // four units high: one reservation covers it
    const Vec3 root = s.transform().position();
    enemies.enemiesPositions.emplace(EnemyManager::PositionSet{{root.x, 0, root.z}});

    context.random.Seed(5);
    const Vec3 taken = s.FindNextPosition();
    EXPECT_GE(taken.y, -2);
    EXPECT_LE(taken.y, 2);
    // It drew exactly the bound, no more.
    engine::Random probe(0);
    // A second source with the same seed is advanced by exactly the allowed number of draws. If
    // the search used one more or one fewer, the next values of the two sources would no longer
    // agree.
    probe.Seed(5);
    for (int i = 0; i < BaseAIPattern::kMaxPositionDraws; ++i) probe.Range(0.0f, 1.0f);
    EXPECT_EQ(context.random.Range(0.0f, 1.0f), probe.Range(0.0f, 1.0f));
}

TEST_F(CannonPatternTest, TrackingAtExactly1Point5FromThePilotTakesTheNearBranch) {
    auto& s = Spawn<StaticPattern>("Props/StaticEnemy");
    const Vec3 cannon{0, 0, kDepth};
    struct Case {
        float pilotY;
        bool near;
    };
    // The cannon is at height 0, so the pilot's height is also the distance between them. At 1.5
    // the near branch is taken, the limit included; 3 is plainly beyond it.
    for (const Case c : {Case{1.5f, true}, Case{3.0f, false}}) {
        const Vec3 pilotAt{0, c.pilotY, kDepth};
        bool outside = false;  // a height beyond the span between cannon and pilot
        for (int i = 0; i < 300; ++i) {
            const Vec3 p = s.FindNextPosition(pilotAt, cannon);
            // The target is returned and stored as well, and the two must be the same point.
            ASSERT_EQ(s.endPosition, p);
            EXPECT_EQ(p.x, cannon.x);
            EXPECT_EQ(p.z, cannon.z);
            // The near branch offsets the pilot's height by -5 .. 4 before drawing.
            EXPECT_GE(p.y, c.near ? c.pilotY - 5 : 0.0f);
            // For the near pilot at 1.5 the range is -3.5 to 5.5. For the far one it is the span
            // from 0 to 3.
            EXPECT_LE(p.y, c.near ? c.pilotY + 4 : c.pilotY);
            // A far target must also keep more than 1.5 from the pilot, which leaves heights below
            // 1.5 for the pilot at 3.
            if (!c.near) {
                EXPECT_GT(Vec3::Distance(p, pilotAt), 1.5f);
            }
            outside |= p.y < 0 || p.y > c.pilotY;
        }
        // Over 300 draws the near branch must leave the span at least once, and the far branch
        // must not leave it at all.
        EXPECT_EQ(outside, c.near) << "pilot at " << c.pilotY;
    }
}

TEST_F(CannonPatternTest, ADynamicShotReservesItsTrackingTargetForGood) {
    auto& enemies = AddEnemyManager();
    // Creates an empty set. Without one there is no place to keep a reservation, which is the
    // state before a run starts.
    enemies.enemiesPositions.emplace();
    auto& d = Spawn<DynamicPattern>("Props/DynamicEnemy");
    pilot->transform().SetPosition({0, 6, kDepth + 100});  // tracked, never hit
    FramesUntil(d, AIState::Shooting);
    EXPECT_TRUE(enemies.enemiesPositions->empty()) << "moves release their targets";
    FramesUntil(d, AIState::Disengaging);
    // By the cool-down, endPosition still holds the target that the shot tracked. Copy it now, as
    // the next move overwrites it.
    const Vec3 tracked = d.endPosition;
    EXPECT_EQ(enemies.enemiesPositions->count(tracked), 1u);
    FramesUntil(d, AIState::Engaging);
    EXPECT_EQ(enemies.enemiesPositions->count(tracked), 1u) << "still held after the next move";
    // Still one entry, so the move that came in between has given its own target back and left the
    // shot's alone.
    EXPECT_EQ(enemies.enemiesPositions->size(), 1u);
    // After five shots the set holds five and the spacing rule is off for everyone.
    for (int shot = 0; shot < 4; ++shot) {
        // The earlier shot left one reservation and these four rounds add one each, which makes
        // five. From then on NearEnemy says no even for a point that is itself reserved.
        FramesUntil(d, AIState::Shooting);
        FramesUntil(d, AIState::Disengaging);
    }
    EXPECT_EQ(enemies.enemiesPositions->size(), 5u);
    EXPECT_FALSE(enemies.NearEnemy(tracked));
}

// ---------------------------------------------------------------------------------------------
// The extra cannon of the doubles.

TEST_F(CannonPatternTest, TheExtraCannonsTargetIsClampedIntoWorldHeightsZeroToOne) {
    auto& dd = Spawn<DynamicDoublePattern>("Props/DynamicDoubleEnemy");
    Cannon* extraPrefab = engine::Resources::Load<Cannon>("Templates/Cannon");
    ASSERT_NE(extraPrefab, nullptr);
    // Spawned straight from its prefab and not by the pattern, so its height can be set freely for
    // each row.
    Cannon& extra = *ObjectPool::Spawn(*extraPrefab, {0, 0, kDepth});
    struct Case {
        float y;
        int side;
        float expected;
    };
    // Level 1 offsets by exactly 2.5; only the clamp moves it.
    for (const Case c : {Case{3, 1, 1}, Case{3, -1, 0.5f}, Case{-7, -1, 0}, Case{-2, 1, 0.5f}, Case{12, -1, 1}}) {
        extra.transform().SetPosition({0, c.y, kDepth});
        const Vec3 t = dd.ExtraCannonTarget(extra, c.side, dd.duplicatedCannonMinYPosition);
        EXPECT_FLOAT_EQ(t.y, c.expected) << "from " << c.y << " side " << c.side;
        EXPECT_EQ(t.z, kDepth);
    }
    // With the limits moved far apart the bare offset shows: 3 + 2.5 = 5.5 and 3 - 2.5 = 0.5.
    dd.min = -100;
    dd.max = 100;
    extra.transform().SetPosition({0, 3, kDepth});
    EXPECT_FLOAT_EQ(dd.ExtraCannonTarget(extra, 1, 2.5f).y, 5.5f);
    EXPECT_FLOAT_EQ(dd.ExtraCannonTarget(extra, -1, 2.5f).y, 0.5f);
}

TEST_F(CannonPatternTest, TheExtraCannonComesFromItsPoolForTheShotAndGoesBackAfterTheCoolDown) {
    PilotAway();
    auto& sd = Spawn<StaticDoublePattern>("Props/StaticDoubleEnemy");
    Cannon* extraPrefab = engine::Resources::Load<Cannon>("Templates/Cannon");
    FramesUntil(sd, AIState::Engaging);
    // The extra cannon is fetched as the phase runs, so one frame is needed before it can be
    // looked up.
    loop.Frame(kFrame);
    Cannon* extra = sd.duplicatedCannon.get();
    ASSERT_NE(extra, nullptr);
    EXPECT_EQ(extra->gameObject().parent(), &sd.gameObject());
    auto [left, right] = BaseAIPattern::Parts(extra->gameObject());
    // Fitted to the screen like the main cannon, so its parts line up with the same edges.
    EXPECT_NEAR(left->position().x, -8.1f, 1e-4);
    EXPECT_NEAR(right->position().x, 8.1f, 1e-4);

    FramesUntil(sd, AIState::Shooting);
    auto lasers = extra->gameObject().GetComponentsInChildren<LaserEffect>();
    ASSERT_EQ(lasers.size(), 2u);
    // A double has two starts of 0.05 s, 6 frames in all. After 8 both cannons have to be firing.
    Frames(8);
    EXPECT_TRUE(lasers[0]->gameObject().GetComponent<engine::ParticleSystem>()->isPlaying());
    FramesUntil(sd, AIState::Disengaging);
    EXPECT_FALSE(lasers[0]->gameObject().GetComponent<engine::ParticleSystem>()->isPlaying());
    FramesUntil(sd, AIState::Moving);
    // Copying the pointer earlier keeps the cannon within reach after the pattern has given it
    // back; the pooled object still exists, switched off.
    EXPECT_FALSE(extra->gameObject().activeSelf());
    EXPECT_EQ(ObjectPool::Count(*extraPrefab), 1);
}

TEST_F(CannonPatternTest, ADoubleDismissedBeforeItsCoolDownTakesItsExtraCannonBackToThePool) {
    PilotAway();
    Cannon* extraPrefab = engine::Resources::Load<Cannon>("Templates/Cannon");
    // Both phases are covered because the normal way back to the pool is at the end of the
    // cool-down, which a dismissed pattern skips.
    for (AIState dismissedIn : {AIState::Engaging, AIState::Shooting}) {
        auto& sd = Spawn<StaticDoublePattern>("Props/StaticDoubleEnemy");
        FramesUntil(sd, dismissedIn);
        Frames(2);
        Cannon* extra = sd.duplicatedCannon.get();
        ASSERT_NE(extra, nullptr);
        // Counted while the extra cannon is out, so its return must add exactly one, whatever
        // earlier rounds have left in the pool.
        const int pooled = ObjectPool::Count(*extraPrefab);
        sd.currentAIState = AIState::Disappearing;  // as the enemy manager dismisses a wave
        // Six seconds cover the rest of the phase under way and the slide out.
        Frames(60 * 6);
        EXPECT_FALSE(sd.gameObject().activeSelf()) << "recycled";
        EXPECT_FALSE(extra->gameObject().activeSelf());
        // If it stayed attached to the recycled pattern, the pool could hand out a cannon that
        // still follows another one's transform.
        EXPECT_NE(extra->gameObject().parent(), &sd.gameObject()) << "no longer hangs on the pattern";
        EXPECT_EQ(ObjectPool::Count(*extraPrefab), pooled + 1);
        EXPECT_EQ(sd.duplicatedCannon.get(), nullptr);
    }
}

// ---------------------------------------------------------------------------------------------
// The laser against the pilot.

TEST_F(CannonPatternTest, TheLaserHitsThePilotAlongTheBeamAsDrawnAndWithNothingInBetween) {
    struct Case {
        const char* what;
        float pilotX;
        bool blocker, trigger, ignoreLayer;
        int hits;
    };
    // Rows two and three set the right end of the beam, since the right part stands at 8.1: a
    // pilot at 7 is hit and one at 9.8 is not. A trigger stops the beam just as a solid collider
    // does, and only the ignored layer lets it through.
    const Case cases[] = {
        {"clear line", 0, false, false, false, 1},
        {"in the right half of the beam", 7.0f, false, false, false, 1},
        {"off the screen, past the right part", 9.8f, false, false, false, 0},
        {"a solid collider in between", 0, true, false, false, 0},
        {"a trigger in between", 0, true, true, false, 0},
        {"a collider on the ignore-raycast layer", 0, true, false, true, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PilotAway();
        // The number of hits grows over the whole test, so each row looks at what it has added.
        const int before = Hits();
        auto& s = Spawn<StaticPattern>("Props/StaticEnemy");
        engine::GameObject* blocker = nullptr;
        FramesUntil(s, AIState::Shooting);
        // Read once the shot has begun, when the static cannon has stopped moving. The pilot is
        // put in place in the start that precedes the laser's test, so he is there in time.
        const float y = s.cannonShoot->transform().position().y;
        pilot->transform().SetPosition({c.pilotX, y, kDepth});
        if (c.blocker) {
            blocker = &engine::GameObject::Create("Blocker");
            // Halfway between the left part at about -8 and the pilot at 0, at the height of the
            // beam.
            blocker->transform().SetPosition({-4, y, kDepth});
            auto& box = blocker->AddComponent<engine::BoxCollider>(engine::Vec3{0.5f, 0.5f, 0.5f});
            box.isTrigger = c.trigger;
            if (c.ignoreLayer) box.layer = engine::kIgnoreRaycastLayer;
        }
        FramesUntil(s, AIState::Disengaging);
        EXPECT_EQ(Hits() - before, c.hits);
        if (blocker) engine::GameObject::Destroy(*blocker);
        ObjectPool::Recycle(s);
        // Runs a frame after the clean-up, so the blocker is out of the scene before the next row
        // aims.
        loop.Frame(kFrame);
    }
}

// Lasers and sound start the shot; the pilot is tested 0.05 s later, not a frame later.
TEST_F(CannonPatternTest, TheLaserIsTestedOnlyOnceTheShotsStartHasTakenFiveHundredths) {
    PilotAway();
    auto& s = Spawn<StaticPattern>("Props/StaticEnemy");
    FramesUntil(s, AIState::Shooting);
    // The laser is already playing in the frame the phase begins, although nothing has been tested
    // against the pilot yet.
    EXPECT_TRUE(s.rightLaser->isPlaying());
    pilot->transform().SetPosition({0, s.cannonShoot->transform().position().y, kDepth});
    const int before = Hits();
    int frames = 0;
    while (Hits() == before && frames < 60) {
        loop.Frame(kFrame);
        ++frames;
    }
    // No slack here: 0.05 s is exactly 3 frames. A test made right away or one frame after the
    // start would give a smaller number.
    EXPECT_EQ(frames, FramesOf(0.05f));
}

// Each laser reports its hit under its cannon's name (the top laser's is the chasing one's).
TEST_F(CannonPatternTest, EachLaserReportsItsHitUnderItsCannonsName) {
    struct Case {
        const char* path;
        bool extraOnly;  // only the extra cannon's laser can reach the pilot
        const char* name;
    };
    const Case cases[] = {
        {"Props/StaticEnemy", false, "Static"},
        {"Props/DynamicEnemy", false, "Dynamic"},
        {"Props/ChasingEnemy", false, "Chasing"},
        {"Props/TopLaserEnemy", false, "Chasing"},
        {"Props/StaticDoubleEnemy", false, "StaticDouble"},
        {"Props/StaticDoubleEnemy", true, "StaticDoubleDuplicated"},
        {"Props/DynamicDoubleEnemy", false, "DynamicDouble"},
        {"Props/DynamicDoubleEnemy", true, "DynamicDoubleDuplicated"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PilotAway();
        // Empties the trace, so a name found further down was written by this row's cannon.
        trace.str("");
        auto& pattern = Spawn<BaseAIPattern>(c.path);
        // The parts come from a separate base class, so the cast goes sideways from the pattern
        // and gives null for a pattern without them.
        auto* parts = dynamic_cast<CannonParts*>(&pattern);
        ASSERT_NE(parts, nullptr);
        FramesUntil(pattern, AIState::Shooting);
        engine::GameObject* mainOrigin = parts->cannonShoot;
        const engine::GameObject* target = mainOrigin;
        // To try the extra cannon's laser alone, the main one loses its origin and the pilot is
        // moved to the extra one's height. Both lasers could otherwise report, and the main one
        // comes first.
        if (c.extraOnly) {
            auto* extra = dynamic_cast<ExtraCannonParts*>(&pattern)->duplicatedCannon.get();
            ASSERT_NE(extra, nullptr);
            target = &extra->gameObject().GetComponentInChildren<CannonShoot>()->gameObject();
            parts->cannonShoot = nullptr;  // the main laser tests nothing
        }
        pilot->transform().SetPosition({0, target->transform().position().y, kDepth});
        Frames(10);
        // Put back before recycling, because the pool may hand out this same pattern again and it
        // would then have no origin to fire from.
        parts->cannonShoot = mainOrigin;
        // The closing quote is part of what is searched for. Without it, StaticDouble would also
        // be found inside StaticDoubleDuplicated.
        EXPECT_NE(trace.str().find(std::string(R"("event":"cannon_hit","name":")") + c.name + "\""), std::string::npos);
        ObjectPool::Recycle(pattern);
        loop.Frame(kFrame);
    }
}

// While firing, D slides its root towards the pilot; DD keeps its root and slides its extra
// cannon instead.
TEST_F(CannonPatternTest, TheTrackingShotsMoveTheDynamicCannonAndTheDynamicDoublesExtraCannon) {
    for (bool isDouble : {false, true}) {
        SCOPED_TRACE(isDouble ? "DD" : "D");
        // The height is what the cannons track, while a depth 100 units away keeps the pilot clear
        // of the beams. A hit would end the shot before the movement can be measured.
        pilot->transform().SetPosition({0, -12, kDepth + 100});  // out of the lasers' way
        auto& pattern = Spawn<BaseAIPattern>(isDouble ? "Props/DynamicDoubleEnemy" : "Props/DynamicEnemy");
        FramesUntil(pattern, AIState::Shooting);
        Cannon* extra = isDouble ? dynamic_cast<ExtraCannonParts*>(&pattern)->duplicatedCannon.get() : nullptr;
        // Read at the start of the shot, so the distance measured later is owed to the shot alone
        // and not to the move before it.
        const float rootY = pattern.transform().position().y;
        const float extraY = extra ? extra->transform().position().y : 0;
        // Half a second, which is shorter than the shot. The check after it makes sure that the
        // pattern is still firing when the heights are compared.
        Frames(30);
        ASSERT_EQ(pattern.currentAIState, AIState::Shooting);
        if (isDouble) {
            ASSERT_NE(extra, nullptr);
            EXPECT_EQ(pattern.transform().position().y, rootY) << "the root holds";
            EXPECT_GT(std::abs(extra->transform().position().y - extraY), 0.05f) << "the extra cannon tracks";
        } else {
            EXPECT_GT(std::abs(pattern.transform().position().y - rootY), 0.05f) << "the cannon tracks";
        }
        ObjectPool::Recycle(pattern);
        loop.Frame(kFrame);
    }
}

TEST_F(CannonPatternTest, AHitEndsTheShotInTheSameFrameWithOneHitEvenWhenBothDoubleLasersWouldHit) {
    auto& sd = Spawn<StaticDoublePattern>("Props/StaticDoubleEnemy");
    // Moved away before the first shot comes, and put into the beam once both cannons stand at
    // their final heights.
    PilotAway();
    FramesUntil(sd, AIState::Shooting);
    Cannon* extra = sd.duplicatedCannon.get();
    ASSERT_NE(extra, nullptr);
    auto* extraOrigin = extra->gameObject().GetComponentInChildren<CannonShoot>();
    ASSERT_NE(extraOrigin, nullptr);
    // A pilot in each laser.
    pilot->transform().SetPosition({0, sd.cannonShoot->transform().position().y, kDepth});
    // A second target with the same tag and a collider of its own, so the extra cannon's laser has
    // something to hit as well.
    auto& twin = engine::GameObject::Create("Twin");
    twin.SetTag("Player");
    twin.transform().SetPosition({0, extraOrigin->transform().position().y, kDepth});
    twin.AddComponent<engine::SphereCollider>(0.7f);

    const int before = Hits();
    int frames = 0;
    while (Hits() == before && frames++ < 300) loop.Frame(kFrame);
    // One hit although two targets stand in two beams: the first one ends the shot, and the other
    // laser no longer counts.
    EXPECT_EQ(Hits() - before, 1);
    EXPECT_EQ(sd.currentAIState, AIState::Disengaging) << "the shot finished in the hit's frame";
    EXPECT_FALSE(sd.leftLaser->isPlaying());
    EXPECT_FALSE(sd.rightLaser->isPlaying());
    for (auto* laser : extra->gameObject().GetComponentsInChildren<LaserEffect>())
        EXPECT_FALSE(laser->gameObject().GetComponent<engine::ParticleSystem>()->isPlaying());
    // The main cannon is tested first, so the hit carries its name and not that of the extra one.
    EXPECT_NE(trace.str().find(R"("name":"StaticDouble")"), std::string::npos);
    // Both targets stay where they are for another 90 frames, so a laser that went on testing
    // after the shot would add to the count.
    Frames(90);
    EXPECT_EQ(Hits() - before, 1);
}

TEST_F(CannonPatternTest, TheChasingCannonFollowsThePilotAndBlinksAndTheTopLaserSettlesUnderTheTop) {
    pilot->transform().SetPosition({0, 5, kDepth + 100});
    auto& c = Spawn<ChasingPattern>("Props/ChasingEnemy");
    FramesUntil(c, AIState::Moving);
    // A set keeps the different brightness values and sorts them. More than 20 of them show a
    // light that keeps changing, and the first and last give the lowest and highest, which must
    // stay within 0 to 8.
    std::set<float> glow;
    while (c.currentAIState == AIState::Moving) {
        loop.Frame(kFrame);
        glow.insert(c.leftEngageLight->intensity);
    }
    // The target follows the pilot, so the height has to match when the move ends, not just head
    // towards him.
    EXPECT_NEAR(c.transform().position().y, 5, 1e-3) << "at the pilot's height when the move ends";
    EXPECT_GT(glow.size(), 20u) << "blinking";
    EXPECT_LE(*glow.rbegin(), 8);
    EXPECT_GE(*glow.begin(), 0);

    auto& top = Spawn<TopLaserPattern>("Props/TopLaserEnemy");
    FramesUntil(top, AIState::Engaging);
    // The cannon settles 0.75 below the top boundary. With no scenery in this test that boundary
    // is 0, so it stands at -0.75.
    EXPECT_NEAR(top.transform().position().y, 0 - 0.75f, 1e-3) << "no scenery: the top boundary at 0";
}

TEST_F(CannonPatternTest, TopLaserShotsLastSevenSecondsMoreEachTimeUpTo42) {
    PilotAway();
    struct Case {
        int before, after;
        float seconds;
    };
    // The counter goes up by one with the shot and stops at 6, and the shot lasts 7 s for each
    // point: from 3 it becomes 4, which gives 28 s. From 5 and from 6 alike it ends at 6, so both
    // take 42 s.
    for (const Case c : {Case{0, 1, 7}, Case{3, 4, 28}, Case{5, 6, 42}, Case{6, 6, 42}}) {
        auto& top = Spawn<TopLaserPattern>("Props/TopLaserEnemy");
        // Written after the spawn and before the shot. The pool returns the same cannon with what
        // the last row left in it, so each row has to set its own start.
        top.pointsShooting = c.before;
        FramesUntil(top, AIState::Shooting);
        // The longest shot is 42.05 s or 2523 frames, which is why the limit is raised to 4000.
        EXPECT_NEAR(FramesIn(top, AIState::Shooting, 4000), FramesOf(c.seconds + 0.05f), 2) << c.before;
        EXPECT_EQ(top.pointsShooting, c.after);
        // Waits until the cannon has left and is inactive, so the next row doesn't spawn a second
        // one beside it.
        for (int n = 0; n < 600 && top.gameObject().activeSelf(); ++n) loop.Frame(kFrame);
        EXPECT_FALSE(top.gameObject().activeSelf()) << "leaves after its one shot";
    }
}

TEST_F(CannonPatternTest, TheMultipleShooterSinksAndBuildsAColumnOfNineThenIdles) {
    PilotAway();
    auto& obj = engine::GameObject::Create("Shooter");
    obj.transform().SetPosition({0, 0, kDepth});
    {
        // The base cannon and the shooter are set up inside one batch, with the base in place
        // before the shooter is added. The braces end the batch before the shooter is looked up
        // and run.
        engine::SceneManager::Batch batch;
        auto& base = engine::GameObject::Create("base", obj);
        base.AddComponent<Cannon>();
        obj.AddComponent<StaticMultipleShooterAIPattern>();
    }
    auto& shooter = *obj.GetComponent<StaticMultipleShooterAIPattern>();
    shooter.SetCurrentLevel(3);
    FramesUntil(shooter, AIState::Engaging, 2000);
    EXPECT_NEAR(shooter.transform().position().y, -11, 2) << "sunk towards the bottom";
    // Nine and a half seconds, enough for the column to be finished. The first charge is then
    // over.
    Frames(9 * 60 + 30);
    EXPECT_FALSE(shooter.firstTimeCharging);
    // Slot 0 is left out here; the eight after it must be filled and hang on the shooter, so they
    // move and disappear with it.
    for (size_t a = 1; a < shooter.arrayCannons.size(); ++a) {
        ASSERT_TRUE(shooter.arrayCannons[a]) << a;
        EXPECT_EQ(shooter.arrayCannons[a]->gameObject().parent(), &obj);
    }
    // Later slots stand higher, which shows that the column grows upwards from the sunken base.
    EXPECT_GT(shooter.arrayCannons[8]->transform().position().y, shooter.arrayCannons[1]->transform().position().y);
    // The column stands: Engage ends at once from now on and the phase never moves on.
    for (int n = 0; n < 30; ++n) {
        // Checked after every frame and not just at the end, so a phase that moved on and came
        // back would be caught too.
        loop.Frame(kFrame);
        EXPECT_EQ(shooter.currentAIState, AIState::Engaging);
    }
}

}  // namespace
