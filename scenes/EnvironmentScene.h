// SPDX-License-Identifier: MIT
#pragma once
// The scrolling shaft (background, three structure layers, the score-marker column), the
// crystals and their spawner, as scene data.
namespace engine {
class Scene;
}

// Builds on the pilot's and the cannons' scene content (AddPilot, AddCannons), which must be
// built first: it takes over the launch platform, the laser glow and the top boundary.
void AddEnvironment(engine::Scene& scene);
