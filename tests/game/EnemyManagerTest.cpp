// SPDX-License-Identifier: MIT
// Waves by level and score, the AI levels, the pools and the dismissal of a wave.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <sstream>
#include <string>
#include <vector>

#include "engine/Resources.h"
#include "game/cannons/Cannon.h"
#include "game/cannons/ChasingPattern.h"
#include "game/cannons/DynamicDoublePattern.h"
#include "game/cannons/DynamicPattern.h"
#include "game/cannons/StaticDoublePattern.h"
#include "game/cannons/StaticPattern.h"
#include "game/cannons/TopLaserPattern.h"
#include "game/cannons/WaveTable.h"
#include "support/CannonFixture.h"
#include "support/CannonKind.h"

namespace {

// Checks how levels and scores become waves of pooled cannons and how a wave is dismissed. Tests
// drive the manager directly through SetCurrentLevel and HandleOnChangeScore, or through the game
// state and score events. They read the outcome from the live list and from the JSON events in the
// trace. The trace is read from a position that moves on with each Events call, so a call whose
// result is dropped clears the older events before the action under test.
class EnemyManagerTest : public CannonFixture {
protected:
    void SetUp() override {
        CannonFixture::SetUp();
        // Needs the base set-up to have run, since the pilot is moved here before the manager
        // exists.
        pilot->transform().SetPosition({0, 0, kDepth + 100});  // out of every laser
        enemies = &AddEnemyManager();
    }

    // Starts a run as the game does: the state event spawns the level 1 wave.
    void StartRun() { game->SetCurrentGameState(GameState::Start); }

    // The trace's events of one kind, in order, since the last call.
    std::vector<nlohmann::json> Events(const std::string& kind) {
        std::vector<nlohmann::json> out;
        std::istringstream lines(trace.str().substr(consumed));
        // The position moves past events of other kinds too: after asking for "wave", an
        // "ai_level" event written earlier can no longer be read.
        consumed = trace.str().size();
        for (std::string line; std::getline(lines, line);) {
            // With exceptions off, a line that is not JSON comes back as discarded and is skipped.
            // An object without the "event" key yields null there, which matches no kind.
            auto event = nlohmann::json::parse(line, nullptr, false);
            if (!event.is_discarded() && event["event"] == kind) out.push_back(event);
        }
        return out;
    }

    std::vector<std::string> LiveKinds() const {
        std::vector<std::string> kinds;
        // An entry whose object was destroyed tests false and is listed as "gone", so this may be
        // called on a list that RemoveAllEnemies has been through.
        for (const auto& obj : enemies->enemiesLive) kinds.push_back(obj ? KindOf(*obj) : "gone");
        return kinds;
    }
    // Dereferences every entry unchecked, unlike LiveKinds, so the list must hold no destroyed
    // objects: not between RemoveAllEnemies and the next dismissal.
    std::vector<BaseAIPattern*> Live() const {
        std::vector<BaseAIPattern*> out;
        for (const auto& obj : enemies->enemiesLive) out.push_back(obj->GetComponent<BaseAIPattern>());
        return out;
    }

    EnemyManager* enemies = nullptr;
    size_t consumed = 0;
};

TEST_F(EnemyManagerTest, CreationFillsTenOfEachWaveKindOneTopLaserAndTheExtraCannonsEachEnabledOnceAndSpawnsNothing) {
    const std::pair<BaseAIPattern*, int> pools[] = {{enemies->staticCannon, 10},  {enemies->staticDoubleCannon, 10},
                                                    {enemies->dynamicCannon, 10}, {enemies->dynamicDoubleCannon, 10},
                                                    {enemies->chasingCannon, 10}, {enemies->topLaserCannon, 1}};
    for (auto [prefab, count] : pools) {
        ASSERT_NE(prefab, nullptr);
        EXPECT_EQ(ObjectPool::Count(*prefab), count);
    }
    // One extra cannon for each copy of the two double patterns.
    Cannon* extra = engine::Resources::Load<Cannon>("Templates/Cannon");
    ASSERT_NE(extra, nullptr);
    // Ten static doubles and ten dynamic doubles, one extra each: 10 + 10 = 20.
    EXPECT_EQ(ObjectPool::Count(*extra), 20);
    int pooled = 0;
    engine::SceneManager::ForEachLoadedObject([&](engine::GameObject& o) {
        if (auto* p = o.GetComponent<BaseAIPattern>()) {
            ++pooled;
            EXPECT_FALSE(p->firstStart) << "enabled once before the first wave";
            EXPECT_NE(p->cannonTemplate, nullptr);
            EXPECT_FALSE(o.activeSelf());
        }
        // False lets the walk go on to the next object, which the total below depends on.
        return false;
    });
    // Five wave kinds of ten and one top laser: 5 * 10 + 1 = 51. The extra cannons are not
    // counted, as only objects with an AI pattern are.
    EXPECT_EQ(pooled, 51);
    EXPECT_EQ(enemies->CurrentLevel(), 0);
    EXPECT_TRUE(enemies->enemiesLive.empty());
    // The reservation set is an optional that holds nothing until a run starts, which is different
    // from holding an empty set.
    EXPECT_FALSE(enemies->enemiesPositions.has_value());
}

TEST_F(EnemyManagerTest, EveryLevelSpawnsTheDrawnRowOfTheTableInOrderAndAboveTheLastTheFallback) {
    // Goes two levels past the table, so the fallback is checked on more than the first level
    // above it.
    for (int level = 1; level <= WaveTable::kLastLevel + 2; ++level) {
        Events("wave");
        enemies->SetCurrentLevel(level);
        auto waves = Events("wave");
        ASSERT_EQ(waves.size(), 1u) << level;
        // The row is drawn at random, so the test reads the draw from the event and looks up the
        // same row instead of fixing a seed.
        const int v = waves[0]["v"];
        const auto& expected = level > WaveTable::kLastLevel ? WaveTable::FallbackWave() : WaveTable::Wave(level, v);
        // The draw is negative exactly when the level lies above the table.
        EXPECT_EQ(v<0, level> WaveTable::kLastLevel) << "a draw only for table rows";
        std::vector<std::string> kinds;
        for (CannonKind k : expected)
            kinds.push_back(k == CannonKind::Static          ? "S"
                            : k == CannonKind::StaticDouble  ? "SD"
                            : k == CannonKind::Dynamic       ? "D"
                            : k == CannonKind::DynamicDouble ? "DD"
                                                             : "C");
        EXPECT_EQ(LiveKinds(), kinds) << "level " << level << " v " << v;
        EXPECT_EQ(waves[0]["kinds"].get<std::vector<std::string>>(), kinds);
        EXPECT_EQ(waves[0]["level"], level);
        // Clear the stage without waiting for the slides.
        enemies->RemoveAllEnemies();
        // RemoveAllEnemies destroys the cannons but leaves their entries in the list; this call
        // empties it, and the frame after it completes the destruction.
        enemies->DestroyEnemies();
        loop.Frame(kFrame);
    }
}

TEST_F(EnemyManagerTest, EachCannonSpawnsAtTheFirstOrSecondSpawnPointNeverAThird) {
    auto& third = engine::GameObject::Create("SpawnThird");
    third.transform().SetPosition({5, 0, kDepth});
    // The x values -1, 1 and 5 differ, so x alone tells which point a cannon came from.
    enemies->spawnPoints[0]->SetPosition({-1, -18, kDepth});
    enemies->spawnPoints[1]->SetPosition({1, 18, kDepth});
    enemies->spawnPoints.push_back(&third.transform());
    std::set<float> xs;
    // Twenty waves of at least four cannons give at least 80 positions, enough for both points to
    // turn up.
    for (int i = 0; i < 20; ++i) {
        enemies->SetCurrentLevel(4);  // waves of four to six
        for (auto* cannon : Live()) xs.insert(cannon->transform().position().x);
        enemies->RemoveAllEnemies();
        loop.Frame(kFrame);
    }
    // Equality asks for two things: both of the first two points were used, and the third's x of 5
    // never appeared.
    EXPECT_EQ(xs, (std::set<float>{-1, 1}));
}

TEST_F(EnemyManagerTest, ARunStartsAtLevelOneWithAFreshReservationSet) {
    StartRun();
    EXPECT_EQ(enemies->CurrentLevel(), 1);
    ASSERT_TRUE(enemies->enemiesPositions.has_value());
    EXPECT_TRUE(enemies->enemiesPositions->empty());
    EXPECT_FALSE(enemies->enemiesLive.empty());
    // A level 1 wave has one or two cannons.
    EXPECT_LE(enemies->enemiesLive.size(), 2u);
}

TEST_F(EnemyManagerTest, ScoresZeroOneAndTwoChangeNothingAndThreeBringsLevelTwoAtAILevelOne) {
    StartRun();
    Frames(200);
    // Level 3 marks the old cannons: the next wave gets 1, or 2 for a static double, so a
    // dismissed cannon that was changed too would show.
    for (auto* cannon : Live()) cannon->SetCurrentLevel(3);
    // A copy, because the manager's own list is replaced by the next wave while the old cannons
    // are still to be checked.
    const auto before = enemies->enemiesLive;
    Events("wave");
    // Zero is a multiple of 3 as well, yet it must not raise the level.
    for (int score : {0, 1, 2}) enemies->HandleOnChangeScore(score);
    EXPECT_EQ(enemies->CurrentLevel(), 1);
    EXPECT_EQ(enemies->enemiesLive, before);
    EXPECT_TRUE(Events("wave").empty());
    for (auto* cannon : Live()) EXPECT_NE(cannon->currentAIState, AIState::Disappearing);

    player->AddScore(3);  // through the score event, as the score marker does
    EXPECT_EQ(enemies->CurrentLevel(), 2);
    auto waves = Events("wave");
    ASSERT_EQ(waves.size(), 1u);
    EXPECT_EQ(waves[0]["level"], 2);
    for (const auto& old : before) EXPECT_EQ(old->GetComponent<BaseAIPattern>()->currentAIState, AIState::Disappearing);
    for (auto* cannon : Live()) {
        const bool staticDouble = dynamic_cast<StaticDoublePattern*>(cannon) != nullptr;
        EXPECT_EQ(cannon->CurrentLevel(), staticDouble ? 2 : 1) << "a static double reads level 1 as 2";
    }
    for (const auto& old : before)
        EXPECT_EQ(old->GetComponent<BaseAIPattern>()->CurrentLevel(), 3) << "dismissed keep theirs";
}

// Level 51 is a row of the table; only past it come the fallback and the wrap to 40.
TEST_F(EnemyManagerTest, Score150BringsLevel51And153TheFallbackThenLevel40) {
    StartRun();
    // Written straight to the field, which puts the run at level 50 without spawning or dismissing
    // anything.
    enemies->currentLevel = 50;
    Events("wave");
    // 150 is a multiple of 3, so the level goes up by one, from 50 to 51.
    enemies->HandleOnChangeScore(150);
    auto waves = Events("wave");
    ASSERT_EQ(waves.size(), 1u);
    EXPECT_EQ(waves[0]["level"], 51);
    EXPECT_GE(waves[0]["v"], 0) << "a drawn row of the table";
    ASSERT_EQ(enemies->CurrentLevel(), 51);

    // One score causes two waves: 153 raises 51 to 52, which spawns the fallback with a draw of
    // -1, and the wrap then replaces it with a level 40 wave.
    enemies->HandleOnChangeScore(153);
    waves = Events("wave");
    ASSERT_EQ(waves.size(), 2u);
    EXPECT_EQ(waves[0]["level"], 52);
    EXPECT_EQ(waves[0]["v"], -1);
    EXPECT_EQ(waves[0]["kinds"], nlohmann::json({"S", "S", "S", "SD"}));
    EXPECT_EQ(waves[1]["level"], 40);
    EXPECT_EQ(enemies->CurrentLevel(), 40);
    // Without a live cannon the loop below would pass without checking anything.
    ASSERT_FALSE(enemies->enemiesLive.empty());
    for (auto* cannon : Live()) EXPECT_EQ(cannon->CurrentLevel(), 3) << "153 sets AI level 3 on the level 40 wave";
}

TEST_F(EnemyManagerTest, ACannonShotAtLevel51BringsTheFallbackWhichStaysUntilTheNextThirdPoint) {
    StartRun();
    enemies->currentLevel = 51;
    // Raises the level with no score involved, so the wrap, which belongs to the score handler,
    // does not run.
    enemies->SetCurrentLevel(enemies->CurrentLevel() + 1);
    EXPECT_EQ(enemies->CurrentLevel(), 52);
    EXPECT_EQ(LiveKinds(), (std::vector<std::string>{"S", "S", "S", "SD"}));
    const auto fallback = enemies->enemiesLive;
    // 154 and 155 leave remainders of 1 and 2 when divided by 3, so neither touches the wave.
    enemies->HandleOnChangeScore(154);
    enemies->HandleOnChangeScore(155);
    EXPECT_EQ(enemies->enemiesLive, fallback) << "no wrap off a multiple of 3";
    Events("wave");
    // 156 = 3 * 52. The level first goes from 52 to 53, which spawns another fallback, and then
    // wraps to 40.
    enemies->HandleOnChangeScore(156);
    auto waves = Events("wave");
    ASSERT_EQ(waves.size(), 2u);
    EXPECT_EQ(waves[0]["level"], 53);
    EXPECT_EQ(waves[1]["level"], 40);
    EXPECT_EQ(enemies->CurrentLevel(), 40);
}

TEST_F(EnemyManagerTest, TheAILevelFollowsTheScoreTableAndUnlistedScoresLeaveItAlone) {
    StartRun();
    struct Case {
        int score;
        int expected;  // of a static cannon of the wave then live
    };
    // The scores are multiples of 3, so each also brings a new wave, and the level is read from
    // the cannons spawned with it. The last case goes from 4 down to 2: the AI level does not only
    // rise.
    for (const Case c : {Case{6, 2}, Case{12, 3}, Case{24, 4}, Case{84, 2}}) {
        enemies->HandleOnChangeScore(c.score);
        for (auto* cannon : Live()) {
            // Other kinds may store a different number for the same AI level, as a static double
            // does for 1, so only plain static cannons are compared.
            if (auto* s = dynamic_cast<StaticPattern*>(cannon)) {
                EXPECT_EQ(s->CurrentLevel(), c.expected) << c.score;
            }
        }
    }
    Events("ai_level");
    enemies->HandleOnChangeScore(156);  // above 153 no score is listed
    EXPECT_TRUE(Events("ai_level").empty());
    // A lower score after a higher one still counts: the handler looks up the score it is given.
    enemies->HandleOnChangeScore(24);
    auto ai = Events("ai_level");
    ASSERT_EQ(ai.size(), 1u);
    EXPECT_EQ(ai[0]["level"], 4);
    EXPECT_EQ(ai[0]["score"], 24);
}

TEST_F(EnemyManagerTest, OutsidePlayAWaveChangeDismissesButSpawnsUntilPlayResumes) {
    StartRun();
    const auto before = enemies->enemiesLive;
    game->SetCurrentGameState(GameState::Paused);
    // While paused the level is stored and the old wave dismissed, but the list stays empty.
    enemies->SetCurrentLevel(5);
    EXPECT_EQ(enemies->CurrentLevel(), 5);
    EXPECT_TRUE(enemies->enemiesLive.empty());
    for (const auto& old : before) EXPECT_EQ(old->GetComponent<BaseAIPattern>()->currentAIState, AIState::Disappearing);
    game->SetCurrentGameState(GameState::Resume);
    // Setting the level it already has is enough to spawn that level's wave.
    enemies->SetCurrentLevel(enemies->CurrentLevel());
    EXPECT_FALSE(enemies->enemiesLive.empty());
}

TEST_F(EnemyManagerTest, RemovingAllDestroysTheWaveOutrightAndLeavesTheListToTheNextDismissal) {
    StartRun();
    const auto wave = enemies->enemiesLive;
    enemies->RemoveAllEnemies();
    EXPECT_EQ(enemies->enemiesLive.size(), wave.size());
    // The copied handles test false at once, before the next frame runs.
    for (const auto& obj : wave) EXPECT_FALSE(obj);
    loop.Frame(kFrame);
    enemies->DestroyEnemies();
    EXPECT_TRUE(enemies->enemiesLive.empty());
    // Destroyed cannons do not go back to their pools. The three pools a level 1 wave draws from
    // held 30, so a wave of two leaves 28.
    EXPECT_EQ(ObjectPool::Count(*enemies->staticCannon) + ObjectPool::Count(*enemies->dynamicCannon) +
                  ObjectPool::Count(*enemies->staticDoubleCannon),
              30 - static_cast<int>(wave.size()));
}

TEST_F(EnemyManagerTest, ADismissedWaveSlidesOutAndReturnsToItsPools) {
    StartRun();
    Frames(200);
    const auto wave = enemies->enemiesLive;
    enemies->DestroyEnemies();
    Frames(6 * 60);  // the longest phase, then the slide out
    // The handles still point to objects here: a dismissed cannon is switched off, not destroyed.
    for (const auto& obj : wave) EXPECT_FALSE(obj->activeSelf());
    int pooled = 0;
    for (auto* prefab : std::initializer_list<BaseAIPattern*>{enemies->staticCannon, enemies->staticDoubleCannon,
                                                              enemies->dynamicCannon, enemies->dynamicDoubleCannon,
                                                              enemies->chasingCannon})
        pooled += ObjectPool::Count(*prefab);
    // All five pools of ten are full again, whatever kinds the wave had drawn.
    EXPECT_EQ(pooled, 50);
}

}  // namespace
