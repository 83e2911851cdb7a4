// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <vector>

#include "engine/physics/Collider.h"
#include "engine/render/Light.h"
#include "game/cannons/EnemyManager.h"
#include "game/cannons/TopBoundary.h"
#include "game/pickups/AddScore.h"
#include "support/ShaftFixture.h"

namespace {

// Moves the score markers past a held pilot and checks points, light, gate and chime. A pass gives
// one point, lights the marker and switches its gate off, and recycling below the screen arms it
// again. SetUp keeps the cannons' volumes but destroys the enemy manager, then gathers the
// announced scores and the two markers for the cases to use.
class ScoreMarkerTest : public ShaftFixture {
protected:
    void SetUp() override {
        withCannons = true;
        ShaftFixture::SetUp();
        // The cannons' volumes without their waves.
        engine::GameObject::Destroy(EnemyManager::Instance()->gameObject());
        Frame();
        // Keeps each announced value in order, so two points in one step must show as 1 and then
        // 2, not as a single jump to 2.
        Pilot().scoring.OnChangeScore.Subscribe([this](int score) { announced.push_back(score); });
        markers = engine::SceneManager::FindGameObjectsWithTag("ScoreTag");
    }
    engine::Collider& Gate(engine::GameObject& marker) { return *marker.GetComponent<engine::Collider>(); }
    float LightOf(engine::GameObject& marker) { return marker.GetComponentInChildren<engine::Light>()->intensity; }
    // Changes the height only, so the marker stays in its own column and depth.
    void MoveTo(engine::GameObject& marker, float y) {
        const engine::Vec3 p = Position(marker);
        marker.transform().SetPosition({p.x, y, p.z});
    }

    std::vector<int> announced;
    std::vector<engine::GameObject*> markers;
};

TEST_F(ScoreMarkerTest, TwoMarkersPassedInOnePhysicsStepGiveTwoPointsAndOnlyOnceUntilRecycled) {
    ASSERT_EQ(markers.size(), 2u);
    HoldPilotAt({0, 0, kPilotDepth});
    // Both markers overlap the pilot at once, 0.2 above and 0.2 below, so one physics step has to
    // handle two contacts.
    MoveTo(*markers[0], 0.2f);
    MoveTo(*markers[1], -0.2f);
    // This frame length gives exactly one fixed step, which the next line confirms. With more
    // steps the case would not prove what its name says.
    Frame(0.02f);
    ASSERT_EQ(loop.FixedStepsLastFrame(), 1);
    EXPECT_EQ(Pilot().scoring.score, 2);
    EXPECT_EQ(announced, (std::vector<int>{1, 2}));
    for (auto* m : markers) {
        EXPECT_FLOAT_EQ(LightOf(*m), 2);
        EXPECT_FALSE(Gate(*m).enabled());
        EXPECT_EQ(m->GetComponent<AddScore>()->sfxPass->playCount(), 1) << "its chime";
    }

    // Spent: staying, leaving and coming back give nothing.
    Seconds(0.2);
    MoveTo(*markers[0], 6);
    Seconds(0.1);
    MoveTo(*markers[0], 0);
    Seconds(0.1);
    EXPECT_EQ(Pilot().scoring.score, 2);

    // Below the screen the recycling lifts it 60 units, once, and re-arms it.
    MoveTo(*markers[0], -27.6f);
    // The lift happens once: -27.6 + 60 = 32.4. A second lift would leave the marker at 92.4.
    Seconds(0.1);
    EXPECT_NEAR(Position(*markers[0]).y, 32.4f, 1e-3);
    EXPECT_FLOAT_EQ(LightOf(*markers[0]), 0);
    EXPECT_TRUE(Gate(*markers[0]).enabled());
    MoveTo(*markers[0], 0);
    Seconds(0.1);
    EXPECT_EQ(Pilot().scoring.score, 3);
}

TEST_F(ScoreMarkerTest, ThePilotHoldingItsHeightScoresEveryThreeAndThreeQuarterSeconds) {
    HoldPilotAt({0, 3, kPilotDepth});
    Enter(GameState::Start);
    const double start = context.time.time;
    std::vector<double> at;
    int last = 0;
    // Thirty seconds at sixty frames a second, which at 3.75 s a marker is room for eight points.
    for (int i = 0; i < 60 * 30; ++i) {
        Frame();
        if (Pilot().scoring.score != last) {
            last = Pilot().scoring.score;
            at.push_back(context.time.time);
        }
    }
    ASSERT_EQ(at.size(), 8u) << "one point per marker pass, never two";
    for (size_t i = 1; i < at.size(); ++i) EXPECT_NEAR(at[i] - at[i - 1], 3.75, 0.05) << i;
    // The third point, which brings the second wave, comes after the first wave's first shot
    // (7.05 s at the latest).
    EXPECT_GT(at[2] - start, 7.05);
}

TEST_F(ScoreMarkerTest, MarkersSweepingPastDoNotResetTheTopBoundarysCount) {
    auto* top = engine::SceneManager::Find("TopBoundary")->GetComponent<TopBoundary>();
    HoldPilotAt({0, 14, kPilotDepth});
    Enter(GameState::Start);
    bool summoned = false;
    // Allows eight seconds for a count of seven and stops as soon as the boundary reports the
    // touch. A count restarted by a passing marker would not finish in time.
    for (int i = 0; i < 60 * 8 && !summoned; ++i) {
        Frame();
        summoned = top->isTouched;
    }
    EXPECT_TRUE(summoned) << "seven seconds at the top, with markers passing through";
    EXPECT_GE(Pilot().scoring.score, 2) << "and the markers still met the pilot";
}

}  // namespace
