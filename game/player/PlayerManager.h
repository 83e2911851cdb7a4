// SPDX-License-Identifier: MIT
#pragma once
// The pilot as the rest of the game meets it: jet-pack flight and gravity, the run's score
// and yellow crystals (both broadcast), the shot and the shield, the launches, the equipped
// power-ups, and the death and game over. Each concern is a part of its own (PilotFlight,
// RunScore, PilotWeapons, PilotLaunch, EquippedPowerups, RunEnd); the manager holds the pilot,
// answers the game's state changes, and hands every operation to its part in one line.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Sequence.h"
#include "engine/render/Animator.h"
#include "game/cannons/EnemyType.h"
#include "game/core/BaseManager.h"
#include "game/core/GameState.h"
#include "game/player/EquippedPowerups.h"
#include "game/player/PilotFlight.h"
#include "game/player/PilotLaunch.h"
#include "game/player/PilotWeapons.h"
#include "game/player/PlayerAnimation.h"
#include "game/player/RunEnd.h"
#include "game/player/RunScore.h"
#include "game/store/Powerup.h"

namespace engine {
class Rigidbody;
}

class PlayerManager : public BaseManager<PlayerManager> {
public:
    using ChangeScoreAction = std::function<void(int)>;
    using ChangeYellowCrystalsAction = std::function<void(int)>;

    // Scene references: the pilot and its animation (the parts hold their own sounds and effects).
    engine::Animator* animator = nullptr;
    engine::GameObject* player = nullptr;
    Powerup lastPowerupBought = Powerup::PowerShot;

    // The parts, one per concern; each reaches the others through this manager.
    PilotFlight flight{*this};
    RunScore scoring;
    PilotWeapons weapons{*this};
    PilotLaunch launch{*this};
    EquippedPowerups powerups{*this};
    RunEnd runEnd{*this};

    // `action` is called only while `subscriber` (the component it belongs to) lives.
    int AddOnChangeScore(engine::Component& subscriber, ChangeScoreAction action) {
        return scoring.OnChangeScore.Subscribe(subscriber.SelfRef<engine::Object>(), std::move(action));
    }
    void RemoveOnChangeScore(int token) { scoring.OnChangeScore.Unsubscribe(token); }
    int AddOnChangeYellowCrystals(engine::Component& subscriber, ChangeYellowCrystalsAction action) {
        return scoring.OnChangeYellowCrystals.Subscribe(subscriber.SelfRef<engine::Object>(), std::move(action));
    }
    void RemoveOnChangeYellowCrystals(int token) { scoring.OnChangeYellowCrystals.Unsubscribe(token); }

    // Properties.
    int32_t Score() const { return scoring.score; }
    void SetScore(int32_t value) { scoring.SetScore(value); }  // raises the score event
    int32_t YellowCrystals() const { return scoring.yellowCrystals; }
    void SetYellowCrystals(int32_t value) { scoring.SetYellowCrystals(value); }  // raises the crystal event
    int32_t BlueCrystals() const { return weapons.blueCrystals; }
    bool Poisoned() const { return flight.poisoned; }
    bool GravityReversed() const { return flight.gravityReversed; }
    int32_t NumberOfShotsReleased() const { return weapons.numberOfShotsReleased; }
    int32_t NumberOfCannonsHit() const { return weapons.numberOfCannonsHit; }
    float TimePlayingSection() const { return runEnd.timePlayingSection; }
    void SetTimePlayingSection(float value) { runEnd.timePlayingSection = value; }
    EnemyType KilledBy() const { return runEnd.killedBy; }
    void SetKilledBy(EnemyType value) { runEnd.killedBy = value; }
    bool ContinueUsed() const { return runEnd.continueUsed; }
    void SetContinueUsed(bool value) { runEnd.continueUsed = value; }
    Powerup LastPowerupBought() const { return lastPowerupBought; }
    void SetLastPowerupBought(Powerup value) { lastPowerupBought = value; }
    int32_t TotalOfShots() const { return weapons.totalOfShots; }
    void SetTotalOfShots(int32_t value) { weapons.totalOfShots = value; }
    int32_t NumberOfShots() const { return weapons.numberOfShots; }
    void SetNumberOfShots(int32_t value) { weapons.numberOfShots = value; }
    int32_t NumberOfForceField() const { return weapons.numberOfForceField; }
    void SetNumberOfForceField(int32_t value) { weapons.numberOfForceField = value; }
    int32_t CrystalsToShot() const { return weapons.crystalsToShot; }
    void SetCrystalsToShot(int32_t value) { weapons.crystalsToShot = value; }
    engine::GameObject* Player() const { return player; }
    engine::Vec3 PlayerPosition() const;

    // Flight.
    void EnableInitialForce() { flight.EnableInitialForce(); }
    void EnableThruster() { flight.EnableThruster(); }
    void DisableThruster(bool playSound) { flight.DisableThruster(playSound); }
    void Move() { flight.Move(); }  // this physics step's jet-pack forces
    void FixGravity() { flight.FixGravity(); }
    void ToggleGravity() { flight.ToggleGravity(); }
    void BlockPlayer() { flight.BlockPlayer(); }
    void DisableColliders() { flight.BlockPlayer(); }
    void ReleasePlayer() { flight.ReleasePlayer(); }
    void BePoisoned() { flight.BePoisoned(); }
    void BeHealthy() { flight.BeHealthy(); }

    // Score and crystals.
    void AddScore() { scoring.AddScore(1); }
    void AddScore(int points) { scoring.AddScore(points); }
    void AddYellowCrystals() { scoring.AddYellowCrystals(); }
    void SaveYellowCrystals() { scoring.SaveYellowCrystals(); }
    int GetNumberYellowCrystals() const { return scoring.GetNumberYellowCrystals(); }
    int LoadBestScore() const { return scoring.LoadBestScore(); }
    bool IsNewBestScore() const { return scoring.IsNewBestScore(); }
    void SaveBestScore() { scoring.SaveBestScore(); }
    void HandleOnChangeScore() { scoring.HandleOnChangeScore(); }
    void HandleOnChangeYellowCrystals() { scoring.HandleOnChangeYellowCrystals(); }

    // Life cycle.
    void HandleOnChangeState(GameState state);
    void InitializeAttributes();
    engine::Sequence StartIntro() { return launch.StartIntro(); }
    engine::Sequence StartIntroResume() { return launch.StartIntroResume(); }
    void Hit() { weapons.Hit(); }
    engine::Sequence Dying() { return runEnd.Dying(); }
    void CallContinueOrGameOver() { runEnd.CallContinueOrGameOver(); }
    void ResetCrystals() { runEnd.ResetCrystals(); }
    void SetTrigger(PlayerAnimation animation);
    void SetAnimationIdle() { SetTrigger(PlayerAnimation::Idle); }
    void AnimateShooting() { SetTrigger(PlayerAnimation::Shooting); }
    void AnimateFlyingArmUp() { SetTrigger(PlayerAnimation::FlyingArmUp); }
    void AnimateFlyingArmDown() { SetTrigger(PlayerAnimation::FlyingArmDown); }

    // The analytics log's records of the run (the equipped items are written by LoadPowerups),
    // the play-time counter, and the advertising counter "DeathsToDisplayAd".
    void SaveAnalyticsCannonsLogs(const std::string& cannonName) { runEnd.SaveAnalyticsCannonsLogs(cannonName); }
    void SaveAnalyticsLogs() { runEnd.SaveAnalyticsLogs(); }
    engine::Sequence StartCountingPlaySection() { return runEnd.StartCountingPlaySection(); }
    void ShowStaticalAd() { runEnd.ShowStaticalAd(); }

    // Weapons and shields.
    bool CanShoot() const { return weapons.CanShoot(); }
    void AddCrystal() { weapons.AddCrystal(); }  // a blue crystal collected
    engine::Sequence Shoot() { return weapons.Shoot(); }
    engine::Sequence CastSpell() { return weapons.CastSpell(); }
    void ResetShoot() { weapons.ResetShoot(); }
    void Eletrifying() { weapons.Eletrifying(); }
    void StopEletrifying() { weapons.StopEletrifying(); }
    void ActivateShield(const std::string& texture) { weapons.ActivateShield(texture); }
    void DeactivateShield() { weapons.DeactivateShield(); }

    // Equipped power-ups: applied at the start of a run, one unit of each used up at its end.
    void LoadPowerups() { powerups.LoadPowerups(); }
    std::string LoadAttackPowerup() { return powerups.LoadAttackPowerup(); }
    std::string LoadDefensePowerup() { return powerups.LoadDefensePowerup(); }
    std::string LoadMiscPowerup() { return powerups.LoadMiscPowerup(); }
    engine::Sequence ActivateHeadStart(float waitUp, float waitDown) {
        return launch.ActivateHeadStart(waitUp, waitDown);
    }
    void UnLoadPowerups() { powerups.UnLoadPowerups(); }

    // The pilot's physics body, or nullptr when the scene has none.
    engine::Rigidbody* Body() const;

    void Awake() override;
};
