// SPDX-License-Identifier: MIT
// One physics step of a game scene: the pilot's body, about forty static and kinematic
// colliders (scenery, cannon parts) and ten triggers (score markers, crystals, boundaries).
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

using namespace engine;

namespace {

struct StayCounter : Component {
    void OnTriggerStay(Collider&) override { ++stays; }
    long stays = 0;
};

struct GameScene {
    explicit GameScene(bool scrolling) : scrolling(scrolling) {
        SceneManager::Open(context);

        GameObject& pilot = Place("pilot", {0, 3, -40});
        body = &pilot.AddComponent<Rigidbody>(1.0f);
        pilot.AddComponent<CapsuleCollider>(0.4f, 1.6f);

        // Shaft walls and scenery pieces, some of them scrolling.
        for (int i = 0; i < 24; ++i) {
            const float side = i % 2 ? 1.0f : -1.0f;
            GameObject& piece = Place("scenery", {side * 9, -30.0f + 5.0f * (i / 2), -40});
            piece.AddComponent<BoxCollider>(Vec3{2, 4, 4});
            if (i % 3 == 0) scenery.push_back(&piece);
        }
        // Cannon patterns: a root with two parts at the edges and a sphere hit volume.
        for (int i = 0; i < 6; ++i) {
            GameObject& root = Place("cannon", {0, -10.0f + 6.0f * i, -40});
            for (float x : {-7.0f, 7.0f}) {
                GameObject& part = GameObject::Create("part", root);
                part.transform().SetLocalPosition({x, 0, 0});
                part.AddComponent<BoxCollider>(Vec3{1, 0.6f, 0.6f});
            }
            GameObject& shoot = GameObject::Create("shoot", root);
            shoot.AddComponent<SphereCollider>(0.5f);
            cannons.push_back(&root);
        }
        // A kinematic launch platform.
        GameObject& platform = Place("platform", {0, -2, -40});
        platform.AddComponent<Rigidbody>().isKinematic = true;
        platform.AddComponent<BoxCollider>(Vec3{3, 0.5f, 3});
        platform.AddComponent<BoxCollider>(Vec3{0.5f, 2, 3}, Vec3{-1.5f, 1, 0});
        platform.AddComponent<BoxCollider>(Vec3{0.5f, 2, 3}, Vec3{1.5f, 1, 0});

        // Triggers: top boundary (the pilot sits in it), laser glow, recycling zone, score
        // markers and crystals.
        GameObject& top = Place("top", {0, 3, -40});
        Trigger(top.AddComponent<BoxCollider>(Vec3{20, 2, 10}));
        stay = &top.AddComponent<StayCounter>();
        Trigger(Place("glow", {0, -25, -40}).AddComponent<BoxCollider>(Vec3{20, 1, 10}));
        Trigger(Place("recycle", {0, -40, -40}).AddComponent<BoxCollider>(Vec3{40, 2, 10}));
        for (int i = 0; i < 4; ++i) {
            GameObject& marker = Place("marker", {0, -12.0f + 8.0f * i, -40});
            Trigger(marker.AddComponent<BoxCollider>(Vec3{14, 0.3f, 2}));
            scenery.push_back(&marker);
        }
        for (int i = 0; i < 3; ++i)
            Trigger(Place("crystal", {-3.0f + 3.0f * i, 8, -40}).AddComponent<SphereCollider>(0.5f));
        world->StepPhysics(context.time.fixedDeltaTime);
    }
    ~GameScene() { SceneManager::Shutdown(); }

    static GameObject& Place(const char* name, Vec3 p) {
        GameObject& o = GameObject::Create(name);
        o.transform().SetPosition(p);
        return o;
    }
    static void Trigger(Collider& c) { c.isTrigger = true; }

    void Step() {
        if (scrolling) {
            // Scenery and markers sway, cannons slide to new heights.
            phase += 0.05f;
            const float dy = 0.1f * std::sin(phase);
            for (GameObject* o : scenery) o->transform().Translate({0, dy, 0});
            for (GameObject* o : cannons) o->transform().Translate({0, -dy, 0});
        }
        // The jet pack holds the pilot against gravity.
        body->AddForce({0, 9.81f, 0});
        world->StepPhysics(context.time.fixedDeltaTime);
    }

    bool scrolling;
    Context context;
    PhysicsWorld* world = &context.Get<engine::PhysicsWorld>();
    Rigidbody* body = nullptr;
    StayCounter* stay = nullptr;
    std::vector<GameObject*> scenery, cannons;
    float phase = 0;
};

void BM_PhysicsStepStillScene(benchmark::State& state) {
    GameScene scene(false);
    for (auto _ : state) scene.Step();
    state.counters["colliders"] = scene.world->colliderCount();
    state.counters["stays"] = static_cast<double>(scene.stay->stays);
}
BENCHMARK(BM_PhysicsStepStillScene);

void BM_PhysicsStepScrollingScene(benchmark::State& state) {
    GameScene scene(true);
    for (auto _ : state) scene.Step();
    state.counters["colliders"] = scene.world->colliderCount();
}
BENCHMARK(BM_PhysicsStepScrollingScene);

// A cannon's laser test between steps, after the cannon moved.
void BM_PhysicsLaserRaycast(benchmark::State& state) {
    GameScene scene(false);
    GameObject* cannon = scene.cannons[2];
    float dy = 0.01f;
    for (auto _ : state) {
        cannon->transform().Translate({0, dy, 0});
        dy = -dy;
        auto hit =
            scene.world->Raycast(cannon->transform().position() + Vec3{-6, 0, 0}, {1, 0, 0}, 10, kDefaultRaycastLayers);
        benchmark::DoNotOptimize(hit);
    }
}
BENCHMARK(BM_PhysicsLaserRaycast);

}  // namespace
