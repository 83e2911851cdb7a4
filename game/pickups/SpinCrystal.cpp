/*
 * Left-multiplies each frame's turn, so a tilted crystal still spins about world y.
 */
#include "game/pickups/SpinCrystal.h"

#include "engine/Time.h"
#include "engine/Transform.h"

void SpinCrystal::Update() {
    engine::Transform& t = transform();
    t.SetRotation(engine::Quat::AngleAxis(150 * engine::Time::deltaTime, {0, 1, 0}) * t.rotation());
}
