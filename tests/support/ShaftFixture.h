// SPDX-License-Identifier: MIT
#pragma once
// The pilot's scene with the scrolling shaft and the crystals on top (optionally the cannons'
// volumes too), physics stepped by the frame loop, and helpers to read the event trace.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/physics/Rigidbody.h"
#include "game/pickups/CollectPowerup.h"
#include "game/pickups/PowerupManager.h"
#include "game/presentation/EnvironmentManager.h"
#include "scenes/CannonScene.h"
#include "scenes/EnvironmentScene.h"
#include "support/PilotFixture.h"

class ShaftFixture : public PilotFixture {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    void SetUp() override {
        PilotFixture::SetUp();
        context.random.Seed(11);
        loop.SetPhysics(&world);
        {
            engine::SceneManager::Batch batch;
            engine::Scene scene(1, "Game", context);
            if (withCannons) {
                RegisterCannonTemplates();
                AddCannons(scene);
            }
            AddEnvironment(scene);
        }
        Frame();
    }

    PowerupManager& Spawner() { return *PowerupManager::Instance(); }
    EnvironmentManager& Env() { return *EnvironmentManager::Instance(); }
    engine::GameObject& Crystal(int entry) { return *Spawner().powerups.at(entry); }
    engine::Vec3 Position(const engine::GameObject& obj) const { return obj.transform().position(); }

    // The pilot held still where a test puts it, kinematic but meeting triggers.
    void HoldPilotAt(engine::Vec3 p) {
        Body().useGravity = false;
        Body().isKinematic = true;
        Body().detectCollisions = true;
        Pilot().player->transform().SetPosition(p);
    }
    void ShotReady(bool ready) {
        Pilot().weapons.shooting = false;
        Pilot().weapons.crystalsToShot = 3;
        Pilot().weapons.blueCrystals = ready ? 3 : 0;
        Pilot().weapons.totalOfShots = 0;
    }

    std::vector<nlohmann::json> Events(const std::string& name) const {
        std::vector<nlohmann::json> out;
        std::istringstream lines(trace.str());
        for (std::string line; std::getline(lines, line);) {
            // With exceptions off, a malformed line comes back discarded and is skipped instead of
            // ending the test.
            auto j = nlohmann::json::parse(line, nullptr, false);
            if (!j.is_discarded() && j.value("event", "") == name) out.push_back(j);
        }
        return out;
    }

    // Read once in SetUp, so a derived fixture must set it before this SetUp runs; a later change
    // adds no cannons.
    bool withCannons = false;
};
