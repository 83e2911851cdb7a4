// SPDX-License-Identifier: MIT
#pragma once
// The pilot's shot, shield and head start as scene data: the two laser beams, the explosions
// of a destroyed wave, the launch effect, their sounds and the drawing of the shield and the
// electric charge. Goes on the pilot the pilot's scene has built.
namespace engine {
class Scene;
}

void AddPilotWeapons(engine::Scene& scene);
