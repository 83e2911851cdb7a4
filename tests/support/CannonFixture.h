// SPDX-License-Identifier: MIT
#pragma once
// A small game for the cannon tests: the camera of the game scene, the game and player
// managers with a pilot that stands still where a test puts it, physics, and the cannon
// templates of the game scene. The enemy manager is added only by tests that want it.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "engine/GameObject.h"
#include "engine/Preferences.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "game/cannons/BaseAIPattern.h"
#include "game/cannons/EnemyManager.h"
#include "game/core/GameManager.h"
#include "game/core/GameTrace.h"
#include "game/core/ObjectPool.h"
#include "game/core/PersistenceHelper.h"
#include "game/player/PlayerManager.h"
#include "scenes/CannonScene.h"
#include "scenes/PilotScene.h"
#include "support/EngineFixture.h"

class CannonFixture : public EngineFixture {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;
    static constexpr float kDepth = kPilotDepth;

    void SetUp() override {
        EngineFixture::SetUp();
        engine::Input::SetScreenSize({1080, 1920});
        context.random.Seed(7);
        prefs = engine::Preferences::OpenInMemory();
        PersistenceHelper::UseStore(prefs.get());
        GameTrace::UseStream(&trace, context.time);
        loop.SetPhysics(&physics);
        RegisterCannonTemplates();
        {
            engine::SceneManager::Batch batch;
            auto& cameraObject = engine::GameObject::Create("Main Camera");
            cameraObject.SetTag("MainCamera");
            cameraObject.transform().SetPosition({0, 0, -10});
            cameraObject.AddComponent<engine::Camera>().orthographicSize = 15;  // the game's, at 1920
            game = &engine::GameObject::Create("GameManager").AddComponent<GameManager>();
            pilot = &engine::GameObject::Create("Player");
            pilot->SetTag("Player");
            pilot->transform().SetPosition({0, 0, kDepth});
            pilot->AddComponent<engine::SphereCollider>(0.7f);
            player = &engine::GameObject::Create("PlayerManager").AddComponent<PlayerManager>();
            player->player = pilot;
        }
        player->weapons.numberOfForceField = kShields;
    }

    void TearDown() override {
        GameTrace::Close();
        EngineFixture::TearDown();
        PersistenceHelper::UseStore(nullptr);
    }

    // The enemy manager of the game scene, with its two spawn points (below and above).
    EnemyManager& AddEnemyManager() {
        engine::SceneManager::Batch batch;
        auto& below = engine::GameObject::Create("SpawnBelow");
        below.transform().SetPosition({0, -18, kDepth});
        auto& above = engine::GameObject::Create("SpawnAbove");
        above.transform().SetPosition({0, 18, kDepth});
        auto& enemies = engine::GameObject::Create("EnemyManager").AddComponent<EnemyManager>();
        enemies.spawnPoints = {&below.transform(), &above.transform()};
        return enemies;
    }

    // One pattern from its template's pool (made if need be), at `position`.
    template <class T>
    T& Spawn(const std::string& path, engine::Vec3 position = {0, 0, kDepth}) {
        T* prefab = engine::Resources::Load<T>(path);
        EXPECT_NE(prefab, nullptr) << path;
        ObjectPool::CreatePool(*prefab);
        return *ObjectPool::Spawn(*prefab, position, engine::Quat::Identity());
    }

    // Frames until `pattern` is in `state`; the frames it took, or -1 after `maxFrames`.
    int FramesUntil(const BaseAIPattern& pattern, AIState state, int maxFrames = 6000) {
        for (int n = 0; n < maxFrames; ++n) {
            if (pattern.currentAIState == state) return n;
            loop.Frame(kFrame);
        }
        return pattern.currentAIState == state ? maxFrames : -1;
    }

    // Frames the pattern spends in `state` from now (it must be in it).
    int FramesIn(const BaseAIPattern& pattern, AIState state, int maxFrames = 6000) {
        int n = 0;
        while (pattern.currentAIState == state && n < maxFrames) {
            loop.Frame(kFrame);
            ++n;
        }
        return n;
    }

    // Hits taken by the pilot since the fixture began: each costs one shield charge.
    static constexpr int kShields = 1000;
    int Hits() const { return kShields - player->weapons.numberOfForceField; }

    engine::PhysicsWorld& physics = context.Get<engine::PhysicsWorld>();
    std::unique_ptr<engine::Preferences> prefs;
    std::ostringstream trace;
    GameManager* game = nullptr;
    PlayerManager* player = nullptr;
    engine::GameObject* pilot = nullptr;
};
