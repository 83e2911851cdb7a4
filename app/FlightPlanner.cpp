#include "app/FlightPlanner.h"

#include <cmath>

#include "game/player/PlayerManager.h"

namespace {

constexpr float kStep = 0.02f;  // the physics step
constexpr int kSteps = static_cast<int>(FlightPlanner::kHorizon / kStep);
// How far ahead the thumb reckons the pilot's speed carries it, seconds.
constexpr float kLead = 0.4f;
// The pilot's half height: a beam closer than this to its middle hits it.
constexpr float kHalfHeight = 1.2f;
constexpr float kClear = kHalfHeight + 0.3f;  // what the plan treats as a hit
constexpr float kComfort = 3.0f;              // closer than this costs a little
constexpr float kCandidateSpacing = 0.75f;

// One physics step of the jet pack as PlayerManager::Move drives it (mass 1).
void Step(PilotState& s, bool thrust, bool& boost) {
    const float sign = s.reversed ? -1.0f : 1.0f;  // the jet pack's "up"
    const float up = s.vy * sign;                  // speed along it
    float force;
    if (thrust) {
        force = s.forceUp;
        if (boost) force += std::abs(s.vy) * PlayerManager::kInitialForceFactor;
        boost = false;
    } else {
        force = -(up < 0 ? s.forceDown : PlayerManager::kRisingBrake);
    }
    s.vy += (s.gravity + sign * force) * kStep;
    s.y += s.vy * kStep;
}

float Distance(float y, float low, float high) {
    if (y < low) return low - y;
    if (y > high) return y - high;
    return 0;
}

float BeamCost(float y, float low, float high, float t) {
    const float d = Distance(y, low, high);
    if (d >= kComfort) return 0;
    // Sooner matters more: later beams are forecast less surely and there is time to react.
    const float soon = t < 1 ? 1.0f : 1.5f - 0.5f * t;
    if (d < kClear) return soon * (1000 + 300 * (kClear - d));
    return soon * 20 * (kComfort - d);
}

float BoundsCost(float y) {
    if (y < FlightPlanner::kBottom) return 400 * (FlightPlanner::kBottom - y) + 50;
    if (y > FlightPlanner::kTop) return 100 * (y - FlightPlanner::kTop) + 10;
    return 0;
}

}  // namespace

bool FlightPlanner::Touch(const PilotState& pilot, float targetY) {
    const bool wantUp = pilot.y + kLead * pilot.vy < targetY;
    return pilot.reversed ? !wantUp : wantUp;
}

FlightPlan FlightPlanner::Fly(const PilotState& pilot, const std::vector<Beam>& beams, float targetY) {
    FlightPlan plan{targetY, 0, pilot.y};
    PilotState s = pilot;
    bool touching = pilot.thrusting;
    bool boost = false;
    float chaseY[8];  // where each chasing beam settles, once the flight gets there
    for (float& y : chaseY) y = pilot.y;
    for (int i = 0; i < kSteps; ++i) {
        const float t = static_cast<float>(i + 1) * kStep;
        const bool touch = Touch(s, targetY);
        if (touch && !touching) boost = true;
        touching = touch;
        Step(s, touch, boost);
        if (std::abs(t - kShotDelay) < kStep / 2) plan.yAtShot = s.y;
        plan.cost += BoundsCost(s.y);
        int chase = 0;
        for (const Beam& b : beams) {
            float low = b.low, high = b.high;
            if (b.chasesPilot) {
                float& at = chaseY[chase < 8 ? chase : 7];
                ++chase;
                if (t <= b.chaseAt + kStep / 2) at = s.y;
                low = high = at;
            }
            if (t >= b.from && t <= b.to) plan.cost += BeamCost(s.y, low, high, t);
        }
    }
    return plan;
}

FlightPlan FlightPlanner::Choose(const PilotState& pilot, const std::vector<Beam>& beams, float preferredY,
                                 float previousTargetY) const {
    FlightPlan best;
    bool first = true;
    auto consider = [&](float target) {
        FlightPlan plan = Fly(pilot, beams, target);
        plan.cost += 0.6f * std::abs(target - preferredY) + 0.8f * std::abs(target - previousTargetY);
        if (first || plan.cost < best.cost) best = plan;
        first = false;
    };
    for (float target = kBottom; target <= kTop; target += kCandidateSpacing) consider(target);
    consider(previousTargetY);
    consider(preferredY);
    return best;
}
