// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "game/pickups/Star.h"
#include "support/ShaftFixture.h"

namespace {

// Steps the crystal spawner against a pilot held in place and judges it by crystal positions, the
// spawner's own fields and the traced events. Placement and choice are tested by direct calls to
// InstantiatePowerup and SortPowerup, while the timed cases hold the pilot, enter Start and let
// frames run. Those cases share the spawner's currentPowerup, timer and idleTime, and a take or a
// miss changes the next pause through idleTime. The last two cases run InstantiateStar sequences
// on the pilot and follow the yellow crystals in flight.
class PowerupManagerTest : public ShaftFixture {
protected:
    // Frames (of `dt`) until the spawner has placed a new crystal; false after `seconds`.
    bool UntilPlaced(double seconds, float dt = kFrame) {
        // Placement events pile up over a test, so only growth past this count proves a crystal
        // placed during the present call.
        const size_t before = Events("crystal_placed").size();
        // The limit is counted in summed frame lengths, not on the game clock, so the wait ends
        // even if game time stands still.
        for (double t = 0; t < seconds; t += dt) {
            Frame(dt);
            if (Events("crystal_placed").size() > before) return true;
        }
        return false;
    }
    // A crystal is put away by its depth, not by deactivation, so this compares z exactly and
    // leaves the active flag out.
    bool Hidden(const engine::GameObject& crystal) const { return Position(crystal).z == CollectPowerup::kHiddenDepth; }
};

TEST_F(PowerupManagerTest, ACrystalIsNeverPlacedWithinFourUnitsOfThePilot) {
    // The heights reach past the placement range of -12 to 12 on both sides. At -14 only -10 to 12
    // is open, at 0 both ends are (-12 to -4 and 4 to 12), and at 30 the whole range is.
    for (float pilotY : {-14.0f, -12.0f, -8.0f, -3.5f, 0.0f, 4.0f, 8.0f, 12.0f, 30.0f}) {
        HoldPilotAt({0.5f, pilotY, kPilotDepth});
        for (int i = 0; i < 200; ++i) {
            // Setting currentPowerup by hand skips the selection step, so each of the five
            // crystals gets 40 of the 200 placements at every height.
            Spawner().currentPowerup = &Crystal(i % 5);
            Spawner().InstantiatePowerup();
            const engine::Vec3 p = Position(Crystal(i % 5));
            ASSERT_GT(std::abs(p.y - pilotY), 4) << "pilot at " << pilotY;
            ASSERT_GE(p.y, -12);
            ASSERT_LE(p.y, 12);
            ASSERT_EQ(p.x, 0.5f);
            ASSERT_EQ(p.z, kPilotDepth);
        }
    }
    const auto placed = Events("crystal_placed");
    ASSERT_FALSE(placed.empty());
    // The last round has i = 199 and 199 % 5 = 4, so the newest event must name entry 4, the red
    // crystal.
    EXPECT_EQ(placed.back()["tag"], "CrystalRed");
    EXPECT_EQ(placed.back()["position"].size(), 3u);
}

TEST_F(PowerupManagerTest, PoisonAndAChargedShotDecideWhichCrystalIsOffered) {
    struct Case {
        bool poisoned, shotReady;
        int entry;  // -1: none, 99: any entry
    };
    const Case cases[] = {{true, true, -1}, {true, false, 0}, {false, true, 4}, {false, false, 99}};
    for (const Case& c : cases) {
        Pilot().flight.poisoned = c.poisoned;
        ShotReady(c.shotReady);
        std::set<engine::GameObject*> seen;
        // The set folds 100 draws into the distinct results. A forced choice leaves one element,
        // and so does "none", because nullptr is stored like any other pointer. A free choice has
        // to show every entry, which 100 draws make very likely.
        for (int i = 0; i < 100; ++i) seen.insert(Spawner().SortPowerup());
        SCOPED_TRACE(testing::Message() << "poisoned " << c.poisoned << ", shot ready " << c.shotReady);
        if (c.entry == 99) {
            EXPECT_EQ(seen.size(), Spawner().powerups.size()) << "every entry comes up";
            EXPECT_EQ(seen.count(nullptr), 0u);
        } else {
            ASSERT_EQ(seen.size(), 1u);
            EXPECT_EQ(*seen.begin(), c.entry < 0 ? nullptr : &Crystal(c.entry));
        }
    }
    // The scene's list: blue where the poisoned pilot is served, red where a charged one is.
    EXPECT_EQ(Crystal(0).tag(), "CrystalBlue");
    EXPECT_EQ(Crystal(4).tag(), "CrystalRed");
}

TEST_F(PowerupManagerTest, TheFirstCrystalComesWithPlayAndStaysSevenSeconds) {
    HoldPilotAt({0, 0, kPilotDepth});
    EXPECT_FALSE(UntilPlaced(1)) << "nothing in the main menu";
    Enter(GameState::Start);
    // One frame of play is enough: the first crystal comes without a pause before it.
    Frame();
    ASSERT_EQ(Events("crystal_placed").size(), 1u);
    engine::GameObject* crystal = Spawner().currentPowerup;
    ASSERT_NE(crystal, nullptr);
    EXPECT_FALSE(Hidden(*crystal));
    // The two waits bracket the limit: still out after 6.9 s, gone by 7.1 s.
    Seconds(6.9);
    EXPECT_FALSE(Hidden(*crystal));
    Seconds(0.2);
    EXPECT_TRUE(Hidden(*crystal));
    EXPECT_FLOAT_EQ(Spawner().idleTime, 10) << "missed: 7 + 3";
}

TEST_F(PowerupManagerTest, ThePauseStaysWithinTheBoundsOfTheEquippedWeapon) {
    struct Case {
        int shots;
        float min, max;
    };
    const Case cases[] = {{1, 4, 11}, {2, 7, 14}, {3, 10, 17}};
    // A coarse step keeps the long waits to at most 800 frames each. The tolerance of 0.11 s below
    // allows for two such steps.
    constexpr float kDt = 0.05f;
    // Crystals keep more than four units from the pilot, so none is touched by chance here and
    // each miss is a real one.
    HoldPilotAt({0, 0, kPilotDepth});
    Enter(GameState::Start);
    auto lastPlacedAt = [&] { return static_cast<double>(Events("crystal_placed").back()["t"]); };
    for (const Case& c : cases) {
        Pilot().weapons.numberOfShots = c.shots;
        SCOPED_TRACE(testing::Message() << c.shots << " shots");
        // A take from a pause already at 0 would make it -1: the weapon's minimum instead.
        ASSERT_TRUE(UntilPlaced(40, kDt));
        Spawner().idleTime = 0;
        // Hiding the crystal while it is out counts as a take, without flying the pilot into it.
        // The frame that follows lets the spawner notice and work out the new pause.
        Spawner().currentPowerup->GetComponent<CollectPowerup>()->HidePowerup();
        Frame(kDt);
        const double takenAt = context.time.time;
        EXPECT_FLOAT_EQ(Spawner().idleTime, c.min);
        ASSERT_TRUE(UntilPlaced(40, kDt));
        EXPECT_NEAR(lastPlacedAt() - takenAt, c.min, 0.11);
        // A miss from a pause of 100 s: the weapon's maximum.
        Spawner().idleTime = 100;
        // The crystal just placed is left to run out. With one shot, 100 + 3 is cut to 11, so the
        // next placement is due 7 + 11 = 18 s after this one. The longest such gap, 7 + 17 = 24 s,
        // still fits the 40 s limit.
        const double placedAt = lastPlacedAt();
        ASSERT_TRUE(UntilPlaced(40, kDt));
        EXPECT_FLOAT_EQ(Spawner().idleTime, c.max);
        EXPECT_NEAR(lastPlacedAt() - placedAt, 7 + c.max, 0.11) << "seven seconds out, then the longest pause";
    }
}

TEST_F(PowerupManagerTest, ACrystalTakenInTheLastFrameOfItsSevenSecondsCountsAsTaken) {
    HoldPilotAt({0, 0, kPilotDepth});
    Enter(GameState::Start);
    Frame();
    engine::GameObject* crystal = Spawner().currentPowerup;
    ASSERT_NE(crystal, nullptr);
    // The collectable loop has counted past 7 s and ends at its next step...
    while (Spawner().timer <= Spawner().activeTime) Frame();
    // ...and the pilot takes the crystal before it does.
    crystal->GetComponent<CollectPowerup>()->HidePowerup();
    // In this frame the spawner sees both the expired timer and the take. The take must win, and
    // its flag must be cleared so that it cannot count again in the next cycle.
    Frame();
    EXPECT_FALSE(Spawner().IsCollected());
    EXPECT_FLOAT_EQ(Spawner().idleTime, 6) << "taken: 7 - 1";
}

// The touch comes 0.05 s before the end; the collector reports it 0.11 s after the touch.
TEST_F(PowerupManagerTest, ACrystalTouchedInItsLastMomentsIsATakeAndTheNextOneShowsNormally) {
    HoldPilotAt({0, 0, kPilotDepth});
    Enter(GameState::Start);
    Frame();
    engine::GameObject* crystal = Spawner().currentPowerup;
    ASSERT_NE(crystal, nullptr);
    while (Spawner().timer <= Spawner().activeTime - 0.05f) Frame();
    HoldPilotAt(Position(*crystal));
    // Long enough for the 0.05 s left to the crystal and for the 0.11 s until the collector
    // reports the touch.
    Seconds(0.3);
    HoldPilotAt({0, 0, kPilotDepth});
    EXPECT_EQ(Events("crystal_collected").size(), 1u);
    EXPECT_FLOAT_EQ(Spawner().idleTime, 6) << "a take: 7 - 1";

    ASSERT_TRUE(UntilPlaced(10));
    engine::GameObject* next = Spawner().currentPowerup;
    ASSERT_NE(next, nullptr);
    // A late report that still acted on the spawner would hide this next crystal early, so it is
    // watched well into its stay.
    Seconds(1);
    EXPECT_FALSE(Hidden(*next)) << "the next crystal stays out for its seven seconds";
}

TEST_F(PowerupManagerTest, APoisonedPilotWithAChargedShotIsOfferedNothingAndWaitsLonger) {
    HoldPilotAt({0, 0, kPilotDepth});
    Pilot().flight.poisoned = true;
    ShotReady(true);
    Enter(GameState::Start);
    // Just past a full seven-second cycle, so the cycle without a crystal has been closed and its
    // pause worked out.
    Seconds(7.2);
    EXPECT_TRUE(Events("crystal_placed").empty());
    for (auto* crystal : Spawner().powerups) EXPECT_TRUE(Hidden(*crystal)) << crystal->name();
    EXPECT_EQ(Spawner().currentPowerup, nullptr);
    EXPECT_FLOAT_EQ(Spawner().idleTime, 10) << "a cycle without a crystal counts as missed";
}

TEST_F(PowerupManagerTest, APauseHoldsTheCrystalOutAndTheCountdownStill) {
    HoldPilotAt({0, 0, kPilotDepth});
    Enter(GameState::Start);
    Frame();
    engine::GameObject* crystal = Spawner().currentPowerup;
    ASSERT_NE(crystal, nullptr);
    Seconds(5);
    Enter(GameState::Paused);
    Seconds(10);
    EXPECT_FALSE(Hidden(*crystal));
    Enter(GameState::Resume);
    // Play time is 5 + 1.9 = 6.9 s here, and the 10 s of pause do not count. The next 0.2 s pass
    // the limit at 7.1 s.
    Seconds(1.9);
    EXPECT_FALSE(Hidden(*crystal));
    Seconds(0.2);
    EXPECT_TRUE(Hidden(*crystal));
}

TEST_F(PowerupManagerTest, AHitCannonThrowsOutTwoYellowCrystalsToTwoHeightsAwayFromThePilot) {
    HoldPilotAt({0, 2, kPilotDepth});
    Enter(GameState::Start);
    const engine::Vec3 cannon{8.6f, 6, kPilotDepth};
    // The positions are read below before any frame runs, so starting the sequence must itself
    // bring the crystal out at the cannon.
    Pilot().StartSequence(Spawner().InstantiateStar(cannon));
    Pilot().StartSequence(Spawner().InstantiateStar(cannon));
    std::vector<Star*> stars;
    engine::SceneManager::ForEachLoadedObject([&](engine::GameObject& o) {
        if (auto* s = o.GetComponent<Star>(); s && o.activeInHierarchy()) stars.push_back(s);
        // Returning false keeps the walk going, so both crystals are gathered and not just the
        // first.
        return false;
    });
    ASSERT_EQ(stars.size(), 2u);
    EXPECT_LT(std::abs(Position(stars[0]->gameObject()).x - cannon.x), 1) << "they start at the cannon";
    // The flight takes one second, so both crystals have just arrived.
    Seconds(1.05);
    for (Star* s : stars) {
        const engine::Vec3 p = Position(s->gameObject());
        EXPECT_NEAR(p.x, 0, 1e-4) << "at the pilot's x after a second";
        EXPECT_GT(std::abs(p.y - 2), 4);
        EXPECT_EQ(p.z, kPilotDepth);
    }
    EXPECT_NE(Position(stars[0]->gameObject()).y, Position(stars[1]->gameObject()).y);
}

TEST_F(PowerupManagerTest, AYellowCrystalTakenInFlightStaysHiddenAndCountsOnce) {
    HoldPilotAt({0, 2, kPilotDepth});
    Enter(GameState::Start);
    Pilot().StartSequence(Spawner().InstantiateStar({8.6f, 2, kPilotDepth}));
    Star* star = nullptr;
    engine::SceneManager::ForEachLoadedObject([&](engine::GameObject& o) {
        if (auto* s = o.GetComponent<Star>(); s && o.activeInHierarchy()) star = s;
        return false;
    });
    ASSERT_NE(star, nullptr);
    // Less than a third of the flight is over, so most of the movement is still to come when the
    // pilot meets the crystal.
    Seconds(0.3);
    // The pilot flies into it while it is still on its way and stays there.
    const engine::Vec3 caught = Position(star->gameObject());
    HoldPilotAt({caught.x, caught.y, kPilotDepth});
    // Outlasts the flight: if the sequence went on moving a taken crystal, it would be back in
    // view by now.
    Seconds(1.5);
    EXPECT_EQ(Pilot().scoring.yellowCrystals, 1);
    EXPECT_TRUE(Hidden(star->gameObject())) << "the rest of the flight does not bring it back";
}

}  // namespace
