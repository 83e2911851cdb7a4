// SPDX-License-Identifier: MIT
#pragma once
// The scene registry: the scenes a build knows by index, the loaded scenes and their objects,
// the per-frame passes over their components, and the context they all run in, which the
// owner opens the registry with. The registry is global state, and so are input, the template
// store, the resource roots, the inventory and the render and interface registries: only one
// game's scenes run at a time. The clock, physics, the random source, the log and the owner's
// services (the mixer) are the context's.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace engine {

struct Context;

enum class LoadSceneMode { Single, Additive };

// A scene loading in the background. Its progress climbs to 0.9 while loading and holds
// there until activation is allowed; activation replaces or adds the scene at the start of
// the next frame, after which progress is 1 and isDone is true.
class AsyncOperation {
public:
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    bool allowSceneActivation = true;

private:
    friend class SceneManager;
    int buildIndex_ = 0;
    LoadSceneMode mode_ = LoadSceneMode::Single;
    int framesLoading_ = 0;
    float progress_ = 0;
    bool done_ = false;
};

class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;

    static void RegisterScene(int buildIndex, std::string name, Builder build);

    // Takes effect at the start of the next frame.
    static void LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    // Whether the next frame's loads open the scene `buildIndex` (an immediate load of it, or an
    // asynchronous one that is ready and allowed to activate).
    static bool OpensNextFrame(int buildIndex);

    static int sceneCount();  // loaded scenes, not counting the persistent one
    static Scene* GetSceneAt(int index);
    // The object (a root) survives scene loads from now on.
    static void DontDestroyOnLoad(GameObject& obj);
    // Moves on whenever an object changes parent or scene, objects are freed or scenes come or
    // go: what is worked out from the hierarchy can tell it still holds from one number.
    static std::uint64_t HierarchyVersion();

    template <class T>
    static T* FindObjectOfType() {
        T* found = nullptr;
        ForEachLoadedObject([&](GameObject& o) {
            if (!o.activeInHierarchy()) return false;
            // Only an enabled one is kept: a disabled one seen on the way must not be the answer.
            T* candidate = o.GetComponent<T>();
            if (candidate && candidate->enabled()) found = candidate;
            return found != nullptr;
        });
        return found;
    }
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);
    static GameObject* Find(std::string_view name);
    // Visits objects of every loaded scene (persistent ones last) until `visit` returns true.
    template <class Visit>
    static void ForEachLoadedObject(Visit&& visit) {
        const size_t scenes = SearchedSceneCount();
        for (size_t s = 0; s < scenes; ++s) {
            Scene* scene = SearchedScene(s);
            if (!scene) continue;
            for (size_t i = 0; i < scene->objects_.size(); ++i) {
                GameObject& o = *scene->objects_[i];
                if (!o.IsDestroyed() && visit(o)) return;
            }
        }
    }

    // Objects created inside a batch (a scene being built, a template being copied) are only
    // awoken once the batch ends, so every one of them exists before any of them is awoken.
    class Batch {
    public:
        Batch();
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;
    };

    // The frame loop's passes.
    static void ProcessSceneLoads();
    static void RunStarts();
    static void RunFixedUpdate();
    static void RunUpdate();
    static void RunSequences();
    static void RunLateUpdate();
    static void BroadcastApplicationPause(bool paused);
    static void FlushDestroyed();

    // A clean slate (as Shutdown) whose scenes run in `context`, which the caller keeps until
    // the next Open or Shutdown.
    static void Open(Context& context);
    // Destroys every scene, the persistent one too, and forgets registrations and the owner's
    // context: a clean slate, running in a fresh context of the registry's own.
    static void Shutdown();

private:
    friend class GameObject;
    friend class Component;
    friend class Resources;
    friend class Lifecycle;
    static Scene& TargetScene();
    // Where templates keep their stored objects: outside every loaded scene.
    static Scene& TemplateScene();
    // The scenes searches look through, in order: the loaded ones, then the loose objects',
    // then the persistent one (null where there is none).
    static size_t SearchedSceneCount();
    static Scene* SearchedScene(size_t index);
    static void Adopt(std::shared_ptr<GameObject> obj, Scene& scene);
    static void HierarchyChanged();
    // Scratch room for walks down the hierarchy that must not see the lists change under them.
    static std::vector<GameObject*>& HierarchyWalkStack();
    static void RegisterComponent(Component& c);
    static void UnregisterComponent(Component& c);
    static void JoinPasses(Component& c);
    static void LeavePasses(Component& c);
    static void UpdateIdleChanged(Component& c);
    static void SequencesBegan(Component& c);
    static void SequencesEnded(Component& c);
    static void QueueDestroy(GameObject& obj);
    static void QueueDestroy(Component& c);
    static void QueueStart(Component& c);
    static bool InBatch();
    static void AddToBatch(GameObject& obj);
    static void Activate(int buildIndex, LoadSceneMode mode);
    static Scene* SetBuildTarget(Scene* scene);  // returns the previous target
    static bool Takes(const Component& c);
    template <class Hook>
    static void RunPass(int pass, Hook hook);
    static void DestroyAll(std::vector<std::shared_ptr<GameObject>>& objects);
    static void Clear();
    static void RunIn(Context& context);
};

}  // namespace engine
