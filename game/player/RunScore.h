// SPDX-License-Identifier: MIT
#pragma once
// The run's score and yellow crystals, each broadcast when it changes; the best score kept
// in the preferences; and the hand-over of the run's crystals to the store's currency.
#include <cstdint>

#include "engine/Event.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/ParticleSystem.h"

class RunScore {
public:
    engine::ParticleSystem* collectYellowCrystalEffect = nullptr;
    engine::AudioSource* sfxNewBest = nullptr;  // the sting of a run that ends with a new best

    int32_t score = 0;
    int32_t yellowCrystals = 0;
    int32_t numberOfYellowCrystalsSection = 0;  // for the run's analytics record
    engine::Event<int> OnChangeScore;
    engine::Event<int> OnChangeYellowCrystals;

    void SetScore(int32_t value);           // raises the score event
    void SetYellowCrystals(int32_t value);  // raises the crystal event
    void AddScore(int points);
    void AddYellowCrystals();
    void SaveYellowCrystals();
    int GetNumberYellowCrystals() const;
    int LoadBestScore() const;
    bool IsNewBestScore() const;
    void SaveBestScore();
    void HandleOnChangeScore();
    void HandleOnChangeYellowCrystals();
};
