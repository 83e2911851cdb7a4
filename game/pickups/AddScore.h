// SPDX-License-Identifier: MIT
#pragma once
// A score marker: the pilot flying through its trigger volume scores one point. The marker
// then lights up and stays spent until the recycling below the screen re-arms it.
#include "engine/Component.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/ParticleSystem.h"

class AddScore : public engine::Component {
public:
    engine::ParticleSystem* particle = nullptr;       // burst as the pilot passes
    engine::ParticleSystem* particleScore = nullptr;  // the point-scored effect
    engine::AudioSource* sfxPass = nullptr;           // a short chime as the pilot passes

    void OnTriggerEnter(engine::Collider& other) override;
};
