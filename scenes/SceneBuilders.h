// SPDX-License-Identifier: MIT
#pragma once
// The small builders every scene file shares. An effect, a sound or a mesh is one declaration:
// its name and parent, then by name only the settings that differ from a bare component's, so
// the tuning stays readable where it belongs. What a declaration leaves out keeps the engine's
// own value (read off a bare component, never copied here, so the two cannot drift apart).
#include <string>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"

// A bare component of type T, as the engine makes it. It never joins a scene and is kept to
// the end, so no scene is ever told it went.
template <class T>
const T& EngineDefaults() {
    static const T* const bare = new T();
    return *bare;
}

constexpr engine::Color WithAlpha(engine::Color c, float alpha) { return {c.r, c.g, c.b, alpha}; }

// A particle effect's tuning, in the order ParticleSystem keeps it (designated initialisers
// must follow it). `position` is local to the parent.
struct EffectSettings {
    static const engine::ParticleSystem& Bare() { return EngineDefaults<engine::ParticleSystem>(); }

    engine::Vec3 position{};
    int sortingOrder = Bare().sortingOrder;
    float rateOverTime = Bare().emission.rateOverTime;
    bool playOnAwake = Bare().playOnAwake;
    bool loop = Bare().loop;
    float duration = Bare().duration;
    int burst = Bare().burst;
    float startLifetime = Bare().startLifetime;
    float startSpeed = Bare().startSpeed;
    engine::Vec3 direction = Bare().direction;
    float spreadDeg = Bare().spreadDeg;
    float startSize = Bare().startSize;
    float endSize = Bare().endSize;
    engine::Color startColor = Bare().startColor;
    engine::Color endColor = Bare().endColor;
    engine::Vec3 acceleration = Bare().acceleration;
    bool worldSpace = Bare().worldSpace;
    bool glow = Bare().glow;
};

struct SoundSettings {
    static const engine::AudioSource& Bare() { return EngineDefaults<engine::AudioSource>(); }

    std::string clip;
    bool loop = Bare().loop;
    float clipLength = Bare().clipLength;  // seconds
};

struct MeshSettings {
    static const engine::MeshRenderer& Bare() { return EngineDefaults<engine::MeshRenderer>(); }

    engine::Vec3 size = Bare().size();
    engine::Color color = Bare().color;
    int sortingOrder = Bare().sortingOrder;
};

// A new object below `parent`, at `localPosition`.
engine::GameObject& AddChild(const std::string& name, engine::GameObject& parent, engine::Vec3 localPosition = {});
// A new object below `parent` holding only the effect.
engine::ParticleSystem& AddEffect(const std::string& name, engine::GameObject& parent, const EffectSettings& settings);
// A new object below `parent` holding only the sound source.
engine::AudioSource& AddSound(const std::string& name, engine::GameObject& parent, const SoundSettings& settings);
// The same for one of the game's clip files, with its length.
engine::AudioSource& AddSound(const std::string& name, engine::GameObject& parent, const engine::AudioClip& clip,
                              bool loop = false);
// A mesh on `obj` itself.
engine::MeshRenderer& AddMesh(engine::GameObject& obj, const MeshSettings& settings);
// A box trigger on the ignore-raycast layer: lasers and the pilot's shot pass through it.
engine::BoxCollider& AddTrigger(engine::GameObject& obj, engine::Vec3 size, engine::Vec3 center = {});
