// SPDX-License-Identifier: MIT
#include "app/FlightPlanner.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "game/player/PilotFlight.h"

namespace {

constexpr float kStep = 0.02f;  // the physics step
constexpr int kSteps = static_cast<int>(FlightPlanner::kHorizon / kStep);
// How far ahead the thumb reckons the pilot's speed carries it, seconds.
constexpr float kLead = 0.4f;
// The pilot's half height: a beam closer than this to its middle hits it.
constexpr float kHalfHeight = 1.2f;
constexpr float kClear = kHalfHeight + 0.3f;  // what the plan treats as a hit
constexpr float kComfort = 3.0f;              // closer than this costs a little
// The coarse sweep's spacing, then the finer steps tried on either side of its best.
constexpr float kCoarseSpacing = 1.5f;
constexpr float kFineSteps[] = {-0.75f, 0.75f};

// One physics step of the jet pack as PilotFlight::Move drives it (mass 1).
void Step(PilotState& s, bool thrust, bool& boost) {
    const float sign = s.reversed ? -1.0f : 1.0f;  // the jet pack's "up"
    const float up = s.vy * sign;                  // speed along it
    float force;
    if (thrust) {
        force = s.forceUp;
        if (boost) force += std::abs(s.vy) * PilotFlight::kInitialForceFactor;
        boost = false;
    } else {
        force = -(up < 0 ? s.forceDown : PilotFlight::kRisingBrake);
    }
    s.vy += (s.gravity + sign * force) * kStep;
    s.y += s.vy * kStep;
}

// The pilot's heights at the end of each of `steps` physics steps, steering for `targetY`.
template <std::size_t N>
void FlyPath(const PilotState& pilot, float targetY, int steps, std::array<float, N>& ys) {
    PilotState s = pilot;
    bool touching = pilot.thrusting;
    bool boost = false;
    for (int i = 0; i < steps; ++i) {
        if (s.reversed && pilot.turnsBackIn >= 0) {
            s.turnsBackIn = std::max(pilot.turnsBackIn - static_cast<float>(i) * kStep, 0.0f);
            if (static_cast<float>(i) * kStep >= pilot.turnsBackIn) {
                // Still upside down, the thumb held off up to the turn: its next touch boosts.
                if (FlightPlanner::HoldsOffForTheTurn(s)) touching = false;
                s.reversed = false;
                s.gravity = -s.gravity;
                s.turnsBackIn = -1;
            }
        }
        const bool touch = FlightPlanner::Touch(s, targetY);
        if (touch && !touching) boost = true;
        touching = touch;
        Step(s, touch, boost);
        ys[static_cast<std::size_t>(i)] = s.y;
    }
}

// Several candidate flights flown together, four to a vector and two vectors side by side:
// lane by lane the same arithmetic as FlyPath, without its branches (they would guess wrong
// for one lane or another), in about the time FlyPath takes for one.
constexpr int kWidth = 4;
constexpr int kGroups = 2;
constexpr int kLanes = kWidth * kGroups;
using Lanes = float __attribute__((vector_size(kWidth * sizeof(float))));
using LaneMask = std::int32_t __attribute__((vector_size(kWidth * sizeof(float))));  // all ones: true
using Path = std::array<float, kSteps>;

Lanes Broadcast(float value) { return Lanes{value, value, value, value}; }

// Each lane's heights, laid out as Score reads them: paths[lane][i] is the height at the end of
// step i + 1.
struct Flights {
    std::array<Path, kLanes> paths;
};

// FlightPlanner::Touch, lane by lane.
LaneMask Touches(const PilotState& world, Lanes y, Lanes vy, Lanes targetY) {
    const LaneMask wantUp = y + kLead * vy < targetY;
    const LaneMask touch = world.reversed ? ~wantUp : wantUp;
    const bool turnNear = world.reversed && world.turnsBackIn >= 0 && world.turnsBackIn < FlightPlanner::kTurnGuard;
    return turnNear ? touch & ~(vy < 0) : touch;  // holding off for the turn
}

// Step, lane by lane.
void StepTogether(Lanes& y, Lanes& vy, const PilotState& world, LaneMask thrust, LaneMask boost) {
    const float sign = world.reversed ? -1.0f : 1.0f;
    const Lanes up = vy * sign;
    const Lanes speed = vy < 0 ? -vy : vy;
    const Lanes push = world.forceUp + (boost ? speed * PilotFlight::kInitialForceFactor : Broadcast(0));
    const Lanes pull = -(up < 0 ? Broadcast(world.forceDown) : Broadcast(PilotFlight::kRisingBrake));
    vy += (world.gravity + sign * (thrust ? push : pull)) * kStep;
    y += vy * kStep;
}

// FlyPath for each lane's target, all kSteps steps.
void FlyTogether(const PilotState& pilot, const std::array<Lanes, kGroups>& targets, Flights& flights) {
    PilotState world = pilot;  // gravity and its turn, the same for every flight
    std::array<Lanes, kGroups> y, vy;
    std::array<LaneMask, kGroups> touching;
    y.fill(Broadcast(pilot.y));
    vy.fill(Broadcast(pilot.vy));
    touching.fill(Broadcast(pilot.thrusting ? 1.0f : 0.0f) > 0);
    for (int i = 0; i < kSteps; ++i) {
        if (world.reversed && pilot.turnsBackIn >= 0) {
            world.turnsBackIn = std::max(pilot.turnsBackIn - static_cast<float>(i) * kStep, 0.0f);
            if (static_cast<float>(i) * kStep >= pilot.turnsBackIn) {
                for (int g = 0; g < kGroups; ++g) touching[g] &= ~(vy[g] < 0);  // as in FlyPath
                world.reversed = false;
                world.gravity = -world.gravity;
                world.turnsBackIn = -1;
            }
        }
        for (std::size_t g = 0; g < kGroups; ++g) {
            const LaneMask touch = Touches(world, y[g], vy[g], targets[g]);
            StepTogether(y[g], vy[g], world, touch, touch & ~touching[g]);
            touching[g] = touch;
            for (std::size_t lane = 0; lane < kWidth; ++lane)
                flights.paths[g * kWidth + lane][static_cast<std::size_t>(i)] = y[g][lane];
        }
    }
}

float Distance(float y, float low, float high) {
    if (y < low) return low - y;
    if (y > high) return y - high;
    return 0;
}

// Sooner matters more: later beams are forecast less surely and there is time to react.
constexpr std::array<float, kSteps> Soonness() {
    std::array<float, kSteps> soon{};
    for (int i = 0; i < kSteps; ++i) {
        const float t = static_cast<float>(i + 1) * kStep;
        soon[static_cast<std::size_t>(i)] = t < 1 ? 1.0f : 1.5f - 0.5f * t;
    }
    return soon;
}
constexpr std::array<float, kSteps> kSoon = Soonness();

float BeamCost(float y, float low, float high, float soon) {
    const float d = Distance(y, low, high);
    if (d >= kComfort) return 0;
    if (d < kClear) return soon * (1000 + 300 * (kClear - d));
    return soon * 20 * (kComfort - d);
}

// The steps (t = (i + 1) * kStep) that lie within [from, to].
int FirstStep(float from) { return std::max(0, static_cast<int>(std::ceil(from / kStep - 1e-4f)) - 1); }
int LastStep(float to) { return std::min(kSteps - 1, static_cast<int>(std::floor(to / kStep + 1e-4f)) - 1); }

}  // namespace

float FlightPlanner::BoundsCost(float y) const {
    if (y < extents_.bottom) return 400 * (extents_.bottom - y) + 50;
    if (y > extents_.top) return 100 * (y - extents_.top) + 10;
    return 0;
}

bool FlightPlanner::HoldsOffForTheTurn(const PilotState& pilot) {
    return pilot.reversed && pilot.turnsBackIn >= 0 && pilot.turnsBackIn < kTurnGuard && pilot.vy < 0;
}

bool FlightPlanner::Touch(const PilotState& pilot, float targetY) {
    if (HoldsOffForTheTurn(pilot)) return false;
    const bool wantUp = pilot.y + kLead * pilot.vy < targetY;
    return pilot.reversed ? !wantUp : wantUp;
}

float FlightPlanner::HeightAfter(const PilotState& pilot, float targetY, float seconds) {
    std::array<float, kSteps> ys{};
    const int steps = std::clamp(static_cast<int>(std::lround(seconds / kStep)), 0, kSteps);
    if (steps == 0) return pilot.y;
    FlyPath(pilot, targetY, steps, ys);
    return ys[static_cast<std::size_t>(steps - 1)];
}

FlightPlan FlightPlanner::Fly(const PilotState& pilot, const std::vector<Beam>& beams, float targetY,
                              float enough) const {
    Path ys;
    FlyPath(pilot, targetY, kSteps, ys);
    return Score(pilot, beams, targetY, ys, enough);
}

FlightPlan FlightPlanner::Score(const PilotState& pilot, const std::vector<Beam>& beams, float targetY,
                                std::span<const float> ys, float enough) const {
    constexpr int kShotStep = static_cast<int>(kShotDelay / kStep + 0.5f) - 1;
    FlightPlan plan{targetY, 0, ys[kShotStep]};
    float lowest = ys[0], highest = ys[0];
    for (float y : ys) {
        lowest = std::min(lowest, y);
        highest = std::max(highest, y);
    }
    if (lowest < extents_.bottom || highest > extents_.top)
        for (float y : ys) plan.cost += BoundsCost(y);
    for (const Beam& b : beams) {
        if (plan.cost > enough) return plan;
        float low = b.low, high = b.high;
        if (b.chasesPilot) {
            // It settles wherever the flight has taken the pilot by then.
            const int settle = static_cast<int>(std::floor((b.chaseAt + kStep / 2) / kStep + 1e-4f)) - 1;
            low = high = settle < 0 ? pilot.y : ys[static_cast<std::size_t>(std::min(settle, kSteps - 1))];
        } else if (low - highest >= kComfort || lowest - high >= kComfort) {
            continue;  // the whole flight keeps its distance
        }
        for (int i = FirstStep(b.from), last = LastStep(b.to); i <= last; ++i) {
            const auto at = static_cast<std::size_t>(i);
            plan.cost += BeamCost(ys[at], low, high, kSoon[at]);
        }
    }
    return plan;
}

FlightPlan FlightPlanner::Choose(const PilotState& pilot, const std::vector<Beam>& beams, float preferredY,
                                 float previousTargetY) const {
    FlightPlan best;
    bool first = true;
    auto leaning = [&](float target) {
        return 0.6f * std::abs(target - preferredY) + 0.8f * std::abs(target - previousTargetY);
    };
    // A target whose leaning alone costs as much as the best plan so far can only lose.
    auto loses = [&](float target) { return !first && leaning(target) >= best.cost; };
    auto consider = [&](float target, std::span<const float> ys) {
        if (loses(target)) return;
        FlightPlan plan = Score(pilot, beams, target, ys, first ? 1e30f : best.cost - leaning(target));
        plan.cost += leaning(target);
        if (first || plan.cost < best.cost) best = plan;
        first = false;
    };
    // Targets are tried in the order they come; those still in the running are flown together,
    // up to kLanes at a time (the best only gets cheaper: one that loses now loses later too).
    std::array<Lanes, kGroups> pending{};
    std::array<float, kLanes> targets{};
    int count = 0;
    Flights flights;
    Path alone;
    auto fly = [&] {
        if (count == 1) {
            FlyPath(pilot, targets[0], kSteps, alone);
            consider(targets[0], alone);
        } else if (count > 1) {
            for (int k = 0; k < kLanes; ++k)
                pending[static_cast<std::size_t>(k / kWidth)][k % kWidth] = targets[static_cast<std::size_t>(k)];
            FlyTogether(pilot, pending, flights);
            for (int k = 0; k < count; ++k)
                consider(targets[static_cast<std::size_t>(k)], flights.paths[static_cast<std::size_t>(k)]);
        }
        count = 0;
    };
    auto tryTarget = [&](float target) {
        if (loses(target)) return;
        targets[static_cast<std::size_t>(count++)] = target;
        if (count == kLanes) fly();
    };
    // The likeliest winners first, so the bound on the others is tight early.
    tryTarget(previousTargetY);
    fly();
    tryTarget(preferredY);
    for (float target = extents_.bottom; target <= extents_.top; target += kCoarseSpacing) tryTarget(target);
    fly();
    const float coarseBest = best.targetY;
    for (float step : kFineSteps) {
        const float target = coarseBest + step;
        if (target >= extents_.bottom && target <= extents_.top) tryTarget(target);
    }
    fly();
    return best;
}
