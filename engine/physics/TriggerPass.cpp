// SPDX-License-Identifier: MIT
#include "engine/physics/TriggerPass.h"

#include <algorithm>

#include "engine/GameObject.h"

namespace engine {

namespace {

// The trigger pass sweeps every pair once at least one collider in this many has changed;
// with fewer, it looks around each changed one.
constexpr size_t kSweepShare = 4;

}  // namespace

void TriggerPass::KeepAlive(Collider& c) {
    keepAlive.push_back(c.weak_from_this().lock());
    for (GameObject* o = &c.gameObject(); o; o = o->parent()) keepAlive.push_back(o->weak_from_this().lock());
}

TriggerPass::Event TriggerPass::MakeEvent(const Pair& p, Kind kind) {
    return {p.a->collider, p.b->collider, p.a->bodyObject, p.b->bodyObject, kind};
}

void TriggerPass::Forget(const ColliderSlot& s, bool dying) {
    for (size_t k = 0; k < current.size();) {
        const Pair& p = current[k];
        if (p.a != &s && p.b != &s) {
            ++k;
            continue;
        }
        // A collider going away in its destructor can no longer be handed to anyone.
        if (!dying) {
            pendingExits.push_back(MakeEvent(p, Kind::Exit));
            KeepAlive(*p.a->collider);
            KeepAlive(*p.b->collider);
        }
        current.erase(current.begin() + static_cast<long>(k));
    }
}

void TriggerPass::Clear() {
    current.clear();
    pendingExits.clear();
    // Releasing these may end the last reference to destroyed objects; nothing of theirs is
    // registered any more.
    auto keep = std::move(keepAlive);
    keepAlive.clear();
    keep.clear();
}

// Only colliders that changed since the last pass are looked at again: pairs of two
// unchanged colliders keep their result, so a still scene costs next to nothing.
void TriggerPass::FindOverlaps(SweepList<ColliderSlot>& sweep, std::vector<ColliderSlot*>& changedSlots,
                               size_t colliderCount) {
    next.clear();
    for (const Pair& p : current)
        if (!p.a->changed && !p.b->changed) next.push_back(p);
    // A pair is tested from its changed side, the older one when both changed.
    auto test = [this](ColliderSlot& c, ColliderSlot& o) {
        if (!c.participates || !o.participates || (!c.isTrigger && !o.isTrigger)) return;
        if (&c.collider->gameObject() == &o.collider->gameObject()) return;
        if (c.body && c.body == o.body) return;
        if (ShapesOverlap(c, o)) next.push_back(c.serial < o.serial ? Pair{&c, &o} : Pair{&o, &c});
    };
    if (changedSlots.size() * kSweepShare >= colliderCount) {
        // Much has moved: one sweep over every overlapping pair.
        sweep.ForEachPair([&](ColliderSlot& x, ColliderSlot& y) {
            if (!x.changed && !y.changed) return;
            const bool xFirst = x.changed && (!y.changed || x.serial < y.serial);
            test(xFirst ? x : y, xFirst ? y : x);
        });
    } else {
        // A few moved: what each of them overlaps.
        for (ColliderSlot* c : changedSlots) {
            if (!sweep.Listed(*c)) continue;
            sweep.ForEachOverlapping(sweep.BoxOf(*c), [&](ColliderSlot& o) {
                if (&o == c || (o.changed && o.serial < c->serial)) return;  // met from o's side
                test(*c, o);
            });
        }
    }
    for (ColliderSlot* s : changedSlots) s->changed = false;
    changedSlots.clear();
    std::sort(next.begin(), next.end());
}

void TriggerPass::Collect(GameObject& obj) {
    for (const auto& c : obj.components()) receivers.push_back(c.get());
}

void TriggerPass::Tell(Collider& self, GameObject* bodyObject, Collider& other, Kind kind) {
    const size_t start = receivers.size();
    Collect(self.gameObject());
    if (bodyObject) Collect(*bodyObject);
    for (size_t i = start; i < receivers.size(); ++i) {
        Component* c = receivers[i];
        if (!c->IsActiveAndEnabled()) continue;
        switch (kind) {
            case Kind::Enter: c->OnTriggerEnter(other); break;
            case Kind::Stay: c->OnTriggerStay(other); break;
            case Kind::Exit: c->OnTriggerExit(other); break;
        }
    }
    receivers.resize(start);
}

void TriggerPass::Run(SweepList<ColliderSlot>& sweep, std::vector<ColliderSlot*>& changedSlots, size_t colliderCount) {
    FindOverlaps(sweep, changedSlots, colliderCount);
    exits.clear();
    enters.clear();
    stays.clear();
    size_t i = 0, j = 0;
    while (i < current.size() || j < next.size()) {
        if (j == next.size() || (i < current.size() && current[i] < next[j])) {
            exits.push_back(MakeEvent(current[i++], Kind::Exit));
        } else if (i == current.size() || next[j] < current[i]) {
            enters.push_back(MakeEvent(next[j++], Kind::Enter));
        } else {
            stays.push_back(MakeEvent(next[j++], Kind::Stay));
            ++i;
        }
    }
    current.swap(next);

    // Callbacks may disable, destroy or move anything, which only queues exits for the
    // next step; this step's events are delivered as found.
    delivering.clear();
    delivering.swap(pendingExits);
    keepAliveDelivering.clear();
    keepAliveDelivering.swap(keepAlive);
    delivering.insert(delivering.end(), exits.begin(), exits.end());
    delivering.insert(delivering.end(), enters.begin(), enters.end());
    delivering.insert(delivering.end(), stays.begin(), stays.end());
    for (size_t k = 0; k < delivering.size(); ++k) {
        const Event e = delivering[k];
        Tell(*e.a, e.aBody, *e.b, e.kind);
        Tell(*e.b, e.bBody, *e.a, e.kind);
    }
    delivering.clear();
    keepAliveDelivering.clear();
}

}  // namespace engine
