// SPDX-License-Identifier: MIT
#include <functional>

#include <gtest/gtest.h>

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/core/ObjectPool.h"
#include "game/pickups/Star.h"
#include "support/ShaftFixture.h"

namespace {

class CrystalTest : public ShaftFixture {
protected:
    // Puts `crystal` in play beside the pilot and flies the pilot into it.
    void Touch(engine::GameObject& crystal) {
        const engine::Vec3 p = Position(Pilot().player ? *Pilot().player : crystal);
        crystal.transform().SetPosition({p.x, p.y + 0.5f, p.z});
        Frame(0.02f);  // one physics step: the pilot is inside
    }
    bool Hidden(const engine::GameObject& crystal) const { return Position(crystal).z == CollectPowerup::kHiddenDepth; }
    bool GravityUp() const { return world.gravity().y > 0; }
    Star* YellowTemplate() { return engine::Resources::Load<Star>(PowerupManager::kYellowCrystalPath); }
};

TEST_F(CrystalTest, ABlueCrystalFlownThroughChargesTheShotAndHides) {
    HoldPilotAt({0, 0, kPilotDepth});
    Enter(GameState::Start);
    engine::GameObject& blue = Crystal(1);
    Touch(blue);
    EXPECT_FALSE(Hidden(blue)) << "the collect effect shows for a moment first";
    Seconds(0.15);
    EXPECT_TRUE(Hidden(blue));
    EXPECT_EQ(Pilot().weapons.blueCrystals, 1);
    EXPECT_EQ(Spawner().sfxCrystalBlueGet->playCount(), 1);
    ASSERT_EQ(Events("crystal_collected").size(), 1u);
    EXPECT_EQ(Events("crystal_collected")[0]["tag"], "CrystalBlue");
    Seconds(1);
    EXPECT_EQ(Pilot().weapons.blueCrystals, 1) << "taken once";
}

TEST_F(CrystalTest, AYellowCrystalCountsWhenTakenUpToItsLastMomentAndLeavesTenSecondsAfterItCameOut) {
    struct Case {
        double touchAt;  // seconds after it came out; < 0: never
        int counted;
        double goneAt;
    };
    // Taken at 9.9 s its collection (0.11 s) ends after the ten seconds: it still counts, and
    // the crystal leaves right after instead of on time.
    const Case cases[] = {{-1, 0, 10}, {5, 1, 10}, {9.9, 1, 10.03}};
    HoldPilotAt({0, 0, kPilotDepth});
    Enter(GameState::Start);
    int total = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "touched at " << c.touchAt);
        Star* star = ObjectPool::Spawn(*YellowTemplate(), {0, 8, kPilotDepth}, engine::Quat::Identity());
        ASSERT_NE(star, nullptr);
        const int pooled = ObjectPool::Count(*YellowTemplate());
        engine::GameObject& obj = star->gameObject();
        const double out = context.time.time;
        if (c.touchAt >= 0) {
            Seconds(c.touchAt - 0.02);
            Touch(obj);
        }
        while (obj.activeSelf() && context.time.time - out < 12) Frame();
        total += c.counted;
        EXPECT_EQ(Pilot().scoring.yellowCrystals, total);
        EXPECT_NEAR(context.time.time - out, c.goneAt, 0.03);
        EXPECT_EQ(ObjectPool::Count(*YellowTemplate()), pooled + 1) << "back in its pool";
    }
    ASSERT_EQ(Events("yellow_crystals").size(), 2u);
    EXPECT_EQ(Events("yellow_crystals").back()["count"], 2);
}

TEST_F(CrystalTest, ACrystalGrazedAgainWhileItsPickupEffectPlaysIsCreditedOnce) {
    HoldPilotAt({0, 0, kPilotDepth});
    Enter(GameState::Start);
    const auto blues = [&] { return Pilot().weapons.blueCrystals; };
    const auto yellows = [&] { return Pilot().scoring.yellowCrystals; };
    struct Case {
        const char* name;
        std::function<engine::GameObject&()> crystal;
        std::function<int()> credited;
    };
    const Case cases[] = {
        {"blue", [&]() -> engine::GameObject& { return Crystal(1); }, blues},
        {"yellow",
         [&]() -> engine::GameObject& {
             return ObjectPool::Spawn(*YellowTemplate(), {0, 8, kPilotDepth}, engine::Quat::Identity())->gameObject();
         },
         yellows},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::GameObject& crystal = c.crystal();
        const int before = c.credited();
        Touch(crystal);
        // Out of the volume and back in within the 0.11 s of the pickup effect.
        HoldPilotAt({0, -4, kPilotDepth});
        Frame(0.02f);
        HoldPilotAt({0, 0, kPilotDepth});
        Touch(crystal);
        Seconds(0.5);
        EXPECT_TRUE(Hidden(crystal));
        EXPECT_EQ(c.credited(), before + 1);
    }
    EXPECT_EQ(Events("crystal_collected").size(), 2u);

    // The spawner puts the blue crystal back in play: it can be taken again.
    Spawner().currentPowerup = &Crystal(1);
    Spawner().InstantiatePowerup();
    Touch(Crystal(1));
    Seconds(0.5);
    EXPECT_EQ(Pilot().weapons.blueCrystals, 2);
}

TEST_F(CrystalTest, ACrystalBetweenALaserAndThePilotDoesNotShieldThePilot) {
    HoldPilotAt({0, 0, kPilotDepth});
    Crystal(2).transform().SetPosition({4, 0, kPilotDepth});
    // As a cannon tests its laser: from the screen edge, triggers included, default layers.
    auto hit = world.Raycast({8.6f, 0, kPilotDepth}, {-1, 0, 0}, 10, engine::kDefaultRaycastLayers, true);
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->collider->gameObject().tag(), "Player");
}

// The red crystal's effect on a timeline of game time, from the step the pilot touches it.
class RedCrystalTest : public CrystalTest {
protected:
    struct Timeline {
        double frozenFrom = -1, slowFrom = -1, releasedAt = -1, upFrom = -1, downAgain = -1;
    };
    // Runs until gravity points down again; `pauseAt` (game time after the touch) pauses the
    // game for `pauseFor` seconds of real frames.
    Timeline Run(double pauseAt = -1, double pauseFor = 0) {
        HoldPilotAt({0, 0, kPilotDepth});
        Enter(GameState::Start);
        Touch(Crystal(4));
        const double t0 = context.time.time;
        Timeline tl;
        bool paused = false;
        for (int i = 0; i < 60 * 30; ++i) {
            Frame();
            const double t = context.time.time - t0;
            if (tl.frozenFrom < 0 && Pilot().flight.poisoned && Body().isKinematic) tl.frozenFrom = t;
            if (tl.slowFrom < 0 && context.time.timeScale == 0.4f) tl.slowFrom = t;
            if (tl.releasedAt < 0 && tl.frozenFrom >= 0 && !Body().isKinematic) tl.releasedAt = t;
            if (tl.upFrom < 0 && GravityUp()) tl.upFrom = t;
            if (tl.upFrom >= 0 && !GravityUp()) {
                tl.downAgain = t;
                break;
            }
            if (!paused && pauseAt >= 0 && t >= pauseAt) {
                paused = true;
                Enter(GameState::Paused);
                const bool up = GravityUp();
                Seconds(pauseFor);
                EXPECT_EQ(GravityUp(), up) << "nothing moves while paused";
                EXPECT_TRUE(Pilot().flight.poisoned);
                Enter(GameState::Resume);
            }
        }
        return tl;
    }
};

TEST_F(RedCrystalTest, ThePilotHangsFrozenForASecondHalfOfItSlowedThenFallsUpForFiveAndAHalf) {
    const double realStart = context.time.realtimeSinceStartup;
    const Timeline tl = Run();
    constexpr double kFrameSlack = 0.04;
    EXPECT_NEAR(tl.frozenFrom, 0.11, kFrameSlack);
    EXPECT_NEAR(tl.slowFrom, 0.61, kFrameSlack);
    EXPECT_NEAR(tl.releasedAt, 1.11, kFrameSlack);
    EXPECT_NEAR(tl.upFrom, 1.11, kFrameSlack);
    EXPECT_NEAR(tl.downAgain - tl.upFrom, 5.5, kFrameSlack);
    EXPECT_FALSE(Pilot().flight.poisoned);
    EXPECT_FLOAT_EQ(context.time.timeScale, 1);
    // The slowed half second of game time took 1.25 s of real time.
    EXPECT_NEAR(context.time.realtimeSinceStartup - realStart, 6.61 + 0.75, 0.1);
    EXPECT_EQ(Spawner().sfxCrystalRedGet->playCount(), 1);
}

TEST_F(RedCrystalTest, APauseFreezesTheEffectWhichThenGoesOnWhereItStopped) {
    const Timeline tl = Run(3, 4);
    EXPECT_NEAR(tl.upFrom, 1.11, 0.04);
    EXPECT_NEAR(tl.downAgain - tl.upFrom, 5.5, 0.04) << "in game time, the pause not counted";
}

TEST_F(RedCrystalTest, AResumeAfterAContinueThatRestoredGravityIsNotUndone) {
    HoldPilotAt({0, 0, kPilotDepth});
    Enter(GameState::Start);
    Touch(Crystal(4));
    Seconds(2);
    ASSERT_TRUE(GravityUp());
    // The continue's clean-up puts gravity back itself and says so.
    Pilot().BeHealthy();
    Pilot().ToggleGravity();
    Pilot().runEnd.continueUsed = true;
    Seconds(6);
    EXPECT_FALSE(GravityUp());
    EXPECT_FALSE(Pilot().runEnd.continueUsed);
}

}  // namespace
