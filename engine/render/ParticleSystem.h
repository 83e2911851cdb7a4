// SPDX-License-Identifier: MIT
#pragma once
// A particle effect: while playing and its emission is on, it emits particles that fly off
// in a cone, fade from a start to an end colour and shrink or grow over their life; it draws
// them as discs (or as an image), flat or glowing. Play and Stop also reach the effects below it, as effects
// built from several parts expect. Particles move in game time, so they freeze with the game.
// An effect whose object goes inactive stops; one with playOnAwake plays whenever it becomes
// active again. In a context nobody watches it keeps its timing but holds no particles.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/render/Drawable.h"

namespace engine {

class ParticleSystem : public Drawable {
public:
    struct Emission {
        bool enabled = true;
        float rateOverTime = 30;  // particles per second of game time
    };

    Emission emission;
    bool playOnAwake = false;
    bool loop = true;
    float duration = 1;  // seconds a system that does not loop plays for
    int burst = 0;       // particles emitted at once when played
    float startLifetime = 0.5f;
    float startSpeed = 4;
    Vec3 direction{0, -1, 0};  // the cone's axis, in the object's space
    float spreadDeg = 20;      // half-angle of the cone, in the x-y plane
    float startSize = 0.5f;    // diameter in world units
    float endSize = 0.1f;
    Color startColor{1, 1, 1, 1};
    Color endColor{1, 1, 1, 0};
    Vec3 acceleration;       // world units per second squared, e.g. smoke rising
    bool worldSpace = true;  // false: the particles move along with the object
    int maxParticles = 200;
    std::string texture;  // image the particles show; empty draws discs
    // Each particle adds its light as a soft glow (flames, sparks, bursts) instead of covering
    // what lies under it with a flat disc or image (smoke).
    bool glow = false;

    // Starts an effect that is not playing (a playing one goes on undisturbed).
    void Play(bool withChildren = true);
    // Emission ends; the particles alive live out their lives unless `clear`.
    void Stop(bool withChildren = true, bool clear = false);
    void Clear(bool withChildren = true);
    void Emit(int count);

    bool isPlaying() const { return playing_; }
    // Playing with the emission on.
    bool isEmitting() const;
    float time() const { return elapsed_; }       // game seconds since it was last started
    int playCount() const { return playCount_; }  // times it has been started
    int particleCount() const { return static_cast<int>(particles_.size()); }
    std::uint64_t emittedCount() const { return emitted_; }  // since creation

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void Draw(DrawList& out, const Camera& camera) const override;
    std::optional<Rect> WorldBounds() const override;

private:
    struct Particle {
        Vec3 position;  // world, or relative to the object when not in world space
        Vec3 velocity;
        float age = 0;
        float lifetime = 1;
    };
    float NextUnit();  // in [0, 1)
    bool Watched() const;
    void Move(float dt);
    template <class Fn>
    void ForSelfAndChildren(bool withChildren, Fn fn);
    template <class Fn>
    static void ForEachBelow(GameObject& obj, Fn& fn);

    std::vector<Particle> particles_;
    bool playing_ = false;
    float elapsed_ = 0;
    float toEmit_ = 0;
    std::uint64_t emitted_ = 0;
    int playCount_ = 0;
    // Its own generator, so effects never draw from the game's random numbers.
    std::uint32_t seed_ = 0x9E3779B9u;
};

}  // namespace engine
