// SPDX-License-Identifier: MIT
#pragma once
// A behaviour attached to a scene object. The engine calls the virtual hooks below; a
// component overrides the ones it needs.
#include <array>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/BlockPool.h"
#include "engine/Object.h"
#include "engine/Sequence.h"

namespace engine {

class GameObject;
class Transform;
struct Context;
class Collider;

class Component : public Object, public std::enable_shared_from_this<Component> {
public:
    Component() { part_ = true; }
    ~Component() override;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    // The context its scene runs in.
    Context& context() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool on);
    bool IsActiveAndEnabled() const;

    // Runs `body` at once up to its first wait, then steps it once per frame. Refused (empty
    // handle) while the object is inactive.
    SequenceHandle StartSequence(Sequence body);
    void StopAllSequences();
    bool HasSequences() const { return !sequences_.empty(); }

    // This component as a T, or null: dynamic_cast's answer, without its cost on the way to
    // it. The answer for a class is worked out once, on its first component asked.
    template <class T>
    T* As() {
        if constexpr (std::is_base_of_v<T, Component>) {
            return this;
        } else if constexpr (!std::is_base_of_v<Component, T>) {
            return dynamic_cast<T*>(this);
        } else {
            if (classId_ == ClassIdOf<T>()) return static_cast<T*>(this);
            if (classId_ == 0) return dynamic_cast<T*>(this);
            // By class id: 0 unknown, 1 a T, -1 not. A fixed table, so the first question about a
            // class never allocates; a class past its end is asked dynamic_cast every time.
            static std::array<std::int8_t, kVerdictClasses> verdicts{};
            if (classId_ >= verdicts.size()) return dynamic_cast<T*>(this);
            std::int8_t& verdict = verdicts[classId_];
            if (verdict == 0) verdict = dynamic_cast<T*>(this) ? 1 : -1;
            return verdict > 0 ? static_cast<T*>(this) : nullptr;
        }
    }
    // Room in each class's table of As answers: more than the game has component classes.
    static constexpr std::size_t kVerdictClasses = 512;
    // A number for each class, from 1 up; 0 is a component whose class is not known.
    template <class T>
    static std::uint32_t ClassIdOf() {
        static const std::uint32_t id = NextClassId();
        return id;
    }

    template <class T>
    Ref<T> SelfRef() {
        return Ref<T>(std::static_pointer_cast<T>(shared_from_this()));
    }

    // The per-frame passes a component takes part in while it is enabled on an active object:
    // every such component is in the first; the others only hold components whose class
    // overrides the hook, so idle ones cost nothing.
    enum Pass : std::uint8_t { kAllPass, kFixedPass, kUpdatePass, kLatePass, kPassCount };
    template <class T>
    static constexpr std::uint8_t PassesOf() {
        using Hook = void (Component::*)();
        std::uint8_t mask = 1u << kAllPass;
        if (!std::is_same_v<decltype(&T::FixedUpdate), Hook>) mask |= 1u << kFixedPass;
        if (!std::is_same_v<decltype(&T::Update), Hook>) mask |= 1u << kUpdatePass;
        if (!std::is_same_v<decltype(&T::LateUpdate), Hook>) mask |= 1u << kLatePass;
        return mask;
    }

    // Life cycle, in the order the engine calls them.
    virtual void Awake() {}  // creation, once the whole scene or copy exists
    virtual void OnEnable() {}
    virtual void Start() {}        // before the first frame the component takes part in
    virtual void FixedUpdate() {}  // every physics step
    virtual void Update() {}       // every frame
    virtual void LateUpdate() {}   // every frame, after sequences
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    virtual void OnApplicationPause(bool) {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

protected:
    // For a component whose Update has nothing to do for a while (an effect with nothing to
    // show, a sound not playing): it leaves the Update pass, where it costs nothing, until it
    // has work again. It keeps its place in the pass's order.
    void SetUpdateIdle(bool idle);

private:
    friend class GameObject;
    friend class SceneManager;
    friend class Lifecycle;
    void SetOwner(GameObject* owner);
    void StepSequences();
    void SweepSequences();
    void KeepSequencingUpToDate();
    static std::uint32_t NextClassId();

    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool startPending_ = true;
    bool enabledCalled_ = false;  // OnEnable has run and OnDisable has not
    bool startQueued_ = false;
    bool destroyHooksRun_ = false;
    bool sequencing_ = false;  // in the pass that steps sequences
    bool updateIdle_ = false;  // out of the Update pass while it has nothing to do
    std::uint8_t passes_ = 1u << kAllPass;
    std::uint64_t serial_ = 0;   // registration order, which every pass follows
    std::uint32_t classId_ = 0;  // the class it was made as
    int sequenceDepth_ = 0;      // how many of its sequences are on the call stack
    // Its room comes from the block pool and goes back there whenever the last sequence ends,
    // so a component running sequences for the first time takes room others have given back.
    std::vector<std::shared_ptr<SequenceState>, BlockPoolAllocator<std::shared_ptr<SequenceState>>> sequences_;
};

}  // namespace engine
