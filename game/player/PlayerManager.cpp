#include "game/player/PlayerManager.h"

#include <cmath>
#include <cstdlib>

#include "engine/Preferences.h"
#include "engine/Time.h"
#include "engine/inventory/Inventory.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "game/cannons/EnemyManager.h"
#include "game/core/DataKey.h"
#include "game/core/GameManager.h"
#include "game/core/GameTrace.h"
#include "game/core/PersistenceHelper.h"
#include "game/player/PilotEffects.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/PlayGameServicesManager.h"
#include "game/store/ConfigurationManager.h"
#include "game/presentation/AudioManager.h"
#include "game/presentation/CameraManager.h"
#include "game/presentation/EnvironmentManager.h"
#include "game/store/StoreAssets.h"
#include "game/ui/GUIManager.h"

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

using pilot::Play;
using pilot::PlaySfx;
using pilot::Stop;
using pilot::StopSfx;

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
    flight.HoldBody();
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
    dying = false;  // alive again after a continue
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
    if (auto* audio = AudioManager::Instance()) audio->Play(Music::Gameplay);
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

// --- Equipped power-ups -------------------------------------------------------------------

namespace {

bool IsEquipped(Powerup p) { return engine::Inventory::Instance().IsEquipped(std::string(PowerupEquipId(p))); }

// Takes one unit of the first equipped item of a category; the last unit unequips it.
void ConsumeFirstEquipped(std::initializer_list<Powerup> category) {
    engine::Inventory& inventory = engine::Inventory::Instance();
    for (Powerup p : category) {
        if (!IsEquipped(p)) continue;
        const std::string item(PowerupItemId(p));
        inventory.Take(item, 1);
        const int left = inventory.Balance(item);
        // The double shot too, although the main menu's equipped bar would unequip it before
        // the next run anyway: without that bar an empty double shot would still apply.
        if (left <= 0) inventory.UnEquip(std::string(PowerupEquipId(p)));
        GameTrace::Emit("powerup_used", {{"item", item}, {"left", left}});
        return;
    }
}

}  // namespace

void PlayerManager::LoadPowerups() {
    const std::string attack = LoadAttackPowerup();
    const std::string defense = LoadDefensePowerup();
    const std::string misc = LoadMiscPowerup();
    GameTrace::Emit("powerups", {{"attack", attack}, {"defense", defense}, {"misc", misc}});
    if (AnalyticsManager* analytics = AnalyticsManager::Instance()) {
        const int n = analytics->NewRecord(AnalyticsEvents::ItemsEquipped);
        AnalyticsManager::WriteEntry(AnalyticsKeys::Attack, n, attack);
        AnalyticsManager::WriteEntry(AnalyticsKeys::Defense, n, defense);
        AnalyticsManager::WriteEntry(AnalyticsKeys::Misc, n, misc);
    }
}

std::string PlayerManager::LoadAttackPowerup() {
    if (IsEquipped(Powerup::PowerShot)) {
        weapons.numberOfShots = 2;
        return StoreAssets::DOUBLE_SHOT_EQUIP_ID;
    }
    if (IsEquipped(Powerup::SuperShot)) {
        weapons.numberOfShots = 3;
        return StoreAssets::TRIPLE_SHOT_EQUIP_ID;
    }
    return kNoPowerup;
}

std::string PlayerManager::LoadDefensePowerup() {
    const struct {
        Powerup powerup;
        int32_t charges;
        const std::string& texture;
    } shields[] = {{Powerup::PowerShield, 1, weapons.forceField20},
                   {Powerup::MegaShield, 2, weapons.forceField50},
                   {Powerup::UltraShield, 3, weapons.forceField100}};
    for (const auto& shield : shields) {
        if (!IsEquipped(shield.powerup)) continue;
        weapons.numberOfForceField = shield.charges;
        ActivateShield(shield.texture);
        return std::string(PowerupEquipId(shield.powerup));
    }
    return kNoPowerup;
}

std::string PlayerManager::LoadMiscPowerup() {
    std::string applied = kNoPowerup;
    auto headStart = [this](float waitUp, float waitDown, int32_t bonus) {
        StartSequence(ActivateHeadStart(waitUp, waitDown));
        // Written past the score event: the waves and lights first hear of the bonus with
        // the next marker, the HUD is told directly.
        scoring.score = bonus;
        if (GUIManager* gui = GUIManager::Instance()) gui->SetCurrentScore(std::to_string(bonus));
    };
    if (IsEquipped(Powerup::FastStart)) {
        headStart(0.5f, 0.5f, 5);
        applied = StoreAssets::FAST_START_EQUIP_ID;
    } else if (IsEquipped(Powerup::TurboStart)) {
        headStart(1.5f, 1, 10);
        applied = StoreAssets::TURBO_START_EQUIP_ID;
    } else if (auto* game = GameManager::Instance()) {
        game->SetCurrentGameState(GameState::Intro);
    }
    if (IsEquipped(Powerup::CrystalShot)) {
        weapons.crystalsToShot = 1;
        applied = StoreAssets::EXTRA_ENERGY_EQUIP_ID;
    }
    return applied;
}

engine::Sequence PlayerManager::ActivateHeadStart(float waitUp, float waitDown) {
    EnvironmentManager* environment = EnvironmentManager::Instance();
    auto shakeCamera = [](float shake, float amount) {
        if (auto* camera = CameraManager::Instance()) {
            camera->shake = shake;
            camera->shakeAmount = amount;
        }
    };
    GameTrace::Emit("head_start", {{"waitUp", waitUp}, {"waitDown", waitDown}});
    // 1.
    if (environment) environment->ScoreSpeedStopped();
    flight.HoldBody();
    shakeCamera(10, 0.5f);
    co_await engine::WaitSeconds{0.5};

    // 2.
    Play(headStartEffect);
    AnimateFlyingArmUp();
    PlaySfx(waitUp > 1 ? sfxTurboStart : sfxFastStart);
    co_await engine::WaitSeconds{0.5};

    // 3.
    PlaySfx(sfxExplosion);
    EnableThruster();
    co_await engine::WaitSeconds{0.2};

    // 4.
    if (auto* camera = CameraManager::Instance()) camera->FlashScreen(kHeadStartFlash, kHeadStartFlashSeconds);
    if (environment) {
        StartSequence(environment->DeactivatePlatform(0.2f));
        // The glow also comes on here: without it a pilot who falls after a head start would
        // drop out of the shaft with nothing to end the run.
        environment->ActivateLaserGlow();
        environment->AcelerateBackground();
    }

    // 5. Up fast, hold.
    co_await Glide(kHeadStartTop, 4, 1);
    co_await engine::WaitSeconds{waitUp};

    // 6. Drift down slowly (about 3 s), hold.
    co_await Glide(kHeadStartEnd, 0.02f, 0.06f);
    co_await engine::WaitSeconds{waitDown};

    // 7.
    AnimateFlyingArmDown();
    environment = EnvironmentManager::Instance();
    if (environment) StartSequence(environment->NormalizeBackground());
    shakeCamera(0, 0.5f);
    DisableThruster(true);
    Stop(headStartEffect);
    ReleasePlayer();
    if (environment) environment->ScoreSpeedDefault();
    PlayGameplayMusic();
    if (auto* game = GameManager::Instance()) game->SetCurrentGameState(GameState::Start);
}

// Consumes one unit of the equipped item of each category.
void PlayerManager::UnLoadPowerups() {
    DeactivateShield();
    ConsumeFirstEquipped({Powerup::PowerShot, Powerup::SuperShot});
    ConsumeFirstEquipped({Powerup::PowerShield, Powerup::MegaShield, Powerup::UltraShield});
    ConsumeFirstEquipped({Powerup::FastStart, Powerup::TurboStart, Powerup::CrystalShot});
}
