// SPDX-License-Identifier: MIT
#pragma once
// The pilot, its launch platform, the player and input managers, as scene data.
namespace engine {
class Scene;
}

// The pilot flies in this plane (its launch ends at z = -40): whatever must meet it (lasers,
// crystals, score markers) sits at the same depth.
constexpr float kPilotDepth = -40;
// Top of the launch platform the pilot stands on in the menu, 5 units above the bottom of the
// screen: the intro lifts the pilot 13 units from it, to height 3.
constexpr float kLaunchPlatformTop = -10;
// Drawing order of the pilot's shield and effects, and of whatever else is worn on the pilot:
// just over the pilot itself.
constexpr int kPilotEffectOrder = 11;

void AddPilot(engine::Scene& scene);
// Automated play: a run starts as soon as the main menu shows.
void AddAutoStart();
