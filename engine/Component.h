#pragma once
// A behaviour attached to a scene object. The engine calls the virtual hooks below; a
// component overrides the ones it needs.
#include <array>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/Object.h"
#include "engine/Sequence.h"

namespace engine {

class GameObject;
class Transform;
class Collider;

class Component : public Object, public std::enable_shared_from_this<Component> {
public:
    ~Component() override;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    bool IsDestroyed() const override;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool on);
    bool IsActiveAndEnabled() const;

    // Runs `body` at once up to its first wait, then steps it once per frame. Refused (empty
    // handle) while the object is inactive.
    SequenceHandle StartSequence(Sequence body);
    void StopSequence(const SequenceHandle& handle);
    void StopAllSequences();
    bool HasSequences() const { return !sequences_.empty(); }

    template <class T>
    Ref<T> SelfRef() {
        return Ref<T>(std::static_pointer_cast<T>(shared_from_this()));
    }

    // The per-frame passes a component takes part in: every component is in the first; the
    // others only hold components whose class overrides the hook, so idle ones cost nothing.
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
    virtual void Awake() {}    // creation, once the whole scene or copy exists
    virtual void OnEnable() {}
    virtual void Start() {}    // before the first frame the component takes part in
    virtual void FixedUpdate() {}  // every physics step
    virtual void Update() {}       // every frame
    virtual void LateUpdate() {}   // every frame, after sequences
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    virtual void OnApplicationPause(bool) {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class GameObject;
    friend class SceneManager;
    friend class Lifecycle;
    void StepSequences();
    void SweepSequences();

    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool startPending_ = true;
    bool enabledCalled_ = false;  // OnEnable has run and OnDisable has not
    bool startQueued_ = false;
    bool destroyHooksRun_ = false;
    std::uint8_t passes_ = 1u << kAllPass;
    std::array<size_t, kPassCount> passSlots_{};
    int sequenceDepth_ = 0;       // how many of its sequences are on the call stack
    std::vector<std::shared_ptr<SequenceState>> sequences_;
};

}  // namespace engine
