// SPDX-License-Identifier: MIT
#include "game/core/ExtensionMethods.h"

#include "engine/Random.h"

// Changes one coordinate of a transform by reading the position and writing the whole vector back
// with the other two kept, and passes random draws on to the given generator.
void ExtensionMethods::SetPositionX(engine::Transform& t, float x) {
    engine::Vec3 p = t.position();
    t.SetPosition({x, p.y, p.z});
}

void ExtensionMethods::SetPositionY(engine::Transform& t, float y) {
    engine::Vec3 p = t.position();
    t.SetPosition({p.x, y, p.z});
}

void ExtensionMethods::SetPositionZ(engine::Transform& t, float z) {
    engine::Vec3 p = t.position();
    t.SetPosition({p.x, p.y, z});
}

// Relies on the integer Range leaving out its upper bound.
int ExtensionMethods::GetZeroOrOne(engine::Random& random) { return random.Range(0, 2); }

float ExtensionMethods::GetRandomNumber(engine::Random& random, float from, float to) { return random.Range(from, to); }
