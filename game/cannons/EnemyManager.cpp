// SPDX-License-Identifier: MIT
#include "game/cannons/EnemyManager.h"

#include <string>

#include "engine/Context.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "game/cannons/Cannon.h"
#include "game/cannons/ChasingPattern.h"
#include "game/cannons/DynamicDoublePattern.h"
#include "game/cannons/DynamicPattern.h"
#include "game/cannons/StaticDoublePattern.h"
#include "game/cannons/StaticPattern.h"
#include "game/cannons/TopLaserPattern.h"
#include "game/cannons/WaveTable.h"
#include "game/core/GameManager.h"
#include "game/core/GameTrace.h"
#include "game/core/ObjectPool.h"
#include "game/player/PlayerManager.h"

namespace {

// Loads the cannon templates, fills their pools and keeps one wave in play, replacing it as the
// score grows. State and score callbacks set currentLevel, then call DestroyEnemies and
// ChangeLevel, which picks a wave and spawns it into enemiesLive. That order matters:
// DestroyEnemies marks and drops whatever the list holds, so after the spawn it would dismiss the
// new wave. ChangeLeverInner works on the same list, so it reaches only cannons not yet dismissed.
constexpr int kPrewarmCopies = 10;

const char* KindName(CannonKind kind) {
    switch (kind) {
        case CannonKind::Static: return "S";
        case CannonKind::StaticDouble: return "SD";
        case CannonKind::Dynamic: return "D";
        case CannonKind::DynamicDouble: return "DD";
        case CannonKind::Chasing: return "C";
    }
    return "?";
}

// The kinds SpawnCannon can make. The top laser is not among them and is prewarmed by its own
// line.
constexpr CannonKind kWaveKinds[] = {CannonKind::Static, CannonKind::StaticDouble, CannonKind::Dynamic,
                                     CannonKind::DynamicDouble, CannonKind::Chasing};

}  // namespace

void EnemyManager::Awake() {
    // Either manager may be absent: its event is then not subscribed to, but the pools are still
    // built.
    if (auto* game = GameManager::Instance())
        game->AddOnChangeState(*this, [this](GameState s) { HandleOnChangeState(s); });
    if (auto* player = PlayerManager::Instance())
        player->AddOnChangeScore(*this, [this](int score) { HandleOnChangeScore(score); });
    CreatePoolCannons();
}

void EnemyManager::CreatePoolCannons() {
    staticCannon = engine::Resources::Load<StaticPattern>("Props/StaticEnemy");
    staticDoubleCannon = engine::Resources::Load<StaticDoublePattern>("Props/StaticDoubleEnemy");
    dynamicCannon = engine::Resources::Load<DynamicPattern>("Props/DynamicEnemy");
    dynamicDoubleCannon = engine::Resources::Load<DynamicDoublePattern>("Props/DynamicDoubleEnemy");
    chasingCannon = engine::Resources::Load<ChasingPattern>("Props/ChasingEnemy");
    topLaserCannon = engine::Resources::Load<TopLaserPattern>("Props/TopLaserEnemy");
    if (staticCannon) ObjectPool::CreatePool(*staticCannon);
    if (staticDoubleCannon) ObjectPool::CreatePool(*staticDoubleCannon);
    if (dynamicCannon) ObjectPool::CreatePool(*dynamicCannon);
    if (dynamicDoubleCannon) ObjectPool::CreatePool(*dynamicDoubleCannon);
    if (chasingCannon) ObjectPool::CreatePool(*chasingCannon);
    if (topLaserCannon) ObjectPool::CreatePool(*topLaserCannon);

    // Every cannon object is created and enabled once now, so no wave creates one later: the
    // patterns, the top laser, and an extra cannon for every double pattern copy.
    std::vector<engine::Component*> taken;
    // Room for all that is taken below: 10 copies of 5 kinds, 20 extra cannons and one top laser
    // make 71.
    taken.reserve(kPrewarmCopies * 7 + 1);
    for (int copy = 0; copy < kPrewarmCopies; ++copy)
        for (CannonKind kind : kWaveKinds) taken.push_back(SpawnCannon(kind, {}));
    if (topLaserCannon) taken.push_back(ObjectPool::Spawn(*topLaserCannon));
    if (auto* extra = engine::Resources::Load<Cannon>("Templates/Cannon")) {
        ObjectPool::CreatePool(*extra);
        // Two per copy, one for the static double and one for the dynamic double.
        for (int copy = 0; copy < 2 * kPrewarmCopies; ++copy) taken.push_back(ObjectPool::Spawn(*extra));
    }
    // Returned only after everything has been taken; recycling inside the loops above could hand
    // the same object out again instead of creating the next one. A kind without a template left a
    // null entry.
    for (engine::Component* cannon : taken)
        if (cannon) ObjectPool::Recycle(*cannon);

    // At level 0 ChangeLevel returns before spawning, so setting up the pools brings no wave.
    currentLevel = 0;
    DestroyEnemies();
    ChangeLevel();
}

bool EnemyManager::NearEnemy(engine::Vec3 nextPosition) const {
    // Before the first run, or with five or more reservations, every position counts as free.
    if (!enemiesPositions || enemiesPositions->size() > kMaxSpacedReservations) return false;
    bool near = false;
    // A distance of exactly kSpacing still counts as near.
    for (const engine::Vec3& reserved : *enemiesPositions)
        if (engine::Vec3::Distance(reserved, nextPosition) <= kSpacing) near = true;
    return near;
}

void EnemyManager::SetCurrentLevel(int32_t value) {
    currentLevel = value;
    DestroyEnemies();
    ChangeLevel();
}

void EnemyManager::HandleOnChangeState(GameState state) {
    if (state != GameState::Start) return;
    // A new run: the old list's objects are left to finish on their own.
    enemiesLive.clear();
    // Replaces the set with an empty one, so reservations from the previous run no longer block
    // heights.
    enemiesPositions.emplace();
    currentLevel = 1;
    DestroyEnemies();
    ChangeLevel();
}

void EnemyManager::HandleOnChangeScore(int32_t score) {
    // The first test keeps out 0, which is also divisible by 3. Counting from level 1 at the start
    // of a run, scores 3, 6 and 9 bring levels 2, 3 and 4.
    if (score > 1 && score % 3 == 0) {
        ++currentLevel;
        DestroyEnemies();
        ChangeLevel();
        // Past the last row: the fallback wave has just come and goes again at once.
        if (currentLevel > WaveTable::kLastLevel) {
            // The next multiple of three counts on from here, to 41.
            currentLevel = 40;
            DestroyEnemies();
            ChangeLevel();
        }
    }
    // The wave just spawned, already live, takes the new AI level; dismissed cannons keep theirs.
    if (auto aiLevel = WaveTable::AILevelForScore(score)) {
        GameTrace::Emit("ai_level", {{"level", *aiLevel}, {"score", score}});
        ChangeLeverInner(*aiLevel);
    }
}

void EnemyManager::ChangeLeverInner(int32_t level) {
    // Loops over a copy because an UpgradeLevel may call SetCurrentLevel on this manager, as
    // StaticMultipleShooterAIPattern's does, and that clears and refills enemiesLive.
    const auto live = enemiesLive;
    for (const auto& obj : live) {
        if (!obj) continue;
        if (auto* pattern = obj->GetComponent<BaseAIPattern>()) {
            // Set first, since UpgradeLevel switches on this field to choose its timings.
            pattern->currentLevel = level;
            pattern->UpgradeLevel();
        }
    }
}

// Recycles nothing itself: it marks each cannon Disappearing and forgets it, leaving the pattern
// to finish its exit. Later AI level changes no longer reach these cannons.
void EnemyManager::DestroyEnemies() {
    const auto live = enemiesLive;
    for (const auto& obj : live) {
        if (!obj) continue;
        if (auto* pattern = obj->GetComponent<BaseAIPattern>();
            pattern && pattern->currentAIState != AIState::Disappearing)
            pattern->currentAIState = AIState::Disappearing;
    }
    enemiesLive.clear();
}

// Destroys the objects outright instead of marking them Disappearing. The list keeps its entries
// until it is next cleared.
void EnemyManager::RemoveAllEnemies() {
    for (const auto& obj : enemiesLive)
        if (obj) engine::GameObject::Destroy(*obj);
}

void EnemyManager::ChangeLevel() {
    const GameManager* game = GameManager::Instance();
    // Without a GameManager the state counts as MainMenu, so waves can still spawn.
    const GameState state = game ? game->CurrentGameState() : GameState::MainMenu;
    // In other states the new level stays set but no wave comes. Callers have already dismissed
    // the old one, so the live list stays empty until a later call.
    if (state != GameState::MainMenu && state != GameState::Start && state != GameState::Resume) return;
    if (currentLevel <= 0) return;

    int v = -1;  // no draw above the last row
    if (currentLevel <= WaveTable::kLastLevel) v = context().random.Range(0, WaveTable::kAlternatives);
    const std::vector<CannonKind>& wave = v < 0 ? WaveTable::FallbackWave() : WaveTable::Wave(currentLevel, v);

    nlohmann::json kinds = nlohmann::json::array();
    for (CannonKind kind : wave) kinds.push_back(KindName(kind));
    GameTrace::Emit("wave", {{"level", currentLevel}, {"v", v}, {"kinds", kinds}});

    for (CannonKind kind : wave) {
        // Drawn for each cannon separately, so one wave can be split over both spawn points. The
        // draw comes before the template check, so a missing template does not shift later draws.
        const int i = context().random.Range(0, 2);
        if (BaseAIPattern* cannon = SpawnCannon(kind, SpawnPosition(i)))
            enemiesLive.push_back(cannon->gameObject().SelfRef());
    }
}

engine::Vec3 EnemyManager::SpawnPosition(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= spawnPoints.size() || !spawnPoints[index]) return {};
    return spawnPoints[index]->position();
}

BaseAIPattern* EnemyManager::SpawnCannon(CannonKind kind, engine::Vec3 position) {
    const engine::Quat identity = engine::Quat::Identity();
    switch (kind) {
        case CannonKind::Static: return staticCannon ? ObjectPool::Spawn(*staticCannon, position, identity) : nullptr;
        case CannonKind::StaticDouble:
            return staticDoubleCannon ? ObjectPool::Spawn(*staticDoubleCannon, position, identity) : nullptr;
        case CannonKind::Dynamic:
            return dynamicCannon ? ObjectPool::Spawn(*dynamicCannon, position, identity) : nullptr;
        case CannonKind::DynamicDouble:
            return dynamicDoubleCannon ? ObjectPool::Spawn(*dynamicDoubleCannon, position, identity) : nullptr;
        case CannonKind::Chasing:
            return chasingCannon ? ObjectPool::Spawn(*chasingCannon, position, identity) : nullptr;
    }
    return nullptr;
}
