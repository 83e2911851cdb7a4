// SPDX-License-Identifier: MIT
#include "scenes/SceneBuilders.h"

#include "engine/physics/PhysicsWorld.h"

using engine::GameObject;

// Builds scene objects from short declarations: each builder adds one component to an object,
// fills it in and returns a reference, so a caller can store its address or tune it further.
// Effects go through AddChild for their local position, sounds sit directly under their parent,
// and meshes and triggers join the object passed in.
GameObject& AddChild(const std::string& name, GameObject& parent, engine::Vec3 localPosition) {
    auto& obj = GameObject::Create(name, parent);
    obj.transform().SetLocalPosition(localPosition);
    return obj;
}

engine::ParticleSystem& AddEffect(const std::string& name, GameObject& parent, const EffectSettings& settings) {
    auto& effect = AddChild(name, parent, settings.position).AddComponent<engine::ParticleSystem>();
    // Every setting is written, even those the caller left out: they hold a bare component's
    // values. A field added to EffectSettings needs its own line here, or setting it has no
    // effect.
    effect.sortingOrder = settings.sortingOrder;
    effect.emission.rateOverTime = settings.rateOverTime;
    effect.playOnAwake = settings.playOnAwake;
    effect.loop = settings.loop;
    effect.duration = settings.duration;
    effect.burst = settings.burst;
    effect.startLifetime = settings.startLifetime;
    effect.startSpeed = settings.startSpeed;
    effect.direction = settings.direction;
    effect.spreadDeg = settings.spreadDeg;
    effect.startSize = settings.startSize;
    effect.endSize = settings.endSize;
    effect.startColor = settings.startColor;
    effect.endColor = settings.endColor;
    effect.acceleration = settings.acceleration;
    effect.worldSpace = settings.worldSpace;
    effect.glow = settings.glow;
    return effect;
}

engine::AudioSource& AddSound(const std::string& name, GameObject& parent, const SoundSettings& settings) {
    auto& source = GameObject::Create(name, parent).AddComponent<engine::AudioSource>();
    source.clip = settings.clip;
    source.loop = settings.loop;
    source.clipLength = settings.clipLength;
    return source;
}

engine::AudioSource& AddSound(const std::string& name, GameObject& parent, const engine::AudioClip& clip, bool loop) {
    // The member names fit SoundSettings, so this picks the overload above rather than calling
    // itself.
    return AddSound(name, parent, {.clip = clip.path, .loop = loop, .clipLength = clip.length});
}

engine::MeshRenderer& AddMesh(GameObject& obj, const MeshSettings& settings) {
    auto& mesh = obj.AddComponent<engine::MeshRenderer>();
    mesh.SetSize(settings.size);
    mesh.color = settings.color;
    mesh.sortingOrder = settings.sortingOrder;
    return mesh;
}

engine::BoxCollider& AddTrigger(GameObject& obj, engine::Vec3 size, engine::Vec3 center) {
    auto& box = obj.AddComponent<engine::BoxCollider>(size, center);
    box.isTrigger = true;
    // Set on this box alone; another collider on the same object keeps its own layer.
    box.layer = engine::kIgnoreRaycastLayer;
    return box;
}
