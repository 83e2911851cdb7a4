#include "game/player/PlayerManager.h"

#include <cmath>
#include <cstdlib>

#include "engine/Preferences.h"
#include "engine/Time.h"
#include "engine/inventory/Inventory.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/DataKey.h"
#include "game/core/GameManager.h"
#include "game/core/GameTrace.h"
#include "game/core/PersistenceHelper.h"
#include "game/presentation/AudioManager.h"
#include "game/presentation/CameraManager.h"
#include "game/presentation/EnvironmentManager.h"
#include "game/store/StoreAssets.h"
#include "game/ui/GUIManager.h"

namespace {

constexpr engine::Vec3 kUp{0, 1, 0};
constexpr engine::Vec3 kDown{0, -1, 0};
// Where the launch leaves the pilot: a little above the middle of the screen.
constexpr engine::Vec3 kLaunchTarget{0, 3, -40};
constexpr float kLaunchRate = 0.5f;
constexpr float kLaunchUntil = 0.4f;
constexpr engine::Color kHitFlash{1, 1, 1, 1};
constexpr float kHitFlashSeconds = 0.5f;

void Play(engine::ParticleSystem* effect) {
    if (effect) effect->Play();
}

void Stop(engine::ParticleSystem* effect) {
    if (effect) effect->Stop();
}

void PlaySfx(engine::AudioSource* source) {
    if (auto* audio = AudioManager::Instance()) audio->Play(source);
}

void StopSfx(engine::AudioSource* source) {
    if (source) source->Stop();
}

std::string HighScoreKey() { return std::string(DataKeyName(DataKey::HighScore)); }

}  // namespace

// --- Properties ---------------------------------------------------------------------------

void PlayerManager::SetScore(int32_t value) {
    score = value;
    HandleOnChangeScore();
}

void PlayerManager::SetYellowCrystals(int32_t value) {
    yellowCrystals = value;
    HandleOnChangeYellowCrystals();
}

engine::Vec3 PlayerManager::PlayerPosition() const {
    return player ? player->transform().position() : engine::Vec3{};
}

engine::Rigidbody* PlayerManager::Body() const {
    return player ? player->GetComponent<engine::Rigidbody>() : nullptr;
}

// --- Flight -------------------------------------------------------------------------------

void PlayerManager::EnableInitialForce() { applyInitialForce = true; }

void PlayerManager::EnableThruster() {
    jetpackActive = true;
    // Called every frame of a held touch: only a silent thruster is started.
    if (sfxThruster && !sfxThruster->isPlaying()) PlaySfx(sfxThruster);
    SetThrusterEmission(true);
}

void PlayerManager::DisableThruster(bool playSound) {
    jetpackActive = false;
    StopSfx(sfxThruster);
    if (playSound)
        if (auto* audio = AudioManager::Instance()) audio->Play(sfxThrusterEnd, GameplaySfx::JetpackEnd);
    SetThrusterEmission(false);
}

void PlayerManager::SetThrusterEmission(bool on) {
    if (!thruster) return;
    for (auto* effect : thruster->gameObject().GetComponentsInChildren<engine::ParticleSystem>(true))
        effect->emission.enabled = on;
}

void PlayerManager::Move() {
    engine::Rigidbody* body = Body();
    if (!body) return;
    const float vy = body->velocity().y;
    if (!gravityReversed) {
        if (jetpackActive) {
            body->AddForce(kUp * jetpackForceUp);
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

void PlayerManager::FixGravity() {
    const engine::Vec3 g = engine::Physics::gravity();
    engine::Physics::SetGravity({g.x, -std::abs(g.y), g.z});
}

void PlayerManager::ToggleGravity() {
    engine::Time::timeScale = 1;
    engine::Physics::SetGravity(engine::Physics::gravity() * -1.0f);
    gravityReversed = !gravityReversed;
    GameTrace::Emit("gravity", {{"reversed", gravityReversed}});
    if (gravityReversed)
        if (auto* gui = GUIManager::Instance()) StartSequence(gui->DecreaseInversedGravityTimer());
}

void PlayerManager::HoldBody() {
    if (auto* body = Body()) {
        body->useGravity = false;
        body->isKinematic = true;
    }
}

void PlayerManager::BlockPlayer() {
    if (auto* body = Body()) {
        body->useGravity = false;
        body->isKinematic = true;
        body->detectCollisions = false;
    }
}

void PlayerManager::DisableColliders() { BlockPlayer(); }

void PlayerManager::ReleasePlayer() {
    if (auto* body = Body()) {
        body->useGravity = true;
        body->isKinematic = false;
        body->detectCollisions = true;
    }
}

void PlayerManager::EnableColliders() { ReleasePlayer(); }

void PlayerManager::BePoisoned() {
    poisoned = true;
    Play(reverseGravityEffect);
    ++numberOfRedCrystalsSection;
}

void PlayerManager::BeHealthy() {
    Stop(reverseGravityEffect);
    poisoned = false;
}

// --- Score and crystals -------------------------------------------------------------------

void PlayerManager::AddScore() { SetScore(score + 1); }

void PlayerManager::AddScore(int points) { SetScore(score + points); }

void PlayerManager::AddYellowCrystals() {
    SetYellowCrystals(yellowCrystals + 1);
    ++numberOfYellowCrystalsSection;
    Play(collectYellowCrystalEffect);
}

// Until game over the run's crystals exist only here: quitting mid-run loses them.
void PlayerManager::SaveYellowCrystals() {
    engine::Inventory::Instance().Give(StoreAssets::CRYSTAL_CURRENCY_ID, yellowCrystals);
}

int PlayerManager::GetNumberYellowCrystals() const {
    return engine::Inventory::Instance().Balance(StoreAssets::CRYSTAL_CURRENCY_ID);
}

int PlayerManager::LoadBestScore() const {
    engine::Preferences* store = PersistenceHelper::Store();
    return store ? store->GetInt(HighScoreKey()) : 0;
}

bool PlayerManager::IsNewBestScore() const { return LoadBestScore() < score; }

void PlayerManager::SaveBestScore() {
    auto* gui = GUIManager::Instance();
    if (LoadBestScore() >= score) {
        if (gui) gui->HideNewBestScore();
        return;
    }
    if (engine::Preferences* store = PersistenceHelper::Store()) store->SetInt(HighScoreKey(), score);
    if (gui) gui->ShowNewBestScore();
}

void PlayerManager::HandleOnChangeScore() {
    GameTrace::Emit("score", {{"score", score}});
    OnChangeScore.Raise(score);
}

void PlayerManager::HandleOnChangeYellowCrystals() { OnChangeYellowCrystals.Raise(yellowCrystals); }

// --- Life cycle ---------------------------------------------------------------------------

void PlayerManager::Awake() {
    if (auto* game = GameManager::Instance())
        game->AddOnChangeState([self = SelfRef<PlayerManager>()](GameState state) {
            if (PlayerManager* me = self.get()) me->HandleOnChangeState(state);
        });
    HoldBody();  // the pilot stands on the launch platform in the menu
    jetpackForceUp = 20;
    jetpackForceDown = 5;
    DisableThruster(false);
    if (forceField) forceField->emission.enabled = false;
    continueUsed = false;
}

void PlayerManager::HandleOnChangeState(GameState state) {
    switch (state) {
        case GameState::PrepareStart:
            FixGravity();
            InitializeAttributes();
            if (auto* game = GameManager::Instance()) game->Play();
            LoadPowerups();
            break;
        case GameState::Intro:
            StartSequence(StartIntro());
            break;
        case GameState::GameOver:
            SaveYellowCrystals();
            SaveBestScore();
            UnLoadPowerups();
            break;
        default:
            break;
    }
}

void PlayerManager::InitializeAttributes() {
    SetScore(0);
    blueCrystals = 0;
    totalOfShots = 0;
    numberOfShots = 1;
    numberOfForceField = 0;
    crystalsToShot = 3;
    numberOfShotsReleased = 0;
    numberOfCannonsHit = 0;
    numberOfYellowCrystalsSection = 0;
    numberOfBlueCrystalsSection = 0;
    numberOfRedCrystalsSection = 0;
}

engine::Sequence PlayerManager::Glide(engine::Vec3 target, float rate, float until) {
    float progress = 0;
    while (progress < until) {
        progress += engine::Time::deltaTime * rate;
        if (player) {
            engine::Transform& t = player->transform();
            t.SetPosition(engine::Vec3::Lerp(t.position(), target, progress * 0.5f));
        }
        co_await engine::NextFrame{};
    }
}

engine::Sequence PlayerManager::StartIntro() {
    SetAnimationIdle();
    HoldBody();
    co_await engine::WaitSeconds{0.7};

    if (auto* environment = EnvironmentManager::Instance())
        StartSequence(environment->BasePlatformFall(0.2f));
    co_await engine::WaitSeconds{1.5};

    EnableThruster();
    co_await Glide(kLaunchTarget, kLaunchRate, kLaunchUntil);

    if (auto* game = GameManager::Instance()) game->SetCurrentGameState(GameState::Start);
    if (auto* body = Body()) {
        body->useGravity = true;
        body->isKinematic = false;
    }
    DisableThruster(true);
    PlayGameplayMusic();
}

engine::Sequence PlayerManager::StartIntroResume() {
    SetAnimationIdle();
    BlockPlayer();
    EnableThruster();
    co_await Glide(kLaunchTarget, kLaunchRate, kLaunchUntil);

    ReleasePlayer();
    DisableThruster(true);
    // After the laser glow the music was never stopped, so it is not started over.
    if (killedBy != EnemyType::LaserGlow) PlayGameplayMusic();
}

void PlayerManager::PlayGameplayMusic() {
    if (auto* audio = AudioManager::Instance()) audio->PlayMusic(Music::Gameplay);
}

void PlayerManager::Hit() {
    --numberOfForceField;
    GameTrace::Emit("hit", {{"shields", numberOfForceField > 0 ? numberOfForceField : 0}});
    Play(forceFieldSphere);
    Stop(forceField);
    engine::GameObject* shield = forceField ? &forceField->gameObject() : nullptr;
    auto flash = [] {
        if (auto* camera = CameraManager::Instance()) camera->FlashScreen(kHitFlash, kHitFlashSeconds);
    };
    if (numberOfForceField == 2 || numberOfForceField == 1) {
        if (shield) shield->SetActive(false);
        flash();
        if (forceField) forceField->texture = numberOfForceField == 2 ? forceField50 : forceField20;
        if (shield) shield->SetActive(true);
        Play(forceField);
        PlaySfx(sfxShieldHit);
        PlaySfx(sfxShieldGlow);
    } else if (numberOfForceField == 0) {
        if (shield) shield->SetActive(false);
        flash();
        StopSfx(sfxShieldGlow);
        PlaySfx(sfxShieldHit);
    } else if (numberOfForceField < 0) {
        StartSequence(Dying());
    }
}

engine::Sequence PlayerManager::Dying() {
    Stop(eletrifyingEffect);
    if (sfxDying) sfxDying->Play();
    Play(dyingEffect);
    BlockPlayer();
    SetTrigger(PlayerAnimation::Dying);
    // Only the laser glow records who killed: every other death is a cannon's laser.
    GameTrace::Emit("death", {{"cause", killedBy == EnemyType::LaserGlow ? "LaserGlow" : "Laser"}});
    co_await engine::WaitSeconds{kDyingSeconds};

    Stop(dyingEffect);
    CallContinueOrGameOver();
    ReleasePlayer();
    if (auto* camera = CameraManager::Instance()) camera->NormalizeCamera();
}

void PlayerManager::CallContinueOrGameOver() {
    if (auto* game = GameManager::Instance()) game->SetCurrentGameState(GameState::GameOver);
    StopAllSequences();
}

void PlayerManager::ResetCrystals() {
    ResetShoot();
    StopEletrifying();
    if (!poisoned) return;
    BeHealthy();
    ToggleGravity();
    if (auto* gui = GUIManager::Instance()) gui->ResetInversedGravityBar();
    // The red crystal's own timed end comes later and must not flip gravity back again.
    continueUsed = true;
}

void PlayerManager::SetTrigger(PlayerAnimation animation) {
    if (animator) animator->SetTrigger(std::string(PlayerAnimationName(animation)));
}

void PlayerManager::SetAnimationIdle() { SetTrigger(PlayerAnimation::Idle); }
void PlayerManager::AnimateShooting() { SetTrigger(PlayerAnimation::Shooting); }
void PlayerManager::AnimateFlyingArmUp() { SetTrigger(PlayerAnimation::FlyingArmUp); }
void PlayerManager::AnimateFlyingArmDown() { SetTrigger(PlayerAnimation::FlyingArmDown); }

void PlayerManager::SaveAnalyticsCannonsLogs(const std::string&) {}

// --- Weapons and power-ups ----------------------------------------------------------------

// Applying the equipped items (shots, shield, head start, one-crystal charge) belongs with the
// weapons. Without it no item applies, and a run without a head start goes through the intro.
void PlayerManager::LoadPowerups() {
    if (auto* game = GameManager::Instance()) game->SetCurrentGameState(GameState::Intro);
}

// Consuming the equipped items at game over belongs with the weapons; nothing was applied.
void PlayerManager::UnLoadPowerups() {}

// The energy bar and the ready shot (its effect, the bar shaking, the tap button) belong with
// the weapons; here the crystal is counted.
void PlayerManager::AddCrystal() {
    ++blueCrystals;
    ++numberOfBlueCrystalsSection;
}

// The shot belongs with the weapons: until then a shot is never ready and the sequence ends
// at once, as an unready shot does.
engine::Sequence PlayerManager::Shoot() { co_return; }

// The energy bar and the shot buttons are the interface's; here only the charge is emptied.
void PlayerManager::ResetShoot() {
    totalOfShots = 0;
    blueCrystals = 0;
}

void PlayerManager::StopEletrifying() {
    Stop(eletrifyingEffect);
    if (auto* environment = EnvironmentManager::Instance()) environment->StopEnergyBarEffect();
    StopSfx(sfxEletrifyingPulse);
}
