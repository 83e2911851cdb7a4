// SPDX-License-Identifier: MIT
#include "app/Autopilot.h"

#include <algorithm>
#include <cmath>

#include "engine/Context.h"
#include "engine/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/UIElement.h"
#include "game/cannons/EnemyManager.h"
#include "game/cannons/TopBoundary.h"
#include "game/cannons/TopLaserPattern.h"
#include "game/cannons/TouchLaserGlow.h"
#include "game/core/GameManager.h"
#include "game/core/ObjectPool.h"
#include "game/pickups/CollectPowerup.h"
#include "game/pickups/PowerupManager.h"
#include "game/pickups/Star.h"
#include "game/player/PlayerManager.h"
#include "game/ui/GUIManager.h"

namespace {

constexpr int kFinger = 1;
// Frames between two flight plans while nothing changes; a change in the forecast (a cannon
// comes, moves off, lights up, fires or stops), the preferred height or gravity plans at once.
constexpr int kPlanEvery = 10;
constexpr float kPreferenceMoved = 0.5f;  // world units
constexpr int kLookAroundEvery = 20;      // frames between looks for yellow crystals and the top laser
// A crystal is worth a detour this far at most, world units.
constexpr float kCrystalReach = 9;
// Lined up for a shot: the pilot's middle within this of the cannon's hit volume (radius 0.9).
constexpr float kAim = 0.45f;
constexpr float kSwipePixels = 0.15f;  // of the screen width: past the swipe's 10 %
constexpr int kResultFrames = 180;     // the game-over screen stays up 3 s before the first tap, to be read
constexpr int kPlayAgainEvery = 60;    // frames between taps on the game-over screen
constexpr const char* kPlayAgainControl = "PlayAgainButton";
// How long a red crystal keeps gravity upside down, game seconds: its six seconds of effect,
// less the second it takes to turn gravity, plus the half second it takes to turn it back.
constexpr double kReversedSeconds = 5.5;

bool Playing() {
    auto* game = GameManager::Instance();
    return game && IsPlaying(game->CurrentGameState());
}

// The crystal the spawner has out in the pilot's plane and not yet taken: its height.
bool CrystalOut(const PlayerManager& pilot, bool wantBlue, float& y) {
    auto* spawner = PowerupManager::Instance();
    const engine::GameObject* crystal = spawner ? spawner->currentPowerup : nullptr;
    if (!crystal || spawner->IsCollected() || !crystal->activeInHierarchy()) return false;
    const engine::Vec3 at = crystal->transform().position();
    if (std::abs(at.z - pilot.PlayerPosition().z) > 1) return false;  // put away
    if (crystal->CompareTag("CrystalRed")) return false;              // upside-down gravity only gets in the way
    if (crystal->CompareTag("CrystalBlue") && !wantBlue) return false;
    y = at.y;
    return true;
}

// The copies of `prefab` the pool has handed out and that are in the scene now.
template <class Visit>
void ForEachCopyOf(const engine::Component* prefab, Visit visit) {
    if (!prefab) return;
    for (const auto& [key, out] : ObjectPool::instance(*prefab).templateLookup) {
        engine::Component* copy = out.copy.get();
        if (out.prefab == &prefab->gameObject() && copy && copy->gameObject().activeInHierarchy()) visit(*copy);
    }
}

// The nearest yellow crystal in the pilot's plane, if any.
bool YellowCrystalOut(float pilotY, float pilotZ, float& y) {
    auto* spawner = PowerupManager::Instance();
    bool found = false;
    ForEachCopyOf(spawner ? spawner->yellowCrystal : nullptr, [&](engine::Component& crystal) {
        const engine::Vec3 at = crystal.transform().position();
        if (std::abs(at.z - pilotZ) > 1) return;
        if (!found || std::abs(at.y - pilotY) < std::abs(y - pilotY)) y = at.y;
        found = true;
    });
    return found;
}

TopLaserPattern* TopLaserOut() {
    auto* enemies = EnemyManager::Instance();
    TopLaserPattern* out = nullptr;
    ForEachCopyOf(enemies ? enemies->GetTopLaserCannon() : nullptr,
                  [&](engine::Component& copy) { out = dynamic_cast<TopLaserPattern*>(&copy); });
    return out;
}

// The world heights the trigger box on `on`'s object spans, when it has one.
bool BoxSpan(const engine::Component* on, float& low, float& high) {
    auto* box = on ? on->gameObject().GetComponent<engine::BoxCollider>() : nullptr;
    if (!box) return false;
    const float scale = on->transform().localScale().y;
    const float middle = on->transform().position().y + box->center.y * scale;
    low = middle - box->size.y * scale / 2;
    high = middle + box->size.y * scale / 2;
    return true;
}

// Between the glow at the bottom and the top boundary's volume, as the scene lays them out.
FlightExtents ExtentsFromScene() {
    float glowLow = 0, glowTop = 0, boundaryBottom = 0, boundaryHigh = 0;
    if (!BoxSpan(engine::SceneManager::FindObjectOfType<TouchLaserGlow>(), glowLow, glowTop) ||
        !BoxSpan(engine::SceneManager::FindObjectOfType<TopBoundary>(), boundaryBottom, boundaryHigh))
        return {};
    return FlightExtents::Between(glowTop, boundaryBottom);
}

}  // namespace

Autopilot::Autopilot(std::uint64_t seed) : random_(seed ^ 0x9e3779b97f4a7c15ULL) {
    const engine::Vec2 screen = engine::Input::ScreenSize();
    thumb_ = {screen.x * 0.5f, screen.y * 0.35f};
}

void Autopilot::BeforeFrame() {
    ++frame_;
    const bool playing = Playing();
    auto* pilot = PlayerManager::Instance();
    if (!playing || !pilot) {
        wasPlaying_ = false;
        Thumb(false);
        PlayAgain();
        return;
    }
    if (!wasPlaying_) NewRun();
    wasPlaying_ = true;
    Fly(*pilot);
}

void Autopilot::NewRun() {
    cruiseY_ = random_.Range(-5.0f, 1.0f);
    planner_ = FlightPlanner(ExtentsFromScene());
    plan_ = {cruiseY_, 0, 0};
    lastPlanFrame_ = frame_ - kPlanEvery;
    swipeFrames_ = 0;
    reversedSince_ = -1;
    // The swipe is the control it fires with; the settings screen would store the choice,
    // the autopilot only makes it for the run under way.
    if (auto* gui = GUIManager::Instance()) gui->hud.currentInputType = InputType::Slide;
}

void Autopilot::Fly(PlayerManager& pilot) {
    const PilotState state = StateOf(pilot);
    if (frame_ % kLookAroundEvery == 0) LookAround(pilot);
    forecast_.Observe(pilot.context().time.time);
    const float preferredY = PreferredHeight(pilot, state.y);
    if (PlanDue(state, preferredY)) {
        plan_ = planner_.Choose(state, forecast_.beams(), preferredY, plan_.targetY);
        lastPlanFrame_ = frame_;
        plannedFor_ = preferredY;
        plannedReversed_ = state.reversed;
    }

    if (swipeFrames_ > 0) {
        Shoot();
        return;
    }
    Thumb(FlightPlanner::Touch(state, plan_.targetY));
    // A swipe touches too: none while the thumb holds off for gravity's turn.
    if (pilot.CanShoot() && !FlightPlanner::HoldsOffForTheTurn(state) &&
        LinedUpForShot(FlightPlanner::HeightAfter(state, plan_.targetY, FlightPlanner::kShotDelay))) {
        swipeFrames_ = thumbDown_ ? 2 : 3;
        Shoot();
    }
}

// What a player sees of the pilot: its height and speed, the thumb, which way gravity pulls
// and, from the inverted-gravity bar, when it turns back.
PilotState Autopilot::StateOf(const PlayerManager& pilot) {
    PilotState s;
    s.y = pilot.PlayerPosition().y;
    s.vy = pilot.Body() ? pilot.Body()->velocity().y : 0;
    s.thrusting = pilot.flight.jetpackActive;
    s.reversed = pilot.GravityReversed();
    s.gravity = pilot.context().Get<engine::PhysicsWorld>().gravity().y;
    s.forceUp = pilot.flight.jetpackForceUp;
    s.forceDown = pilot.flight.jetpackForceDown;
    if (!s.reversed) {
        reversedSince_ = -1;
    } else {
        if (reversedSince_ < 0) reversedSince_ = pilot.context().time.time;
        s.turnsBackIn =
            static_cast<float>(std::max(reversedSince_ + kReversedSeconds - pilot.context().time.time, 0.0));
    }
    return s;
}

bool Autopilot::PlanDue(const PilotState& state, float preferredY) const {
    return frame_ - lastPlanFrame_ >= kPlanEvery || forecast_.changed() ||
           std::abs(preferredY - plannedFor_) > kPreferenceMoved || state.reversed != plannedReversed_;
}

// Now and then: the yellow crystals out, and whether the top laser has come.
void Autopilot::LookAround(const PlayerManager& pilot) {
    forecast_.WatchTopLaser(TopLaserOut());
    float y = 0;
    hasCrystal_ = YellowCrystalOut(pilot.PlayerPosition().y, pilot.PlayerPosition().z, y);
    crystalY_ = y;
}

float Autopilot::PreferredHeight(const PlayerManager& pilot, float pilotY) {
    const bool charged = pilot.CanShoot() || pilot.weapons.shooting;
    if (charged) {
        const Target* best = nullptr;
        for (const Target& t : forecast_.targets())
            if (!best || std::abs(t.y - pilotY) < std::abs(best->y - pilotY)) best = &t;
        if (best) return best->y;
    }
    float y = 0;
    if (CrystalOut(pilot, !charged, y) && std::abs(y - pilotY) < kCrystalReach) return y;
    if (hasCrystal_ && std::abs(crystalY_ - pilotY) < kCrystalReach) return crystalY_;
    return cruiseY_;
}

bool Autopilot::LinedUpForShot(float yAtShot) const {
    for (const Target& t : forecast_.targets())
        if (t.arriving <= FlightPlanner::kShotDelay && std::abs(yAtShot - t.y) < kAim) return true;
    return false;
}

// On the game-over screen the thumb taps its play-again control, once the result has been up a
// while and then now and then, so a demo goes on from one game to the next (the main menu's play
// is the automatic start's).
void Autopilot::PlayAgain() {
    auto* game = GameManager::Instance();
    const bool over = game && game->CurrentGameState() == GameState::GameOver;
    resultFrames_ = over ? resultFrames_ + 1 : 0;
    if (resultFrames_ < kResultFrames || (resultFrames_ - kResultFrames) % kPlayAgainEvery != 0) return;
    engine::GameObject* control = engine::SceneManager::Find(kPlayAgainControl);
    auto* element = control ? control->GetComponent<engine::UIElement>() : nullptr;
    if (!element) return;
    const engine::Rect r = element->ScreenRect();
    // The interface places from the top, touches count from the bottom.
    const engine::Vec2 at{r.x + r.w / 2, engine::Input::ScreenSize().y - (r.y + r.h / 2)};
    engine::Input::PointerDown(kFinger, at);
    engine::Input::PointerUp(kFinger, at);
}

// A sideways flick of the thumb: down (if it was up), across, and back where it was.
void Autopilot::Shoot() {
    const float across = engine::Input::ScreenSize().x * kSwipePixels;
    const engine::Vec2 home = thumb_;
    switch (swipeFrames_--) {
        case 3: Thumb(true); break;
        case 2: engine::Input::PointerMove(kFinger, {home.x + across, home.y}); break;
        default: engine::Input::PointerMove(kFinger, home); break;
    }
}

void Autopilot::Thumb(bool down) {
    if (down && !thumbDown_) engine::Input::PointerDown(kFinger, thumb_);
    if (!down && thumbDown_) engine::Input::PointerUp(kFinger, thumb_);
    thumbDown_ = down;
}
