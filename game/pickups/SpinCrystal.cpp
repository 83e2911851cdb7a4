// SPDX-License-Identifier: MIT
#include "game/pickups/SpinCrystal.h"

#include "engine/Context.h"
#include "engine/Transform.h"

// Applies each frame's turn on the left of the rotation: 0.02 s gives 3 degrees.
void SpinCrystal::Update() {
    engine::Transform& t = transform();
    t.SetRotation(engine::Quat::AngleAxis(150 * context().time.deltaTime, {0, 1, 0}) * t.rotation());
}
