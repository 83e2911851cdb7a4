// SPDX-License-Identifier: MIT
#include "engine/SceneManager.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <utility>

#include "engine/Context.h"
#include "engine/Lifecycle.h"
#include "engine/PassList.h"
#include "engine/Resources.h"

namespace engine {

namespace {

// Frames an asynchronous load takes to reach 0.9: a count, not a time, so loads are deterministic.
constexpr int kAsyncLoadFrames = 3;

struct SceneEntry {
    int buildIndex;
    std::string name;
    SceneManager::Builder build;
};

struct PendingLoad {
    int buildIndex;
    LoadSceneMode mode;
    std::shared_ptr<AsyncOperation> op;  // empty for an immediate load
};

struct Registry {
    // The context scenes run in when no owner has opened the registry; first, so it outlives
    // everything that uses it.
    std::unique_ptr<Context> own = std::make_unique<Context>();
    // Open points this at the caller's context and then empties own, so scenes made later take
    // *context, not *own.
    Context* context = own.get();
    // Declared early so they outlive the scenes, whose components leave them as they go.
    // Enabled components on active objects, per pass, in registration order.
    std::array<PassList, Component::kPassCount> passes;
    PassList sequencing;  // components with sequences, in registration order
    std::uint64_t nextSerial = 1;
    std::uint64_t hierarchyVersion = 1;
    std::vector<SceneEntry> entries;
    std::vector<std::unique_ptr<Scene>> loaded;
    std::unique_ptr<Scene> persistent = std::make_unique<Scene>(-1, "DontDestroyOnLoad", *own);
    std::unique_ptr<Scene> templates = std::make_unique<Scene>(-2, "Templates", *own);
    std::unique_ptr<Scene> loose;  // objects made while no scene is loaded (tests, tools)
    Scene* building = nullptr;
    // Each queue has a twin that holds the batch being worked through, so both keep their
    // capacity from frame to frame.
    std::vector<Ref<Component>> pendingStart, starting;
    std::vector<std::shared_ptr<GameObject>> pendingDestroy, destroyingObjects;
    std::vector<std::shared_ptr<Component>> pendingDestroyComponents, destroyingComponents;
    std::vector<GameObject*> subtree;
    std::vector<GameObject*> walkStack;
    int batchDepth = 0;
    std::vector<Ref<GameObject>> batch;
    std::vector<PendingLoad> loads;
};

Registry& R() {
    static Registry registry;
    return registry;
}

const SceneEntry* FindEntry(int buildIndex) {
    for (auto& e : R().entries)
        if (e.buildIndex == buildIndex) return &e;
    return nullptr;
}

void CollectSubtree(GameObject& obj, std::vector<GameObject*>& out) {
    out.push_back(&obj);
    for (auto* child : obj.children()) CollectSubtree(*child, out);
}

std::shared_ptr<GameObject> TakeFromScene(GameObject* obj, std::vector<std::shared_ptr<GameObject>>& objects) {
    auto it = std::find_if(objects.begin(), objects.end(),
                           [&](const std::shared_ptr<GameObject>& o) { return o.get() == obj; });
    if (it == objects.end()) return nullptr;
    auto owned = *it;
    objects.erase(it);
    return owned;
}

}  // namespace

std::uint64_t SceneManager::HierarchyVersion() { return R().hierarchyVersion; }

void SceneManager::HierarchyChanged() { ++R().hierarchyVersion; }

void SceneManager::DestroyAll(std::vector<std::shared_ptr<GameObject>>& objects) {
    HierarchyChanged();
    // Every object is marked before the first Destroying runs, so code run from there already sees
    // the whole scene as destroyed, whichever object it looks at.
    for (auto& o : objects) SceneRegistryAccess::MarkDestroyed(*o);
    for (auto& o : objects)
        if (!o->parent()) Lifecycle::Destroying(*o);
    // Objects still queued for destruction outlive the scene: they must not point into it.
    for (auto& o : objects) {
        o->scene_ = nullptr;
        o->parent_ = nullptr;
        o->children_.clear();
    }
    objects.clear();
}

void SceneManager::RegisterScene(int buildIndex, std::string name, Builder build) {
    auto& entries = R().entries;
    std::erase_if(entries, [&](const SceneEntry& e) { return e.buildIndex == buildIndex; });
    entries.push_back({buildIndex, std::move(name), std::move(build)});
}

void SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) { R().loads.push_back({buildIndex, mode, nullptr}); }

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
    auto op = std::make_shared<AsyncOperation>();
    op->buildIndex_ = buildIndex;
    op->mode_ = mode;
    R().loads.push_back({buildIndex, mode, op});
    return op;
}

int SceneManager::sceneCount() { return static_cast<int>(R().loaded.size()); }

Scene* SceneManager::GetSceneAt(int index) {
    auto& loaded = R().loaded;
    return index >= 0 && index < static_cast<int>(loaded.size()) ? loaded[index].get() : nullptr;
}

// The build target wins, then the first loaded scene (not the newest, so an additive load on top
// of another leaves the answer alone), and last a loose scene made on first need.
Scene& SceneManager::TargetScene() {
    auto& r = R();
    if (r.building) return *r.building;
    if (!r.loaded.empty()) return *r.loaded.front();
    if (!r.loose) r.loose = std::make_unique<Scene>(-1, "Untitled", *r.context);
    return *r.loose;
}

// Moves obj and everything below it to the scene, parents before children. Each object has its own
// entry in a scene's list, so each owning pointer must move; the passed obj serves as owner only
// for a root that no scene holds yet.
void SceneManager::Adopt(std::shared_ptr<GameObject> obj, Scene& scene) {
    HierarchyChanged();
    std::vector<GameObject*> subtree;
    std::vector<GameObject*> walkStack;
    CollectSubtree(*obj, subtree);
    for (GameObject* o : subtree) {
        std::shared_ptr<GameObject> owned = o == obj.get() ? obj : nullptr;
        if (o->scene_) {
            auto taken = TakeFromScene(o, o->scene_->objects_);
            if (taken) owned = taken;
        }
        if (!owned) continue;
        o->scene_ = &scene;
        scene.objects_.push_back(std::move(owned));
    }
}

std::vector<GameObject*>& SceneManager::HierarchyWalkStack() { return R().walkStack; }

Scene* SceneManager::SetBuildTarget(Scene* scene) { return std::exchange(R().building, scene); }

void SceneManager::DontDestroyOnLoad(GameObject& obj) {
    GameObject* root = &obj;
    while (root->parent()) root = root->parent();
    // The whole tree moves, since a child left in a loaded scene would be destroyed with it under
    // a surviving parent.
    if (root->scene_ != R().persistent.get()) Adopt(root->shared_from_this(), *R().persistent);
}

size_t SceneManager::SearchedSceneCount() { return R().loaded.size() + 2; }

Scene* SceneManager::SearchedScene(size_t index) {
    auto& r = R();
    if (index < r.loaded.size()) return r.loaded[index].get();
    if (index == r.loaded.size()) return r.loose.get();
    return index == r.loaded.size() + 1 ? r.persistent.get() : nullptr;
}

GameObject* SceneManager::FindWithTag(std::string_view tag) {
    GameObject* found = nullptr;
    ForEachLoadedObject([&](GameObject& o) {
        if (o.activeInHierarchy() && o.CompareTag(tag)) found = &o;
        return found != nullptr;
    });
    return found;
}

std::vector<GameObject*> SceneManager::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> found;
    ForEachLoadedObject([&](GameObject& o) {
        if (o.activeInHierarchy() && o.CompareTag(tag)) found.push_back(&o);
        return false;
    });
    return found;
}

GameObject* SceneManager::Find(std::string_view name) {
    GameObject* found = nullptr;
    ForEachLoadedObject([&](GameObject& o) {
        if (o.activeInHierarchy() && o.name() == name) found = &o;
        return found != nullptr;
    });
    return found;
}

SceneManager::Batch::Batch() { ++R().batchDepth; }

SceneManager::Batch::~Batch() {
    auto& r = R();
    // Only the outermost batch wakes its objects: with one Batch inside another the depth goes 2,
    // 1, 0 and the inner destructor returns at 1.
    if (--r.batchDepth > 0) return;
    // Moved out so that a batch opened while these objects wake fills a fresh list and leaves the
    // loops below undisturbed.
    auto batch = std::move(r.batch);
    r.batch.clear();
    // The flags are cleared before the first object wakes, so code run by one finds none of its
    // batch mates still pending.
    for (auto& o : batch)
        if (o) o->pendingAwake_ = false;
    for (auto& o : batch)
        if (o && o->activeInHierarchy()) Lifecycle::Activated(*o);
}

bool SceneManager::InBatch() { return R().batchDepth > 0; }

void SceneManager::AddToBatch(GameObject& obj) {
    obj.pendingAwake_ = true;
    R().batch.push_back(obj.SelfRef());
}

void SceneManager::RegisterComponent(Component& c) { c.serial_ = R().nextSerial++; }

void SceneManager::UnregisterComponent(Component& c) {
    LeavePasses(c);
    if (c.sequencing_) SequencesEnded(c);
}

// passes_ holds one bit per pass: 0b101 joins lists 0 and 2. An idle component has its update bit
// masked out here and can come in later through UpdateIdleChanged.
void SceneManager::JoinPasses(Component& c) {
    auto& passes = R().passes;
    const unsigned joined = c.updateIdle_ ? c.passes_ & ~(1u << Component::kUpdatePass) : c.passes_;
    for (size_t p = 0; p < passes.size(); ++p)
        if (joined & (1u << p)) passes[p].Add(c.serial_, c);
}

// Uses the full mask, so an idle component is removed from the update list too although JoinPasses
// left it out; Remove must accept a serial it does not hold.
void SceneManager::LeavePasses(Component& c) {
    auto& passes = R().passes;
    for (size_t p = 0; p < passes.size(); ++p)
        if (c.passes_ & (1u << p)) passes[p].Remove(c.serial_);
}

void SceneManager::UpdateIdleChanged(Component& c) {
    if (!(c.passes_ & (1u << Component::kUpdatePass))) return;
    PassList& update = R().passes[Component::kUpdatePass];
    if (c.updateIdle_)
        update.Remove(c.serial_);
    else
        update.Add(c.serial_, c);
}

void SceneManager::SequencesBegan(Component& c) { R().sequencing.Add(c.serial_, c); }

void SceneManager::SequencesEnded(Component& c) { R().sequencing.Remove(c.serial_); }

bool SceneManager::Takes(const Component& c) {
    // Spelled out rather than IsActiveAndEnabled(): this runs for every component every pass.
    const GameObject* owner = c.owner_;
    return c.enabled_ && !c.startPending_ && !c.destroyed_ && owner && !owner->destroyed_ && owner->activeInHierarchy_;
}

template <class Hook>
void SceneManager::RunPass(int pass, Hook hook) {
    auto& r = R();
    // Components registered during the pass wait for the next one.
    r.passes[static_cast<size_t>(pass)].Run(r.nextSerial, [&](Component& c) {
        if (Takes(c)) hook(c);
    });
}

void SceneManager::QueueStart(Component& c) {
    if (c.startQueued_) return;
    c.startQueued_ = true;
    R().pendingStart.push_back(c.SelfRef<Component>());
}

void SceneManager::QueueDestroy(GameObject& obj) { R().pendingDestroy.push_back(obj.shared_from_this()); }

void SceneManager::QueueDestroy(Component& c) { R().pendingDestroyComponents.push_back(c.shared_from_this()); }

void SceneManager::Activate(int buildIndex, LoadSceneMode mode) {
    auto& r = R();
    const SceneEntry* entry = FindEntry(buildIndex);
    // Checked before the old scenes are torn down, so an unknown index leaves them running.
    if (!entry) {
        std::fprintf(stderr, "scene %d is not in the build; load ignored\n", buildIndex);
        return;
    }
    if (mode == LoadSceneMode::Single) {
        // The list is emptied first, so code run by the teardown finds no loaded scene; the Scene
        // objects themselves are freed only after DestroyAll has cut the pointers into them.
        auto old = std::move(r.loaded);
        r.loaded.clear();
        for (auto& s : old) DestroyAll(s->objects_);
        if (r.loose) DestroyAll(r.loose->objects_);
    }
    HierarchyChanged();
    r.loaded.push_back(std::make_unique<Scene>(entry->buildIndex, entry->name, *r.context));
    Scene* scene = r.loaded.back().get();
    auto build = entry->build;  // the builder may register scenes itself
    {
        // The batch ends after building is set to null, so the objects wake when TargetScene again
        // answers with the first loaded scene, which after an additive load need not be this one.
        Batch batch;
        r.building = scene;
        build(*scene);
        r.building = nullptr;
    }
}

bool SceneManager::OpensNextFrame(int buildIndex) {
    for (const PendingLoad& load : R().loads) {
        if (load.buildIndex != buildIndex) continue;
        // The + 1 stands for the count that ProcessSceneLoads adds before it tests: at
        // framesLoading_ 2 the next run reaches 3 and activates.
        if (!load.op || (load.op->allowSceneActivation && load.op->framesLoading_ + 1 >= kAsyncLoadFrames)) return true;
    }
    return false;
}

// With 3 frames an asynchronous load shows 0.3 after the first run and 0.6 after the second; the
// third sets 0.9 and, if allowed, activates the scene at once and ends at 1. A load that is held
// back stays queued at 0.9 and does not block those behind it.
void SceneManager::ProcessSceneLoads() {
    auto& r = R();
    for (size_t i = 0; i < r.loads.size();) {
        PendingLoad load = r.loads[i];
        if (load.op) {
            auto& op = *load.op;
            op.framesLoading_ = std::min(op.framesLoading_ + 1, kAsyncLoadFrames);
            op.progress_ = op.framesLoading_ >= kAsyncLoadFrames
                               ? 0.9f
                               : 0.9f * static_cast<float>(op.framesLoading_) / static_cast<float>(kAsyncLoadFrames);
            if (op.progress_ != 0.9f || !op.allowSceneActivation) {
                ++i;
                continue;
            }
        }
        // Erased before Activate, which runs builder code that may queue loads and so move the
        // vector. i stays, as the next load has slid into this slot.
        r.loads.erase(r.loads.begin() + static_cast<long>(i));
        Activate(load.buildIndex, load.mode);
        if (load.op) {
            load.op->progress_ = 1.0f;
            load.op->done_ = true;
        }
    }
}

void SceneManager::RunStarts() {
    auto& r = R();
    while (!r.pendingStart.empty()) {
        // Swapped so that QueueStart, called from a Start, appends to pendingStart and not to the
        // vector being walked; the outer loop then picks the newcomer up in the same call.
        r.starting.swap(r.pendingStart);
        for (auto& ref : r.starting) {
            Component* c = ref.get();
            if (!c) continue;
            // Cleared even when Start cannot run yet: a component that is inactive now keeps
            // startPending_ and can be queued again later.
            c->startQueued_ = false;
            if (!c->startPending_ || !c->IsActiveAndEnabled()) continue;
            c->startPending_ = false;
            c->Start();
        }
        r.starting.clear();
    }
}

void SceneManager::RunFixedUpdate() {
    RunPass(Component::kFixedPass, [](Component& c) { c.FixedUpdate(); });
}

void SceneManager::RunUpdate() {
    RunPass(Component::kUpdatePass, [](Component& c) { c.Update(); });
}

void SceneManager::RunLateUpdate() {
    RunPass(Component::kLatePass, [](Component& c) { c.LateUpdate(); });
}

void SceneManager::RunSequences() {
    auto& r = R();
    r.sequencing.Run(r.nextSerial, [](Component& c) {
        // enabled_ is not tested, so the sequences of a disabled component go on as long as its
        // object is active.
        if (!c.IsDestroyed() && c.owner_->activeInHierarchy_) c.StepSequences();
    });
}

void SceneManager::BroadcastApplicationPause(bool paused) {
    auto& r = R();
    // Not through RunPass: a component still waiting for its Start is told too, which Takes would
    // refuse.
    r.passes[Component::kAllPass].Run(r.nextSerial, [&](Component& c) {
        if (c.IsActiveAndEnabled()) c.OnApplicationPause(paused);
    });
}

void SceneManager::FlushDestroyed() {
    auto& r = R();
    // Loops because code run from Destroying can queue more; the swaps keep those additions out of
    // the lists being walked.
    while (!r.pendingDestroy.empty() || !r.pendingDestroyComponents.empty()) {
        r.destroyingComponents.swap(r.pendingDestroyComponents);
        for (auto& c : r.destroyingComponents) {
            Lifecycle::Destroying(*c);
            // The shared pointer in destroyingComponents keeps the component alive through this
            // erase; it goes at the clear below.
            if (GameObject* owner = c->owner_) std::erase(owner->components_, c);
        }
        r.destroyingComponents.clear();
        r.destroyingObjects.swap(r.pendingDestroy);
        if (!r.destroyingObjects.empty()) HierarchyChanged();
        for (auto& root : r.destroyingObjects) {
            Lifecycle::Destroying(*root);
            if (GameObject* p = root->parent_) std::erase(p->children_, root.get());
            root->parent_ = nullptr;
            root->transform_.MarkMoved();  // its children's kept poses were made under the old parent
            r.subtree.clear();
            CollectSubtree(*root, r.subtree);
            // Each object is owned by the scene's list, not by its parent, so the whole tree has
            // to be taken out one by one; the returned pointer is dropped, which frees an object
            // nobody else holds. scene_ is null when DestroyAll has already emptied the scene.
            for (GameObject* o : r.subtree)
                if (o->scene_) TakeFromScene(o, o->scene_->objects_);
        }
        r.subtree.clear();
        r.destroyingObjects.clear();
    }
    for (auto& list : r.passes) list.Compact();
    r.sequencing.Compact();
}

void SceneManager::Shutdown() {
    Clear();
    auto& r = R();
    // Replacing own frees the context the scenes may still point to, so RunIn has to follow before
    // anything uses it.
    r.own = std::make_unique<Context>();
    RunIn(*r.own);
}

void SceneManager::Open(Context& context) {
    Clear();
    RunIn(context);
    // Dropped last: up to RunIn the remaining scenes may still point at it.
    R().own.reset();
}

// The order matters: scenes are destroyed first, FlushDestroyed then works off what was queued
// before or during that, and only then does Resources::Clear empty the template scene. The
// persistent, loose and template Scene objects stay for reuse.
void SceneManager::Clear() {
    auto& r = R();
    HierarchyChanged();
    auto loaded = std::move(r.loaded);
    r.loaded.clear();
    for (auto& s : loaded) DestroyAll(s->objects_);
    if (r.loose) DestroyAll(r.loose->objects_);
    DestroyAll(r.persistent->objects_);
    r.pendingStart.clear();
    r.loads.clear();
    r.batch.clear();
    r.batchDepth = 0;
    r.building = nullptr;
    FlushDestroyed();
    Resources::Clear();
    r.entries.clear();
}

Scene& SceneManager::TemplateScene() { return *R().templates; }

// Only the scenes that outlast Clear are repointed, so both callers run Clear first; a loaded
// scene would keep its old context.
void SceneManager::RunIn(Context& context) {
    auto& r = R();
    r.context = &context;
    r.persistent->context_ = &context;
    if (r.loose) r.loose->context_ = &context;
    r.templates->context_ = &context;
}

}  // namespace engine
