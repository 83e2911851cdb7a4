// SPDX-License-Identifier: MIT
#include "game/player/PilotLaunch.h"

#include "engine/Context.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/GameManager.h"
#include "game/core/GameTrace.h"
#include "game/player/PilotEffects.h"
#include "game/player/PlayerManager.h"
#include "game/presentation/AudioManager.h"
#include "game/presentation/CameraManager.h"
#include "game/presentation/EnvironmentManager.h"

namespace {

// Where the launch leaves the pilot: a little above the middle of the screen.
constexpr engine::Vec3 kLaunchTarget{0, 3, -40};
constexpr float kLaunchRate = 0.5f;
constexpr float kLaunchUntil = 0.4f;
// A head start shoots the pilot near the top of the screen, then lets it sink to just above
// the middle.
constexpr engine::Vec3 kHeadStartTop{0, 10, -40};
constexpr engine::Vec3 kHeadStartEnd{0, 1, -40};
constexpr engine::Color kHeadStartFlash{1, 0, 1, 1};
constexpr float kHeadStartFlashSeconds = 0.7f;

void ShakeCamera(float shake, float amount) {
    if (auto* camera = CameraManager::Instance()) {
        camera->shake = shake;
        camera->shakeAmount = amount;
    }
}

}  // namespace

engine::Sequence PilotLaunch::Glide(engine::Vec3 target, float rate, float until) {
    float progress = 0;
    while (progress < until) {
        progress += pilot_.context().time.deltaTime * rate;
        if (engine::GameObject* player = pilot_.player) {
            engine::Transform& t = player->transform();
            t.SetPosition(engine::Vec3::Lerp(t.position(), target, progress * 0.5f));
        }
        co_await engine::NextFrame{};
    }
}

engine::Sequence PilotLaunch::StartIntro() {
    pilot_.SetAnimationIdle();
    pilot_.flight.HoldBody();
    co_await engine::WaitSeconds{0.7};

    if (auto* environment = EnvironmentManager::Instance()) pilot_.StartSequence(environment->BasePlatformFall(0.2f));
    co_await engine::WaitSeconds{1.5};

    pilot_.flight.EnableThruster();
    co_await Glide(kLaunchTarget, kLaunchRate, kLaunchUntil);

    if (auto* game = GameManager::Instance()) game->SetCurrentGameState(GameState::Start);
    if (auto* body = pilot_.Body()) {
        body->useGravity = true;
        body->isKinematic = false;
    }
    pilot_.flight.DisableThruster(true);
    PlayGameplayMusic();
}

engine::Sequence PilotLaunch::StartIntroResume() {
    pilot_.runEnd.dying = false;  // alive again after a continue
    pilot_.SetAnimationIdle();
    pilot_.flight.BlockPlayer();
    pilot_.flight.EnableThruster();
    co_await Glide(kLaunchTarget, kLaunchRate, kLaunchUntil);

    pilot_.flight.ReleasePlayer();
    pilot_.flight.DisableThruster(true);
    // After the laser glow the music was never stopped, so it is not started over.
    if (pilot_.runEnd.killedBy != EnemyType::LaserGlow) PlayGameplayMusic();
}

void PilotLaunch::PlayGameplayMusic() {
    if (auto* audio = AudioManager::Instance()) audio->Play(Music::Gameplay);
}

engine::Sequence PilotLaunch::ActivateHeadStart(float waitUp, float waitDown) {
    EnvironmentManager* environment = EnvironmentManager::Instance();
    PilotFlight& flight = pilot_.flight;
    GameTrace::Emit("head_start", {{"waitUp", waitUp}, {"waitDown", waitDown}});
    // The score markers stop; the pilot is held and the camera shakes.
    if (environment) environment->ScoreSpeedStopped();
    flight.HoldBody();
    ShakeCamera(10, 0.5f);
    co_await engine::WaitSeconds{0.5};

    // The launch effect, the arm raised and the start's own sound.
    pilot::Play(headStartEffect);
    pilot_.AnimateFlyingArmUp();
    pilot::PlaySfx(waitUp > 1 ? sfxTurboStart : sfxFastStart);
    co_await engine::WaitSeconds{0.5};

    // The explosion, and the jet pack fires.
    pilot::PlaySfx(sfxExplosion);
    flight.EnableThruster();
    co_await engine::WaitSeconds{0.2};

    // A magenta flash; the platform goes and the scenery speeds up.
    if (auto* camera = CameraManager::Instance()) camera->FlashScreen(kHeadStartFlash, kHeadStartFlashSeconds);
    if (environment) {
        pilot_.StartSequence(environment->DeactivatePlatform(0.2f));
        // The glow also comes on here: without it a pilot who falls after a head start would
        // drop out of the shaft with nothing to end the run.
        environment->ActivateLaserGlow();
        environment->AcelerateBackground();
    }

    // Up fast, hold.
    co_await Glide(kHeadStartTop, 4, 1);
    co_await engine::WaitSeconds{waitUp};

    // Drift down slowly (about 3 s), hold.
    co_await Glide(kHeadStartEnd, 0.02f, 0.06f);
    co_await engine::WaitSeconds{waitDown};

    // The arm lowered, the scenery and the camera back to normal, the pilot let go, and the
    // run starts.
    pilot_.AnimateFlyingArmDown();
    environment = EnvironmentManager::Instance();
    if (environment) pilot_.StartSequence(environment->NormalizeBackground());
    ShakeCamera(0, 0.5f);
    flight.DisableThruster(true);
    pilot::Stop(headStartEffect);
    flight.ReleasePlayer();
    if (environment) environment->ScoreSpeedDefault();
    PlayGameplayMusic();
    if (auto* game = GameManager::Instance()) game->SetCurrentGameState(GameState::Start);
}
