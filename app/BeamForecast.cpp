// SPDX-License-Identifier: MIT
#include "app/BeamForecast.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "game/cannons/BaseAIPattern.h"
#include "game/cannons/CannonParts.h"
#include "game/cannons/ChasingPattern.h"
#include "game/cannons/DynamicDoublePattern.h"
#include "game/cannons/DynamicPattern.h"
#include "game/cannons/EnemyManager.h"
#include "game/cannons/ExtraCannonParts.h"
#include "game/cannons/StaticDoublePattern.h"
#include "game/cannons/TopLaserPattern.h"

namespace {

// Turns what the live cannons are doing into timed beams and targets for the planner. Each Observe
// empties both lists and looks at the enemies on the live list, at cannons still firing after they
// left it, and at the top laser. For each cannon, Update notes when its phase and its shot began,
// and Forecast then adds the cannon's durations to those moments. The watches carry over from one
// Observe to the next, because elapsed time can only be measured against an earlier look.
constexpr float kShotStart = 0.05f;
// The extra cannon of a double pattern always settles between these world heights.
constexpr float kExtraLow = 0;
constexpr float kExtraHigh = 1;
// Beams are assumed on a little before and after the phases say: frames and easing round.
constexpr float kSlack = 0.15f;

// The heights may come in either order. With the slack a beam due now starts at -0.15, so `from`
// can be negative and readers have to clamp it.
Beam Band(float a, float b, float from, float to) {
    return {std::min(a, b), std::max(a, b), from - kSlack, to + kSlack};
}

}  // namespace

// The address alone is not enough: a new object could reuse the address of one that is gone, so
// the entry's cannon must still be there too.
BeamForecast::Watch* BeamForecast::Find(const engine::GameObject& object) {
    for (Watch& w : watches_)
        if (w.object == &object && w.cannon) return &w;
    return nullptr;
}

// The reference returned points into watches_ and is good only until the next push_back.
BeamForecast::Watch& BeamForecast::Add(BaseAIPattern& c) {
    Watch w;
    w.cannon = c.SelfRef<BaseAIPattern>();
    w.object = &c.gameObject();
    // The first cast that succeeds decides, so the order matters for a class that passes several.
    // A cannon that passes none stays Single.
    if (dynamic_cast<const DynamicDoublePattern*>(&c))
        w.pattern = Pattern::DynamicDouble;
    else if (dynamic_cast<const StaticDoublePattern*>(&c))
        w.pattern = Pattern::Double;
    else if (dynamic_cast<const ChasingPattern*>(&c))
        w.pattern = Pattern::Chasing;
    else if (dynamic_cast<const TopLaserPattern*>(&c))
        w.pattern = Pattern::TopLaser;
    else if (dynamic_cast<const DynamicPattern*>(&c))
        w.pattern = Pattern::Dynamic;
    // These two are null for a cannon without such parts, and their users test for that.
    w.parts = dynamic_cast<const CannonParts*>(&c);
    w.extra = dynamic_cast<const ExtraCannonParts*>(&c);
    watches_.push_back(w);
    changed_ = true;
    return watches_.back();
}

// The lengths of a cannon's light-up and shot, by pattern, as its timings make them.
struct BeamForecast::Timing {
    // Seconds the Moving phase lasts.
    float move = 0;
    // Seconds from the end of the move until the lasers come on.
    float engage = 0;
    // Seconds from the start of firing until the lasers go off.
    float shot = 0;
    bool lastMove = false;  // the move under way is the last before a light-up
    bool tracking = false;  // while firing, the beam eases towards endPosition
    bool doubled = false;   // an extra cannon fires too
    bool chasing = false;   // it settles at the pilot's height before lighting up
};

BeamForecast::Timing BeamForecast::TimingOf(const Watch& w) {
    const BaseAIPattern& c = *w.cannon;
    Timing t;
    t.move = c.moveDuration;
    switch (w.pattern) {
        case Pattern::Double:
        case Pattern::DynamicDouble: {
            const bool dynamic = w.pattern == Pattern::DynamicDouble;
            // A move of 1 s and an engage of 0.5 s make a light-up of 2 s.
            t.engage = c.moveDuration + 2 * c.engageDuration;
            t.shot = 2 * kShotStart + c.shootDuration;
            t.doubled = true;
            t.tracking = dynamic;
            // The two kinds count down in different fields; reading the wrong one would announce
            // the shot on the wrong move.
            t.lastMove = (dynamic ? c.movesToShoot : c.countMovesToShoot) == 0;
            break;
        }
        case Pattern::Chasing:
            t.move = t.engage = 1;
            t.shot = kShotStart + 2;
            t.chasing = t.lastMove = true;
            break;
        case Pattern::TopLaser: {
            const auto& top = static_cast<const TopLaserPattern&>(c);
            t.move = t.engage = 1;
            // Seven seconds for each point, six at most: pointsShooting of 2 gives 0.05 + 21 s,
            // and 5 or more gives 42.05 s.
            t.shot = kShotStart + 7.0f * static_cast<float>(std::min(top.pointsShooting + 1, 6));
            t.lastMove = true;
            break;
        }
        case Pattern::Single:
        case Pattern::Dynamic:
            t.engage = c.moveDuration;
            t.shot = kShotStart + 2;
            t.tracking = w.pattern == Pattern::Dynamic;
            t.lastMove = c.countMovesToShoot == 0;
            break;
    }
    return t;
}

// Runs before Forecast, which measures from `since` and `firingSince`.
void BeamForecast::Update(Watch& w, double now) {
    const BaseAIPattern& cannon = *w.cannon;
    const int state = static_cast<int>(cannon.currentAIState);
    // A new phase, or the next of several moves (its count or target changed).
    if (state != w.state || cannon.countMovesToShoot != w.moves || cannon.endPosition.y != w.targetY) {
        // A wave dismissed mid-shot keeps firing: its shot keeps its start.
        if (!(state == static_cast<int>(AIState::Disappearing) && w.firingSince >= 0)) w.since = now;
        w.state = state;
        w.moves = cannon.countMovesToShoot;
        w.targetY = cannon.endPosition.y;
        changed_ = true;
    }
    // Read after the phase check above, which needs firingSince as the previous look left it. The
    // left laser speaks for the whole cannon.
    const bool firing = w.parts && w.parts->leftLaser && w.parts->leftLaser->isPlaying();
    // Compared before firingSince is overwritten below, or the switch would go unnoticed. A
    // negative firingSince means the lasers are off.
    if (firing != (w.firingSince >= 0)) changed_ = true;
    if (firing && w.firingSince < 0) w.firingSince = now;
    if (!firing) w.firingSince = -1;
    w.seen = true;
}

// Lasers that are on outrank the phase: such a cannon yields only the rest of its beams and no
// target.
void BeamForecast::Forecast(const Watch& w, double now) {
    const BaseAIPattern& c = *w.cannon;
    const Timing t = TimingOf(w);
    const float y = c.transform().position().y;
    const float in = static_cast<float>(now - w.since);  // seconds in this phase
    const Cannon* extraCannon = w.extra ? w.extra->duplicatedCannon.get() : nullptr;
    const bool hasExtra = extraCannon != nullptr;
    const float extraY = hasExtra ? extraCannon->transform().position().y : y;
    auto fire = [&](float from, float mainLow, float mainHigh, float extraLow, float extraHigh) {
        beams_.push_back(Band(mainLow, mainHigh, from, from + t.shot));
        if (t.doubled) beams_.push_back(Band(extraLow, extraHigh, from, from + t.shot));
    };
    if (w.firingSince >= 0) {
        // Lasers that outlast their reckoned time stay forecast for another 0.1 s: 2.5 s into a
        // 2.05 s shot, `left` is -0.45 and the floor takes over.
        const float left = t.shot - static_cast<float>(now - w.firingSince);
        const float aim = t.tracking ? c.endPosition.y : y;
        // A single tracking beam covers everything between its height and its goal. In a tracking
        // double the main beam stays put and the extra one sweeps.
        beams_.push_back(Band(y, t.tracking && !t.doubled ? aim : y, 0, std::max(left, 0.1f)));
        if (t.doubled) beams_.push_back(Band(extraY, t.tracking ? aim : extraY, 0, std::max(left, 0.1f)));
        return;
    }
    switch (c.currentAIState) {
        case AIState::Engaging: {
            // With a light-up of 1 s and 0.4 s gone, the beam is 0.6 s away; an overdue one counts
            // as due now.
            const float from = std::max(t.engage - in, 0.0f);
            // The extra cannon may still be on its way, so its band stretches from where it is to
            // the settling range: at height 4 that gives 0 to 4.
            fire(from, y, y, std::min(extraY, kExtraLow), std::max(extraY, kExtraHigh));
            break;
        }
        case AIState::Shooting:  // lit, lasers a frame away
            fire(0, y, y, extraY, extraY);
            break;
        case AIState::Moving: {
            if (!t.lastMove) break;
            const float arrive = std::max(t.move - in, 0.0f);
            if (t.chasing) {
                // The zero heights only hold the place; the planner puts in the pilot's height at
                // chaseAt.
                Beam b = Band(0, 0, arrive + t.engage, arrive + t.engage + t.shot);
                b.chasesPilot = true;
                b.chaseAt = arrive;
                beams_.push_back(b);
                break;
            }
            const float at = c.endPosition.y;
            fire(arrive + t.engage, at, at, kExtraLow, kExtraHigh);
            targets_.push_back({at, arrive});
            break;
        }
        case AIState::Disengaging:
            // Already at rest, so it can be shot at once, unless an extra cannon is present.
            if (!hasExtra) targets_.push_back({y, 0});
            break;
        default: break;
    }
    // An earlier move brings no beam yet, but its end is still a place to hit the cannon.
    if (c.currentAIState == AIState::Moving && !t.lastMove && !t.chasing)
        targets_.push_back({c.endPosition.y, std::max(t.move - in, 0.0f)});
}

// Every watch starts unseen, and whatever is not looked at again by the end is dropped.
void BeamForecast::Observe(double now) {
    beams_.clear();
    targets_.clear();
    changed_ = false;
    for (auto& w : watches_) w.seen = false;
    auto look = [&](engine::GameObject* object) {
        // An inactive object stays unseen, so its watch goes below.
        if (!object || !object->activeInHierarchy()) return;
        Watch* w = Find(*object);
        if (!w) {
            auto* cannon = object->GetComponent<BaseAIPattern>();
            if (!cannon) return;
            w = &Add(*cannon);
        }
        Update(*w, now);
        Forecast(*w, now);
    };
    if (auto* enemies = EnemyManager::Instance())
        for (const auto& obj : enemies->enemiesLive) look(obj.get());
    // A dismissed wave leaves the live list but may still be firing as it goes.
    for (size_t i = 0; i < watches_.size(); ++i)
        if (!watches_[i].seen && watches_[i].firingSince >= 0 && watches_[i].cannon)
            look(&watches_[i].cannon->gameObject());
    // Skipped if already looked at in this pass, since a second look would add its beams twice.
    if (auto* top = topLaser_.get()) {
        const Watch* w = Find(top->gameObject());
        if (!w || !w->seen) look(&top->gameObject());
    }
    const auto before = watches_.size();
    // Comes last, once every source has had its chance to mark a watch as seen.
    std::erase_if(watches_, [](const Watch& w) { return !w.seen || !w.cannon; });
    if (watches_.size() != before) changed_ = true;
}
