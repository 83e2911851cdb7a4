// SPDX-License-Identifier: MIT
#pragma once
// What every cannon pattern shares: the phase loop that runs it from spawn to recycling, the
// slide in and out, the choice of its next height and the fitting of its two parts to the
// screen edges. The concrete phases and the timings per AI level belong to each pattern.
#include <cstdint>
#include <functional>
#include <utility>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Sequence.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/cannons/AIState.h"
#include "game/cannons/Cannon.h"
#include "game/presentation/GameplaySfx.h"

struct CannonParts;
struct ExtraCannonParts;

class BaseAIPattern : public engine::Component {
public:
    // How often FindNextPosition() draws a height before it takes the last one regardless.
    // At most four reservations count, each blocking a band of 2 x 2.7 = 5.4 units: 21.6 of
    // the 30 units the game's camera shows, so a draw is free with a chance of at least 0.28
    // and 64 failed draws in a row happen less than once in 10^9 waves. The bound only bites
    // when a smaller view is fully covered, and then overlapping cannons beat a frozen frame.
    static constexpr int kMaxPositionDraws = 64;
    // Laser reach, world units, for a cannon without a laser on its far side to reach to.
    static constexpr float kLaserRange = 10;

    engine::AudioSource* sfxMovement = nullptr;
    engine::AudioSource* sfxShot = nullptr;
    engine::AudioSource* sfxEngage = nullptr;
    int32_t currentLevel = 0;
    AIState currentAIState = AIState::Appearing;
    Cannon* cannonTemplate = nullptr;
    int32_t movesToShoot = 0;
    int32_t countMovesToShoot = 0;
    float min = 0;
    float max = 1;
    engine::Vec3 endPosition;
    float appearingDuration = 2;
    float moveDuration = 0;
    float engageDuration = 0;
    float shootDuration = 0;
    float disengageDuration = 0;
    bool firstStart = true;

    int32_t CurrentLevel() const { return currentLevel; }
    void SetCurrentLevel(int32_t value);

    virtual void UpgradeLevel() = 0;
    virtual engine::Sequence Move() = 0;
    virtual engine::Sequence Engage() = 0;
    virtual engine::Sequence Shoot() = 0;
    virtual engine::Sequence Disengage() = 0;
    // The end of Disappear(): the pattern goes back to its pool, which deactivates its object
    // and so ends its phase loop. A pattern with more to give back does so first.
    virtual void Recycle();
    // Whether a recycling volume that the hit volume enters returns the pattern to its pool,
    // as it stands.
    virtual bool RecycledByVolume() const { return true; }

    engine::Sequence StateControl();
    void ChangeAIState(AIState next);
    engine::Sequence Appear();
    engine::Sequence Disappear();
    engine::Vec3 FindNextPosition();
    engine::Vec3 FindNextPosition(engine::Vec3 playerPosition, engine::Vec3 cannonPosition);
    void FixPositionsOnDevice();
    void FixPositionsOnDevice(Cannon& cannon);

    void OnEnable() override;

    // The two cannon parts of `root` as (left, right): the first two mesh renderers below it,
    // the first being the left one only when its object is named "left_cannon". Empty when the
    // template has fewer than two.
    static std::pair<engine::Transform*, engine::Transform*> Parts(const engine::GameObject& root);
    // The hit volume: the first sphere collider on the root or below it.
    engine::SphereCollider* HitVolume() const;
    // A viewport point through the interface camera (the main camera when none is set).
    static engine::Vec3 ViewportToWorld(engine::Vec3 viewportPoint);
    // Where a double pattern's extra cannon goes: `offset` above or below it (side +1 or -1),
    // clamped into [min, max] taken as world heights.
    engine::Vec3 ExtraCannonTarget(const Cannon& extra, int side, float offset) const;

protected:
    // Building blocks of the phases.
    static float Rate(float duration);  // 1 / duration, kept finite
    // One easing step of `value` towards `target`, `p` of the way through a `duration`.
    static engine::Vec3 Ease(engine::Vec3 value, engine::Vec3 target, float p, float duration);
    static void RampLight(engine::Light* light, float to, float p, float duration);
    // Triangle wave 0 .. 8 .. 0 with a period of 0.8 s of game time.
    void Blink(engine::Light* left, engine::Light* right) const;
    // Timed loop (rate r, bound b) easing `target`'s world position towards `to` with
    // duration d; a missing transform still takes the loop's time.
    engine::Sequence EaseTo(engine::Transform* target, engine::Vec3 to, float r, float b, float d);
    // Timed loop (rate r, bound 1) ramping both lights towards `to` with duration d.
    engine::Sequence RampLights(engine::Light* a, engine::Light* b, float to, float r, float d);
    void Reserve(engine::Vec3 position);
    void Release(engine::Vec3 position);
    static engine::Vec3 PlayerPosition(engine::Vec3 fallback);
    static void Play(engine::ParticleSystem* effect);
    static void Stop(engine::ParticleSystem* effect);
    static void PlaySfx(engine::AudioSource* source, GameplaySfx sfx);
    static void StopSfx(engine::AudioSource* source);
    void SetTimings(float move, float engage, float shoot, float disengage);
    void SetMoves(int32_t moves);

    // Moves.
    // A random move: endPosition <- a free height (FindNextPosition), reserved while the root
    // eases there over moveDuration and released on arrival. The movement sound, if asked
    // for, starts once the target is reserved.
    engine::Sequence MoveToFreeHeight(bool movementSound = false);
    // The moves before a shot: while `counter` is not 0 it is decremented and the phase stays
    // Moving, so the phase loop runs another move; at 0 it is set to `refill` and the phase
    // changes to Engaging.
    void CountMove(int32_t& counter, int32_t refill);

    // Lighting up. The parts are the calling pattern's own, taken as they stand at the start.
    // The light-up sound and both light-up effects.
    void StartLightUp(const CannonParts& parts);
    // StartLightUp, then both glows ramped to 8 over `duration`.
    engine::Sequence LightUp(CannonParts parts, float duration);

    // The blinking cannons' phases: a one-second slide towards the height `targetY` gives each
    // frame (it may follow a moving target), the engage that only blinks, and the cool-down:
    // one second of blinking.
    engine::Sequence BlinkingSlideTo(float (*targetY)(const BaseAIPattern&), CannonParts parts);
    engine::Sequence BlinkingEngage(CannonParts parts);
    engine::Sequence BlinkingCoolDown(CannonParts parts);

    // Shots.
    // The first collider along the origin's forward direction, within reach, is the pilot's.
    // The beam is drawn in two halves, one from each side, that meet across the screen: it
    // reaches to where the far side's laser starts (kLaserRange without one).
    static bool LaserHitsPlayer(const engine::GameObject* origin, const engine::ParticleSystem* farSide);
    void HitReport(const char* cannonName);
    engine::Sequence ShotStart(CannonParts parts);
    void ShotFinish(const CannonParts& parts);
    // One laser of a shot: the origin of its ray and the name its hit is reported under.
    struct Laser {
        const engine::GameObject* origin = nullptr;
        const char* name = nullptr;
        const engine::ParticleSystem* farSide = nullptr;  // the laser of the opposite side
    };
    // A shot's timed loop (rate, bound) and what its frames do besides the laser tests.
    struct ShotLoop {
        float rate;
        float bound;
        Laser main;
        Laser extra = {};                        // the double patterns' extra cannon
        const CannonParts* blinking = nullptr;   // whose lights blink, before the tests
        std::function<void(float)> onMiss = {};  // after a frame without a hit, given the progress
    };
    // Every frame the lasers are tested in order, the main one first; the first hit is reported
    // and ends the loop at once, so one shot hits at most once.
    engine::Sequence LaserLoop(ShotLoop loop);
    // The tracking shot's target: endPosition <- a height near the pilot for a cannon at
    // `cannonPosition`, reserved and never released.
    void ReserveTrackingTarget(engine::Vec3 cannonPosition);

    // The extra cannon of the double patterns.
    // Takes one from the pool at the root, hangs it below the root and fits it to the edges.
    Cannon* DeployExtraCannon();
    // Deploys the extra cannon into duplicatedCannon and slides it, over a move's duration, up
    // or down at random by a distance drawn from its range.
    engine::Sequence SlideInExtraCannon(ExtraCannonParts& extra);
    // The extra cannon's light-up: the tagged light-up effects played, then its glows ramped
    // to 8 over engageDuration.
    engine::Sequence LightUpExtraCannon(ExtraCannonParts& extra);
    // Timed loop (rate 1 / duration, bound 1) ramping the extra cannon's glows towards `to`.
    engine::Sequence RampExtraLights(engine::Ref<Cannon> extra, float to, float duration);
    // The extra cannon's share of a shot: its origin and its two laser effects.
    struct ExtraShot {
        engine::GameObject* origin = nullptr;
        engine::ParticleSystem* leftLaser = nullptr;
        engine::ParticleSystem* rightLaser = nullptr;
    };
    // The first CannonShoot marker's object and the first two LaserEffect markers' effects
    // below the extra cannon; all empty without one.
    static ExtraShot ExtraShotOf(Cannon* extra);
    // The extra cannon's shot start: a second shot sound, its lasers, 0.05 seconds.
    engine::Sequence StartExtraShot(ExtraShot shot);
    // The shot finish, stopping the extra cannon's lasers as well.
    void ShotFinish(const CannonParts& parts, const ExtraShot& extra);
    // Slides the extra cannon back into the root (rate 1 / moveDuration, bound `bound`,
    // duration moveDuration) and returns it to its pool.
    engine::Sequence RetractExtraCannon(ExtraCannonParts& extra, float bound);
    // Returns the extra cannon, if deployed, to its pool.
    static void ReturnExtraCannon(ExtraCannonParts& extra);
    // The light of each of the first two EngageLight markers below the extra cannon.
    static std::pair<engine::Light*, engine::Light*> ExtraLights(Cannon* extra);
    // The effect on the first scene object with `tag` (a scene-wide search).
    static engine::ParticleSystem* TaggedEffect(const char* tag);

private:
    static void FixParts(const engine::GameObject& root);
    // The first two T that GetComponentsInChildren would list, without making the list.
    template <class T>
    static std::pair<T*, T*> FirstTwoBelow(const engine::GameObject& root, bool includeInactive) {
        std::pair<T*, T*> found{};
        root.ForEachComponentInChildren<T>(includeInactive, [&](T& t) {
            if (!found.first)
                found.first = &t;
            else if (!found.second)
                found.second = &t;
        });
        return found;
    }
};
