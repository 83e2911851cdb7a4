// SPDX-License-Identifier: MIT
// One frame of play with three six-cannon waves on screen, every cannon firing: their phase
// sequences, one or two laser rays each, their effects, and the physics step.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/Context.h"
#include "engine/FrameLoop.h"
#include "engine/GameObject.h"
#include "engine/Preferences.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "game/cannons/BaseAIPattern.h"
#include "game/cannons/Cannon.h"
#include "game/cannons/EnemyManager.h"
#include "game/core/GameManager.h"
#include "game/core/ObjectPool.h"
#include "game/core/PersistenceHelper.h"
#include "game/player/PlayerManager.h"
#include "game/presentation/AudioManager.h"
#include "game/presentation/CameraManager.h"
#include "scenes/CannonScene.h"
#include "scenes/PilotScene.h"

namespace {

void BuildPlayScene(engine::Scene& scene) {
    engine::SceneManager::Batch batch;
    auto& cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject.SetTag("MainCamera");
    cameraObject.transform().SetPosition({0, 0, -10});
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    camera.orthographicSize = 16;
    auto& managers = engine::GameObject::Create("Managers");
    engine::GameObject::Create("GameManager", managers).AddComponent<GameManager>();
    engine::GameObject::Create("AudioManager", managers).AddComponent<AudioManager>();
    engine::GameObject::Create("CameraManager", managers).AddComponent<CameraManager>().uiCamera = &camera;
    // The pilot out of the lasers' plane: every ray is cast in full and none ends a shot.
    auto& pilot = engine::GameObject::Create("Player");
    pilot.SetTag("Player");
    pilot.transform().SetPosition({0, 0, kPilotDepth + 50});
    pilot.AddComponent<engine::CapsuleCollider>(0.7f, 2.4f);
    engine::GameObject::Create("PlayerManager").AddComponent<PlayerManager>().player = &pilot;
    AddCannons(scene);
}

// Puts a cannon back into its shot whenever its shot has ended, so all keep firing.
void KeepFiring(BaseAIPattern& cannon) {
    if (cannon.currentAIState == AIState::Shooting) return;
    cannon.StopAllSequences();
    cannon.currentAIState = AIState::Shooting;
    cannon.StartSequence(cannon.StateControl());
}

void BM_CannonFrameThreeFullWavesFiring(benchmark::State& state) {
    engine::Input::SetScreenSize({1080, 1920});
    auto prefs = engine::Preferences::OpenInMemory();
    PersistenceHelper::UseStore(prefs.get());
    {
        engine::Context context;
        engine::SceneManager::Open(context);
        context.random.Seed(3);
        engine::FrameLoop loop(context);
        loop.SetPhysics(&context.Get<engine::PhysicsWorld>());
        RegisterCannonTemplates();
        engine::Scene scene(1, "bench", context);
        BuildPlayScene(scene);
        EnemyManager& enemies = *EnemyManager::Instance();
        enemies.enemiesPositions.emplace();

        // Three waves of the widest kind mix, each cannon drawn as a wave draws it.
        const CannonKind wave[] = {CannonKind::Static,        CannonKind::StaticDouble, CannonKind::Dynamic,
                                   CannonKind::DynamicDouble, CannonKind::Chasing,      CannonKind::Static};
        std::vector<BaseAIPattern*> cannons;
        for (int w = 0; w < 3; ++w)
            for (CannonKind kind : wave)
                cannons.push_back(enemies.SpawnCannon(kind, enemies.SpawnPosition(context.random.Range(0, 2))));
        // Each cannon reaches its first shot the ordinary way (the doubles deploy their extra
        // cannons on the way) and is then held in its shot.
        std::vector<bool> fired(cannons.size(), false);
        for (int frame = 0; frame < 60 * 30; ++frame) {
            bool all = true;
            for (size_t i = 0; i < cannons.size(); ++i) {
                fired[i] = fired[i] || cannons[i]->currentAIState == AIState::Shooting;
                if (fired[i]) KeepFiring(*cannons[i]);
                all = all && fired[i];
            }
            if (all) break;
            loop.Frame(1.0f / 60.0f);
        }

        for (auto _ : state) {
            for (auto* c : cannons) KeepFiring(*c);
            loop.Frame(1.0f / 60.0f);
        }
        int firing = 0, extras = 0;
        for (auto* c : cannons) firing += c->currentAIState == AIState::Shooting;
        engine::SceneManager::ForEachLoadedObject([&](engine::GameObject& o) {
            extras += o.activeInHierarchy() && o.GetComponent<Cannon>() ? 1 : 0;
            return false;
        });
        state.counters["cannons_firing"] = firing;
        state.counters["extra_cannons"] = extras;
        engine::SceneManager::Shutdown();
    }
    PersistenceHelper::UseStore(nullptr);
}
BENCHMARK(BM_CannonFrameThreeFullWavesFiring)->Unit(benchmark::kMicrosecond);

}  // namespace
