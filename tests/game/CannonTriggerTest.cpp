// SPDX-License-Identifier: MIT
// The volumes of the cannon scene: the top boundary, the laser glow, the recycle and respawn
// zones, as the game scene places them.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/Scene.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "game/cannons/EnemyType.h"
#include "game/cannons/RecycleCannons.h"
#include "game/cannons/RespawnObject.h"
#include "game/cannons/StaticDoublePattern.h"
#include "game/cannons/StaticPattern.h"
#include "game/cannons/TopBoundary.h"
#include "game/cannons/TopLaserPattern.h"
#include "game/cannons/TouchLaserGlow.h"
#include "support/CannonFixture.h"

using engine::GameObject;
using engine::Vec3;

namespace {

// Builds the cannon scene and tests its trigger volumes in two ways. The boundary and glow tests
// move the pilot or a crate into a volume and let frames run, so the contact arises from the
// simulation and time counts. The recycle and respawn tests call OnTriggerEnter directly with a
// chosen collider, which needs no travel into the zone. Outcomes are read from the components
// themselves and from the trace that the fixture collects.
class CannonTriggerTest : public CannonFixture {
protected:
    void SetUp() override {
        CannonFixture::SetUp();
        {
            // The inner scope ends the batch before the lookups below search the scene.
            engine::SceneManager::Batch batch;
            AddCannons(scene);
        }
        enemies = EnemyManager::Instance();
        boundary = engine::SceneManager::FindObjectOfType<TopBoundary>();
        // A fatal failure in SetUp keeps the test body from running, so the tests use both
        // pointers without checking them again.
        ASSERT_TRUE(enemies && boundary);
        Frames(2);
    }

    // Counts summonings over the whole test, not lasers now alive, by counting the quoted name in
    // the trace. The closing quote is part of the search, so a longer name that starts the same
    // way does not match.
    int TopLasers() const {
        int n = 0;
        for (size_t at = trace.str().find("\"top_laser\""); at != std::string::npos;
             at = trace.str().find("\"top_laser\"", at + 1))
            ++n;
        return n;
    }
    void PilotAt(float y) { pilot->transform().SetPosition({0, y, kDepth}); }
    // Turns seconds into frames at 60 per second: 6.9 becomes 414. Rounding matters because a
    // product just under a whole number would lose a frame if it were truncated.
    void Seconds(float s) { Frames(static_cast<int>(std::lround(s * 60))); }

    engine::Scene scene{99, "cannons", context};
    EnemyManager* enemies = nullptr;
    TopBoundary* boundary = nullptr;
};

TEST_F(CannonTriggerTest, LeavingTheTopBoundaryBefore7SecondsStartsTheCountAgain) {
    const float inside = boundary->transform().position().y + 2;
    PilotAt(inside);
    Seconds(6.9f);
    EXPECT_NEAR(boundary->countTime, 6.9f, 0.05f);
    PilotAt(0);
    Seconds(0.1f);
    // An exact zero shows that leaving clears the count and does not merely pause it. The one
    // second that follows must then read about 1, not 7.9.
    EXPECT_EQ(boundary->countTime, 0);
    PilotAt(inside);
    Seconds(1);
    EXPECT_NEAR(boundary->countTime, 1, 0.05f);
    EXPECT_EQ(TopLasers(), 0);
}

TEST_F(CannonTriggerTest, TwentySecondsAtTheTopSummonOneTopLaserOutsideTheWave) {
    PilotAt(boundary->transform().position().y + 2);
    Seconds(7.1f);
    EXPECT_EQ(TopLasers(), 1);
    EXPECT_TRUE(boundary->isTouched);
    TopLaserPattern* topLaser = nullptr;
    engine::SceneManager::ForEachLoadedObject([&](GameObject& o) {
        // The assignment runs for each object visited, so the walk has to end when the lambda
        // returns true. Otherwise the next object would overwrite the laser found with null.
        topLaser = o.activeInHierarchy() ? o.GetComponent<TopLaserPattern>() : nullptr;
        return topLaser != nullptr;
    });
    ASSERT_NE(topLaser, nullptr);
    for (const auto& live : enemies->enemiesLive) EXPECT_NE(live.get(), &topLaser->gameObject());
    // It settles just under the boundary, and a level change does not dismiss it.
    Seconds(4.5f);  // slid in, settled, lit up
    // A level change dismisses wave cannons, so the laser still being in Shooting afterwards shows
    // that it is not treated as one of them.
    enemies->SetCurrentLevel(3);
    EXPECT_EQ(topLaser->currentAIState, AIState::Shooting);
    EXPECT_NEAR(topLaser->transform().position().y, boundary->transform().position().y - 0.75f, 1e-3);
    Seconds(8.4f);
    EXPECT_EQ(TopLasers(), 1);
    EXPECT_FALSE(topLaser->gameObject().activeSelf()) << "gone after its one shot";
}

// The volume runs from its box's bottom up; the camera shows up to height 15.
TEST_F(CannonTriggerTest, APilotLingeringAtTheTopIsInTheTopLasersBeamAndIsShotAtAgainWhileItStays) {
    auto* box = boundary->gameObject().GetComponent<engine::BoxCollider>();
    ASSERT_NE(box, nullptr);
    // The collider's center is an offset from the transform and its size is a full extent, so half
    // the height is taken off to get the lower face.
    const float bottom = boundary->transform().position().y + box->center.y - box->size.y / 2;
    const float beam = boundary->transform().position().y - 0.75f;
    EXPECT_GT(beam, bottom) << "the beam crosses the volume it guards";
    EXPECT_LT(beam, 15.0f) << "on the screen";

    // Just under the beam's line, so that one position serves both needs: inside the volume to
    // keep the count running, and close enough to the beam to be hit.
    PilotAt(beam - 0.1f);
    Seconds(7.1f);
    ASSERT_EQ(TopLasers(), 1);
    const int before = Hits();
    Seconds(20);
    EXPECT_GT(Hits(), before) << "the top laser reaches a pilot lingering in its beam";
    Seconds(10);
    EXPECT_GE(TopLasers(), 2) << "summoned again once the first has fired and left";
}

TEST_F(CannonTriggerTest, AnythingLeavingTheTopBoundaryResetsThePilotsCount) {
    const float inside = boundary->transform().position().y + 2;
    PilotAt(inside);
    Seconds(5);
    // The crate sits three units to the side at the pilot's height, so it enters and leaves the
    // volume while the pilot stays put.
    auto& crate = GameObject::Create("Crate");
    crate.transform().SetPosition({-3, inside, kDepth});
    crate.AddComponent<engine::SphereCollider>(0.5f);
    Seconds(0.5f);
    crate.transform().SetPosition({-3, -5, kDepth});
    Seconds(0.1f);
    EXPECT_LT(boundary->countTime, 0.2f);
    // The crate leaves after about 5.5 s. Three seconds later the pilot has been inside for 8.6 s,
    // but the count is only about 3.1, under the 7 s threshold; four more seconds take it past.
    Seconds(3);
    EXPECT_EQ(TopLasers(), 0) << "8.6 s inside, but counted from the crate's exit";
    Seconds(4);
    EXPECT_EQ(TopLasers(), 1);
}

TEST_F(CannonTriggerTest, TheLaserGlowKillsThroughShieldsAndRecordsTheCause) {
    player->weapons.numberOfForceField = 3;
    auto& crate = GameObject::Create("Crate");
    crate.transform().SetPosition({3, -15.6f, kDepth});
    crate.AddComponent<engine::SphereCollider>(0.5f);
    Seconds(0.5f);
    // Static is what KilledBy reads while no kill has been recorded, so this shows that the
    // crate's contact with the glow left the cause untouched.
    EXPECT_EQ(player->KilledBy(), EnemyType::Static) << "only the pilot counts";

    PilotAt(-15.6f);
    Seconds(0.1f);
    EXPECT_EQ(player->KilledBy(), EnemyType::LaserGlow);
    EXPECT_EQ(player->weapons.numberOfForceField, 3) << "no shield spent";
    // The cause is recorded at the touch, but the state changes later, within the following
    // second. Code that reacts to the kill cannot rely on GameOver being set already.
    EXPECT_NE(game->CurrentGameState(), GameState::GameOver);
    Seconds(1);
    EXPECT_EQ(game->CurrentGameState(), GameState::GameOver);
}

TEST_F(CannonTriggerTest, TheRecycleZoneReturnsWaveCannonsButNotTheTopLaserOrStrayVolumes) {
    auto* recycle = engine::SceneManager::FindObjectOfType<RecycleCannons>();
    ASSERT_NE(recycle, nullptr);
    game->SetCurrentGameState(GameState::Start);
    Seconds(2.5f);
    ASSERT_FALSE(enemies->enemiesLive.empty());
    GameObject& cannon = *enemies->enemiesLive[0];
    auto* pattern = cannon.GetComponent<BaseAIPattern>();
    // The zone is handed the cannon's hit volume, not the cannon itself, and has to find its way
    // from that collider to the object it switches off.
    recycle->OnTriggerEnter(*pattern->HitVolume());
    EXPECT_FALSE(cannon.activeSelf());
    EXPECT_EQ(enemies->enemiesLive[0].get(), &cannon) << "still listed until the next level change";

    auto& top = Spawn<TopLaserPattern>("Props/TopLaserEnemy");
    recycle->OnTriggerEnter(*top.HitVolume());
    EXPECT_TRUE(top.gameObject().activeSelf());

    auto& loose = GameObject::Create("Loose");
    auto& child = GameObject::Create("volume", loose);
    // Carries the CannonShoot tag but has no cannon pattern above it, so the tag alone must not be
    // enough to switch the parent off.
    child.SetTag("CannonShoot");
    auto& sphere = child.AddComponent<engine::SphereCollider>(0.5f);
    recycle->OnTriggerEnter(sphere);
    EXPECT_TRUE(loose.activeSelf());
}

TEST_F(CannonTriggerTest, TheRecycleZoneTakesADoublesExtraCannonBackToItsPoolWithIt) {
    auto* recycle = engine::SceneManager::FindObjectOfType<RecycleCannons>();
    Cannon* extraPrefab = engine::Resources::Load<Cannon>("Templates/Cannon");
    auto& pattern = Spawn<StaticDoublePattern>("Props/StaticDoubleEnemy");
    // The extra cannon is read from the pattern only once it is shooting; the assert below guards
    // the later uses of the pointer.
    FramesUntil(pattern, AIState::Shooting);
    Cannon* extra = pattern.duplicatedCannon.get();
    ASSERT_NE(extra, nullptr);
    // Taken while the extra cannon is still out, so the return must raise the count by exactly
    // one.
    const int pooled = ObjectPool::Count(*extraPrefab);
    recycle->OnTriggerEnter(*pattern.HitVolume());
    EXPECT_FALSE(pattern.gameObject().activeSelf());
    EXPECT_FALSE(extra->gameObject().activeSelf());
    EXPECT_EQ(ObjectPool::Count(*extraPrefab), pooled + 1) << "the extra cannon is back in its pool";
    EXPECT_EQ(pattern.duplicatedCannon.get(), nullptr) << "and no longer rides on the pattern";
}

TEST_F(CannonTriggerTest, TheRespawnZoneLiftsEachKindOfSceneryByItsOwnOffset) {
    auto* respawn = engine::SceneManager::FindObjectOfType<RespawnObject>();
    ASSERT_NE(respawn, nullptr);
    struct Case {
        const char* tag;
        Vec3 shift;
    };
    // Most shifts are fixed, but Background moves by six times its sprite's height: the sprite
    // below is 2.5 high, which gives 15. Untagged is the control that must stay where it is.
    const Case cases[] = {
        {"ScoreTag", {0, 60, 0}},       {"FrontStructure", {0, 190, 0}},  {"MiddleStructure", {0, 280, 0}},
        {"BackStructure", {0, 100, 0}}, {"Background", {0, 6 * 2.5f, 0}}, {"Cloud", {400, 0, 0}},
        {"Untagged", {0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tag);
        auto& piece = GameObject::Create(c.tag);
        piece.SetTag(c.tag);
        const Vec3 start{1, -30, 5};
        piece.transform().SetPosition(start);
        auto& collider = piece.AddComponent<engine::BoxCollider>();
        auto& light = GameObject::Create("light", piece).AddComponent<engine::Light>();
        light.intensity = 4;
        GameObject::Create("sprite", piece).AddComponent<engine::SpriteRenderer>().SetSize({3, 2.5f});
        respawn->OnTriggerEnter(collider);
        const Vec3 moved = piece.transform().position() - start;
        EXPECT_NEAR(moved.x, c.shift.x, 1e-3);
        EXPECT_NEAR(moved.y, c.shift.y, 1e-3);
        EXPECT_NEAR(moved.z, c.shift.z, 1e-3);
        // The light starts at 4 in each case, and only the ScoreTag piece may have it put out.
        EXPECT_EQ(light.intensity, c.tag == std::string("ScoreTag") ? 0 : 4);
        engine::GameObject::Destroy(piece);
        loop.Frame(kFrame);
    }
}

// Sends the same piece through twelve times, so lifts add up from height 0: 280 after the first,
// 3360 after the last. Three meshes over twelve passes give 36 samples, enough that missing one of
// the four turns by chance is very unlikely if they are drawn evenly.
TEST_F(CannonTriggerTest, AMiddleStructureIsLiftedAndItsMeshesTurnedEveryTime) {
    auto* respawn = engine::SceneManager::FindObjectOfType<RespawnObject>();
    auto& piece = GameObject::Create("Middle");
    piece.SetTag("MiddleStructure");
    auto& collider = piece.AddComponent<engine::BoxCollider>();
    std::vector<engine::Transform*> meshes;
    for (int i = 0; i < 3; ++i)
        meshes.push_back(&GameObject::Create("mesh", piece).AddComponent<engine::MeshRenderer>().transform());
    std::vector<engine::Quat> turns;
    for (int k = 0; k < 4; ++k) turns.push_back(engine::Quat::Euler(90.0f * k, 270, 90));
    std::set<int> seen;
    for (int time = 1; time <= 12; ++time) {
        respawn->OnTriggerEnter(collider);
        EXPECT_NEAR(piece.transform().position().y, 280.0f * time, 1e-2);
        for (auto* mesh : meshes) {
            // Stays at -1 when the rotation is none of the four quarter turns, which the
            // expectation below then reports.
            int match = -1;
            for (int k = 0; k < 4; ++k)
                if (mesh->localRotation() == turns[k]) match = k;
            EXPECT_GE(match, 0);
            seen.insert(match);
        }
    }
    EXPECT_EQ(seen.size(), 4u) << "each turn drawn afresh";
}

}  // namespace
