// SPDX-License-Identifier: MIT
#include "game/player/PlayerManager.h"

#include "engine/physics/Rigidbody.h"
#include "game/core/GameManager.h"

// Without a pilot this gives the origin, so callers get a usable position and need no null check.
engine::Vec3 PlayerManager::PlayerPosition() const { return player ? player->transform().position() : engine::Vec3{}; }

engine::Rigidbody* PlayerManager::Body() const { return player ? player->GetComponent<engine::Rigidbody>() : nullptr; }

void PlayerManager::Awake() {
    if (auto* game = GameManager::Instance())
        game->AddOnChangeState(*this, [this](GameState state) { HandleOnChangeState(state); });
    flight.HoldBody();  // the pilot stands on the launch platform in the menu
    flight.jetpackForceUp = 20;
    flight.jetpackForceDown = 5;
    DisableThruster(false);
    // The shield stays dark until ActivateShield turns its emission on.
    if (weapons.forceField) weapons.forceField->emission.enabled = false;
    runEnd.continueUsed = false;
}

void PlayerManager::HandleOnChangeState(GameState state) {
    switch (state) {
        case GameState::PrepareStart:
            FixGravity();
            // Must come before LoadPowerups: run afterwards, these resets would wipe any shots or
            // shields the equipped items had set.
            InitializeAttributes();
            if (auto* game = GameManager::Instance()) game->Play();
            LoadPowerups();
            StartSequence(StartCountingPlaySection());
            break;
        case GameState::Intro: StartSequence(StartIntro()); break;
        case GameState::GameOver: runEnd.GameOver(); break;
        default: break;
    }
}

void PlayerManager::InitializeAttributes() {
    runEnd.dying = false;
    // Goes through the setter so that score listeners hear of the reset; the weapon and crystal
    // counts below are plain assignments and notify nobody.
    SetScore(0);
    weapons.blueCrystals = 0;
    weapons.totalOfShots = 0;
    weapons.numberOfShots = 1;
    weapons.numberOfForceField = 0;
    weapons.crystalsToShot = 3;
    weapons.numberOfShotsReleased = 0;
    weapons.numberOfCannonsHit = 0;
    scoring.numberOfYellowCrystalsSection = 0;
    weapons.numberOfBlueCrystalsSection = 0;
    flight.numberOfRedCrystalsSection = 0;
}

void PlayerManager::SetTrigger(PlayerAnimation animation) {
    // The trigger is the text PlayerAnimationName returns, so Shooting fires "Shooting". With no
    // animator the call does nothing.
    if (animator) animator->SetTrigger(std::string(PlayerAnimationName(animation)));
}
