// SPDX-License-Identifier: MIT
#pragma once
// The crystal spawner: one blue or red crystal at a time, collectable for `activeTime`, then a
// pause of `idleTime` that shortens after a take and lengthens after a miss, within bounds set
// by the equipped weapon. Also throws out the yellow crystals of a destroyed wave and plays the
// pickup sounds.
#include <vector>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Sequence.h"
#include "engine/audio/AudioSource.h"
#include "game/core/BaseManager.h"

class Star;

class PowerupManager : public BaseManager<PowerupManager> {
public:
    static constexpr const char* kYellowCrystalPath = "Templates/CrystalYellow";

    engine::AudioSource* sfxCrystalShow = nullptr;
    engine::AudioSource* sfxCrystalBlueGet = nullptr;
    engine::AudioSource* sfxCrystalRedGet = nullptr;
    engine::AudioSource* sfxCrystalYellowGet = nullptr;
    // Entry 0 is offered while the pilot is poisoned, entry 4 while a shot is ready.
    std::vector<engine::GameObject*> powerups;
    engine::GameObject* player = nullptr;  // the pilot; taken from PlayerManager when unset
    Star* yellowCrystal = nullptr;
    engine::GameObject* currentPowerup = nullptr;
    float idleTime = 7;
    // The single shot's bounds until the weapon says otherwise.
    float idleTimeMin = 4;
    float idleTimeMax = 11;
    float activeTime = 7;
    float timer = 0;

    bool IsCollected() const { return isCollected; }
    void SetIsCollected(bool value) {
        isCollected = value;
        if (value) takePending = false;
    }
    // The pilot has touched the crystal; the collector reports the take once its effect has
    // played. A touch before the crystal's time is up counts as a take, however late.
    void SetTakePending(bool value) { takePending = value; }

    engine::GameObject* SortPowerup();
    void InstantiatePowerup();
    engine::Sequence InstantiateStar(engine::Vec3 startPosition);
    void Collect(engine::GameObject& powerup);

    // The spawning cycle; runs for the life of the scene.
    engine::Sequence SpawnPowerups();

    void Start() override;

private:
    engine::GameObject* Pilot();
    // A height in [-12, 12] more than 4 units from the pilot's.
    float HeightAwayFromPilot(float pilotY) const;
    bool isCollected = false;
    bool takePending = false;
};
