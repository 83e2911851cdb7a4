// SPDX-License-Identifier: MIT
#include "game/cannons/BaseAIPattern.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/Context.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "game/cannons/CannonParts.h"
#include "game/cannons/CannonShoot.h"
#include "game/cannons/EnemyManager.h"
#include "game/cannons/EngageLight.h"
#include "game/cannons/ExtraCannonParts.h"
#include "game/cannons/LaserEffect.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/GameTrace.h"
#include "game/core/ObjectPool.h"
#include "game/core/SequenceHelper.h"
#include "game/player/PlayerManager.h"
#include "game/presentation/AudioManager.h"
#include "game/presentation/CameraManager.h"

using engine::Vec3;

void BaseAIPattern::SetCurrentLevel(int32_t value) {
    currentLevel = value;
    UpgradeLevel();
}

// Runs at each activation, also when a copy comes back out of its pool. The block under firstStart
// is done once per object; the rest starts a new life.
void BaseAIPattern::OnEnable() {
    if (firstStart) {
        min = 0;
        max = 1;
        cannonTemplate = engine::Resources::Load<Cannon>("Templates/Cannon");
        if (cannonTemplate) ObjectPool::CreatePool(*cannonTemplate);
        appearingDuration = 2;
    }
    // Level, timings and counters stay as they were when the object was recycled.
    FixPositionsOnDevice();
    firstStart = false;
    // Written directly because ChangeAIState() would refuse to leave Disappearing, the phase in
    // which a recycled copy ended its last life. It must be set before StateControl() starts and
    // reads it.
    currentAIState = AIState::Appearing;
    StartSequence(StateControl());
}

// Runs one phase to its end, then reads currentAIState again. A change made in the middle of a
// phase therefore takes effect when that phase returns, and a phase that leaves the state alone is
// run again.
engine::Sequence BaseAIPattern::StateControl() {
    while (true) {
        const auto startFrame = context().time.frameCount;
        switch (currentAIState) {
            case AIState::Appearing: co_await Appear(); break;
            case AIState::Moving: co_await Move(); break;
            case AIState::Engaging: co_await Engage(); break;
            case AIState::Shooting: co_await Shoot(); break;
            case AIState::Disengaging: co_await Disengage(); break;
            case AIState::Disappearing: co_await Disappear(); break;
        }
        // Recycled by its own Disappear(): the loop is over.
        if (!gameObject().activeInHierarchy()) co_return;
        // A phase that ended without waiting at all (the multiple shooter idles so) runs again
        // next frame, not in a loop that never gives the frame back.
        if (context().time.frameCount == startFrame) co_await engine::NextFrame{};
    }
}

// A phase still running when Disappearing is set will ask for its own successor at its end; that
// request is dropped here, so the loop goes on to Disappear().
void BaseAIPattern::ChangeAIState(AIState next) {
    if (currentAIState != AIState::Disappearing) currentAIState = next;
}

// Each step starts from the position reached so far, not from the starting point, and the factor
// grows with p. With appearingDuration 2 the rate is 0.5, so p takes two seconds to reach 1 while
// the factor climbs to about 0.5.
engine::Sequence BaseAIPattern::Appear() {
    endPosition = FindNextPosition();
    // Off until the arrival is over. Disappear() leaves it off as well, so the line after the loop
    // is what turns it on again for a reused copy.
    if (auto* hitVolume = HitVolume()) hitVolume->SetEnabled(false);
    float p = 0;
    const float r = Rate(appearingDuration);
    while (p < 1) {
        p += context().time.deltaTime * r;
        transform().SetPosition(
            SequenceHelper::SequenceLerp(transform().position(), endPosition, p / appearingDuration));
        co_await engine::NextFrame{};
    }
    if (auto* hitVolume = HitVolume()) hitVolume->SetEnabled(true);
    ChangeAIState(AIState::Moving);
}

// Slides the two halves out sideways, towards x -10 and x 10, at their own height and depth. p
// gains 2 per second and stops at 0.5, so this lasts a quarter of a second. A missing half is
// skipped, and its zero target is not used.
engine::Sequence BaseAIPattern::Disappear() {
    if (auto* hitVolume = HitVolume()) hitVolume->SetEnabled(false);
    auto [left, right] = Parts(gameObject());
    const Vec3 leftTarget = left ? Vec3{-10, left->position().y, left->position().z} : Vec3{};
    const Vec3 rightTarget = right ? Vec3{10, right->position().y, right->position().z} : Vec3{};
    float p = 0;
    while (p < 0.5f) {
        p += context().time.deltaTime * 2;
        if (left) left->SetPosition(SequenceHelper::SequenceLerp(left->position(), leftTarget, p * 0.5f));
        if (right) right->SetPosition(SequenceHelper::SequenceLerp(right->position(), rightTarget, p * 0.5f));
        co_await engine::NextFrame{};
    }
    // Deactivates this object and so stops this very sequence: nothing may follow.
    Recycle();
}

void BaseAIPattern::Recycle() { ObjectPool::Recycle(*this); }

// Draws a new height and keeps x and z. min and max are viewport fractions here, so 0 and 1 span
// the whole height of the view. The result is also left in endPosition, which callers rely on.
Vec3 BaseAIPattern::FindNextPosition() {
    endPosition = transform().position();
    EnemyManager* enemies = EnemyManager::Instance();
    for (int draw = 1;; ++draw) {
        const float v = context().random.Range(min, max);
        const Vec3 world = ViewportToWorld({0, v, endPosition.z});
        endPosition = {endPosition.x, world.y, endPosition.z};
        if (!enemies || !enemies->NearEnemy(endPosition)) break;
        // Bounds the search when the heights are crowded: the last draw is then taken even though
        // it lies near another enemy.
        if (draw >= kMaxPositionDraws) break;
    }
    return endPosition;
}

// Picks a height between the cannon's and the pilot's, keeping the cannon's x and z. Like the
// other overload it writes endPosition.
Vec3 BaseAIPattern::FindNextPosition(Vec3 playerPosition, Vec3 cannonPosition) {
    constexpr float kNear = 1.5f;
    auto& random = context().random;
    endPosition = cannonPosition;
    const float d = Vec3::Distance(cannonPosition, playerPosition);
    if (d <= kNear) {
        // Close to the pilot, the far end of the range is shifted by a whole number. With the
        // cannon at height 2, the pilot at 1 and k = 3, the draw lies between 2 and 4. No distance
        // is checked in this branch.
        const int k = random.Range(-5, 5);
        endPosition.y = random.Range(cannonPosition.y, playerPosition.y + static_cast<float>(k));
        return endPosition;
    }
    for (int draw = 1;; ++draw) {
        endPosition.y = random.Range(cannonPosition.y, playerPosition.y);
        // The distance counts all three axes, so a cannon whose x alone is more than 1.5 from the
        // pilot's accepts its first draw.
        if (Vec3::Distance(endPosition, playerPosition) > kNear) break;
        // The cannon's own height is farther than 1.5 from the pilot (that is this branch), so
        // it is a valid answer when a pilot just beyond reach keeps the draws failing.
        if (draw >= kMaxPositionDraws) {
            endPosition.y = cannonPosition.y;
            break;
        }
    }
    return endPosition;
}

void BaseAIPattern::FixPositionsOnDevice() { FixParts(gameObject()); }

void BaseAIPattern::FixPositionsOnDevice(Cannon& cannon) { FixParts(cannon.gameObject()); }

// Puts the halves 2% inside the left and right edges of the view, whatever its shape. Each half's
// own z is passed along because under a perspective camera the world x of an edge depends on
// depth. Heights are left alone.
void BaseAIPattern::FixParts(const engine::GameObject& root) {
    auto [left, right] = Parts(root);
    if (left) ExtensionMethods::SetPositionX(*left, ViewportToWorld({0.02f, 0, left->position().z}).x);
    if (right) ExtensionMethods::SetPositionX(*right, ViewportToWorld({0.98f, 0, right->position().z}).x);
}

// Gives the halves as left, then right, or two nulls when fewer than two are found. The name of
// the first alone decides: if it is not "left_cannon", the second is taken as the left one without
// a look at its name.
std::pair<engine::Transform*, engine::Transform*> BaseAIPattern::Parts(const engine::GameObject& root) {
    // Inactive ones count: a copy coming out of its pool is enabled root first, before its
    // children read as active.
    auto [a, b] = FirstTwoBelow<engine::MeshRenderer>(root, true);
    if (!b) return {nullptr, nullptr};
    engine::Transform* first = &a->transform();
    engine::Transform* second = &b->transform();
    if (first->gameObject().name() == "left_cannon") return {first, second};
    return {second, first};
}

engine::SphereCollider* BaseAIPattern::HitVolume() const {
    return gameObject().GetComponentInChildren<engine::SphereCollider>(true);
}

Vec3 BaseAIPattern::ViewportToWorld(Vec3 viewportPoint) {
    engine::Camera* camera = nullptr;
    if (auto* cameras = CameraManager::Instance()) camera = cameras->UICamera();
    if (!camera) camera = engine::Camera::main();
    // Without any camera there is no screen to fit to; the point is kept as it is.
    return camera ? camera->ViewportToWorldPoint(viewportPoint) : viewportPoint;
}

// Turns a duration into progress per second, so p += deltaTime * rate reaches 1 after that many
// seconds: a duration of 4 gives 0.25.
float BaseAIPattern::Rate(float duration) {
    // A duration never set (0) finishes its loop in one step instead of dividing by zero.
    return duration > 0 ? 1 / duration : 1e6f;
}

// With a duration of 0 the value stays as it is. Together with Rate() this means that such a
// movement ends after one step without having moved anything.
Vec3 BaseAIPattern::Ease(Vec3 value, Vec3 target, float p, float duration) {
    if (!(duration > 0)) return value;
    return SequenceHelper::SequenceLerp(value, target, p / duration);
}

void BaseAIPattern::RampLight(engine::Light* light, float to, float p, float duration) {
    if (!light || !(duration > 0)) return;
    light->intensity = SequenceHelper::SequenceLerp(light->intensity, to, p / duration);
}

// A triangle wave from 0 to 8 and back every 0.8 seconds: at time 0.2 t is 4 and the intensity 4,
// at 0.4 it is 8, at 0.6 t is 12 and the intensity 4 again. It depends on the game's clock alone,
// so lights that blink at the same time blink in step.
void BaseAIPattern::Blink(engine::Light* left, engine::Light* right) const {
    const float t = static_cast<float>(std::fmod(context().time.time * 20.0, 16.0));
    const float intensity = 8 - std::abs(t - 8);
    if (left) left->intensity = intensity;
    if (right) right->intensity = intensity;
}

// The ray follows the origin's forward direction; farSide sets how far it goes, not where it
// points. The hit it reports must itself be tagged as the player, so an obstacle in between
// shields the pilot.
bool BaseAIPattern::LaserHitsPlayer(const engine::GameObject* origin, const engine::ParticleSystem* farSide) {
    if (!origin) return false;
    const engine::Transform& t = origin->transform();
    const float reach = farSide ? Vec3::Distance(t.position(), farSide->transform().position()) : kLaserRange;
    // Triggers block as solid colliders do; scene volumes the lasers must cross are kept on
    // the ignore-raycast layer.
    auto hit = origin->scene()->context().Get<engine::PhysicsWorld>().Raycast(t.position(), t.forward(), reach,
                                                                              engine::kDefaultRaycastLayers, true);
    return hit && hit->collider && hit->collider->gameObject().CompareTag("Player");
}

// Without a player the trace is still written and the sound still stopped; the hit and its record
// are what fall away.
void BaseAIPattern::HitReport(const char* cannonName) {
    if (GameTrace::Enabled()) GameTrace::Emit("cannon_hit", {{"name", cannonName}});
    PlayerManager* player = PlayerManager::Instance();
    if (player) player->Hit();
    StopSfx(sfxShot);
    // A hit the testing flag shrugs off killed nobody: no record of it (a long invincible run
    // would otherwise store one per hit).
    if (player && !player->weapons.invincible) player->SaveAnalyticsCannonsLogs(cannonName);
}

// The parts are taken by value, so the sequence holds its own copy across the wait. A LaserLoop()
// awaited after this one first tests for a hit 0.05 seconds after the effects start.
engine::Sequence BaseAIPattern::ShotStart(CannonParts parts) {
    PlaySfx(sfxShot, GameplaySfx::CannonShot);
    Play(parts.leftLaser);
    Play(parts.rightLaser);
    co_await engine::WaitSeconds{0.05};
}

// Lasts bound / rate seconds at most: bound 1 at rate 0.5 gives two. The first hit ends it, so one
// loop reports at most one hit, and the extra laser is tested only when the main one missed.
// onMiss is not called in the step that hits.
engine::Sequence BaseAIPattern::LaserLoop(ShotLoop loop) {
    auto hits = [this](const Laser& laser) {
        if (!LaserHitsPlayer(laser.origin, laser.farSide)) return false;
        HitReport(laser.name);
        return true;
    };
    float p = 0;
    while (p < loop.bound) {
        p += context().time.deltaTime * loop.rate;
        if (loop.blinking) Blink(loop.blinking->leftEngageLight, loop.blinking->rightEngageLight);
        if (hits(loop.main) || (loop.extra.origin && hits(loop.extra))) co_return;
        if (loop.onMiss) loop.onMiss(p);
        co_await engine::NextFrame{};
    }
}

void BaseAIPattern::ShotFinish(const CannonParts& parts) { ShotFinish(parts, ExtraShot{}); }

// Serves both ends of a shot, the loop running out and a hit cutting it short. Stopping the sound
// again after HitReport() and passing null effects are both expected here.
void BaseAIPattern::ShotFinish(const CannonParts& parts, const ExtraShot& extra) {
    StopSfx(sfxShot);
    Stop(parts.leftLaser);
    Stop(parts.rightLaser);
    Stop(extra.leftLaser);
    Stop(extra.rightLaser);
    ChangeAIState(AIState::Disengaging);
}

// The position itself is the key, so Release() must be given the very value that was reserved.
void BaseAIPattern::Reserve(Vec3 position) {
    if (auto* enemies = EnemyManager::Instance(); enemies && enemies->enemiesPositions)
        enemies->enemiesPositions->insert(position);
}

void BaseAIPattern::Release(Vec3 position) {
    if (auto* enemies = EnemyManager::Instance(); enemies && enemies->enemiesPositions)
        enemies->enemiesPositions->erase(position);
}

void BaseAIPattern::ReserveTrackingTarget(Vec3 cannonPosition) {
    // Held for the rest of the run: once more than four positions are held, the spacing rule
    // stops applying.
    endPosition = FindNextPosition(PlayerPosition(cannonPosition), cannonPosition);
    Reserve(endPosition);
}

// ReserveTrackingTarget() passes the cannon's own position as the fallback. Without a pilot the
// distance is then 0, and the target is drawn by the close branch of FindNextPosition().
Vec3 BaseAIPattern::PlayerPosition(Vec3 fallback) {
    PlayerManager* player = PlayerManager::Instance();
    return player ? player->PlayerPosition() : fallback;
}

void BaseAIPattern::Play(engine::ParticleSystem* effect) {
    if (effect) effect->Play();
}

void BaseAIPattern::Stop(engine::ParticleSystem* effect) {
    if (effect) effect->Stop();
}

void BaseAIPattern::PlaySfx(engine::AudioSource* source, GameplaySfx sfx) {
    if (auto* audio = AudioManager::Instance()) audio->Play(source, sfx);
}

void BaseAIPattern::StopSfx(engine::AudioSource* source) {
    if (auto* audio = AudioManager::Instance()) audio->Stop(source);
}

void BaseAIPattern::SetTimings(float move, float engage, float shoot, float disengage) {
    moveDuration = move;
    engageDuration = engage;
    shootDuration = shoot;
    disengageDuration = disengage;
}

void BaseAIPattern::SetMoves(int32_t moves) {
    movesToShoot = moves;
    countMovesToShoot = moves;
}

// The pair comes in the order found, with no check of which is left. That is enough for
// RampExtraLights(), which treats both alike.
std::pair<engine::Light*, engine::Light*> BaseAIPattern::ExtraLights(Cannon* extra) {
    if (!extra) return {nullptr, nullptr};
    auto [first, second] = FirstTwoBelow<EngageLight>(extra->gameObject(), false);
    auto light = [](EngageLight* marker) {
        return marker ? marker->gameObject().GetComponent<engine::Light>() : nullptr;
    };
    return {light(first), light(second)};
}

// r is the progress per second, b the progress at which to stop, and d the divisor of the easing
// factor. With r = 0.5, b = 1 and d = 2 it runs two seconds and the factor ends near 0.5, so the
// target need not be exactly on the spot afterwards. A null target still takes the full time,
// which keeps the phase's length.
engine::Sequence BaseAIPattern::EaseTo(engine::Transform* target, Vec3 to, float r, float b, float d) {
    float p = 0;
    while (p < b) {
        p += context().time.deltaTime * r;
        if (target) target->SetPosition(Ease(target->position(), to, p, d));
        co_await engine::NextFrame{};
    }
}

engine::Sequence BaseAIPattern::RampLights(engine::Light* a, engine::Light* b, float to, float r, float d) {
    float p = 0;
    while (p < 1) {
        p += context().time.deltaTime * r;
        RampLight(a, to, p, d);
        RampLight(b, to, p, d);
        co_await engine::NextFrame{};
    }
}

// The extra cannon becomes a child of this one and so moves along with it. Null means no template
// or no copy from the pool, and callers carry on with it. ReturnExtraCannon() gives the copy back.
Cannon* BaseAIPattern::DeployExtraCannon() {
    if (!cannonTemplate) return nullptr;
    Cannon* extra = ObjectPool::Spawn(*cannonTemplate, transform().position(), engine::Quat::Identity());
    if (!extra) return nullptr;
    extra->gameObject().SetParent(&gameObject(), true);
    FixPositionsOnDevice(*extra);
    return extra;
}

engine::Sequence BaseAIPattern::BlinkingSlideTo(float (*targetY)(const BaseAIPattern&), CannonParts parts) {
    endPosition = transform().position();
    PlaySfx(sfxMovement, GameplaySfx::CannonMovement);
    // One second; with moveDuration 2 the factor 2p reaches 1 in the last frame.
    float p = 0;
    const float r = Rate(moveDuration);
    // The step and the bound both contain the rate, so it cancels out and the loop lasts one
    // second whatever moveDuration is.
    while (p < r) {
        p += context().time.deltaTime * r;
        // Asked anew each frame, so the slide follows a height that changes on the way; x and z
        // stay those of the start.
        endPosition.y = targetY(*this);
        transform().SetPosition(Vec3::Lerp(transform().position(), endPosition, engine::Clamp01(2 * p)));
        Blink(parts.leftEngageLight, parts.rightEngageLight);
        co_await engine::NextFrame{};
    }
    ChangeAIState(AIState::Engaging);
}

// Holds the chosen height while the cannon travels and gives it up on arrival. endPosition must
// not be changed in between, since the release reads it again. The phase is left to the caller.
engine::Sequence BaseAIPattern::MoveToFreeHeight(bool movementSound) {
    endPosition = FindNextPosition();
    Reserve(endPosition);
    if (movementSound) PlaySfx(sfxMovement, GameplaySfx::CannonMovement);
    co_await EaseTo(&transform(), endPosition, Rate(moveDuration), 1, moveDuration);
    Release(endPosition);
}

// Moves on to Engaging once the counter is found at 0. From 2, two calls count down to 0 and the
// third refills it, so a refill of n gives n + 1 moves a round. The counter must not start
// negative, as it would count away from 0.
void BaseAIPattern::CountMove(int32_t& counter, int32_t refill) {
    if (counter != 0) {
        --counter;
        return;
    }
    counter = refill;
    ChangeAIState(AIState::Engaging);
}

void BaseAIPattern::StartLightUp(const CannonParts& parts) {
    PlaySfx(sfxEngage, GameplaySfx::CannonLightsUp);
    Play(parts.engageLeftLaser);
    Play(parts.engageRightLaser);
}

// Ramps towards 8, the peak of Blink(). Unlike BlinkingEngage() it does not change the phase, so
// the caller has to.
engine::Sequence BaseAIPattern::LightUp(CannonParts parts, float duration) {
    StartLightUp(parts);
    co_await RampLights(parts.leftEngageLight, parts.rightEngageLight, 8, Rate(duration), duration);
}

engine::Sequence BaseAIPattern::BlinkingEngage(CannonParts parts) {
    StartLightUp(parts);
    float p = 0;
    const float r = Rate(engageDuration);
    // Lasts one second for any engageDuration, as in BlinkingSlideTo(): the rate scales the step
    // and the bound alike.
    while (p < r) {
        p += context().time.deltaTime * r;
        Blink(parts.leftEngageLight, parts.rightEngageLight);
        co_await engine::NextFrame{};
    }
    ChangeAIState(AIState::Shooting);
}

// Another one-second loop, since the rate cancels out here too. The phase stays as it is for the
// caller to change.
engine::Sequence BaseAIPattern::BlinkingCoolDown(CannonParts parts) {
    float p = 0;
    const float r = Rate((disengageDuration - 1) / 3);
    while (p < r) {
        p += context().time.deltaTime * r;
        Blink(parts.leftEngageLight, parts.rightEngageLight);
        co_await engine::NextFrame{};
    }
}

// parts is held by reference across the waits, so it must outlive the sequence. The extra cannon
// is stored there before the slide begins, which lets ReturnExtraCannon() find it later.
engine::Sequence BaseAIPattern::SlideInExtraCannon(ExtraCannonParts& parts) {
    Cannon* extra = DeployExtraCannon();
    parts.duplicatedCannon = extra ? extra->SelfRef<Cannon>() : engine::Ref<Cannon>();
    auto& random = context().random;
    // A draw of 0 gives -1, a slide downwards, and a draw of 1 gives 1, upwards.
    const int side = 2 * random.Range(0, 2) - 1;
    const float offset = random.Range(parts.duplicatedCannonMinYPosition, parts.duplicatedCannonMaxYPosition);
    co_await EaseTo(extra ? &extra->transform() : nullptr, extra ? ExtraCannonTarget(*extra, side, offset) : Vec3{},
                    Rate(moveDuration), 1, moveDuration);
}

engine::Sequence BaseAIPattern::LightUpExtraCannon(ExtraCannonParts& parts) {
    // Whichever tagged effects the scene finds first, not necessarily this extra cannon's.
    parts.engageLeftLaserDuplicated = TaggedEffect("LeftCannonEngage");
    parts.engageRightLaserDuplicated = TaggedEffect("RightCannonEngage");
    Play(parts.engageLeftLaserDuplicated);
    Play(parts.engageRightLaserDuplicated);
    co_await RampExtraLights(parts.duplicatedCannon, 8, engageDuration);
}

// When the extra cannon is gone both lights are null, and the ramp still waits out its duration.
engine::Sequence BaseAIPattern::RampExtraLights(engine::Ref<Cannon> extra, float to, float duration) {
    auto [left, right] = ExtraLights(extra.get());
    co_await RampLights(left, right, to, Rate(duration), duration);
}

engine::Sequence BaseAIPattern::StartExtraShot(ExtraShot shot) {
    PlaySfx(sfxShot, GameplaySfx::CannonShot);
    Play(shot.leftLaser);
    Play(shot.rightLaser);
    co_await engine::WaitSeconds{0.05};
}

// The goal is this cannon's position at the start, read once. bound shortens the way back:
// moveDuration 2 with bound 0.5 takes one second, after which the copy is returned wherever it has
// got to.
engine::Sequence BaseAIPattern::RetractExtraCannon(ExtraCannonParts& parts, float bound) {
    Cannon* extra = parts.duplicatedCannon.get();
    co_await EaseTo(extra ? &extra->transform() : nullptr, transform().position(), Rate(moveDuration), bound,
                    moveDuration);
    ReturnExtraCannon(parts);
}

void BaseAIPattern::ReturnExtraCannon(ExtraCannonParts& parts) {
    if (Cannon* extra = parts.duplicatedCannon.get()) ObjectPool::Recycle(*extra);
    // Cleared because the copy lives on in the pool and may be handed out again; a second call
    // then finds nothing to recycle.
    parts.duplicatedCannon = engine::Ref<Cannon>();
}

Vec3 BaseAIPattern::ExtraCannonTarget(const Cannon& extra, int side, float offset) const {
    const Vec3 at = extra.transform().position();
    // From height 0.5, side 1 and offset 0.7 give 1.2, which is cut to 1 when max is 1; side -1
    // gives -0.2, cut to 0.
    float y = at.y + static_cast<float>(side) * offset;
    // min and max are viewport fractions elsewhere; here they bound a world height, so the
    // extra cannon always ends up between heights 0 and 1.
    if (y < min)
        y = min;
    else if (y > max)
        y = max;
    return {at.x, y, at.z};
}

// Missing pieces come back as null: Play() and Stop() skip null effects, and LaserLoop() leaves
// out an extra laser that has no origin.
BaseAIPattern::ExtraShot BaseAIPattern::ExtraShotOf(Cannon* extra) {
    if (!extra) return {};
    auto* marker = extra->gameObject().GetComponentInChildren<CannonShoot>();
    auto [first, second] = FirstTwoBelow<LaserEffect>(extra->gameObject(), false);
    auto effect = [](LaserEffect* laser) {
        return laser ? laser->gameObject().GetComponent<engine::ParticleSystem>() : nullptr;
    };
    return {marker ? &marker->gameObject() : nullptr, effect(first), effect(second)};
}

engine::ParticleSystem* BaseAIPattern::TaggedEffect(const char* tag) {
    engine::GameObject* tagged = engine::SceneManager::FindWithTag(tag);
    return tagged ? tagged->GetComponent<engine::ParticleSystem>() : nullptr;
}
