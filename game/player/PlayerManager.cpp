#include "game/player/PlayerManager.h"


#include "engine/Preferences.h"
#include "engine/Time.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/DataKey.h"
#include "game/core/GameManager.h"
#include "game/core/GameTrace.h"
#include "game/core/PersistenceHelper.h"
#include "game/player/PilotEffects.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/PlayGameServicesManager.h"
#include "game/store/ConfigurationManager.h"
#include "game/presentation/CameraManager.h"
#include "game/ui/GUIManager.h"

namespace {

using pilot::Play;
using pilot::Stop;

}  // namespace

// --- Properties ---------------------------------------------------------------------------

engine::Vec3 PlayerManager::PlayerPosition() const {
    return player ? player->transform().position() : engine::Vec3{};
}

engine::Rigidbody* PlayerManager::Body() const {
    return player ? player->GetComponent<engine::Rigidbody>() : nullptr;
}

// --- Life cycle ---------------------------------------------------------------------------

void PlayerManager::Awake() {
    if (auto* game = GameManager::Instance())
        game->AddOnChangeState(*this, [this](GameState state) { HandleOnChangeState(state); });
    flight.HoldBody();  // the pilot stands on the launch platform in the menu
    flight.jetpackForceUp = 20;
    flight.jetpackForceDown = 5;
    DisableThruster(false);
    if (weapons.forceField) weapons.forceField->emission.enabled = false;
    continueUsed = false;
}

void PlayerManager::HandleOnChangeState(GameState state) {
    switch (state) {
        case GameState::PrepareStart:
            FixGravity();
            InitializeAttributes();
            if (auto* game = GameManager::Instance()) game->Play();
            LoadPowerups();
            StartSequence(StartCountingPlaySection());
            break;
        case GameState::Intro:
            StartSequence(StartIntro());
            break;
        case GameState::GameOver:
            SaveYellowCrystals();
            SaveBestScore();
            SaveAnalyticsLogs();
            ShowStaticalAd();
            if (auto* games = PlayGameServicesManager::Instance()) games->SaveScore(scoring.score);
            UnLoadPowerups();
            break;
        default:
            break;
    }
}

void PlayerManager::InitializeAttributes() {
    dying = false;
    SetScore(0);
    weapons.blueCrystals = 0;
    weapons.totalOfShots = 0;
    weapons.numberOfShots = 1;
    weapons.numberOfForceField = 0;
    weapons.crystalsToShot = 3;
    weapons.numberOfShotsReleased = 0;
    weapons.numberOfCannonsHit = 0;
    scoring.numberOfYellowCrystalsSection = 0;
    weapons.numberOfBlueCrystalsSection = 0;
    flight.numberOfRedCrystalsSection = 0;
}

engine::Sequence PlayerManager::Dying() {
    // One death per run: a second laser or the glow meeting a pilot already dying is ignored.
    if (dying) co_return;
    dying = true;
    Stop(weapons.eletrifyingEffect);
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
    if (!flight.poisoned) return;
    BeHealthy();
    ToggleGravity();
    if (auto* gui = GUIManager::Instance()) gui->ResetGravityFlow();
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

// --- Analytics and the advertising counter ------------------------------------------------

void PlayerManager::SaveAnalyticsCannonsLogs(const std::string& cannonName) {
    if (auto* analytics = AnalyticsManager::Instance()) analytics->SaveLog(AnalyticsKeys::Cannon, cannonName);
}

void PlayerManager::SaveAnalyticsLogs() {
    AnalyticsManager* analytics = AnalyticsManager::Instance();
    if (!analytics) return;
    const int n = analytics->NewRecord(AnalyticsEvents::GameOver);
    const std::pair<AnalyticsKeys, int32_t> entries[] = {
        {AnalyticsKeys::Score, scoring.score},
        {AnalyticsKeys::YellowCrystals, scoring.yellowCrystals},
        {AnalyticsKeys::ShootsReleased, weapons.numberOfShotsReleased},
        {AnalyticsKeys::CannonsHit, weapons.numberOfCannonsHit},
        {AnalyticsKeys::YellowCrystalsSection, scoring.numberOfYellowCrystalsSection},
        {AnalyticsKeys::BlueCrystalsSection, weapons.numberOfBlueCrystalsSection},
        {AnalyticsKeys::RedCrystalsSection, flight.numberOfRedCrystalsSection},
        {AnalyticsKeys::TimePlaySection, static_cast<int32_t>(timePlayingSection)},  // whole seconds
    };
    for (const auto& [key, value] : entries) AnalyticsManager::WriteEntry(key, n, value);
}

engine::Sequence PlayerManager::StartCountingPlaySection() {
    // Ended with the player's other sequences at game over; zero frame time while paused.
    for (;;) {
        timePlayingSection += engine::Time::deltaTime;
        co_await engine::NextFrame{};
    }
}

void PlayerManager::ShowStaticalAd() {
    engine::Preferences* store = PersistenceHelper::Store();
    if (!store) return;
    const ConfigurationManager* configuration = ConfigurationManager::Instance();
    const int32_t deathsToDisplayAd =
        configuration ? configuration->Configuration().deathsToDisplayAd : Configuration{}.deathsToDisplayAd;
    const std::string key(DataKeyName(DataKey::DeathsToDisplayAd));
    const int count = store->GetInt(key);
    // Wide enough that a stored value at the top of the range cannot overflow.
    const int next = std::int64_t{count} + 1 < deathsToDisplayAd ? count + 1 : 0;
    store->SetInt(key, next);
    GameTrace::Emit("death_counter", {{"value", next}});
}
