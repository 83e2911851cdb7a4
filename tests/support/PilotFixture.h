// SPDX-License-Identifier: MIT
#pragma once
// The game scene's pilot (as the scene builds it) with the managers it talks to, a physics
// world, an in-memory preferences store and a captured event trace.
#include <memory>
#include <sstream>
#include <string>

#include "engine/GameObject.h"
#include "engine/Preferences.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/GameManager.h"
#include "game/core/GameTrace.h"
#include "game/core/PersistenceHelper.h"
#include "game/player/InputManager.h"
#include "game/player/PlayerManager.h"
#include "game/presentation/AudioManager.h"
#include "game/presentation/CameraManager.h"
#include "game/ui/GUIManager.h"
#include "scenes/AudioScene.h"
#include "scenes/PilotScene.h"
#include "support/EngineFixture.h"
#include "support/GuiParts.h"

class PilotFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        store = engine::Preferences::OpenInMemory();
        PersistenceHelper::UseStore(store.get());
        GameTrace::UseStream(&trace, context.time);
        {
            engine::SceneManager::Batch batch;
            auto& managers = engine::GameObject::Create("Managers");
            game = &engine::GameObject::Create("GameManager", managers).AddComponent<GameManager>();
            gui = &engine::GameObject::Create("GUIManager", managers).AddComponent<GUIManager>();
            AddGuiParts(*gui);
            AddAudioManager(managers);
            audio = AudioManager::Instance();
            engine::GameObject::Create("CameraManager", managers).AddComponent<CameraManager>();
            engine::Scene scene(1, "Game", context);
            AddPilot(scene);
            AddToScene();
        }
        Frame();  // the game enters the main menu
    }
    void TearDown() override {
        EngineFixture::TearDown();
        GameTrace::Close();
        PersistenceHelper::UseStore(nullptr);
    }

    // More of the scene, made in the same batch: a fixture's own parts.
    virtual void AddToScene() {}

    PlayerManager& Pilot() { return *PlayerManager::Instance(); }
    engine::Rigidbody& Body() { return *Pilot().Body(); }
    void Enter(GameState state) { game->SetCurrentGameState(state); }
    GameState State() const { return game->CurrentGameState(); }
    // A frame as the game runs it: input first, then the loop.
    void Frame(float dt = 1.0f / 60.0f) {
        engine::Input::BeginFrame();
        loop.Frame(dt);
    }
    void Seconds(double seconds) {
        const int frames = static_cast<int>(seconds * 60 + 0.5);
        for (int i = 0; i < frames; ++i) Frame();
    }
    bool Traced(const std::string& fragment) const { return trace.str().find(fragment) != std::string::npos; }

    engine::PhysicsWorld& world = context.Get<engine::PhysicsWorld>();
    std::unique_ptr<engine::Preferences> store;
    std::ostringstream trace;
    GameManager* game = nullptr;
    GUIManager* gui = nullptr;
    AudioManager* audio = nullptr;
};
