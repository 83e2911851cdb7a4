// SPDX-License-Identifier: MIT
#include "engine/ui/UIRegistry.h"

#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UIElement.h"

namespace engine {

namespace {

// Pointers to small numbers, open addressing: a lookup is a multiply and a probe or two.
class PointerTable {
public:
    void Reset(std::size_t expected) {
        std::size_t capacity = 16;
        while (capacity < 2 * expected) capacity <<= 1;
        slots_.assign(capacity, {nullptr, 0});
        mask_ = capacity - 1;
    }
    const std::uint32_t* Find(const void* key) const {
        if (slots_.empty()) return nullptr;
        for (std::size_t i = Home(key);; i = (i + 1) & mask_) {
            if (slots_[i].first == key) return &slots_[i].second;
            if (!slots_[i].first) return nullptr;
        }
    }
    // False when the key is there already.
    bool Insert(const void* key, std::uint32_t value) {
        for (std::size_t i = Home(key);; i = (i + 1) & mask_) {
            if (slots_[i].first == key) return false;
            if (!slots_[i].first) {
                slots_[i] = {key, value};
                return true;
            }
        }
    }

private:
    std::size_t Home(const void* key) const {
        const std::uint64_t h = reinterpret_cast<std::uintptr_t>(key) * 0x9E3779B97F4A7C15ull;
        return static_cast<std::size_t>(h >> 32) & mask_;
    }
    std::vector<std::pair<const void*, std::uint32_t>> slots_;
    std::size_t mask_ = 0;
};

// An object of the hierarchy the lists were made from, as it was then.
struct Link {
    std::weak_ptr<const GameObject> alive;
    const GameObject* object;
    const GameObject* parent;
    const Scene* scene;

    bool Unchanged() const {
        if (alive.expired() || object->parent() != parent) return false;
        return parent || object->scene() == scene;
    }
};

struct Entry {
    std::uint32_t first, count;
};

struct Registry {
    // Room for a full screen of interface at once, so the first refreshes of a busy screen
    // do not grow the lists step by step.
    Registry() {
        live.reserve(kFirstParts);
        parts.reserve(kFirstParts);
        entries.reserve(kFirstParts);
        closure.reserve(kFirstParts);
        roots.reserve(kFirstRoots);
    }
    static constexpr std::size_t kFirstParts = 1024;
    static constexpr std::size_t kFirstRoots = 64;
    std::vector<UIRegistration*> live;
    bool dirty = true;  // a component came or went since the lists were made
    std::vector<UIPart> parts;
    std::vector<Entry> entries;
    PointerTable entryOf;
    // Every interface object and every object above one: a move of any of them can change a root.
    std::vector<Link> closure;
    std::vector<const GameObject*> roots;
    std::vector<const Scene*> scenes;    // the loaded scenes, in order
    PointerTable seen, isRoot;           // scratch for collecting the roots, kept with its room
    std::uint64_t hierarchyVersion = 0;  // the hierarchy's, when the closure last held
};

// Never destroyed: components may end after every other static is gone.
Registry& R() {
    static Registry& registry = *new Registry;
    return registry;
}

UIPart PartOf(Component& c) {
    UIPart p{&c};
    p.group = dynamic_cast<CanvasGroup*>(&c);
    p.element = dynamic_cast<UIElement*>(&c);
    if (p.element) {
        p.scrollView = dynamic_cast<ScrollRect*>(p.element);
        p.control = dynamic_cast<Selectable*>(p.element);
        p.canvas = dynamic_cast<CanvasScaler*>(p.element);
    }
    return p;
}

bool ScenesUnchanged(const Registry& r) {
    if (r.scenes.size() != static_cast<std::size_t>(SceneManager::sceneCount())) return false;
    for (std::size_t i = 0; i < r.scenes.size(); ++i)
        if (SceneManager::GetSceneAt(static_cast<int>(i)) != r.scenes[i]) return false;
    return true;
}

bool Unchanged(Registry& r) {
    if (r.dirty) return false;
    // Most frames move nothing in the hierarchy at all; when something did move, it is mostly
    // the world's, which the closure tells apart.
    const std::uint64_t version = SceneManager::HierarchyVersion();
    if (version == r.hierarchyVersion) return true;
    if (!ScenesUnchanged(r)) return false;
    for (const Link& link : r.closure)
        if (!link.Unchanged()) return false;
    r.hierarchyVersion = version;
    return true;
}

void CollectParts(Registry& r) {
    r.parts.clear();
    r.entries.clear();
    r.entryOf.Reset(r.live.size());
    for (UIRegistration* reg : r.live) {
        Component& c = *reg->component();
        if (c.IsDestroyed()) continue;
        const GameObject& owner = c.gameObject();
        const auto first = static_cast<std::uint32_t>(r.parts.size());
        if (!r.entryOf.Insert(&owner, static_cast<std::uint32_t>(r.entries.size()))) continue;
        for (const auto& other : owner.components())
            if (UIPart p = PartOf(*other); !other->IsDestroyed() && (p.element || p.group)) r.parts.push_back(p);
        r.entries.push_back({first, static_cast<std::uint32_t>(r.parts.size()) - first});
    }
}

void CollectRoots(Registry& r) {
    r.closure.clear();
    r.roots.clear();
    PointerTable& seen = r.seen;
    PointerTable& isRoot = r.isRoot;
    seen.Reset(r.entries.size() * 2);
    isRoot.Reset(r.entries.size());
    for (UIRegistration* reg : r.live) {
        Component& c = *reg->component();
        if (c.IsDestroyed()) continue;
        for (const GameObject* o = &c.gameObject(); o && seen.Insert(o, 0); o = o->parent()) {
            r.closure.push_back({o->weak_from_this(), o, o->parent(), o->scene()});
            if (!o->parent()) isRoot.Insert(o, 0);
        }
    }
    SceneManager::ForEachLoadedObject([&](GameObject& o) {
        if (!o.parent() && isRoot.Find(&o)) r.roots.push_back(&o);
        return false;
    });
    r.scenes.clear();
    for (int i = 0; i < SceneManager::sceneCount(); ++i) r.scenes.push_back(SceneManager::GetSceneAt(i));
}

template <class Accept>
auto FirstPart(std::span<const UIPart> parts, Accept accept) -> decltype(accept(parts.front())) {
    for (const UIPart& p : parts)
        if (auto* found = accept(p); found && !p.component->IsDestroyed()) return found;
    return nullptr;
}

}  // namespace

CanvasGroup* UIParts::Group() const {
    return FirstPart(all(), [](const UIPart& p) { return p.group; });
}

UIElement* UIParts::Element() const {
    return FirstPart(all(), [](const UIPart& p) { return p.element; });
}

ScrollRect* UIParts::ScrollView() const {
    return FirstPart(all(), [](const UIPart& p) { return p.scrollView; });
}

Selectable* UIParts::Control() const {
    return FirstPart(all(), [](const UIPart& p) { return p.control; });
}

CanvasScaler* UIParts::Canvas() const {
    return FirstPart(all(), [](const UIPart& p) { return p.canvas; });
}

UIRegistration::UIRegistration(Component& component) : component_(component) { UIRegistry::Born(*this); }

UIRegistration::~UIRegistration() { UIRegistry::Ended(*this); }

void UIRegistry::Born(UIRegistration& reg) {
    Registry& r = R();
    reg.slot_ = r.live.size();
    r.live.push_back(&reg);
    r.dirty = true;
}

void UIRegistry::Ended(UIRegistration& reg) {
    Registry& r = R();
    r.live[reg.slot_] = r.live.back();
    r.live[reg.slot_]->slot_ = reg.slot_;
    r.live.pop_back();
    r.dirty = true;
}

void UIRegistry::Refresh() {
    Registry& r = R();
    if (Unchanged(r)) return;
    r.dirty = false;
    CollectParts(r);
    CollectRoots(r);
    r.hierarchyVersion = SceneManager::HierarchyVersion();
}

std::size_t UIRegistry::RootCount() { return R().roots.size(); }

const GameObject* UIRegistry::Root(std::size_t i) {
    const auto& roots = R().roots;
    if (i >= roots.size() || roots[i]->IsDestroyed()) return nullptr;
    return roots[i];
}

UIParts UIRegistry::PartsOf(const GameObject& obj) {
    const Registry& r = R();
    const std::uint32_t* entry = r.entryOf.Find(&obj);
    if (!entry) return {r.parts, 0, 0};
    const Entry& e = r.entries[*entry];
    return {r.parts, e.first, e.count};
}

}  // namespace engine
