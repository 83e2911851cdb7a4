// SPDX-License-Identifier: MIT
#pragma once
// Where and when the cannons on screen will fire, read from the game as a watchful player
// reads the screen: each cannon's phase and how long it has been in it, the height it is
// heading for, and whether its lasers are on. The autopilot plans its flight around it.
#include <vector>

#include "engine/Object.h"
#include "game/cannons/BaseAIPattern.h"

struct CannonParts;
struct ExtraCannonParts;

// One laser that is on or will come on: across the screen somewhere in the band [low, high]
// (world heights) from `from` to `to` seconds from now. A chasing cannon's band is not known
// yet: it is wherever the pilot is `chaseAt` seconds from now.
struct Beam {
    float low = 0;
    float high = 0;
    float from = 0;
    float to = 0;
    bool chasesPilot = false;
    float chaseAt = 0;
};

// A cannon the pilot could shoot down: the height of its hit volume, now and where it is going.
struct Target {
    float y = 0;
    float arriving = 0;  // seconds until it holds still at y
};

class BeamForecast {
public:
    // Looks at every live cannon at game time `now` (seconds) and rebuilds beams() and targets().
    void Observe(double now);
    // The last Observe saw something a plan should hear of at once: a cannon came or went,
    // entered a phase, set out for another height, or its lasers went on or off.
    bool changed() const { return changed_; }
    // The top laser is not in the wave's list: the autopilot points it out when one is about.
    void WatchTopLaser(BaseAIPattern* cannon) {
        topLaser_ = cannon ? cannon->SelfRef<BaseAIPattern>() : engine::Ref<BaseAIPattern>();
    }
    const std::vector<Beam>& beams() const { return beams_; }
    const std::vector<Target>& targets() const { return targets_; }

private:
    enum class Pattern { Single, Dynamic, Double, DynamicDouble, Chasing, TopLaser };
    // What was seen of one cannon: its phase, the move count and target that tell one move
    // from the next, and since when that has been so (and since when its lasers are on). What
    // the cannon is does not change, so it is looked up once, when the cannon is first seen.
    struct Watch {
        engine::Ref<BaseAIPattern> cannon;
        const engine::GameObject* object = nullptr;
        Pattern pattern = Pattern::Single;
        const CannonParts* parts = nullptr;
        const ExtraCannonParts* extra = nullptr;
        int state = -1;
        int moves = -1;
        float targetY = 0;
        double since = 0;
        double firingSince = -1;
        bool seen = false;
    };
    struct Timing;
    static Timing TimingOf(const Watch& watch);
    Watch* Find(const engine::GameObject& object);
    Watch& Add(BaseAIPattern& cannon);
    void Update(Watch& watch, double now);
    void Forecast(const Watch& watch, double now);

    engine::Ref<BaseAIPattern> topLaser_;
    std::vector<Watch> watches_;
    std::vector<Beam> beams_;
    std::vector<Target> targets_;
    bool changed_ = false;
};
