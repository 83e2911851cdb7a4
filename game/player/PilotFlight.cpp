// SPDX-License-Identifier: MIT
#include "game/player/PilotFlight.h"

#include <cmath>

#include "engine/Context.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/GameTrace.h"
#include "game/player/PilotEffects.h"
#include "game/player/PlayerManager.h"
#include "game/ui/GUIManager.h"

namespace {

// World axes for the jet pack's forces. Move swaps them when gravity is reversed, so thrust pushes
// against gravity and the release forces push along it.
constexpr engine::Vec3 kUp{0, 1, 0};
constexpr engine::Vec3 kDown{0, -1, 0};

}  // namespace

// Only arms the boost: the flag waits until a step of Move with the thruster on spends it.
void PilotFlight::EnableInitialForce() { applyInitialForce = true; }

void PilotFlight::EnableThruster() {
    jetpackActive = true;
    if (!pilot_.runEnd.dying) ThrusterSound(true, kThrusterAttackSeconds);  // a dying pilot's thumb is not heard
    SetThrusterEmission(true);
}

// Both endings fade to zero, over 0.15 s with playSound and 0.01 s without it.
void PilotFlight::DisableThruster(bool playSound) {
    jetpackActive = false;
    ThrusterSound(false, playSound ? kThrusterReleaseSeconds : kThrusterCutSeconds);
    SetThrusterEmission(false);
}

// Sound only: jetpackActive and the flame stay as they are.
void PilotFlight::SilenceThruster() { ThrusterSound(false, kThrusterReleaseSeconds); }

// Called every frame of a held touch: the loop is started once, and only a change of level is
// passed on.
void PilotFlight::ThrusterSound(bool on, float seconds) {
    if (!sfxThruster) return;
    const float level = on ? thrusterVolume : 0;
    if (!sfxThruster->isPlaying()) {
        // A loop that is not playing has nothing to fade out. One being started begins at zero
        // volume, so the fade rises from silence.
        if (!on) return;
        sfxThruster->volume = 0;
        pilot::PlaySfx(sfxThruster);
    }
    if (sfxThruster->volume != level) sfxThruster->FadeTo(level, seconds);
}

void PilotFlight::SetThrusterEmission(bool on) {
    if (!thruster) return;
    // Every frame of a held touch: the effects are visited in place, no list is made.
    thruster->gameObject().ForEachComponentInChildren<engine::ParticleSystem>(
        true, [on](engine::ParticleSystem& effect) { effect.emission.enabled = on; });
}

void PilotFlight::Move() {
    engine::Rigidbody* body = pilot_.Body();
    if (!body) return;
    const float vy = body->velocity().y;
    if (!gravityReversed) {
        if (jetpackActive) {
            body->AddForce(kUp * jetpackForceUp);
            // One step only: falling at 6 units per second adds 6 x 40 = 240 to the steady 20, so
            // 260 up in all.
            if (applyInitialForce) {
                // A touch that catches a fast fall bites at once instead of fighting the speed.
                body->AddForce(kUp * (std::abs(vy) * kInitialForceFactor));
                applyInitialForce = false;
            }
        } else if (vy < 0) {
            body->AddForce(kDown * jetpackForceDown);
        } else {
            // Letting go while rising stops the climb quickly, then the fall is gentler.
            body->AddForce(kDown * kRisingBrake);
        }
    } else {
        // The mirror of the branch above, but with fixed constants: changing jetpackForceUp or
        // jetpackForceDown has no effect here.
        if (jetpackActive) {
            body->AddForce(kDown * kReversedForceUp);
            if (applyInitialForce) {
                body->AddForce(kDown * (std::abs(vy) * kInitialForceFactor));
                applyInitialForce = false;
            }
        } else if (vy > 0) {
            body->AddForce(kUp * kReversedForceDown);
        } else {
            body->AddForce(kUp * kRisingBrake);
        }
    }
}

void PilotFlight::FixGravity() {
    const engine::Vec3 g = pilot_.context().Get<engine::PhysicsWorld>().gravity();
    // The result does not depend on the current direction: a y of 9.8 or -9.8 ends as -9.8.
    pilot_.context().Get<engine::PhysicsWorld>().SetGravity({g.x, -std::abs(g.y), g.z});
}

void PilotFlight::ToggleGravity() {
    pilot_.context().time.timeScale = 1;
    pilot_.context().Get<engine::PhysicsWorld>().SetGravity(pilot_.context().Get<engine::PhysicsWorld>().gravity() *
                                                            -1.0f);
    // Flipped together with the world's gravity, because Move picks its branch by this flag.
    // Flipping only one would make the thrust push the same way as gravity.
    gravityReversed = !gravityReversed;
    if (GameTrace::Enabled()) GameTrace::Emit("gravity", {{"reversed", gravityReversed}});
    // The countdown starts only on entering reversed gravity; toggling back starts none.
    if (gravityReversed)
        if (auto* gui = GUIManager::Instance()) pilot_.StartSequence(gui->DecreaseInversedGravityTimer());
}

void PilotFlight::HoldBody() {
    if (auto* body = pilot_.Body()) {
        body->useGravity = false;
        body->isKinematic = true;
    }
}

void PilotFlight::BlockPlayer() {
    if (auto* body = pilot_.Body()) {
        body->useGravity = false;
        body->isKinematic = true;
        body->detectCollisions = false;
    }
}

// Undoes HoldBody as well as BlockPlayer, since it resets everything either of them changes.
void PilotFlight::ReleasePlayer() {
    if (auto* body = pilot_.Body()) {
        body->useGravity = true;
        body->isKinematic = false;
        body->detectCollisions = true;
    }
}

void PilotFlight::BePoisoned() {
    poisoned = true;
    pilot::Play(reverseGravityEffect);
    // A running total for the record, so BeHealthy does not lower it.
    ++numberOfRedCrystalsSection;
}

void PilotFlight::BeHealthy() {
    pilot::Stop(reverseGravityEffect);
    poisoned = false;
}
