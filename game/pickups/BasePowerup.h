// SPDX-License-Identifier: MIT
#pragma once
// What a crystal does once collected. The collector (CollectPowerup) starts Activate at once
// and Deactivate `durationTime` seconds later; a yellow crystal (Star) also goes back to its
// pool `timeToPool` seconds after it was taken out.
#include "engine/Component.h"
#include "engine/Sequence.h"
#include "game/core/GameState.h"

class BasePowerup : public engine::Component {
public:
    float durationTime = 6;
    float timeToPool = 10;
    float timer = 0;  // seconds since last enabled

    virtual engine::Sequence Activate() = 0;
    virtual engine::Sequence Deactivate() = 0;

    void HandleOnChangeState(GameState state);

    // Set by the collector between the touch and the start of Activate: a yellow crystal
    // touched just before its time is up stays out until its Activate has begun, so the
    // touch always counts.
    bool activationPending = false;

    void Awake() override;
    void OnEnable() override;
    void Update() override;
};
