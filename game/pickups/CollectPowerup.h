// SPDX-License-Identifier: MIT
#pragma once
// The collector on every crystal: the pilot flying through the crystal's trigger volume takes
// it, hides it out of the pilot's plane and starts its behaviour.
#include <string>

#include "engine/Component.h"
#include "engine/Sequence.h"

class CollectPowerup : public engine::Component {
public:
    // Depth a taken or expired crystal is moved to, out of the pilot's plane.
    static constexpr float kHiddenDepth = 5;
    // From the touch to the hiding, while the pickup effect plays.
    static constexpr float kTakeSeconds = 0.11f;

    void OnTriggerEnter(engine::Collider& other) override;
    // The collecting sequence, for a collider of the given tag.
    engine::Sequence Collect(std::string otherTag);
    void HidePowerup();
    // Puts the crystal back in play: it can be taken again. A pooled crystal is re-armed by
    // coming out of its pool; the spawner re-arms the crystal it places.
    void Rearm() { taken = false; }

    void OnEnable() override { Rearm(); }

private:
    // Set by the first touch: the pilot grazing the volume again, or a second collider of
    // the pilot's, while the pickup effect plays must not credit the crystal twice.
    bool taken = false;

    bool IsSpawnersCrystal() const;  // blue or red: the spawner's, not a yellow one
};
