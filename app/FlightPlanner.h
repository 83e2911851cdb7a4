// SPDX-License-Identifier: MIT
#pragma once
// The autopilot's flight plan: which height to steer for so the pilot stays between the
// lasers. Each candidate height is flown ahead in a model of the jet pack (the thumb's rule
// below, the game's forces and gravity) against the forecast beams, and the safest wins.
#include <span>
#include <vector>

#include "app/BeamForecast.h"

struct PilotState {
    float y = 0;
    float vy = 0;
    bool thrusting = false;
    bool reversed = false;   // a red crystal turned gravity upside down
    float gravity = -9.81f;  // the world's, along y
    float forceUp = 20;      // the jet pack's push, and its pull while falling (PilotFlight)
    float forceDown = 5;
    float turnsBackIn = -1;  // seconds until reversed gravity turns back, when it will
};

struct FlightPlan {
    float targetY = 0;
    float cost = 0;
    float yAtShot = 0;  // the pilot's height when a shot fired now would leave
};

// Where the pilot may go, world heights: above the laser glow with room to spare, below the
// top boundary's volume (lingering there brings the top laser) and the top laser's own height.
// The autopilot reads them from the scene at each run; these are the game scene's, for a
// planner made without one.
struct FlightExtents {
    float bottom = -11.6625f;  // the glow's top edge at -14.0625
    float top = 8.25f;         // the boundary volume's bottom edge at 11.25
    // Kept clear of the glow's top edge (about the pilot's height) and of the boundary
    // volume's bottom edge.
    static constexpr float kAboveGlow = 2.4f;
    static constexpr float kBelowBoundary = 3.0f;
    static FlightExtents Between(float glowTop, float boundaryBottom) {
        return {glowTop + kAboveGlow, boundaryBottom - kBelowBoundary};
    }
};

class FlightPlanner {
public:
    static constexpr float kHorizon = 2.0f;    // seconds flown ahead
    static constexpr float kShotDelay = 0.5f;  // from the swipe to the beams

    explicit FlightPlanner(FlightExtents extents = {}) : extents_(extents) {}
    const FlightExtents& extents() const { return extents_; }

    // Upside down, falling, with gravity about to turn back: a touch begun now would spend its
    // boost pushing the pilot further down just before the glow is below it again, and one
    // held through the turn has no boost left to catch the fall. The thumb stays off then, and
    // its first touch once gravity is back bites with the full boost.
    static constexpr float kTurnGuard = 0.3f;  // seconds before the turn
    static bool HoldsOffForTheTurn(const PilotState& pilot);
    // The thumb's rule for a target height: touch while the pilot, carried on by its speed,
    // would stay below it (mirrored when gravity is reversed), except when it holds off for
    // the turn.
    static bool Touch(const PilotState& pilot, float targetY);
    // The pilot's height `seconds` from now, steering for `targetY` by the thumb's rule.
    static float HeightAfter(const PilotState& pilot, float targetY, float seconds);
    // The safest target height, given a preferred one (a crystal, a cannon to shoot at, the
    // middle of the shaft) and the one chosen last time, which a near tie keeps. A coarse
    // sweep of the shaft first, then finer around the best of it.
    FlightPlan Choose(const PilotState& pilot, const std::vector<Beam>& beams, float preferredY,
                      float previousTargetY) const;
    // The cost of steering for `targetY`: beams met, closeness to the glow and the top. It
    // stops counting once the cost passes `enough` (a plan already that bad has lost).
    FlightPlan Fly(const PilotState& pilot, const std::vector<Beam>& beams, float targetY, float enough = 1e30f) const;

private:
    float BoundsCost(float y) const;
    // Fly's cost for the flight that reaches `heights`, one a physics step.
    FlightPlan Score(const PilotState& pilot, const std::vector<Beam>& beams, float targetY,
                     std::span<const float> heights, float enough) const;
    FlightExtents extents_;
};
