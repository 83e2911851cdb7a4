// SPDX-License-Identifier: MIT
#pragma once
// Runs the cannon waves: the templates and pools of the six kinds, the cannons of the
// current wave, the heights moving cannons have reserved, and the wave level that every
// third point moves on.
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "game/cannons/CannonKind.h"
#include "game/cannons/ReservedPositions.h"
#include "game/core/BaseManager.h"
#include "game/core/GameState.h"

class BaseAIPattern;
class StaticPattern;
class StaticDoublePattern;
class DynamicPattern;
class DynamicDoublePattern;
class ChasingPattern;
class TopLaserPattern;

class EnemyManager : public BaseManager<EnemyManager> {
public:
    using PositionSet = ReservedPositions;

    // Spacing between cannons that NearEnemy enforces, and the count of reservations above
    // which it gives up.
    static constexpr float kSpacing = 2.7f;
    static constexpr std::size_t kMaxSpacedReservations = 4;

    int32_t currentLevel = 0;
    std::vector<engine::Ref<engine::GameObject>> enemiesLive;
    // Empty until the first run starts.
    std::optional<PositionSet> enemiesPositions;
    StaticPattern* staticCannon = nullptr;
    StaticDoublePattern* staticDoubleCannon = nullptr;
    DynamicPattern* dynamicCannon = nullptr;
    DynamicDoublePattern* dynamicDoubleCannon = nullptr;
    ChasingPattern* chasingCannon = nullptr;
    TopLaserPattern* topLaserCannon = nullptr;
    // Scene data: waves and the top laser spawn at element 0 or 1.
    std::vector<engine::Transform*> spawnPoints;

    int32_t CurrentLevel() const { return currentLevel; }
    // Sets the level, dismisses the wave and spawns the new level's one. No upper bound.
    void SetCurrentLevel(int32_t value);
    TopLaserPattern* GetTopLaserCannon() const { return topLaserCannon; }

    bool NearEnemy(engine::Vec3 nextPosition) const;
    void HandleOnChangeState(GameState state);
    void HandleOnChangeScore(int32_t score);
    void ChangeLeverInner(int32_t level);
    void DestroyEnemies();
    void RemoveAllEnemies();
    void ChangeLevel();
    void CreatePoolCannons();

    // The world position of spawn point `index`; the origin when the scene has no such point.
    engine::Vec3 SpawnPosition(int index) const;
    // One cannon of `kind` from its pool at `position`, or nullptr without a template.
    BaseAIPattern* SpawnCannon(CannonKind kind, engine::Vec3 position);

    void Awake() override;
};
