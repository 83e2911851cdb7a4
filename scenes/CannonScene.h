// SPDX-License-Identifier: MIT
#pragma once
// The cannons as scene data: the six cannon templates and the extra cannon, the enemy
// manager with its two spawn points, and the hazard and recycling volumes.
namespace engine {
class Scene;
}

// Registers "Props/StaticEnemy", "Props/StaticDoubleEnemy", "Props/DynamicEnemy",
// "Props/DynamicDoubleEnemy", "Props/ChasingEnemy", "Props/TopLaserEnemy" and
// "Templates/Cannon". Must run before the game scene is built: the enemy manager loads and
// pools the templates at its creation.
void RegisterCannonTemplates();
// Where the cannons' parts stand on the 1080 x 1920 screen, world units either side of the
// middle: viewport x 0.02 and 0.98 at 64 pixels a unit.
constexpr float kCannonEdgeX = 8.1f;
void AddCannons(engine::Scene& scene);
