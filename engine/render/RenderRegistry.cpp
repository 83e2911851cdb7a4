// SPDX-License-Identifier: MIT
#include "engine/render/RenderRegistry.h"

#include <algorithm>
#include <limits>

#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/render/Light.h"

namespace engine {

namespace {

constexpr std::uint64_t kUnseen = std::numeric_limits<std::uint64_t>::max();

// One kind's members, in the order they joined, with their place in the scenes once ranked.
template <class T>
struct Roster {
    struct Member {
        T* item;
        const GameObject* object;      // the item's, kept so the once-a-frame look needs one step less
        std::uint64_t rank = kUnseen;  // object's place in the walk, then the component's
        const Scene* scene = nullptr;  // where it was when ranked
    };
    std::vector<Member> members;
    std::vector<Member> ordered;  // ranked members, in rank order (unseen ones left out)

    void Join(T& t) { members.push_back({&t, &t.gameObject()}); }
    bool Leave(T& t) {
        const auto it = std::find_if(members.begin(), members.end(), [&](const Member& m) { return m.item == &t; });
        if (it == members.end()) return false;
        members.erase(it);
        return true;
    }
    bool Moved() const {
        for (const Member& m : members)
            if (m.object->scene() != m.scene) return true;
        return false;
    }
};

struct Registry {
    // Room for a busy scene's members at once: a frame that first shows more of them than any
    // frame before would otherwise grow every list on the way.
    Registry() {
        for (auto* v : {&drawables.members, &drawables.ordered, &sorted}) v->reserve(kFirstDrawables);
        drawOrder.reserve(kFirstDrawables);
        for (auto* v : {&lights.members, &lights.ordered}) v->reserve(kFirstLights);
        lightOrder.reserve(kFirstLights);
        for (auto* v : {&cameras.members, &cameras.ordered}) v->reserve(kFirstCameras);
        cameraOrder.reserve(kFirstCameras);
        seats.reserve(kFirstDrawables + kFirstLights + kFirstCameras);
        runs.reserve(kFirstDrawables);
        keptBoxes.reserve(kFirstDrawables);
    }
    static constexpr std::size_t kFirstDrawables = 1024;
    static constexpr std::size_t kFirstLights = 128;
    static constexpr std::size_t kFirstCameras = 8;
    Roster<Drawable> drawables;
    Roster<Light> lights;
    Roster<Camera> cameras;
    bool stale = false;
    // Scratch for ranking, kept so that ranking allocates nothing once warm.
    struct Seat {
        const GameObject* object;
        std::uint64_t* rank;
        const Scene** scene;
        const Component* component;
    };
    std::vector<Seat> seats;
    std::uint64_t walked = 0;
    std::vector<Roster<Drawable>::Member> sorted;  // by sorting order, then rank
    std::vector<const Drawable*> drawOrder;        // `sorted`'s items
    bool drawOrderStale = true;
    std::vector<DrawRun> runs;
    std::vector<std::optional<Rect>> keptBoxes;
    bool runsStale = true;
    std::uint64_t runsHierarchy = 0;  // the hierarchy's version the runs were cut in
    std::uint64_t rankedHierarchy = 0;
    std::uint64_t boundsVersion = 1;
    std::vector<const Light*> lightOrder;
    std::vector<Camera*> cameraOrder;
};

Registry& R() {
    // Never destroyed: members still alive when the process ends may leave it after every
    // other static is gone.
    static Registry* r = new Registry;
    return *r;
}

template <class T>
void Seat(Roster<T>& roster, std::vector<Registry::Seat>& seats) {
    for (auto& m : roster.members) {
        m.rank = kUnseen;
        m.scene = m.object->scene();
        seats.push_back({m.object, &m.rank, &m.scene, m.item});
    }
}

std::uint64_t ComponentIndex(const GameObject& o, const Component* c) {
    const auto& all = o.components();
    for (std::size_t i = 0; i < all.size(); ++i)
        if (all[i].get() == c) return i;
    return all.size();
}

// Visited once per object of the walk: its members get the object's place.
void Visit(Registry& r, const GameObject& o) {
    const auto less = [](const Registry::Seat& s, const GameObject* p) { return s.object < p; };
    for (auto it = std::lower_bound(r.seats.begin(), r.seats.end(), &o, less); it != r.seats.end() && it->object == &o;
         ++it)
        *it->rank = (r.walked << 16) | ComponentIndex(o, it->component);
    ++r.walked;
}

template <class T>
void Order(Roster<T>& roster) {
    roster.ordered.clear();
    for (const auto& m : roster.members)
        if (m.rank != kUnseen) roster.ordered.push_back(m);
    // Ranks are unique, so this order is the walk's whatever the sort.
    std::sort(roster.ordered.begin(), roster.ordered.end(),
              [](const auto& a, const auto& b) { return a.rank < b.rank; });
}

template <class T, class Out>
void Items(const Roster<T>& roster, std::vector<Out*>& out) {
    out.clear();
    for (const auto& m : roster.ordered) out.push_back(m.item);
}

// One walk over the scenes, in the order drawing has always followed.
void Rank(Registry& r) {
    r.seats.clear();
    Seat(r.drawables, r.seats);
    Seat(r.lights, r.seats);
    Seat(r.cameras, r.seats);
    std::sort(r.seats.begin(), r.seats.end(), [](const auto& a, const auto& b) { return a.object < b.object; });
    r.walked = 0;
    Registry* registry = &r;  // one pointer, so the visitor fits in the std::function unallocated
    SceneManager::ForEachLoadedObject([registry](GameObject& o) {
        Visit(*registry, o);
        return false;
    });
    Order(r.drawables);
    Order(r.lights);
    Order(r.cameras);
    r.sorted = r.drawables.ordered;
    r.drawOrderStale = true;
    Items(r.lights, r.lightOrder);
    Items(r.cameras, r.cameraOrder);
    r.stale = false;
}

// Sorting orders may change any time. By insertion, as the list sorted last frame usually
// still is; true when anything moved.
bool Resort(std::vector<Roster<Drawable>::Member>& sorted) {
    const auto before = [](const auto& a, const auto& b) {
        return a.item->sortingOrder != b.item->sortingOrder ? a.item->sortingOrder < b.item->sortingOrder
                                                            : a.rank < b.rank;
    };
    bool moved = false;
    for (std::size_t i = 1; i < sorted.size(); ++i) {
        if (!before(sorted[i], sorted[i - 1])) continue;
        const auto m = sorted[i];
        std::size_t j = i;
        for (; j > 0 && before(m, sorted[j - 1]); --j) sorted[j] = sorted[j - 1];
        sorted[j] = m;
        moved = true;
    }
    return moved;
}

bool MovedSinceRanked(Registry& r) {
    // Moving to another scene needs no hook of ours, so it is looked for only when the
    // hierarchy changed: an object changes scenes only with it.
    const std::uint64_t hierarchy = SceneManager::HierarchyVersion();
    if (hierarchy == r.rankedHierarchy) return false;
    r.rankedHierarchy = hierarchy;
    return r.drawables.Moved() || r.lights.Moved() || r.cameras.Moved();
}

const Transform* RunParent(const Drawable& d) {
    const GameObject* parent = d.gameObject().parent();
    return parent && d.BoundsFollowPose() ? &parent->transform() : nullptr;
}

void CutRuns(Registry& r) {
    r.runs.clear();
    for (std::size_t i = 0; i < r.drawOrder.size(); ++i) {
        const Transform* parent = RunParent(*r.drawOrder[i]);
        if (parent && !r.runs.empty() && r.runs.back().parent == parent)
            ++r.runs.back().count;
        else
            r.runs.push_back({.parent = parent, .first = i, .count = 1, .all = std::nullopt});
    }
    r.keptBoxes.assign(r.drawOrder.size(), std::nullopt);
    r.runsHierarchy = SceneManager::HierarchyVersion();
    r.runsStale = false;
}

Registry& Current() {
    Registry& r = R();
    if (r.stale || MovedSinceRanked(r)) Rank(r);
    return r;
}

}  // namespace

void RenderRegistry::Join(Drawable& d) {
    R().drawables.Join(d);
    R().stale = true;
}
void RenderRegistry::Leave(Drawable& d) { R().stale |= R().drawables.Leave(d); }
void RenderRegistry::Join(Light& l) {
    R().lights.Join(l);
    R().stale = true;
}
void RenderRegistry::Leave(Light& l) { R().stale |= R().lights.Leave(l); }
void RenderRegistry::Join(Camera& c) {
    R().cameras.Join(c);
    R().stale = true;
}
void RenderRegistry::Leave(Camera& c) { R().stale |= R().cameras.Leave(c); }

const std::vector<const Drawable*>& RenderRegistry::DrawablesInOrder() {
    Registry& r = Current();
    if (Resort(r.sorted) || r.drawOrderStale) {
        r.drawOrder.clear();
        for (const auto& m : r.sorted) r.drawOrder.push_back(m.item);
        r.drawOrderStale = false;
        r.runsStale = true;
    }
    return r.drawOrder;
}

RenderRegistry::Runs RenderRegistry::DrawRuns() {
    DrawablesInOrder();
    Registry& r = R();
    if (r.runsStale || r.runsHierarchy != SceneManager::HierarchyVersion()) CutRuns(r);
    return {r.drawOrder, r.runs, r.keptBoxes};
}

void RenderRegistry::BoundsChanged() { ++R().boundsVersion; }

std::uint64_t RenderRegistry::BoundsVersion() { return R().boundsVersion; }

const std::vector<const Light*>& RenderRegistry::Lights() { return Current().lightOrder; }

const std::vector<Camera*>& RenderRegistry::Cameras() { return Current().cameraOrder; }

}  // namespace engine
