// SPDX-License-Identifier: MIT
#pragma once
// The built-in player (--autopilot): before every frame it looks at the game and moves one
// thumb through engine::Input, nothing else. It holds and lets go to stay between the lasers
// the forecast shows, goes for the crystals when that is safe, and with a charged shot lines
// up with a cannon and swipes. Seeded: the same seed and game give the same flight.
#include <cstdint>

#include "app/BeamForecast.h"
#include "app/FlightPlanner.h"
#include "engine/Math.h"
#include "engine/Random.h"

class PlayerManager;

class Autopilot {
public:
    explicit Autopilot(std::uint64_t seed);
    // Call once per frame, after engine::Input::BeginFrame and before the game's frame.
    void BeforeFrame();

    const FlightPlan& plan() const { return plan_; }
    // Where it lets the pilot go this run, read from the scene's glow and top boundary.
    const FlightExtents& extents() const { return planner_.extents(); }

private:
    void Fly(PlayerManager& pilot);
    void LookAround(const PlayerManager& pilot);
    PilotState StateOf(const PlayerManager& pilot);
    bool PlanDue(const PilotState& state, float preferredY) const;
    float PreferredHeight(const PlayerManager& pilot, float pilotY);
    bool LinedUpForShot(float yAtShot) const;
    void Shoot();
    void Thumb(bool down);
    void NewRun();
    void PlayAgain();

    engine::Random random_;
    BeamForecast forecast_;
    FlightPlanner planner_;
    FlightPlan plan_;
    engine::Vec2 thumb_;
    bool thumbDown_ = false;
    int frame_ = 0;
    int resultFrames_ = 0;  // frames the game-over screen has been up
    int lastPlanFrame_ = 0;
    float plannedFor_ = 0;  // the preferred height the plan was made for
    bool plannedReversed_ = false;
    double reversedSince_ = -1;  // game time gravity turned upside down, while it is
    int swipeFrames_ = 0;        // frames of a swipe still to play
    float cruiseY_ = 0;          // where it idles, drawn per run
    float crystalY_ = 0;         // a crystal worth taking, when hasCrystal_
    bool hasCrystal_ = false;
    bool wasPlaying_ = false;
};
