// SPDX-License-Identifier: MIT
#include "game/pickups/PowerupManager.h"

#include <cmath>

#include "engine/Context.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/GameManager.h"
#include "game/core/GameTrace.h"
#include "game/core/ObjectPool.h"
#include "game/pickups/CollectPowerup.h"
#include "game/pickups/Star.h"
#include "game/player/PlayerManager.h"
#include "game/presentation/AudioManager.h"

namespace {

bool Playing() {
    auto* game = GameManager::Instance();
    return game && IsPlaying(game->CurrentGameState());
}

}  // namespace

engine::GameObject* PowerupManager::Pilot() {
    if (!player)
        if (auto* manager = PlayerManager::Instance()) player = manager->Player();
    return player;
}

float PowerupManager::HeightAwayFromPilot(float pilotY) const {
    // The excluded band is 8 units of a 24-unit range, so this ends quickly.
    float y;
    do {
        y = context().random.Range(-12.0f, 12.0f);
    } while (!(std::abs(y - pilotY) > 4));
    return y;
}

engine::GameObject* PowerupManager::SortPowerup() {
    if (powerups.empty()) return nullptr;
    engine::GameObject* drawn = powerups[context().random.Range(0, static_cast<int>(powerups.size()))];
    auto* pilot = PlayerManager::Instance();
    if (!pilot) return drawn;
    const bool shotReady = pilot->CanShoot();
    // A blue crystal is no use with the shot charged, a red one no use while poisoned.
    if (pilot->Poisoned()) return shotReady ? nullptr : powerups[0];
    if (shotReady) return powerups.size() > 4 ? powerups[4] : drawn;
    return drawn;
}

void PowerupManager::InstantiatePowerup() {
    engine::GameObject* pilot = Pilot();
    const engine::Vec3 p = pilot ? pilot->transform().position() : engine::Vec3{};
    const float y = HeightAwayFromPilot(p.y);
    if (!currentPowerup) return;
    currentPowerup->transform().SetPosition({p.x, y, p.z});
    if (auto* collector = currentPowerup->GetComponent<CollectPowerup>()) collector->Rearm();
    currentPowerup->ForEachComponentInChildren<engine::ParticleSystem>(true, [](auto& effect) { effect.Play(false); });
    if (auto* audio = AudioManager::Instance()) audio->Play(sfxCrystalShow, GameplaySfx::CrystalAppears);
    if (GameTrace::Enabled())
        GameTrace::Emit("crystal_placed", {{"tag", currentPowerup->tag()}, {"position", {p.x, y, p.z}}});
}

engine::Sequence PowerupManager::InstantiateStar(engine::Vec3 startPosition) {
    if (!yellowCrystal) co_return;
    engine::GameObject* pilot = Pilot();
    const engine::Vec3 p = pilot ? pilot->transform().position() : engine::Vec3{};
    const engine::Vec3 target{p.x, HeightAwayFromPilot(p.y), p.z};
    Star* spawned =
        ObjectPool::Spawn(*yellowCrystal, {startPosition.x, startPosition.y, p.z}, engine::Quat::Identity());
    if (!spawned) co_return;
    const engine::Ref<Star> star = spawned->SelfRef<Star>();
    float i = 0;
    while (i < 1) {
        i += context().time.deltaTime;
        Star* s = star.get();
        // Back in its pool (or gone) before it arrived: someone else owns it now.
        if (!s || !s->gameObject().activeInHierarchy()) co_return;
        engine::Transform& t = s->transform();
        // Across the screen only, keeping the crystal's depth: it comes out in the pilot's
        // plane anyway, and one taken in flight must stay hidden where the collector put it,
        // or the flight would bring it back to be taken again.
        const engine::Vec3 at = t.position();
        const engine::Vec3 next = engine::Vec3::Lerp(at, target, i);
        t.SetPosition({next.x, next.y, at.z});
        co_await engine::NextFrame{};
    }
}

void PowerupManager::Collect(engine::GameObject& powerup) {
    auto* audio = AudioManager::Instance();
    if (powerup.CompareTag("CrystalBlue")) {
        if (audio) audio->Play(sfxCrystalBlueGet);
    } else if (powerup.CompareTag("CrystalRed")) {
        if (audio) audio->Play(sfxCrystalRedGet);
    } else if (audio) {
        audio->Play(sfxCrystalYellowGet);
    }
    if (GameTrace::Enabled()) GameTrace::Emit("crystal_collected", {{"tag", powerup.tag()}});
}

engine::Sequence PowerupManager::SpawnPowerups() {
    yellowCrystal = engine::Resources::Load<Star>(kYellowCrystalPath);
    if (yellowCrystal) ObjectPool::CreatePool(*yellowCrystal);
    idleTime = 7;
    activeTime = 7;
    for (;;) {
        while (!Playing()) co_await engine::NextFrame{};

        currentPowerup = SortPowerup();
        timer = 0;
        isCollected = false;  // only a take of this crystal ends its time early
        InstantiatePowerup();

        // Counts frame time, so a pause (time scale 0) holds the crystal in place. A crystal
        // touched in time stays out until its collector reports the take (bounded, should the
        // collector be stopped): the take counts, and no late report hides the next crystal.
        takePending = false;
        while (!isCollected &&
               (timer <= activeTime || (takePending && timer <= activeTime + 2 * CollectPowerup::kTakeSeconds))) {
            timer += context().time.deltaTime;
            co_await engine::NextFrame{};
        }
        takePending = false;
        if (currentPowerup) ExtensionMethods::SetPositionZ(currentPowerup->transform(), CollectPowerup::kHiddenDepth);

        if (isCollected) {
            isCollected = false;
            idleTime -= 1;
        } else {
            idleTime += 3;
        }

        const int shots = PlayerManager::Instance() ? PlayerManager::Instance()->NumberOfShots() : 1;
        switch (shots) {
            case 1: idleTimeMin = 4, idleTimeMax = 11; break;
            case 2: idleTimeMin = 7, idleTimeMax = 14; break;
            case 3: idleTimeMin = 10, idleTimeMax = 17; break;
            default: break;
        }
        if (idleTime <= idleTimeMin) idleTime = idleTimeMin;
        if (idleTime >= idleTimeMax) idleTime = idleTimeMax;

        co_await engine::WaitSeconds{idleTime};
    }
}

void PowerupManager::Start() { StartSequence(SpawnPowerups()); }
