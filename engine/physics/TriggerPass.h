// SPDX-License-Identifier: MIT
#pragma once
// The trigger pass of the physics world (internal to engine/physics): which colliders overlap,
// step by step, and the enter, stay and exit calls that follow. Pairs where at least one
// collider is a trigger; exits first, then enters, then stays; a callback may disable,
// destroy or move anything, which only shows at the next step.
#include <cstddef>
#include <memory>
#include <vector>

#include "engine/physics/ColliderSlot.h"

namespace engine {

class Component;
class GameObject;

class TriggerPass {
public:
    // Room for a busy step's events up front: a step with more of them than any before would
    // otherwise grow the lists in play.
    TriggerPass() {
        for (auto* v : {&pendingExits, &exits, &enters, &stays, &delivering}) v->reserve(kFirstEvents);
        for (auto* v : {&keepAlive, &keepAliveDelivering}) v->reserve(kFirstEvents);
    }
    // Finds this step's overlaps and delivers their events. `changed` lists the colliders
    // that moved, changed, or joined or left the pass since the last run (their
    // `participates` up to date); it is emptied.
    void Run(SweepList<ColliderSlot>& sweep, std::vector<ColliderSlot*>& changed, size_t colliderCount);
    // The collider is taken out: its pairs exit at the next run, unless it is `dying` (in
    // its destructor, when it can no longer be handed to anyone).
    void Forget(const ColliderSlot& s, bool dying);
    // Every collider was taken out at once: nothing is left to report.
    void Clear();

private:
    struct Pair {
        ColliderSlot* a;  // lower serial
        ColliderSlot* b;
        bool operator<(const Pair& o) const {
            return a->serial != o.a->serial ? a->serial < o.a->serial : b->serial < o.b->serial;
        }
        bool operator==(const Pair& o) const { return a == o.a && b == o.b; }
    };
    std::vector<Pair> current, next;

    enum class Kind { Enter, Stay, Exit };
    struct Event {
        Collider* a;
        Collider* b;
        GameObject* aBody;  // object of a's body when it is not a's own object
        GameObject* bBody;
        Kind kind;
    };
    static constexpr std::size_t kFirstEvents = 256;
    std::vector<Event> pendingExits, exits, enters, stays, delivering;
    // Colliders (and their objects up to the root) of pending exits, kept in memory until
    // the exit has been delivered even if their objects are destroyed meanwhile.
    std::vector<std::shared_ptr<void>> keepAlive, keepAliveDelivering;
    std::vector<Component*> receivers;

    void FindOverlaps(SweepList<ColliderSlot>& sweep, std::vector<ColliderSlot*>& changed, size_t colliderCount);
    void KeepAlive(Collider& c);
    static Event MakeEvent(const Pair& p, Kind kind);
    void Collect(GameObject& obj);
    void Tell(Collider& self, GameObject* bodyObject, Collider& other, Kind kind);
};

}  // namespace engine
