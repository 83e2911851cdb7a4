// SPDX-License-Identifier: MIT
#pragma once
// How a run ends: the death, the clean-up when play resumes after a continue, and the
// game over's bookkeeping (the run's crystals and best score kept, the analytics records, the
// advertising counter, the equipped items used up).
#include <cstdint>
#include <string>

#include "engine/Sequence.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/ParticleSystem.h"
#include "game/cannons/EnemyType.h"

class PlayerManager;

class RunEnd {
public:
    static constexpr float kDyingSeconds = 0.8f;

    explicit RunEnd(PlayerManager& pilot) : pilot_(pilot) {}

    engine::AudioSource* sfxDying = nullptr;
    engine::ParticleSystem* dyingEffect = nullptr;

    bool dying = false;            // from the fatal hit until the next run is prepared
    float timePlayingSection = 0;  // for the run's analytics record
    EnemyType killedBy = EnemyType::Static;
    bool continueUsed = false;

    engine::Sequence Dying();
    void CallContinueOrGameOver();
    void ResetCrystals();
    // The steps of the game over, in order.
    void GameOver();
    // The analytics log's records of the run (the equipped items are written when they are
    // applied), the play-time counter, and the advertising counter "DeathsToDisplayAd".
    void SaveAnalyticsCannonsLogs(const std::string& cannonName);
    void SaveAnalyticsLogs();
    engine::Sequence StartCountingPlaySection();
    void ShowStaticalAd();

private:
    PlayerManager& pilot_;
};
