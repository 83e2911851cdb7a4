// SPDX-License-Identifier: MIT
// A whole seeded run, headless, flown by a scripted thumb: it scores on the markers, steers
// into blue crystals until the shot is charged, lines up with a cannon and swipes, picks up the
// yellow crystals the destroyed wave throws out, then lets the pilot die; the crystals are in
// the store's currency when the game is started again on the same data.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "app/Game.h"
#include "engine/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/inventory/Inventory.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/cannons/BaseAIPattern.h"
#include "game/cannons/EnemyManager.h"
#include "game/core/GameManager.h"
#include "game/pickups/PowerupManager.h"
#include "game/pickups/Star.h"
#include "game/player/PlayerManager.h"
#include "game/store/SpaceStoreManager.h"
#include "game/store/StoreAssets.h"
#include "game/ui/GUIManager.h"
#include "support/HeadlessRunFixture.h"

namespace {

constexpr engine::Vec2 kSwipeEnd{860, 700};  // well past a tenth of the screen's width
constexpr float kNoTarget = std::numeric_limits<float>::quiet_NaN();

class WeaponsRunTest : public HeadlessRunFixture {
protected:
    void SetUp() override {
        HeadlessRunFixture::SetUp();
        options.seed = 5;
        engine::Inventory::ResetForTesting();
    }
    void TearDown() override {
        engine::Inventory::ResetForTesting();
        HeadlessRunFixture::TearDown();
    }

    // A sideways flick of the thumb: down, across, up, one frame each, once the steering
    // thumb has been lifted long enough for its touch to be over.
    void Swipe(voltrix::Game& game) {
        Touch(false);
        game.Frame();
        game.Frame();
        engine::Input::PointerDown(1, kThumb);
        game.Frame();
        engine::Input::PointerMove(1, kSwipeEnd);
        game.Frame();
        engine::Input::PointerUp(1, kSwipeEnd);
        game.Frame();
    }

    // The blue crystal out in the pilot's plane, if any.
    static float BlueCrystalHeight(const PlayerManager& pilot) {
        const engine::GameObject* crystal = PowerupManager::Instance()->currentPowerup;
        if (!crystal || !crystal->CompareTag("CrystalBlue")) return kNoTarget;
        const engine::Vec3 p = crystal->transform().position();
        return p.z == pilot.PlayerPosition().z ? p.y : kNoTarget;
    }
    // The hit volume, on screen and open to a shot, of the wave's cannon nearest the pilot.
    static float CannonHeight(const PlayerManager& pilot) {
        float best = kNoTarget;
        for (const auto& obj : EnemyManager::Instance()->enemiesLive) {
            const auto* cannon = obj ? obj->GetComponent<BaseAIPattern>() : nullptr;
            const engine::SphereCollider* volume = cannon ? cannon->HitVolume() : nullptr;
            if (!volume || !volume->IsActiveAndEnabled()) continue;
            const float y = volume->transform().position().y;
            if (std::abs(y) > 11) continue;
            if (std::isnan(best) || std::abs(y - pilot.PlayerPosition().y) < std::abs(best - pilot.PlayerPosition().y))
                best = y;
        }
        return best;
    }
    // A yellow crystal out in the pilot's plane, if any.
    static float YellowCrystalHeight(const PlayerManager& pilot) {
        float found = kNoTarget;
        engine::SceneManager::ForEachLoadedObject([&](engine::GameObject& o) {
            if (!o.activeInHierarchy() || !o.GetComponent<Star>()) return false;
            const engine::Vec3 p = o.transform().position();
            if (p.z != pilot.PlayerPosition().z) return false;
            found = p.y;
            return true;
        });
        return found;
    }
};

TEST_F(WeaponsRunTest, AShotThatEndsAWaveDropsCrystalsThatAreStillInTheStoreAfterARestart) {
    int expectedBalance = 0;
    {
        voltrix::Game game(options, log);
        ASSERT_TRUE(game.RunUntil([] { return State() == GameState::Start; }, 60 * 20));
        PlayerManager& pilot = *PlayerManager::Instance();
        GUIManager::Instance()->hud.currentInputType = InputType::Slide;  // the player's choice: swipes
        pilot.SetNumberOfForceField(1000000);  // lasers cost shields until the pilot is meant to die
        const int before = pilot.GetNumberYellowCrystals();
        ASSERT_EQ(before, 0) << "a new player";

        // Charge and fire until a shot meets a cannon; a miss spends the charge.
        const double start = game.context().time.time;
        int hits = 0, shots = 0;
        while (hits == 0 && game.context().time.time - start < 400 && State() == GameState::Start) {
            if (!pilot.CanShoot()) {
                Steer(pilot, BlueCrystalHeight(pilot));
                game.Frame();
                continue;
            }
            const float cannonY = CannonHeight(pilot);
            Steer(pilot, cannonY);
            const float vy = pilot.Body()->velocity().y;
            if (!std::isnan(cannonY) && std::abs(pilot.PlayerPosition().y - cannonY) < 0.3f && std::abs(vy) < 2) {
                Swipe(game);
                ++shots;
                const int before = pilot.NumberOfCannonsHit();
                // Keep level with the cannon until the beams go out, 0.5 s of game time later
                // (longer in real time while a red crystal slows the game down).
                for (int i = 0; i < 120 && pilot.NumberOfShotsReleased() < shots; ++i) {
                    Steer(pilot, CannonHeight(pilot));
                    game.Frame();
                }
                ASSERT_EQ(pilot.NumberOfShotsReleased(), shots) << "the swipe fired";
                hits += pilot.NumberOfCannonsHit() - before;
            } else {
                game.Frame();
            }
        }
        ASSERT_EQ(hits, 1) << "no shot met a cannon (" << shots << " fired)";
        EXPECT_GT(pilot.Score(), 0) << "the markers were passed";
        EXPECT_EQ(pilot.BlueCrystals(), 0) << "the single shot used up the charge";

        // Collect what the wave threw out: they stay for 10 s.
        const double thrown = game.context().time.time;
        while (pilot.YellowCrystals() < 2 && game.context().time.time - thrown < 10 && State() == GameState::Start) {
            Steer(pilot, YellowCrystalHeight(pilot));
            game.Frame();
        }
        ASSERT_EQ(pilot.YellowCrystals(), 2);

        // No more shields; let go and fall.
        pilot.SetNumberOfForceField(0);
        Touch(false);
        ASSERT_TRUE(game.RunUntil([] { return State() == GameState::GameOver; }, 60 * 20));
        expectedBalance = before + pilot.YellowCrystals();
        EXPECT_EQ(pilot.GetNumberYellowCrystals(), expectedBalance);
    }

    // The process starts again: the library forgets everything and reads its file.
    engine::Inventory::ResetForTesting();
    options.autostart = false;
    voltrix::Game game(options, log);
    ASSERT_TRUE(game.RunUntil([] { return SpaceStoreManager::Instance() && PlayerManager::Instance(); }, 60 * 10));
    EXPECT_EQ(engine::Inventory::Instance().Balance(StoreAssets::CRYSTAL_CURRENCY_ID), expectedBalance);
    EXPECT_EQ(PlayerManager::Instance()->GetNumberYellowCrystals(), expectedBalance);
    EXPECT_EQ(log.str(), "");
}

}  // namespace
