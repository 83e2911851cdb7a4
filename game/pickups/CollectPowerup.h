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

private:
    bool IsSpawnersCrystal() const;  // blue or red: the spawner's, not a yellow one
};
